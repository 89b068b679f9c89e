/*
 * Replaces QLabel's own drawing: the label's text and WindowText palette colour are only read as
 * data for the tile. The ring is drawn only while setElegida has marked the cell.
 */
#include "agenda/CeldaDia.h"

#include "platform/ui/EditColors.h"

#include <QPainter>

namespace agenda {

namespace {
constexpr qreal kRadio = 4;
const QColor kAnillo(255, 255, 255); // the chosen day's ring
} // namespace

CeldaDia::CeldaDia(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void CeldaDia::setElegida(bool elegida)
{
    // Unchanged state skips the repaint, so a sweep that sets every cell repaints only the cells
    // whose ring comes or goes.
    if (elegida_ == elegida)
        return;
    elegida_ = elegida;
    update();
}

void CeldaDia::paintEvent(QPaintEvent *)
{
    // With no text not even the tile is drawn, so the parent's background shows through.
    if (text().isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The tile leaves the grid's own cell edges in sight; the ring goes round it.
    const QRectF celda = QRectF(rect()).adjusted(1, 1, -1, -1);
    // On a 58 by 28 widget, celda is 56 by 26 at (1,1) and ficha is 50 by 22 at (4,3).
    const QRectF ficha = celda.adjusted(3, 2, -3, -2);
    const QColor carga = palette().color(QPalette::WindowText);
    p.setPen(Qt::NoPen);
    p.setBrush(carga);
    p.drawRoundedRect(ficha, kRadio, kRadio);
    if (elegida_) {
        p.setPen(QPen(kAnillo, 2));
        p.setBrush(Qt::NoBrush);
        // The 2-pixel pen is centred on celda's edge, so it covers the 1-pixel margin and one
        // pixel inside. The radius one above the tile's keeps the curve round the wider rectangle.
        p.drawRoundedRect(celda, kRadio + 1, kRadio + 1);
    }
    // The ink comes from the tile colour, not from the label's own palette.
    p.setPen(readableInk(carga));
    p.setFont(font());
    p.drawText(ficha, Qt::AlignCenter, text());
}

} // namespace agenda
