/*
 * Places the letterhead, footer and background on a page. Each block sets its own y and font, then
 * passes the box to imprimirCentrado, which sets x for each display line around the axis.
 */
#include "letterhead/ImpresionMembrete.h"

#include "platform/print/PrinterDevice.h"
#include "platform/ui/DisplayLines.h"
#include "platform/ui/Twips.h"

#include <QPlainTextEdit>

namespace membrete {

void imprimirCentrado(PrinterDevice &impresora, const QPlainTextEdit &caja, const QFont &fuenteVentana, double eje)
{
    for (const QString &linea : displayLineTexts(&caja)) {
        impresora.setCurrentX(eje - twips::textWidth(fuenteVentana, linea) / 2);
        impresora.print(linea);
    }
}

void imprimirFondo(PrinterDevice &impresora, const QImage &fondo)
{
    if (fondo.isNull())
        return;
    // For a page 16000 twips wide: (8000 − 6045) / 2 = 977.5 from the left.
    impresora.paintPicture(fondo, (impresora.pageWidth() / 2 - AnchoFondo) / 2,
                           (impresora.pageHeight() - AltoFondo) / 2);
}

void imprimirEncabezado(PrinterDevice &impresora, const QPlainTextEdit &caja, const QFont &fuenteVentana,
                        const QImage &marco)
{
    if (!marco.isNull())
        impresora.paintPicture(marco, MarcoX, MarcoY);
    impresora.setCurrentY(InicioEncabezado);
    impresora.copyFont(caja);
    imprimirCentrado(impresora, caja, fuenteVentana);
}

void imprimirPie(PrinterDevice &impresora, const QPlainTextEdit &caja, double arribaCaja, const QFont &fuenteVentana)
{
    impresora.setCurrentY(arribaCaja + DesplazamientoPie);
    impresora.copyFont(caja);
    // The font is copied first, so these empty lines are printed in the box's font too.
    impresora.print(QStringLiteral("\r\n\r\n\r\n"));
    imprimirCentrado(impresora, caja, fuenteVentana);
}

} // namespace membrete
