/*
 * Draws one loading square: a one-pixel dark grey border around its fill colour, shown faint until
 * it is marked.
 */
#include "app/CuadroCarga.h"

#include <QPainter>

namespace {
const QColor kBorde(64, 64, 64);
}

CuadroCarga::CuadroCarga(const QColor &relleno, QWidget *parent) : QWidget(parent), relleno_(relleno)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CuadroCarga::setMarcado(bool marcado)
{
    if (marcado_ == marcado)
        return;
    marcado_ = marcado;
    update();
}

void CuadroCarga::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!marcado_)
        p.setOpacity(0.18);
    p.setPen(QPen(kBorde, 1));
    p.setBrush(relleno_);
    // The half-pixel inset keeps the one-pixel pen on whole pixels inside the widget, so no side
    // of the border is clipped.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
