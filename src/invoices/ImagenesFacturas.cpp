#include "invoices/ImagenesFacturas.h"

#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace facturas {

namespace {

// The background's pixel column and row that the icons leave clear: the strip between the
// print and patients icons, and a row of the sheet between the save icon and the first
// rule; the sheet's rows below its rounded top corners and above its lower ones.
constexpr int ColumnaLibreTira = 116;
constexpr int FilaLibreHoja = 180;
constexpr int DesdeFila = 96;
constexpr int MargenInferior = 12;

// Fades the icons within a zone into the background behind them: each row goes most of
// the way towards its clear pixel in the column given.
void atenuar(QImage &imagen, const QRect &zona, int columnaLibre)
{
    const QRect dentro = zona & imagen.rect();
    QPainter p(&imagen);
    p.setOpacity(0.7);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        p.fillRect(QRect(dentro.left(), y, dentro.width(), 1), imagen.pixelColor(columnaLibre, y));
}

} // namespace

QImage hojaAtenuada(const QImage &fondo)
{
    // Worked in the picture's own pixels: on a high-density screen the background is
    // read at two (or one and a half) times its design size.
    const qreal r = fondo.devicePixelRatio();
    const QSize tamano(twips::toPx(AnchoFac), twips::toPx(AltoFac));
    if (fondo.deviceIndependentSize().toSize() != tamano)
        return fondo;
    QImage hoja = fondo.convertToFormat(QImage::Format_RGB32);
    hoja.setDevicePixelRatio(1);
    atenuar(hoja, pixelRect(disenoFacturas().rect("ImgFMenu"), r), qRound(ColumnaLibreTira * r));
    // The sheet without the save icon and the rules: every row a clear one.
    const QImage fila = hoja.copy(0, qRound(FilaLibreHoja * r), hoja.width(), 1);
    QPainter p(&hoja);
    for (int y = qRound(DesdeFila * r); y < hoja.height() - qRound(MargenInferior * r); ++y)
        p.drawImage(0, y, fila);
    p.end();
    hoja.setDevicePixelRatio(r);
    return hoja;
}

QImage menuAtenuado(const QImage &fondo)
{
    const qreal r = fondo.devicePixelRatio();
    const QRect tira = pixelRect(disenoFacturas().rect("ImgFMenu"), r);
    if (!fondo.rect().contains(tira))
        return fondo;
    QImage menu = fondo.copy(tira).convertToFormat(QImage::Format_RGB32);
    menu.setDevicePixelRatio(1);
    for (Comando i : {kBuscarPaciente, kBuscarFactura, kResumen})
        atenuar(menu, pixelRect(disenoFacturas().rect("ImgSel", i), r), qRound(ColumnaLibreTira * r));
    menu.setDevicePixelRatio(r);
    return menu;
}

} // namespace facturas
