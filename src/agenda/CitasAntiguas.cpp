/*
 * Compares the days from the parsed stored day to hoy with DiasAntiguedad.
 */
#include "agenda/CitasAntiguas.h"

#include "platform/text/Formats.h"

namespace agenda {

bool esCitaAntigua(QByteArrayView fcita, const QDate &hoy)
{
    const auto dia = formats::leerFecha(fcita);
    return dia && dia->daysTo(hoy) > DiasAntiguedad;
}

} // namespace agenda
