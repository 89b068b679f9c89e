#include "patients/record/ComandosFicha.h"

#include "patients/record/ReglasGuardado.h"
#include "platform/text/Formats.h"

#include <algorithm>
#include <set>

namespace ficha {

QString SiguienteRegistro(const std::optional<QString> &ultimo, const std::function<QStringList()> &todos)
{
    if (!ultimo)
        return TextoRegistro(1);
    if (const auto n = LeerRegistro(*ultimo); n && *n < kRegistroMaximo)
        return TextoRegistro(*n + 1);

    std::set<qint64> usados;
    for (const QString &r : todos()) {
        if (const auto n = LeerRegistro(r))
            usados.insert(*n);
    }
    if (usados.empty())
        return TextoRegistro(1);
    if (*usados.rbegin() < kRegistroMaximo)
        return TextoRegistro(*usados.rbegin() + 1);
    qint64 libre = 1;
    for (const qint64 n : usados) {
        if (n != libre)
            break;
        ++libre;
    }
    return TextoRegistro(libre);
}

ValoresNuevo ValoresPacienteNuevo(const QString &nombreDoctor, const QString &siguienteRegistro,
                                  const QDate &fechaInicio, const QString &ciudadLeida, const QString &estadoLeido)
{
    return {
        nombreDoctor,
        siguienteRegistro,
        formats::fecha(fechaInicio),
        ciudadLeida == kClaveCiudad ? QStringLiteral("Entre en las opciones y") : ciudadLeida,
        estadoLeido == kClaveEstado ? QStringLiteral("defina ciudad y estado") : estadoLeido,
    };
}

Mensaje PreguntaEliminar(const QString &nombre, const QString &apellidos)
{
    return {QStringLiteral("Confirme que desea eliminar el paciente"),
            QStringLiteral("La operación de eliminar los datos de un paciente\r"
                           "no se puede deshacer, es decir, perderá los datos\r"
                           "de la ficha del paciente que elimine.\r"
                           "\r"
                           "¿Desea eliminar este paciente?:\r"
                           "\r")
                + nombre + QChar(' ') + apellidos};
}

} // namespace ficha
