#pragma once
// Edit mode is shown by colour: the editable boxes of a record light orange
// (RGB 255, 224, 192), white while the record is only shown. Code that must know
// the mode of a box asks its colour. The colour of a control's text is set here too.
//
//   setEditColor(TxtDatos[i], true);
//   if (hasEditColor(TxtDatos[0])) ...
//   setForeColor(LblDatos[i], QColor(128, 0, 0));
#include <QColor>

class QWidget;

inline const QColor kEditColor(255, 224, 192);
inline const QColor kViewColor(255, 255, 255);

// Sets the box's background to the edit colour (true) or to white (false).
void setEditColor(QWidget *box, bool editing);
// True when the box's background is the edit colour.
bool hasEditColor(const QWidget *box);
// The box's background colour.
QColor boxColor(const QWidget *box);
void setBoxColor(QWidget *box, const QColor &color);

// The colour a control draws its text in (a label's caption, a box's text).
QColor foreColor(const QWidget *control);
// Sets it for every kind of control: the text of boxes, labels and buttons alike (an
// editable combo box draws its text in its box, a closed list as a button).
void setForeColor(QWidget *control, const QColor &color);

// The contrast of two colours as the Web Content Accessibility Guidelines measure it,
// from 1 (the same lightness) to 21 (black on white); text reads well from 4.5.
double contrastRatio(const QColor &a, const QColor &b);
// The ink that reads best on a background: a dark ink or white, whichever has the
// higher contrast with it.
QColor readableInk(const QColor &background);
