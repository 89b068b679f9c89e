#include "patients/record/ComandosFicha.h"

#include "patients/record/ReglasGuardado.h"
#include "platform/text/Formats.h"

#include <algorithm>
#include <set>

namespace ficha {

QString SiguienteRegistro(const QStringList &registrosEnOrden)
{
    if (registrosEnOrden.isEmpty())
        return TextoRegistro(1);
    if (const auto ultimo = LeerRegistro(registrosEnOrden.last()); ultimo && *ultimo < kRegistroMaximo)
        return TextoRegistro(*ultimo + 1);

    std::set<qint64> usados;
    for (const QString &r : registrosEnOrden) {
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

ValoresNuevo ValoresPacienteNuevo(const QString &nombreDoctor, const QStringList &registrosEnOrden,
                                  const QDate &fechaInicio, const QString &ciudadLeida,
                                  const QString &estadoLeido)
{
    return {
        nombreDoctor,
        SiguienteRegistro(registrosEnOrden),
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
