#include "platform/ui/BoxText.h"
#include "platform/ui/TextBoxes.h"
#include "support/TestRegistry.h"

#include <QPlainTextEdit>
#include <QtTest>

class TestBoxText : public QObject {
    Q_OBJECT
private slots:
    // Stored texts keep CR LF; the box works with "\n"; a lone CR reads back as CR LF.
    void lineBreaksAtTheBoxBoundary()
    {
        QPlainTextEdit box;
        setBoxText(&box, "Fiebre\r\nTos\rDolor\r\n");
        QCOMPARE(box.toPlainText(), QString("Fiebre\nTos\nDolor\n"));
        QCOMPARE(boxText(&box), QString("Fiebre\r\nTos\r\nDolor\r\n"));
        box.setPlainText("a\nb");
        QCOMPARE(boxText(&box), QString("a\r\nb"));
        QCOMPARE(fromBoxText(toBoxText("«1 cada 8 h»\r\n")), QString("«1 cada 8 h»\r\n"));
    }

    void doubleClickSelectsTheWholeText()
    {
        QPlainTextEdit box;
        box.setPlainText("Reposo relativo\nHidratación");
        selectAllOnDoubleClick(&box);
        // Sent straight to the viewport, so no mouse state is left for later tests.
        QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box.viewport(), &doble);
        QCOMPARE(box.textCursor().selectedText(), QString("Reposo relativo\u2029Hidratación"));
    }
};

NUBROVEL_TEST(TestBoxText)
#include "tst_BoxText.moc"
