#pragma once
// The pages of a found invoice and of a billing summary: what each prints, taken from
// the panel that shows it, in the frame of every invoice page (HojaFactura.h). A
// cancelled invoice prints exactly as any other; the summary prints its figures as the
// panel shows them, with no currency symbol.
#include "invoices/HojaFactura.h"

#include <QString>
#include <QStringList>
#include <array>

namespace facturas {

// A found invoice as the search panel shows it.
struct FacturaImpresa {
    QString paciente; // LblBuscar(0)
    QString telefono; // LblBuscar(1)
    QString fecha; // LblBuscar(2), "dd/mm/yyyy" as stored
    QString numero; // LblBuscar(3)
    QString concepto; // TxtBuscar(2), CR LF between lines
    QString total; // LblBuscar(4): the total, three blanks and the currency symbol
};

// The six figures of a summary as the summary panel shows them (LblResumen(0) to (5)).
using CifrasResumen = std::array<QString, 6>;

// The body steps of each page, in order, each ending as it is printed.
QStringList pasosFacturaBuscada(const FacturaImpresa &f);
QStringList pasosResumen(const CifrasResumen &cifras);

// One copy, the body in the concept box's look.
void imprimirFacturaBuscada(PrinterDevice &impresora, const Hoja &hoja, const FacturaImpresa &f);
// One copy, the body in `fuente` (the look of LblResumen(1)).
void imprimirResumen(PrinterDevice &impresora, const Hoja &hoja, const CifrasResumen &cifras,
                     const PrinterFont &fuente);

} // namespace facturas
