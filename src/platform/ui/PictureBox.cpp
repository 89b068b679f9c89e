/*
 * Keeps an RGB32 image the size of the widget. cls, line and box draw into it in the back or fore
 * colour and then ask for a repaint. paintEvent only copies that image to the screen, so a repaint
 * never has to draw anything again.
 */
#include "platform/ui/PictureBox.h"

#include <QPainter>
#include <cstdlib>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::ensureImage()
{
    if (image_.size() == size())
        return;
    // The size is at least 1 by 1, so a box not yet shown still has an image to draw into; the old
    // pixels stay at the top-left and any new area gets the background colour.
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(back_);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void PictureBox::cls()
{
    ensureImage();
    image_.fill(back_);
    update();
}

void PictureBox::setPixel(int x, int y)
{
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        image_.setPixel(x, y, fore_.rgb());
}

void PictureBox::line(int x1, int y1, int x2, int y2)
{
    ensureImage();
    // Bresenham, stopping before the end point.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    // The loop ends on reaching the end point, before painting it. line(3, 2, 15, 2) paints x from
    // 3 to 14, and equal end points paint nothing.
    while (x != x2 || y != y2) {
        setPixel(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    update();
}

void PictureBox::box(int x1, int y1, int x2, int y2, bool filled)
{
    ensureImage();
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (filled || x == left || x == right || y == top || y == bottom)
                setPixel(x, y);
        }
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    ensureImage();
}
