#pragma once
// The letterhead and the footer of the printed documents: two texts kept between runs in
// "Encabezado.nvl" and "Pie.nvl" in the program folder, shared by the prescription and
// invoice windows (which edit them in two multi-line boxes) and read by the reports.
//
// A window that edits them (prescriptions, invoices):
//
//   // construction: the boxes with their design fonts and sizes, then
//   membrete::CajasMembrete Membrete{TxtDatos[0], TxtDatos[2]}; // key guard: 7 and 4 lines
//   // load step
//   Membrete.cargar(app.RutaApp, {encabezadoPorDefecto, piePorDefecto}, app.dialogs());
//   // print command, before the print dialog
//   Membrete.recortar();                        // surplus display lines cut off
//   // close step: both files; on a failure the user may stay with the typed texts
//   if (!Membrete.guardarAlCerrar(app.RutaApp, app.dialogs())) return false;
//   // page procedure
//   membrete::imprimirEncabezado(printer, *TxtDatos[0], font(), marco); // marco: QImage() for none
//   membrete::imprimirPie(printer, *TxtDatos[2], arribaDelPie, font());  // arribaDelPie: the
//                                                 // footer box's top in the window, in twips
//
// A printout that only reads them (reports): nothing when a file is missing or
// unreadable; no file is created or emptied.
//
//   std::optional<QString> pie = membrete::leerTexto(app.RutaApp, membrete::Texto::Pie);
//
// The boxes must wrap as they show: QPlainTextEdit with Qt::ScrollBarAlwaysOn (see
// platform/ui/DisplayLines.h); every count, limit, cut and printed line is a display
// line, never a text line. "font()" above is the window's own font: centring measures
// each line in it, whatever font the line is printed in.
//
//   CajasMembrete.h      the two boxes of an editing window: guard, load, cut, save
//   TextosMembrete.h     file names, loading with a default, reading, saving
//   LineasMembrete.h     the key guard and the cut of a box to N display lines
//   ImpresionMembrete.h  centred lines, the letterhead block and the footer block
#include "letterhead/CajasMembrete.h"
#include "letterhead/ImpresionMembrete.h"
#include "letterhead/LineasMembrete.h"
#include "letterhead/TextosMembrete.h"
