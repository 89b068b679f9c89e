#pragma once
// The parts of the patient-file printout (ImprimirFicha.h), each printing from where
// the one before left the printer.
#include "patients/printout/FichaImpresa.h"

#include <QDate>

namespace impresion {

// ImprimirFicha.cpp: the identity block at the top of the first page.
void imprimirCabecera(PrinterDevice &impresora, const FichaImpresa &ficha, const QDate &hoy);

// SeccionesPaciente.cpp: the personal sheet with the photograph, and the growth sheet.
void imprimirPersonal(PrinterDevice &impresora, const FichaImpresa &ficha);
void imprimirCrecimiento(PrinterDevice &impresora, const FichaImpresa &ficha);

// SeccionesHistoria.cpp: the family sheet, and the clinical history with the
// vaccination list and the behaviour fields.
void imprimirFamilia(PrinterDevice &impresora, const FichaImpresa &ficha);
void imprimirHistoria(PrinterDevice &impresora, const FichaImpresa &ficha);

// SeccionesLaboratorio.cpp: the haematology and chemistry sheets, each on a new page.
void imprimirHematologia(PrinterDevice &impresora, const FichaImpresa &ficha);
void imprimirQuimica(PrinterDevice &impresora, const FichaImpresa &ficha);

} // namespace impresion
