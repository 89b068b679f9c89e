/*
 * Joins the two names as "surnames, first name" and splits them back. For example, "García López,
 * Ana" has its comma at 12, giving "García López" and "Ana" from position 14.
 */
#include "agenda/PacienteCita.h"

namespace agenda {

QString textoPaciente(const QString &apellidos, const QString &nombre)
{
    return apellidos + QStringLiteral(", ") + nombre;
}

NombresPaciente partirPaciente(const QString &texto)
{
    const qsizetype coma = texto.indexOf(QChar(','));
    if (coma < 0)
        return {texto, QString()};
    return {texto.left(coma), texto.mid(coma + 2)};
}

Criteria criterioPaciente(const NombresPaciente &nombres)
{
    return Criteria::eq(QStringLiteral("Nombre"), nombres.nombre)
           && Criteria::eq(QStringLiteral("Apellidos"), nombres.apellidos);
}

} // namespace agenda
