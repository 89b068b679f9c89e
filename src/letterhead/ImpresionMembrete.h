#pragma once
// The letterhead and footer on the page: each display line of a box printed centred on
// one vertical axis, x 3800 twips, the middle of the left half of a landscape page. A
// line is centred by its width measured in the printing window's own font (for
// prescriptions MS Sans Serif 8.25 regular), whatever font it is printed in. Positions
// are twips from the top-left corner of the printable area. Neither block starts or
// ends a page.
#include <QImage>

class PrinterDevice;
class QFont;
class QPlainTextEdit;

namespace membrete {

inline constexpr double EjeCentrado = 7600 / 2; // 3800
inline constexpr double MarcoX = 980; // the letterhead frame picture's top-left corner
inline constexpr double MarcoY = 460;
inline constexpr double InicioEncabezado = 610; // the first letterhead line
inline constexpr double DesplazamientoPie = 600; // below the footer box's top in the window
inline constexpr double AnchoFondo = 6045; // the page background's box: it is centred by these
inline constexpr double AltoFondo = 8280;

// The page background, at its own size, with the top-left corner where its box
// (6045 x 8280) stands centred in the left half of the sheet and down the sheet.
// A null picture paints nothing.
void imprimirFondo(PrinterDevice &impresora, const QImage &fondo);

// The box's display lines, from the printer's current y down, each centred on the axis
// and printed in the printer's current font, ending its line.
void imprimirCentrado(PrinterDevice &impresora, const QPlainTextEdit &caja, const QFont &fuenteVentana,
                      double eje = EjeCentrado);

// The letterhead block: the frame picture, when there is one, at its own size at
// (980, 460); then from y 610, in the box's font and colour, its lines centred.
void imprimirEncabezado(PrinterDevice &impresora, const QPlainTextEdit &caja, const QFont &fuenteVentana,
                        const QImage &marco = QImage());

// The footer block: from y = the footer box's top in its window (twips) + 600, in the
// box's font and colour, three empty lines, then its lines centred; so the first footer
// line stands four lines below that y.
void imprimirPie(PrinterDevice &impresora, const QPlainTextEdit &caja, double arribaCaja, const QFont &fuenteVentana);

} // namespace membrete
