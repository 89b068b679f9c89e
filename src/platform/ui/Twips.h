#pragma once
// Window geometry in twips: 15 twips to a device-independent pixel.
//
//   twips::place(PicReloj, 12000, 60, 2280, 510);   // left, top, width, height
//   int px = twips::toPx(2280);                     // 152
//   double w = twips::textWidth(window->font(), "Texto"); // a window's TextWidth
#include <QRect>

class QFont;
class QString;
class QWidget;

namespace twips {

constexpr int kPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
int toPx(double twips);
double fromPx(double px);

QRect rect(double left, double top, double width, double height);
QPoint point(double left, double top);
void place(QWidget *w, double left, double top, double width, double height);
void move(QWidget *w, double left, double top);

// The width and height of a text in a font as a window measures it, in twips.
double textWidth(const QFont &font, const QString &text);
double textHeight(const QFont &font);

} // namespace twips
