#pragma once
// The agenda window's month grid in tests: the cell that shows a day of the shown
// month, and a click on it. Used by the agenda's tests and by the windows that open
// the agenda.
#include "agenda/FrmAgenda.h"
#include "agenda/MesAgenda.h"
#include "support/Controles.h"

#include <QLabel>
#include <QtTest>

namespace agendatest {

// The cell LblDias(i) showing that day; nullptr, and the running test failed, when
// no cell shows it.
inline QLabel *celdaDelDia(const FrmAgenda &agenda, int dia)
{
    for (int i = 0; i < agenda::CeldasMes; ++i) {
        QLabel *celda = testsupport::control<QLabel>(&agenda, "LblDias", i);
        if (celda && celda->text() == QString::number(dia))
            return celda;
    }
    testsupport::failTest(QStringLiteral("no cell of the agenda shows day %1").arg(dia));
    return nullptr;
}

inline void clicDia(const FrmAgenda &agenda, int dia)
{
    if (QLabel *celda = celdaDelDia(agenda, dia))
        QTest::mouseClick(celda, Qt::LeftButton);
}

} // namespace agendatest
