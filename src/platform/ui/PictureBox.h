#pragma once
// A box that keeps its own picture: drawing goes into the box's image, in pixels,
// and the box shows that image whenever it is painted, so nothing has to be drawn
// again on a repaint. The drawing follows the old toolkit's rules: a line does not
// paint its last point; a box paints both corners.
//
//   auto *PicReloj = new PictureBox(this);
//   PicReloj->setBackColor(Qt::white);
//   PicReloj->setForeColor(QColor(0, 0, 128));
//   PicReloj->cls();
//   PicReloj->line(3, 2, 15, 2);
#include <QColor>
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget *parent = nullptr);

    QColor backColor() const { return back_; }
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor &c) { back_ = c; }
    void setForeColor(const QColor &c) { fore_ = c; }

    // Clears the whole image to the background colour.
    void cls();
    // A one-pixel line from (x1, y1) towards (x2, y2), the last point left out.
    void line(int x1, int y1, int x2, int y2);
    // A box with corners (x1, y1) and (x2, y2), both included; filled or outlined.
    void box(int x1, int y1, int x2, int y2, bool filled);

    // What the box holds, the size of the box.
    const QImage &image() const { return image_; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void ensureImage();
    void setPixel(int x, int y);

    QImage image_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
};
