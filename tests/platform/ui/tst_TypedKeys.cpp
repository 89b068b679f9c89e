/*
 * Tests typedChar, which gives the character a key press types or nothing for keys that type none,
 * and filterTypedKeys, which runs each typed character through a callback that may keep it,
 * replace it or drop it. The same filter and the same key sequence are applied to a line edit and
 * to a plain text edit, and both must end with the same text.
 */
#include "platform/ui/TypedKeys.h"
#include "support/TestRegistry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

class TestTypedKeys : public QObject {
    Q_OBJECT
private slots:
    void charactersOfKeys()
    {
        const auto tecla = [](int key, Qt::KeyboardModifiers mods, const QString &text) {
            const QKeyEvent e(QEvent::KeyPress, key, mods, text);
            // An empty result, for keys that type nothing, is turned into -1 so that every case
            // compares as an int.
            const auto c = typedChar(&e);
            return c ? int(c->unicode()) : -1;
        };
        QCOMPARE(tecla(Qt::Key_5, Qt::NoModifier, "5"), int('5'));
        QCOMPARE(tecla(Qt::Key_A, Qt::ShiftModifier, "A"), int('A'));
        // The event's text decides, not the key code: ñ arrives as an unknown key and still gives
        // 0xF1.
        QCOMPARE(tecla(Qt::Key_unknown, Qt::NoModifier, "ñ"), 0xF1);
        QCOMPARE(tecla(Qt::Key_Backspace, Qt::NoModifier, "\b"), 8);
        QCOMPARE(tecla(Qt::Key_Return, Qt::NoModifier, "\r"), 13);
        // Control+V gives 22, the matching control character, whether the event's text is "v" or
        // already "\x16".
        QCOMPARE(tecla(Qt::Key_V, Qt::ControlModifier, "v"), 22); // paste
        QCOMPARE(tecla(Qt::Key_V, Qt::ControlModifier, "\x16"), 22);
        for (int key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_F1})
            QCOMPARE(tecla(key, Qt::NoModifier, QString()), -1);
        // Delete gives nothing even when its event carries the DEL character.
        QCOMPARE(tecla(Qt::Key_Delete, Qt::NoModifier, "\x7f"), -1);
        QCOMPARE(tecla(Qt::Key_Right, Qt::ControlModifier, QString()), -1);
    }

    void filterLetsThroughReplacesOrDrops()
    {
        for (QWidget *box : {static_cast<QWidget *>(new QLineEdit), static_cast<QWidget *>(new QPlainTextEdit)}) {
            std::unique_ptr<QWidget> guard(box);
            filterTypedKeys(box, [](QChar c) -> std::optional<QChar> {
                if (c == QChar('.'))
                    return QChar(',');
                if (c.isDigit() || c == kBackspaceChar)
                    return c;
                return std::nullopt;
            });
            // Trace: 1 is kept, x dropped, the dot becomes a comma and 5 is kept, giving "1,5";
            // Backspace removes the 5, Left moves the cursor between 1 and the comma, and 9 is
            // typed there, giving "19,".
            QTest::keyClicks(box, "1x.5");
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Left); // keys that type nothing pass
            QTest::keyClicks(box, "9");
            const QString texto = qobject_cast<QLineEdit *>(box) ? qobject_cast<QLineEdit *>(box)->text()
                                                                 : qobject_cast<QPlainTextEdit *>(box)->toPlainText();
            QCOMPARE(texto, QString("19,"));
        }
    }
};

NUBROVEL_TEST(TestTypedKeys)
#include "tst_TypedKeys.moc"
