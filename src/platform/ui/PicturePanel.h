#pragma once
// A panel with a picture: the picture is drawn at its own size from the top-left
// corner, under the controls the panel holds; the rest of the panel shows the
// panel's colour, or lets its parent show through when it has none.
//
//   auto *PicMain = new PicturePanel(this);
//   PicMain->setPicture(loadPicture(app.RutaApp + "fpaciente.nvl"));
#include <QColor>
#include <QImage>
#include <QWidget>

class PicturePanel : public QWidget {
public:
    explicit PicturePanel(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    // Fills the panel with a colour under its picture; an invalid colour (the
    // default) leaves it transparent.
    void setBackColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage picture_;
    QColor back_;
};
