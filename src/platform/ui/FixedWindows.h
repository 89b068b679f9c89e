#pragma once
// The frame of the program's fixed-size windows: the design font (DesignFont.h), a
// size that cannot change, a title bar with only the close box, and a background
// picture under every control.
//
//   setUpFixedWindow(this, "FrmPatologias", "Patologías - Pathology", QSize(800, 600));
//   QLabel *fondo = addBackgroundPicture(this, windowPicture(app.RutaApp, "fcatalogo.png"));
//   ImgSel.addBackground(fondo); // the surface that hides the hover frames
//   centreOnScreenWhenShown(this); // placed as it first shows
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

void setUpFixedWindow(QWidget *window, const QString &name, const QString &caption, const QSize &size);
// A label filling the window, below every other control, showing the picture
// stretched to the window (nothing when the picture is null). Add the controls
// after it or not: it stays at the bottom.
QLabel *addBackgroundPicture(QWidget *window, const QImage &picture);
// The first time the window shows, its frame stands centred on the screen that holds
// its parent window (its own screen when it has none), within the room the screen's
// panels leave; a window larger than that room keeps its title bar on the screen.
// Later showings leave it where it is. A dialog is otherwise placed over its parent,
// which can push it against the screen's edge.
void centreOnScreenWhenShown(QWidget *window);
