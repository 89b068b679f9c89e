#pragma once
// The report saved as a text file, without widgets: its text, built from what the
// window shows (VistaInforme.h), and the file name the save dialog proposes.
#include "reports/VistaInforme.h"

#include <QDate>
#include <QString>

namespace informe {

// The patient type and an empty line; for each of the seven data pairs (date,
// patient, gender, age, city, next check-up, contact person) the title, the value and
// an empty line; then the history and the (empty) treatment sections, or the five
// behaviour sections of "Orientación", each its title, its text and an empty line.
// Line breaks added are CR LF; values are written as they are (a split name keeps its
// carriage return). No record number, telephone or photo.
QString textoInforme(const Contenido &c);

// "dd_MM_yyyy_" and the patient label, as a safe file name: "15_03_2012_Gil, Ana".
QString nombrePropuesto(const QDate &hoy, const QString &paciente);

} // namespace informe
