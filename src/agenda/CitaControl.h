#pragma once
// A patient's next check-up date (FCitaControl) follows the appointment that set it:
// when an appointment is moved or changed the patient gets its new date, when it is
// deleted the date is emptied. Only a patient whose date is the appointment's own
// date is touched; one whose date is another is left alone.
//
// The patient is found in the shared RsPacientes, which stays on the patient found
// (or where the failed search left it): the program's current patient changes.
#include "agenda/PacienteCita.h"
#include "platform/db/Database.h"

class AppState;

namespace agenda {

// Finds the patient by first name, surnames and FCitaControl = `fechaCita` (the
// appointment's stored date) and writes `nuevaFecha` there ("" empties it). Finding
// nobody changes nothing and is no error.
DbStatus actualizarCitaControl(AppState &app, const NombresPaciente &nombres, const QString &fechaCita,
                               const QString &nuevaFecha);

} // namespace agenda
