#pragma once
// What each page of the invoice window prints in its body, in the frame of every
// invoice page (HojaFactura.h): an invoice (the new one, as the invoice panel shows it,
// or a found one, as the search panel shows it) and a billing summary, as the summary
// panel shows it. A cancelled invoice prints exactly as any other; the summary prints
// its figures as the panel shows them, with no currency symbol.
#include "invoices/HojaFactura.h"

#include <QString>
#include <QStringList>
#include <array>

namespace facturas {

// An invoice as a panel shows it.
struct FacturaImpresa {
    QString paciente; // LblPaciente, LblBuscar(0)
    QString telefono; // TxtTelefono, LblBuscar(1)
    QString fecha; // "dd/mm/yyyy" as stored; printed in the long form
    QString numero; // LblNumFac, LblBuscar(3)
    QString concepto; // TxtDatos(1), TxtBuscar(2): CR LF between lines
    QString total; // the total, three blanks and the currency symbol
};

// The six figures of a summary as the summary panel shows them (LblResumen(0) to (5)).
using CifrasResumen = std::array<QString, 6>;

// The body steps of each page, in order, each ending as it is printed. The invoice's
// date prints in the long form; a text that is not a date prints as it is.
QStringList pasosFactura(const FacturaImpresa &f);
QStringList pasosResumen(const CifrasResumen &cifras);

// One copy of an invoice, the body in the concept box's look.
void imprimirFactura(PrinterDevice &impresora, const Hoja &hoja, const FacturaImpresa &f);
// One copy of a summary, the body in `fuente` (the look of LblResumen(1)).
void imprimirResumen(PrinterDevice &impresora, const Hoja &hoja, const CifrasResumen &cifras,
                     const PrinterFont &fuente);

} // namespace facturas
