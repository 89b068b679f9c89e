/*
 * Converts window geometry between twips and pixels at kPerPixel to a pixel, and places widgets
 * with the converted rectangles.
 */
#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QWidget>
#include <cmath>

namespace twips {

int toPx(double twips)
{
    return int(std::lround(twips / kPerPixel));
}

double fromPx(double px)
{
    return px * kPerPixel;
}

// Each value is rounded on its own: left 7 and width 7 give 0 and 0 pixels, although 14 twips
// would round to 1.
QRect rect(double left, double top, double width, double height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

QPoint point(double left, double top)
{
    return QPoint(toPx(left), toPx(top));
}

void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(rect(left, top, width, height));
}

void move(QWidget *w, double left, double top)
{
    w->move(point(left, top));
}

double textWidth(const QFont &font, const QString &text)
{
    // The fractional pixel width is converted without rounding.
    return fromPx(QFontMetricsF(font).horizontalAdvance(text));
}

double textHeight(const QFont &font)
{
    return fromPx(QFontMetricsF(font).height());
}

} // namespace twips
