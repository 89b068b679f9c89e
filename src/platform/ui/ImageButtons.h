#pragma once
// A window's commands: image buttons (ImgSel) with hover frames (ShapeSel). Each
// window names its commands' indices in an enum of its own (agenda::Comando...).
//
//   ImageButtons ImgSel{"ImgSel"};                 // one per window; buttons named "ImgSel(i)",
//                                                  // their frames "ShapeSel(i)"
//   ImgSel.add(7, PicMenu, {9600, 6600, 720, 720}, "Ayuda - Help");
//   ImgSel.add(0, PicMenu, {600, 600, 1440, 1440}, "Pacientes - Patients")
//       ->setPicture(QPixmap(ruta + "pacientes.png"));
//   ImgSel.addWithoutFrame(3, PicLado, {0, 0, 900, 900}, QString())
//       ->setAccessibleName("Familia");           // the tooltip's text by default
//   ImgSel.setFrameRect(7, {9540, 6540, 840, 840}); // default: the button and 2 pixels
//   ImgSel.addBackground(PicMenu);                 // surfaces that hide the frame
//   connect(&ImgSel, &ImageButtons::clicked, this, &FrmMain::ImgSel_Click);
//   connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmMain::ImgSel_DblClick);
//
// A button without a picture is a transparent hot area over a panel's painted
// picture. The convention of every window:
// - the mouse over button i: highlighted() (BotonResaltado) := i and frame i shown
//   (a button without a frame changes nothing);
// - the mouse over a background's own surface (not over a control lying on it):
//   the frame of highlighted() hidden; moving straight from one button onto another
//   leaves the first frame shown;
// - a click or a double click on button i: frame i hidden first, then the signal.
// A double click gives clicked(i) for its first click and doubleClicked(i), never a
// second clicked(i).
#include "platform/ui/Twips.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <map>

// A rectangle in twips: left, top, width, height.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    QRect px() const { return twips::rect(left, top, width, height); }
};

class ImageButton : public QWidget {
    Q_OBJECT
public:
    ImageButton(int index, QWidget *parent);
    int index() const { return index_; }
    // On: the picture is shown whole with its proportions, centred in the button, the
    // rest left transparent (a photo in its frame). Off (at first): it fills the button.
    void setKeepAspectRatio(bool keep);
    // The button's picture, drawn to fill the button; a null one leaves the button
    // transparent.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    // Where the picture is drawn instead, in the button's own pixels: a button that is a
    // whole tile (an icon and its caption painted beside it) responds over all of it.
    void setPictureArea(const QRect &area);

signals:
    void clicked(int index);
    void doubleClicked(int index);
    void hovered(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void paintWhole(); // the picture whole, in its proportions
    int index_;
    QPixmap picture_;
    QRect pictureArea_; // empty: the whole button
    bool afterDoubleClick_ = false;
    bool keepAspectRatio_ = false;
};

// The rectangle shown around a button while the mouse is over it, its line drawn
// inside its own rectangle. It takes no mouse events.
class HoverFrame : public QWidget {
public:
    static constexpr int kLineWidth = 2;
    HoverFrame(const QColor &color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor color_;
};

class ImageButtons : public QObject {
    Q_OBJECT
public:
    // Each button is named as a control array's member: "ImgSel(7)" (ControlArray.h).
    explicit ImageButtons(const char *name, QObject *parent = nullptr);

    // A button with a hover frame; its accessible name is the tooltip's text.
    ImageButton *add(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip);
    // A button that shows no frame and leaves highlighted() alone.
    ImageButton *addWithoutFrame(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip);
    // The colour of the frames added from now on (black at first).
    void setFrameColor(const QColor &color) { frameColor_ = color; }
    void setFrameRect(int index, const TwipsRect &rect);
    ImageButton *operator[](int index) const;
    HoverFrame *frame(int index) const; // ShapeSel(index); nullptr when it has none

    // A surface whose mouse moves hide the highlighted frame.
    void addBackground(QWidget *background);

    int highlighted() const { return highlighted_; } // BotonResaltado
    void setHighlighted(int index) { highlighted_ = index; }
    void hideFrame(int index);
    void hideHighlightedFrame() { hideFrame(highlighted_); }

signals:
    void clicked(int index);
    void doubleClicked(int index);
    // The mouse moved over button index (after its frame was shown).
    void hovered(int index);
    // The mouse moved over a background's own surface (after the frame was hidden).
    void backgroundHovered(QWidget *background);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ImageButton *addButton(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip);
    void onHovered(int index);

    const char *name_;
    QColor frameColor_ = Qt::black;
    std::map<int, ImageButton *> buttons_;
    std::map<int, HoverFrame *> frames_;
    int highlighted_ = 0;
};
