#include "invoices/HojaFactura.h"

#include "letterhead/ImpresionMembrete.h"

namespace facturas {

void imprimirHoja(PrinterDevice &impresora, const Hoja &hoja, const PrinterFont &cuerpo, const QStringList &pasos)
{
    impresora.setOrientation(PrinterDevice::Landscape);
    membrete::imprimirFondo(impresora, hoja.fondo);
    membrete::imprimirEncabezado(impresora, *hoja.encabezado, hoja.fuenteVentana, hoja.marco);
    impresora.setCurrentY(InicioCuerpo);
    impresora.setCurrentX(0);
    impresora.copyFont(cuerpo);
    for (const QString &paso : pasos)
        impresora.print(paso);
    membrete::imprimirPie(impresora, *hoja.pie, hoja.arribaPie, hoja.fuenteVentana);
}

} // namespace facturas
