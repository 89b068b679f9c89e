/*
 * Builds an invoice's body steps and prints one landscape page: the background centred in its slot
 * on the left half, the letterhead, the steps from y 2700 in the body font, then the footer placed
 * by the footer box's position. The background is skipped when no picture is given. Pictures are
 * fitted by ajustada, which only ever shrinks them.
 */
#include "invoices/PaginaFactura.h"

#include "invoices/DisenoFacturas.h"
#include "invoices/TextosFacturas.h"
#include "letterhead/ImpresionMembrete.h"
#include "platform/ui/Twips.h"

#include <cmath>

namespace facturas {

namespace {
const QString Sangria(8, QChar(' '));
const QString Separacion(4, QChar(' '));
const QString FinLinea = QStringLiteral("\r\n");
constexpr double InicioCuerpo = 2700;
} // namespace

QStringList pasosFactura(const DatosFactura &d)
{
    return {
        Sangria + TituloPaciente + Separacion + d.paciente + FinLinea,
        Sangria + TituloTelefono + Separacion + d.telefono + FinLinea,
        Sangria + TituloFecha + Separacion + d.fecha + FinLinea,
        Sangria + TituloNumero + Separacion + d.numero + FinLinea,
        Sangria + TituloConcepto + FinLinea,
        Sangria + d.concepto + FinLinea,
        Sangria + TituloTotal + Separacion + d.total,
    };
}

QPointF lugarFondo(double anchoPagina, double altoPagina)
{
    // Halving the floored width gives the left half; the spare width beside the slot is halved
    // again. For example, a 16000-twip-wide page gives x = (8000 − AnchoRanura) / 2, and y is half
    // of what the slot leaves of the page's height.
    return {(std::floor(anchoPagina) / 2 - AnchoRanura) / 2, (std::floor(altoPagina) - AltoRanuraFondo) / 2};
}

QImage ajustada(const QImage &imagen, double anchoRanura, double altoRanura)
{
    const QSize ranura(int(anchoRanura / twips::kPerPixel), int(altoRanura / twips::kPerPixel));
    // Null pictures, and pictures already within the slot on both sides, come back untouched; only
    // larger ones are shrunk.
    if (imagen.isNull() || (imagen.width() <= ranura.width() && imagen.height() <= ranura.height()))
        return imagen;
    return imagen.scaled(ranura, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void imprimirPagina(PrinterDevice &impresora, const Pagina &pagina)
{
    impresora.setOrientation(PrinterDevice::Landscape);
    // With a null background nothing is painted here; the letterhead, body and footer still print.
    if (!pagina.fondo.isNull()) {
        const QPointF lugar = lugarFondo(impresora.pageWidth(), impresora.pageHeight());
        impresora.paintPicture(pagina.fondo, lugar.x(), lugar.y());
    }
    membrete::imprimirEncabezado(impresora, *pagina.encabezado, pagina.fuenteVentana, pagina.membrete);
    // An absolute y, so the body starts at 2700 whatever position the letterhead left.
    impresora.setCurrentY(InicioCuerpo);
    impresora.copyFont(pagina.cuerpo);
    for (const QString &paso : pagina.pasos)
        impresora.print(paso);
    // The footer is placed from ArribaPie, the footer box's place, and measured in the window's
    // font, as the letterhead is.
    membrete::imprimirPie(impresora, *pagina.pie, ArribaPie, pagina.fuenteVentana);
}

} // namespace facturas
