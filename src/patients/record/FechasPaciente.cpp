/*
 * Sorts a date box's text into accepted, emptied silently, or rejected with the message.
 */
#include "patients/record/FechasPaciente.h"

#include "platform/text/Formats.h"

namespace ficha {

ResultadoFecha ValidarFecha(const QString &texto, bool silenciarIncompleta)
{
    constexpr int kLargoFecha = 10;
    // Empty text or a date leerFecha reads passes; a bad text of ten characters or more is always
    // rejected, whatever the flag.
    if (texto.isEmpty() || formats::leerFecha(texto))
        return ResultadoFecha::Aceptada;
    if (texto.size() < kLargoFecha && silenciarIncompleta)
        return ResultadoFecha::VaciadaSinMensaje;
    return ResultadoFecha::Rechazada;
}

ResultadoFecha ValidarFechaVacuna(const QString &texto)
{
    return ValidarFecha(texto, false);
}

} // namespace ficha
