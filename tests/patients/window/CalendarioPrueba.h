#pragma once
// Driving the patient window's calendar pop-up and the agenda it opens, and the
// pointer over its labels, for tests.
#include "agenda/FrmAgenda.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace pruebacalendario {

// Clicks a day in the calendar with the mouse: the month is turned to it first, as
// the user would with the month arrows.
inline void clicDia(QCalendarWidget *calendario, const QDate &dia)
{
    calendario->setCurrentPage(dia.year(), dia.month());
    QCoreApplication::processEvents();
    auto *vista = calendario->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(vista);
    QAbstractItemModel *m = vista->model();
    // The month's first day is the first cell showing 1 (the days of the month before
    // never include a 1); the others follow it row by row, seven to a row.
    for (int fila = 0; fila < m->rowCount(); ++fila) {
        for (int col = 0; col < m->columnCount(); ++col) {
            if (m->index(fila, col).data().toString() != QLatin1String("1"))
                continue;
            const int n = col + dia.day() - 1;
            const QModelIndex celda = m->index(fila + n / 7, n % 7);
            QCOMPARE(celda.data().toInt(), dia.day());
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(celda).center());
            return;
        }
    }
    QFAIL("the calendar shows no first day of the month");
}

// Runs `accion` on the agenda once it is open (modal, inside its exec()). The agenda
// is closed afterwards whatever `accion` did, so a failing test never hangs. Keep the
// object alive across the click that opens the agenda; `abierta` tells whether it came.
class EnAgenda {
public:
    EnAgenda(QWidget *ventana, std::function<void(FrmAgenda &)> accion)
    {
        timer_.setInterval(10);
        timer_.callOnTimeout([this, ventana, accion] {
            FrmAgenda *agenda = ventana->findChild<FrmAgenda *>();
            if (!agenda || !agenda->isVisible())
                return;
            timer_.stop();
            abierta = true;
            accion(*agenda);
            if (agenda->isVisible())
                agenda->done(QDialog::Rejected);
        });
        timer_.start();
    }
    bool abierta = false;

private:
    QTimer timer_;
};

// The colour a label's text is drawn in.
inline QColor colorTexto(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// The pointer moved over a control, with no button held.
inline void moverRaton(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The agenda's controls, as its tests name them.
template <typename T = QWidget>
T *controlAgenda(FrmAgenda &agenda, const QString &nombre)
{
    return agenda.findChild<T *>(nombre);
}

} // namespace pruebacalendario
