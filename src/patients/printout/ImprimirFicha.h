#pragma once
// The patient-file printout: one copy of the document for the patient the window
// shows, in portrait. A header block with the patient's identity (date of printing,
// specialty, record number, name, age, gender) comes first, at the top of the first
// page; then either the cumulative history alone (the summary-only tick) or the
// ticked sections in their fixed order: personal with the photograph, growth,
// family, history with the vaccination list, and haematology and chemistry on pages
// of their own, each value where its box stands on the sheet.
//
//   impresion::ImprimirFicha(app.printer(), LeerFicha(...), PicImprimir->opciones(),
//                            app.clock().hoy());
//   app.printer().endDoc(); // ImprimirCopias ends each copy
//
// Every line takes the look of the control it comes from. The document is left open.
#include "patients/printout/FichaImpresa.h"

#include <QDate>

namespace impresion {

void ImprimirFicha(PrinterDevice &impresora, const FichaImpresa &ficha, const OpcionesImpresion &opciones,
                   const QDate &hoy);

} // namespace impresion
