// The letterhead and footer boxes held to 7 and 4 display lines: the key guard while
// typing and the cut before saving or printing.
#include "CajasPrueba.h"

#include "letterhead/LineasMembrete.h"
#include "platform/ui/DisplayLines.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace membrete;

namespace {

const QString kSiete =
    "Dra. Ana Ruiz\nPediatría\nClínica Sur\nCalle Mayor 1\nMadrid\nTel. 910 000 000\nColegiada 28/1234";
const QString kParrafo = "Dra. Ana Ruiz Gómez, especialista en pediatría y neonatología, consulta privada en la "
                         "Clínica Sur, calle Mayor número uno, segunda planta, Madrid; teléfono de citas 910 000 "
                         "000, urgencias 600 000 000; colegiada número 28/1234; horario de lunes a viernes de "
                         "nueve a dos y de cuatro a ocho; sábados con cita previa.";

} // namespace

class TestLineasMembrete : public QObject {
    Q_OBJECT
private slots:
    // Seven lines take Enter (an eighth line); then every key but Backspace is refused,
    // the arrows still move the caret; one Backspace brings the box back and it takes
    // keys again.
    void guardHoldsTheLetterheadToSevenLines()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, true);
        guardarLineas(c, LineasEncabezado);
        c->setPlainText(kSiete);
        c->moveCursor(QTextCursor::End);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(displayLineCount(c), 8);
        QTest::keyClick(c, Qt::Key_A);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(c->toPlainText(), kSiete + "\n");
        QVERIFY(c->isReadOnly());
        QTest::keyClick(c, Qt::Key_Left);
        QCOMPARE(c->textCursor().position(), kSiete.size());
        QTest::keyClick(c, Qt::Key_End);
        QTest::keyClick(c, Qt::Key_Down);
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->toPlainText(), kSiete);
        QTest::keyClick(c, Qt::Key_X);
        QCOMPARE(c->toPlainText(), kSiete + "x");
        QVERIFY(!c->isReadOnly());
    }

    // Ten lines pasted into a footer of at most 4 are taken; then only Backspace works
    // until 4 remain, and the cut keeps the first 4.
    void guardAfterAPasteIntoTheFooter()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, false);
        guardarLineas(c, LineasPie);
        c->setPlainText("Pie");
        c->moveCursor(QTextCursor::End);
        QStringList diez;
        for (int i = 1; i <= 10; ++i)
            diez << QString("Línea %1").arg(i);
        c->insertPlainText("\n" + diez.join('\n'));
        QCOMPARE(displayLineCount(c), 11);
        const QString pegado = c->toPlainText();
        QTest::keyClick(c, Qt::Key_B);
        QCOMPARE(c->toPlainText(), pegado);
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Backspace);
        QCOMPARE(c->toPlainText(), pegado.chopped(2));
        QTest::keyClick(c, Qt::Key_B);
        QCOMPARE(c->toPlainText(), pegado.chopped(2));
        QVERIFY(recortarLineas(c, LineasPie));
        QCOMPARE(c->toPlainText(), QString("Pie\nLínea 1\nLínea 2\nLínea 3"));
        c->moveCursor(QTextCursor::End);
        QTest::keyClick(c, Qt::Key_B);
        QCOMPARE(c->toPlainText(), QString("Pie\nLínea 1\nLínea 2\nLínea 3b"));
    }

    // The cut: a wrapped paragraph keeps its first display lines as text lines of their
    // own; a final line break beyond the limit goes; a box within its limit, wrapped or
    // empty, stays exactly as it is.
    void cut_data()
    {
        QTest::addColumn<bool>("encabezado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("lineas"); // display lines before the cut
        QTest::addColumn<QString>("queda"); // "=" for the text unchanged

        QTest::newRow("seven lines and a final line break") << true << kSiete + "\n" << 8 << kSiete;
        QTest::newRow("seven lines") << true << kSiete << 7 << "=";
        QTest::newRow("empty letterhead") << true << "" << 1 << "=";
        QTest::newRow("footer of four, one wrapped")
            << false << "Clínica Sur\n" + kParrafo.left(130) + "\nMadrid" << 4 << "=";
        QTest::newRow("footer of five lines") << false << "a\nb\nc\nd\ne" << 5 << "a\nb\nc\nd";
    }

    void cut()
    {
        QFETCH(bool, encabezado);
        QFETCH(QString, texto);
        QFETCH(int, lineas);
        QFETCH(QString, queda);
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, encabezado);
        c->setPlainText(texto);
        QCOMPARE(displayLineCount(c), lineas);
        const int limite = encabezado ? LineasEncabezado : LineasPie;
        QCOMPARE(recortarLineas(c, limite), queda != "=");
        QCOMPARE(c->toPlainText(), queda == "=" ? texto : queda);
    }

    // A letterhead typed as one long paragraph, wrapped into more than 7 display lines,
    // keeps its first 7 display lines, each now a text line.
    void cutOfAWrappedParagraph()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, true);
        const QString largo = kParrafo + " " + kParrafo;
        c->setPlainText(largo);
        const QStringList filas = displayLineTexts(c);
        QVERIFY2(filas.size() >= 9, qPrintable(QString::number(filas.size())));
        QVERIFY(recortarLineas(c, LineasEncabezado));
        QCOMPARE(c->toPlainText(), filas.mid(0, 7).join('\n'));
        const QString guardado = filas.mid(0, 7).join("");
        QCOMPARE(largo.left(guardado.size()), guardado);
        QCOMPARE(displayLineCount(c), 7);
    }
};

NUBROVEL_TEST(TestLineasMembrete)
#include "tst_LineasMembrete.moc"
