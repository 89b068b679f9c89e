/*
 * Simulates the mouse in three ways: test-library events sent straight to a widget, a move event
 * built and sent by hand, and press and release given to the widget's top-level window so Qt
 * routes them as the window system would. dobleClicSobre picks the control under a point and
 * reuses dobleClic; clicPorVentana reuses pulsarPorVentana.
 */
#include "support/Raton.h"

#include "support/Fallo.h"

#include <QCalendarWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
#include <QWindow>
#include <QtTest>

namespace testsupport {

void dobleClic(QWidget *w, QPoint punto)
{
    // The guard turns null when the widget is deleted, for instance when the click closes a
    // dialog, and the remaining events are then skipped.
    const QPointer<QWidget> vivo(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, punto);
    if (vivo)
        QTest::mouseDClick(w, Qt::LeftButton, {}, punto);
    if (vivo)
        QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
}

void dobleClicSobre(QWidget *panel, QPoint punto)
{
    // childAt gives the deepest child at the point; mapFrom turns panel coordinates into that
    // child's, e.g. (20, 15) on a child placed at (10, 10) becomes (10, 5).
    QWidget *debajo = panel->childAt(punto);
    if (!debajo)
        debajo = panel;
    dobleClic(debajo, debajo->mapFrom(panel, punto));
}

void moverRaton(QWidget *w, QPoint punto)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(punto), w->mapToGlobal(QPointF(punto)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void pulsarPorVentana(QWidget *w, Qt::MouseButton boton, Qt::KeyboardModifiers teclas, QPoint punto)
{
    QWindow *ventana = w->window()->windowHandle();
    // A hidden widget or one whose window has no native handle cannot take events routed through
    // the window.
    if (!ventana || !w->isVisible()) {
        failTest(QStringLiteral("the widget is not on a shown window"));
        return;
    }
    // A null point is the default argument, so (0, 0) itself cannot be asked for: it means the
    // centre.
    if (punto.isNull())
        punto = w->rect().center();
    // The window overloads of the test library take points in the window's coordinates.
    const QPoint enVentana = w->mapTo(w->window(), punto);
    QTest::mousePress(ventana, boton, teclas, enVentana);
    QTest::mouseRelease(ventana, boton, teclas, enVentana);
}

void clicPorVentana(QWidget *w, QPoint punto)
{
    pulsarPorVentana(w, Qt::LeftButton, Qt::NoModifier, punto);
    // Runs what the click posted, such as queued slots, before the test goes on.
    QCoreApplication::processEvents();
}

void clicDia(QCalendarWidget *calendario, QDate dia)
{
    // Turning the page first makes the day table show the month of dia.
    calendario->setCurrentPage(dia.year(), dia.month());
    QCoreApplication::processEvents();
    auto *vista = calendario->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    if (!vista) {
        failTest(QStringLiteral("the calendar has no day table"));
        return;
    }
    QAbstractItemModel *m = vista->model();
    // The month's first day is the first cell showing 1 (the days of the month before
    // never include a 1); the others follow it row by row, seven to a row.
    for (int fila = 0; fila < m->rowCount(); ++fila) {
        for (int col = 0; col < m->columnCount(); ++col) {
            if (m->index(fila, col).data().toString() != QLatin1String("1"))
                continue;
            // Example: the 1 in row 1, column 3 and day 12 give n = 3 + 11 = 14, so the cell is
            // row 1 + 14/7 = 3, column 14%7 = 0.
            const int n = col + dia.day() - 1;
            const QModelIndex celda = m->index(fila + n / 7, n % 7);
            // A day past the month's end lands on a cell of the next month or outside the table,
            // where toInt() gives 0, so the test fails instead of clicking a wrong day.
            if (celda.data().toInt() != dia.day()) {
                failTest(QStringLiteral("the calendar shows no cell for %1").arg(dia.toString(Qt::ISODate)));
                return;
            }
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(celda).center());
            return;
        }
    }
    failTest(QStringLiteral("the calendar shows no first day of the month"));
}

} // namespace testsupport
