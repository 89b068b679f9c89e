#include "catalogues/ListaEspecialidades.h"

#include "catalogues/EspecialidadesPredefinidas.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace especialidades {

namespace {

// Alphabetical order without regard to letter case, accents placed as a Spanish
// reader expects; names equal but for letter case keep a fixed order.
bool antes(const QString &a, const QString &b)
{
    static const QCollator orden = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int r = orden.compare(a, b);
    return r != 0 ? r < 0 : a < b;
}

void ordenar(QStringList &lista)
{
    std::stable_sort(lista.begin(), lista.end(), antes);
}

void insertar(QStringList &lista, const QString &nombre)
{
    lista.insert(std::upper_bound(lista.begin(), lista.end(), nombre, antes), nombre);
}

} // namespace

ListaEspecialidades::ListaEspecialidades(QStringList activas, QStringList eliminadas, QString predeterminada)
    : activas_(std::move(activas)), eliminadas_(std::move(eliminadas)), predeterminada_(std::move(predeterminada))
{
    ordenar(activas_);
    ordenar(eliminadas_);
}

std::optional<Rechazo> ListaEspecialidades::anadir(const QString &texto)
{
    const QString nombre = texto.left(LargoNombre);
    if (nombre.trimmed().isEmpty() || nombre == indicacion())
        return SinNombre;
    if (nombre == Libre)
        return NombreReservado;
    if (activas_.size() >= Maximo)
        return ListaLlena;
    if (activas_.contains(nombre))
        return YaExiste;
    insertar(activas_, nombre);
    return std::nullopt;
}

std::optional<Rechazo> ListaEspecialidades::eliminar(const QString &nombre)
{
    if (nombre.isEmpty() || !activas_.contains(nombre))
        return EliminarSinSeleccion;
    if (nombre == predeterminada_ || nombre == Orientacion)
        return EliminarProtegida;
    if (!eliminadas_.contains(nombre)) {
        if (eliminadas_.size() >= Maximo)
            return EliminadasLlena;
        insertar(eliminadas_, nombre);
    }
    activas_.removeAll(nombre);
    return std::nullopt;
}

std::optional<Rechazo> ListaEspecialidades::restaurar(const QString &nombre)
{
    if (nombre.isEmpty() || !eliminadas_.contains(nombre))
        return RestaurarSinSeleccion;
    if (!activas_.contains(nombre)) {
        if (activas_.size() >= Maximo)
            return RestaurarLlena;
        insertar(activas_, nombre);
    }
    eliminadas_.removeAll(nombre);
    return std::nullopt;
}

bool ListaEspecialidades::elegirPredeterminada(const QString &nombre)
{
    if (!activas_.contains(nombre))
        return false;
    predeterminada_ = nombre;
    return true;
}

} // namespace especialidades
