#pragma once
// The printed page of the invoice window: one landscape page whose content lies in the
// left half of the sheet. The background picture is centred in the left half by the
// size of its print slot (6045 x 8280 twips) and painted at its own size; then the
// letterhead block (the letterhead picture at (980, 460) and the letterhead lines
// centred), the body lines from y 2700 in the body font, and the footer block below the
// footer box's place. Each body step is printed as it is and ends its line, so a step
// ending with CR LF is followed by an empty line; nothing is indented but by the step's
// own spaces.
//
//   facturas::Pagina pagina{TxtDatos[0], TxtDatos[2], font(), membrete, fondo,
//                           PrinterDevice::fontOf(*TxtDatos[1]), facturas::pasosFactura(datos)};
//   facturas::imprimirPagina(app.printer(), pagina);
#include "platform/print/PrinterDevice.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QStringList>

class QPlainTextEdit;

namespace facturas {

struct Pagina {
    const QPlainTextEdit *encabezado = nullptr; // the letterhead box
    const QPlainTextEdit *pie = nullptr; // the footer box
    QFont fuenteVentana; // the window's own font: the letterhead and footer are centred in it
    QImage membrete; // the letterhead picture; a null one for none
    QImage fondo; // the background picture; a null one for none
    PrinterFont cuerpo; // the font of the body lines
    QStringList pasos; // the body's print steps
};

void imprimirPagina(PrinterDevice &impresora, const Pagina &pagina);

// What an invoice page shows of one invoice (the new one, or one found).
struct DatosFactura {
    QString paciente;
    QString telefono;
    QString fecha; // as it is printed: the long date
    QString numero;
    QString concepto; // CR LF between lines
    QString total; // with its currency symbol
};

// The body of an invoice: the titles and the values, each step after eight spaces.
QStringList pasosFactura(const DatosFactura &datos);

// Where the background's slot stands on a sheet of that size (twips): centred in the
// left half, and on the page from top to bottom.
QPointF lugarFondo(double anchoPagina, double altoPagina);

// A picture that fits its print slot: as it is when it fits, else scaled down into the
// slot keeping its proportions (a picture chosen by the user may be of any size).
QImage ajustada(const QImage &imagen, double anchoRanura, double altoRanura);

} // namespace facturas
