#pragma once
// The mouse as a user moves it.
//
//   dobleClic(w.ImgSel[12]);                      // a command given by a double click
//   dobleClic(lista->viewport(), punto);          // at a point of a widget
//   dobleClicSobre(w.PicGuardar, punto);           // on whatever lies at a point of a panel
//   clicDia(PicCalendario->Calendario, QDate(2012, 3, 5));
//   moverRaton(w.LblDatosPaciente[5]);            // the pointer over it, no button held
//   pulsarPorVentana(caja, Qt::RightButton, Qt::ShiftModifier, punto); // with its context menu
//   clicPorVentana(w.TxtTotal, punto);            // a left click, and what it leaves pending runs
#include <QDate>
#include <QPoint>
#include <Qt>

class QCalendarWidget;
class QWidget;

namespace testsupport {

// A double click as the mouse makes it: press and release, then the second press
// (the double click) and its release, all at one point (the widget's centre by
// default). The test library's own double click is the second press alone. The
// last release is left out when the double click closed and deleted the widget.
void dobleClic(QWidget *w, QPoint punto = QPoint());

// A double click at a point of a panel, taken by the control that lies under the point
// (the panel itself where none does), as the mouse gives it there.
void dobleClicSobre(QWidget *panel, QPoint punto);

// The pointer moved onto a point of a widget with no button held, the move event
// sent straight to the widget. (The test library's mouseMove() moves the cursor, which
// reaches the widget only in a shown, exposed window with nothing above the point.)
void moverRaton(QWidget *w, QPoint punto = QPoint(2, 2));

// A mouse button pressed and released at a point of a shown widget the way the window
// system gives it: to the window, which hands it to the control under the point and
// adds what the toolkit adds of its own, such as the context menu that a right button
// press brings. (The test library's mousePress() on a widget reaches that widget alone.)
// The point is the widget's centre by default.
void pulsarPorVentana(QWidget *w, Qt::MouseButton boton, Qt::KeyboardModifiers teclas, QPoint punto = QPoint());

// A left click given as pulsarPorVentana() gives it, then the events the click left
// pending run, as the event loop runs them before the user's next key (a box that
// selects its text once the click has placed the cursor).
void clicPorVentana(QWidget *w, QPoint punto = QPoint());

// Clicks a day on its cell of a month calendar, the month turned to it first as the
// user would with the month arrows. Fails the running test when no cell shows it.
void clicDia(QCalendarWidget *calendario, QDate dia);

} // namespace testsupport
