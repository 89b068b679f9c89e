#include "catalogues/AlmacenEspecialidades.h"

#include "core/AppState.h"

namespace especialidades {

namespace {

const QString Seccion = QStringLiteral("TipoPaciente");
const QString SeccionDoctor = QStringLiteral("Doctor");
const QString ClavePredeterminada = QStringLiteral("Especialidad");

// The settings file drops blanks around a value and one pair of surrounding
// quotes; quoting keeps such a name whole.
QString comoValor(const QString &nombre)
{
    const bool comillas = nombre.size() >= 2 && nombre.startsWith(QChar('"')) && nombre.endsWith(QChar('"'));
    if (nombre != nombre.trimmed() || comillas)
        return QChar('"') + nombre + QChar('"');
    return nombre;
}

// Writes a value unless the key already reads as it. A line break can never be a
// value, so it serves as the default that tells a missing key.
bool escribir(AppState &app, const QString &seccion, const QString &clave, const QString &valor)
{
    if (app.LeerIni(seccion, clave, QStringLiteral("\n")) == valor)
        return true;
    return app.EscribirIni(seccion, clave, comoValor(valor));
}

QStringList leerLista(AppState &app, QChar letra)
{
    QStringList nombres;
    for (int slot = 0; slot < Maximo; ++slot) {
        const QString nombre = app.LeerIni(Seccion, clave(letra, slot), Libre);
        if (nombre != Libre && !nombre.isEmpty())
            nombres << nombre;
    }
    return nombres;
}

bool guardarLista(AppState &app, QChar letra, const QStringList &nombres)
{
    bool ok = true;
    for (int slot = 0; slot < Maximo; ++slot)
        ok = escribir(app, Seccion, clave(letra, slot), nombres.value(slot, Libre)) && ok;
    return ok;
}

} // namespace

QString clave(QChar lista, int slot)
{
    return lista + QString::number(slot);
}

ListaEspecialidades cargar(AppState &app)
{
    return ListaEspecialidades(leerLista(app, QChar('T')), leerLista(app, QChar('E')),
                               app.LeerIni(SeccionDoctor, ClavePredeterminada, Libre));
}

bool guardar(AppState &app, const ListaEspecialidades &lista)
{
    bool ok = guardarLista(app, QChar('T'), lista.activas());
    ok = guardarLista(app, QChar('E'), lista.eliminadas()) && ok;
    return guardarPredeterminada(app, lista.predeterminada()) && ok;
}

bool guardarActiva(AppState &app, int slot, const QString &nombre)
{
    return escribir(app, Seccion, clave(QChar('T'), slot), nombre);
}

bool guardarPredeterminada(AppState &app, const QString &nombre)
{
    return escribir(app, SeccionDoctor, ClavePredeterminada, nombre);
}

} // namespace especialidades
