/*
 * Turns plain inputs into a new patient's prefilled values and the delete question, touching no
 * widget and no table.
 */
#include "patients/record/ComandosFicha.h"

#include "platform/text/Formats.h"

namespace ficha {

ValoresNuevo ValoresPacienteNuevo(const QString &nombreDoctor, const QString &siguienteRegistro,
                                  const QDate &fechaInicio, const QString &ciudadLeida, const QString &estadoLeido)
{
    // The city and state tests compare exactly with kClaveCiudad and kClaveEstado, case included,
    // so only the very word the read falls back to is swapped for its half of the hint.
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
    // Lines break with "\r" alone, and the name, first name and surnames joined by one space,
    // follows the blank line after the question.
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
