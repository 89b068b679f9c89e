#pragma once
// The agenda's work on the table of appointments, through the shared RsAgenda: the
// appointments of a day, the one-appointment-per-patient-and-day rule, storing and
// deleting an appointment together with the patient's next check-up date, and the
// old appointments of the purge. Every find is made with criteria values; lists
// carry the row id of each appointment they show, and changes are made on those rows.
// Every read gives its failure (DbRead); a write that rests on a read that failed
// stores nothing.
#include "agenda/PacienteCita.h"
#include "platform/db/Database.h"
#include "platform/db/DbRead.h"
#include "platform/text/ListLines.h"

#include <QDate>
#include <QList>
#include <QString>

class AppState;
class RecordSet;

namespace agenda {

// The five fields of an appointment. `observaciones` keeps CR LF line breaks.
struct Cita {
    QString fcita; // "dd/mm/yyyy"
    QString paciente; // "<surnames>, <first name>"
    QString contacto;
    QString telefono;
    QString observaciones;
};

// An entry of a list and the row it stands for.
struct CitaListada {
    QString texto;
    qint64 id = 0;
    bool operator==(const CitaListada &) const = default;
};

// The current row of the record set.
DbRead<Cita> leerCita(RecordSet &rs);

// The appointments of one day ("dd/mm/yyyy"), as patient texts, in table order.
DbRead<QList<CitaListada>> citasDelDia(AppState &app, const QString &fecha);
DbRead<int> contarCitasDelDia(AppState &app, const QString &fecha);

// Another appointment of the patient text on that day than the row `excluida`
// (letter case does not count): its row id, or 0 when there is none.
qint64 otraCitaDelPaciente(AppState &app, const QString &fecha, const QString &paciente, qint64 excluida = 0);

// Stores an appointment: a new row when `id` is 0, else the row `id`. When an
// existing row is stored, the patient named `nombres` whose next check-up date is
// the row's stored date gets the appointment's new date first. Everything is stored
// or nothing is. The row written becomes the current row; its id goes to *escrita.
DbStatus guardarCita(AppState &app, qint64 id, const Cita &cita, const NombresPaciente &nombres, qint64 *escrita);

// Deletes the row `id`; the patient named `nombres` whose next check-up date is the
// row's date gets an empty date. Both or neither.
DbStatus borrarCita(AppState &app, qint64 id, const NombresPaciente &nombres);

// The old appointments on `hoy` (esCitaAntigua), read in one query in the Spanish
// order of their entries "dd/mm/yyyy - <patient>" (schema::LineaCita), the order of
// the purge list, with their rows. RsAgenda is left where it stood.
DbRead<ListLines> citasAntiguas(AppState &app, const QDate &hoy);

// Deletes exactly these rows (the patients' next check-up dates stay as they are).
// All of them or none.
DbStatus borrarCitas(AppState &app, const QList<qint64> &ids);

} // namespace agenda
