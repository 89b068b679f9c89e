/*
 * Paints a QGroupBox as a card in place of the group box's own frame and title, since paintEvent
 * never calls the base class. The fills go first: a rounded shape with a vertical gradient, then a
 * band kBandHeight twips high with a horizontal gradient, clipped to the same shape, and a thin
 * line under it. The border is drawn over them, then the optional icon, then the title in the
 * band. setIcon keeps the pixmap and schedules a repaint. setInnerGroupLook styles a nested group
 * box through a style sheet instead of painting it.
 */
#include "platform/ui/TitledFrame.h"

#include "platform/ui/DesignFont.h"
#include "platform/ui/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The colours of the panels' pictures.
const QColor kBorde(0x3f, 0x5a, 0x77);
const QColor kFondoArriba(0xff, 0xff, 0xff);
const QColor kFondoAbajo(0xf3, 0xf6, 0xfa);
const QColor kBandaIzquierda(0xe9, 0xef, 0xf6);
const QColor kBandaDerecha(0xd6, 0xe1, 0xee);
const QColor kLineaBanda(0xc9, 0xd6, 0xe4);
const QColor kTitulo(0x22, 0x38, 0x4f);
constexpr qreal kRadio = 6;
constexpr int kSangria = 12; // pixels from the left edge to the icon or the title
constexpr int kIcono = 18; // the icon's side, pixels

} // namespace

TitledFrame::TitledFrame(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
    setFont(designFont(true, 9));
}

void TitledFrame::setIcon(const QPixmap &icon)
{
    icon_ = icon;
    update();
}

void TitledFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel lines on pixel centres, so the border is sharp and not
    // cut off at the widget's edge.
    const QRectF marco = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forma;
    forma.addRoundedRect(marco, kRadio, kRadio);

    QLinearGradient fondo(marco.topLeft(), marco.bottomLeft());
    fondo.setColorAt(0, kFondoArriba);
    fondo.setColorAt(1, kFondoAbajo);
    p.fillPath(forma, fondo);

    // 540 twips at 15 to a pixel gives a band 36 pixels high.
    const qreal banda = twips::toPx(kBandHeight);
    QPainterPath arriba;
    arriba.addRect(QRectF(marco.left(), marco.top(), marco.width(), banda));
    QLinearGradient tinte(marco.topLeft(), marco.topRight());
    tinte.setColorAt(0, kBandaIzquierda);
    tinte.setColorAt(1, kBandaDerecha);
    // Intersecting with the rounded shape keeps the tint inside the rounded top corners.
    p.fillPath(forma.intersected(arriba), tinte);
    p.setPen(QPen(kLineaBanda, 1));
    // At y = band + 0.5 (36.5 for a 36-pixel band) the 1-pixel line falls on one pixel row, and it
    // is inset by a pixel at each end so it stays inside the border.
    p.drawLine(QPointF(marco.left() + 1, banda + 0.5), QPointF(marco.right() - 1, banda + 0.5));

    // The border is drawn after both fills so that neither gradient covers it.
    p.setPen(QPen(kBorde, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);

    int x = kSangria;
    if (!icon_.isNull()) {
        // Centred in the band: (36 - 18) / 2 puts the icon 9 pixels from the top.
        const QRectF lugar(x, (banda - kIcono) / 2, kIcono, kIcono);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(lugar, icon_, QRectF(icon_.rect()));
        // With an icon the title starts at 12 + 18 + 8 = 38 pixels.
        x += kIcono + 8;
    }
    p.setFont(font());
    p.setPen(kTitulo);
    // The title is clipped to the band and to the width less the right-hand indent, on one line.
    p.drawText(QRectF(x, 0, width() - x - kSangria, banda), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               title());
}

void setInnerGroupLook(QGroupBox *group)
{
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { background-color: #ffffff; border: 1px solid #c9d6e4; border-radius: 5px; margin-top: 15px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 2px; padding: 0;"
        " color: #800000; }"));
}
