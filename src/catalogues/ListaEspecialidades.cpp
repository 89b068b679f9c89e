/*
 * Carries out the specialty editor's list changes over the two sorted lists. Each change first
 * checks its refusals and returns one of the Rechazo values before touching anything. A new name
 * is inserted at its spanishLess place, so the lists never need sorting again after construction.
 * A move between lists adds the name before it removes it, and stops at the 50-slot limit.
 */
#include "catalogues/ListaEspecialidades.h"

#include "catalogues/EspecialidadesPredefinidas.h"
#include "platform/text/SpanishOrder.h"

#include <algorithm>

namespace especialidades {

namespace {

void ordenar(QStringList &lista)
{
    // stable_sort keeps the given order among names that spanishLess counts as equal, such as
    // names that differ only in letter case.
    std::stable_sort(lista.begin(), lista.end(), spanishLess);
}

void insertar(QStringList &lista, const QString &nombre)
{
    // upper_bound puts a new name after every name spanishLess counts as equal, and it needs the
    // list already sorted, as the constructor leaves it.
    lista.insert(std::upper_bound(lista.begin(), lista.end(), nombre, spanishLess), nombre);
}

// Takes every entry equal to the name out of `desde` and puts the name into `hacia`,
// unless an equal name is there already; refused when that needs a 51st slot.
std::optional<Rechazo> mover(QStringList &desde, QStringList &hacia, const QString &nombre, const Rechazo &llena)
{
    // The limit is checked only when the name is new to the target. A target of 50 that already
    // holds the name still takes the move, which then only removes the name from the source.
    if (!hacia.contains(nombre)) {
        if (hacia.size() >= Maximo)
            return llena;
        insertar(hacia, nombre);
    }
    // Removal comes last, so the full-list refusal returns with both lists untouched. removeAll
    // also clears repeated entries that the constructor kept.
    desde.removeAll(nombre);
    return std::nullopt;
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
    // Cut first, so a 120-character text is checked and stored as its first 99 characters.
    const QString nombre = texto.left(LargoNombre);
    // trimmed() is used only for the blank test; the stored name keeps its spaces.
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
    // The default and "Orientación" always stay in the active list.
    if (nombre == predeterminada_ || nombre == Orientacion)
        return EliminarProtegida;
    return mover(activas_, eliminadas_, nombre, EliminadasLlena);
}

std::optional<Rechazo> ListaEspecialidades::restaurar(const QString &nombre)
{
    // The list is not checked for fullness here; mover refuses only when the name is new to the
    // active list and 50 names are already active.
    if (nombre.isEmpty() || !eliminadas_.contains(nombre))
        return RestaurarSinSeleccion;
    return mover(eliminadas_, activas_, nombre, RestaurarLlena);
}

bool ListaEspecialidades::elegirPredeterminada(const QString &nombre)
{
    // Exact comparison: a name differing only in case or accents is refused.
    if (!activas_.contains(nombre))
        return false;
    predeterminada_ = nombre;
    return true;
}

} // namespace especialidades
