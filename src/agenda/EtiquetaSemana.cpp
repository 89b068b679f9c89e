/*
 * Replaces QLabel's drawing: the caption is split on spaces, with runs of spaces ignored. Each
 * word is centred in an equal share of the width, in the label's foreground colour.
 */
#include "agenda/EtiquetaSemana.h"

#include <QPainter>

namespace agenda {

void EtiquetaSemana::paintEvent(QPaintEvent *)
{
    const QStringList palabras = text().split(QChar(' '), Qt::SkipEmptyParts);
    if (palabras.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const double ancho = double(width()) / palabras.size();
    for (int i = 0; i < palabras.size(); ++i)
        p.drawText(QRectF(i * ancho, 0, ancho, height()), Qt::AlignCenter, palabras[i]);
}

} // namespace agenda
