#pragma once
// The print steps every section of the patient-file printout is made of.
//
//   copiarFuente(p, f.datos[4].valor);          // the look of TxtDatos(4)
//   impresionRotulada(p, f.datos[16]);          // caption line, value, empty line
//   impresionSituada(p, f.datos[58], LayoutHematologia(), "LblDatos", "TxtDatos", 58);
#include "patients/printout/FichaImpresa.h"

class Layout;

namespace impresion {

// Font copy: the printer takes the text's font name, size, bold flag and colour.
void copiarFuente(PrinterDevice &impresora, const Texto &origen);

// Labelled print: the caption on a line of its own in the caption's look, then the
// value in the value's look followed by CR LF, so one empty line comes after it.
void impresionRotulada(PrinterDevice &impresora, const Par &par);
// The same with texts of its own, in the looks of the two controls.
void impresionRotulada(PrinterDevice &impresora, const Texto &etiqueta, const QString &textoEtiqueta,
                       const Texto &valor, const QString &textoValor);

// A labelled print of a filled value; an empty value prints nothing, not even its
// caption. A value of blanks or line breaks is filled.
void impresionSiLlena(PrinterDevice &impresora, const Par &par);

// Positioned print: a labelled print whose caption and value each start where their
// controls stand on the sheet (the layout's places of `nombreEtiqueta`(indice) and
// `nombreValor`(indice), in twips from the sheet's top-left corner, taken as they are
// from the page's top-left corner).
void impresionSituada(PrinterDevice &impresora, const Par &par, const Layout &hoja, const char *nombreEtiqueta,
                      const char *nombreValor, int indice);

} // namespace impresion
