#pragma once
// The printed page of the invoice window's documents (the new invoice, a found invoice,
// a billing summary): one landscape page whose content lies in the left half of the
// sheet, with the page background, the letterhead (its picture and its lines centred),
// the body from y 2700 and the footer. The document is not ended here: each copy is
// ended by the print command (ImprimirCopias). What each document prints in the body is
// in ImpresionFacturas.h.
//
//   facturas::Hoja hoja = ...;                   // from the window, boxes already cut
//   facturas::imprimirHoja(printer, hoja, PrinterDevice::fontOf(*TxtDatos[1]), pasos);
#include "letterhead/ImpresionMembrete.h"
#include "platform/print/PrinterDevice.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <functional>

class QPlainTextEdit;

namespace facturas {

inline constexpr double InicioCuerpo = 2700;
// Eight blanks indent every body step; further lines of a step start at the left edge.
inline const QString SangriaCuerpo = QStringLiteral("        ");

// The print slots of the two pictures (twips): the background's is the box that
// membrete::imprimirFondo centres in the left half of the page (AnchoFondo x AltoFondo);
// the letterhead picture's, painted at its own size at (980, 460), is as wide and this
// high.
inline constexpr double AltoRanuraMembrete = 1725;

// What a page takes from the invoice window as it stands when it prints.
struct Hoja {
    const QPlainTextEdit *encabezado = nullptr; // the letterhead box, TxtDatos(0)
    const QPlainTextEdit *pie = nullptr; // the footer box, TxtDatos(2)
    QFont fuenteVentana; // the window's own font, which centring measures in
    double arribaPie = 9240; // the footer box's top in the window, in twips
    QImage marco; // the letterhead picture to print; null when its option is off
    QImage fondo; // the page background to print; null when its option is off
    PrinterFont fuenteFactura; // the concept box's look (TxtDatos(1)): the body of invoices
};

// How the window hands a page to its print commands and its panels': it cuts the
// letterhead and footer boxes to their limits (before the print dialog, so a cut stays
// after a Cancel) and gives the page as the window then stands.
using PrepararHoja = std::function<Hoja()>;

// A picture that fits its print slot: as it is when it fits, else scaled down into the
// slot keeping its proportions (a picture chosen by the user may be of any size).
QImage ajustada(const QImage &imagen, double anchoRanura, double altoRanura);

// One page: landscape, the background, the letterhead, from y 2700 in the body's look
// each step printed as it is (a step ends its line; its own line breaks start new
// lines at the left edge), then the footer.
void imprimirHoja(PrinterDevice &impresora, const Hoja &hoja, const PrinterFont &cuerpo, const QStringList &pasos);

} // namespace facturas
