#pragma once
// The patient text of an appointment: the surnames, ", " and the first name. The
// agenda writes it from its two name boxes; every reader (the agenda, the main
// window's appointments of the day) splits it back at its first comma.
#include "platform/db/Criteria.h"

#include <QString>

namespace agenda {

struct NombresPaciente {
    QString apellidos;
    QString nombre;

    // Both names without blanks at either end, as they are looked up among the patients.
    NombresPaciente recortados() const { return {apellidos.trimmed(), nombre.trimmed()}; }
    bool operator==(const NombresPaciente &) const = default;
};

// "<surnames>, <first name>".
QString textoPaciente(const QString &apellidos, const QString &nombre);

// Splits at the first comma: the surnames are the characters before it, the first
// name the characters from the second one after it (the blank of ", " is skipped)
// to the end. A text without a comma is all surnames, with an empty first name.
NombresPaciente partirPaciente(const QString &texto);

// The patient with these names in the patient file: Nombre = the first name AND
// Apellidos = the surnames (values, so "O'Brien" is just a name).
Criteria criterioPaciente(const NombresPaciente &nombres);

} // namespace agenda
