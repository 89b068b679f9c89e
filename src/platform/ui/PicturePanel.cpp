/*
 * Paints an optional background colour and then the picture at its own size from the top-left
 * corner; both setters ask for a repaint at once.
 */
#include "platform/ui/PicturePanel.h"

#include <QPainter>

PicturePanel::PicturePanel(QWidget *parent) : QWidget(parent)
{ }

void PicturePanel::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void PicturePanel::setBackColor(const QColor &color)
{
    back_ = color;
    update();
}

void PicturePanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // An invalid colour skips the fill, so the parent shows through.
    if (back_.isValid())
        p.fillRect(rect(), back_);
    if (!picture_.isNull())
        p.drawImage(QPoint(0, 0), picture_);
}
