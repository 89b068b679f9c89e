#include "invoices/ImagenesFacturas.h"

#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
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
    const QSize tamano(twips::toPx(AnchoFac), twips::toPx(AltoFac));
    if (fondo.size() != tamano)
        return fondo;
    QImage hoja = fondo.convertToFormat(QImage::Format_RGB32);
    atenuar(hoja, disenoFacturas().rect("ImgFMenu"), ColumnaLibreTira);
    // The sheet without the save icon and the rules: every row a clear one.
    const QImage fila = hoja.copy(0, FilaLibreHoja, hoja.width(), 1);
    QPainter p(&hoja);
    for (int y = DesdeFila; y < hoja.height() - MargenInferior; ++y)
        p.drawImage(0, y, fila);
    return hoja;
}

QImage menuAtenuado(const QImage &fondo)
{
    const QRect tira = disenoFacturas().rect("ImgFMenu");
    if (!fondo.rect().contains(tira))
        return fondo;
    QImage menu = fondo.copy(tira).convertToFormat(QImage::Format_RGB32);
    for (Comando i : {kBuscarPaciente, kBuscarFactura, kResumen})
        atenuar(menu, disenoFacturas().rect("ImgSel", i), ColumnaLibreTira);
    return menu;
}

} // namespace facturas
