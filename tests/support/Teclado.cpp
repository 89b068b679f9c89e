/*
 * Types text into a widget with one key click per character, choosing how each character becomes a
 * key event; reescribir clears the box first and then types through teclear.
 */
#include "support/Teclado.h"

#include "platform/ui/TextBoxes.h"

#include <QtTest>

namespace testsupport {

void teclear(QWidget *caja, const QString &texto, Foco foco)
{
    if (foco == Foco::Dar)
        caja->setFocus();
    for (const QChar c : texto) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(caja, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClick(caja, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void reescribir(QWidget *caja, const QString &texto, Foco foco)
{
    if (foco == Foco::Dar)
        caja->setFocus();
    // With the whole text selected one Backspace erases it; an empty new text leaves the box
    // empty.
    selectAll(caja);
    QTest::keyClick(caja, Qt::Key_Backspace);
    // No focus change here: it was given above when asked for.
    teclear(caja, texto);
}

void salirConTab(QWidget *caja)
{
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_Tab);
}

} // namespace testsupport
