/*
 * Fits pictures to their print slots and lays out one landscape page of the invoice window: the
 * background, the letterhead, the body steps from y 2700 in the given font, then the footer. The
 * copy is not ended here.
 */
#include "invoices/HojaFactura.h"

#include "platform/ui/Twips.h"

namespace facturas {

QImage ajustada(const QImage &imagen, double anchoRanura, double altoRanura)
{
    // The slot in pixels: each side in twips divided by twips::kPerPixel, truncated to whole
    // pixels.
    const QSize ranura(int(anchoRanura / twips::kPerPixel), int(altoRanura / twips::kPerPixel));
    if (imagen.isNull() || (imagen.width() <= ranura.width() && imagen.height() <= ranura.height()))
        return imagen;
    return imagen.scaled(ranura, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void imprimirHoja(PrinterDevice &impresora, const Hoja &hoja, const PrinterFont &cuerpo, const QStringList &pasos)
{
    impresora.setOrientation(PrinterDevice::Landscape);
    membrete::imprimirFondo(impresora, hoja.fondo);
    membrete::imprimirEncabezado(impresora, *hoja.encabezado, hoja.fuenteVentana, hoja.marco);
    impresora.setCurrentY(InicioCuerpo);
    // X is reset as well, so the first step starts at the left edge, wherever the letterhead left
    // the print position.
    impresora.setCurrentX(0);
    impresora.copyFont(cuerpo);
    for (const QString &paso : pasos)
        impresora.print(paso);
    membrete::imprimirPie(impresora, *hoja.pie, hoja.arribaPie, hoja.fuenteVentana);
}

} // namespace facturas
