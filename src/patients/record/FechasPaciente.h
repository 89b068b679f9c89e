#pragma once
// The check of a date box when it is left and again at save: the four dates of the
// record (TxtDatos 3, 6, 56, 57) and the 52 dose dates of the vaccination card. A
// date is accepted empty or as a real calendar day written exactly "dd/mm/yyyy".
// A rejected box is emptied by the window, after the message when one applies.
#include "patients/record/Mensaje.h"

#include <QString>
#include <array>

namespace ficha {

enum class ResultadoFecha {
    Aceptada, // nothing happens
    Rechazada, // show kFechaIncorrecta, then empty the box
    VaciadaSinMensaje, // empty the box without a message
};

// The record's date boxes, in the order the save checks them.
inline constexpr std::array<int, 4> kCajasFecha{3, 6, 56, 57};

// ValidarFecha's rule. An incomplete date (1 to 9 characters) is emptied silently
// when `silenciarIncompleta` (while the calendar pop-up is shown or a new appointment is
// being booked), otherwise rejected with the message.
ResultadoFecha ValidarFecha(const QString &texto, bool silenciarIncompleta);

// ValidarFechaVacuna's rule: as above, but an incomplete date always has the message.
ResultadoFecha ValidarFechaVacuna(const QString &texto);

inline const Mensaje kFechaIncorrecta{QStringLiteral("Fecha incorrecta"),
                                      QStringLiteral("Ha escrito una fecha no válida.\rEl formato es: dd/mm/aaaa")};

} // namespace ficha
