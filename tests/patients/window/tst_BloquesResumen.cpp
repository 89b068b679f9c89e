/*
 * Tests resumen's summary blocks. bloquePerinatal and bloqueLineas build a brace-enclosed block of
 * "label: value" lines joined by CR LF. ponerBloque places a block at the top of a box's text,
 * dropping a leading block already there and keeping whatever follows it. Braces typed into values
 * come out as parentheses, so a block holds only its own two braces and the next replacement finds
 * its real end.
 */
#include "patients/window/BloquesResumen.h"
#include "support/TestRegistry.h"

#include <QtTest>

class TestBloquesResumen : public QObject {
    Q_OBJECT

    static QString perinatalSi()
    {
        return QStringLiteral("{Gesta: 2\r\n"
                              "Datos sobre el embarazo: A término\r\n"
                              "Datos sobre el embarazo: Controlado\r\n"
                              "Peso al nacer en gramos: 3250\r\n"
                              "Talla al nacer en centrímetros: 50\r\n"
                              "¿Lloró y respiró al nacer?: Si}");
    }

private slots:
    void perinatalBlock_data()
    {
        QTest::addColumn<bool>("lloro");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("cried: no complication line") << true << perinatalSi();
        QTest::newRow("did not cry") << false
                                     << QStringLiteral("{Gesta: 2\r\n"
                                                       "Datos sobre el embarazo: A término\r\n"
                                                       "Datos sobre el embarazo: Controlado\r\n"
                                                       "Peso al nacer en gramos: 3250\r\n"
                                                       "Talla al nacer en centrímetros: 50\r\n"
                                                       "¿Lloró y respiró al nacer?: No\r\n"
                                                       "Complicado con: hipoxia}");
    }
    void perinatalBlock()
    {
        QFETCH(bool, lloro);
        QFETCH(QString, esperado);
        // The four strings fill gesta, weight, height and complication in that order. The
        // "Complicado con" line is produced only when lloro is false.
        resumen::DatosPerinatal d{"2", "3250", "50", "hipoxia"};
        d.lloro = lloro;
        QCOMPARE(resumen::bloquePerinatal(d), esperado);
    }

    void perinatalOtherOptionsAndEmptyBoxes()
    {
        // A default-built record with both pregnancy options turned off. Empty values still give
        // their label lines, with nothing after ": ".
        resumen::DatosPerinatal d;
        d.aTermino = false;
        d.controlado = false;
        QCOMPARE(resumen::bloquePerinatal(d),
                 QStringLiteral("{Gesta: \r\nDatos sobre el embarazo: Pretérmino\r\n"
                                "Datos sobre el embarazo: No controlado\r\nPeso al nacer en gramos: \r\n"
                                "Talla al nacer en centrímetros: \r\n¿Lloró y respiró al nacer?: Si}"));
    }

    void lineBlocks()
    {
        // Labels and values are paired by position, and labels past the last value get an empty
        // one. Three values for seven labels still give seven lines. The development block's ten
        // labels give nine CR LF separators.
        QCOMPARE(resumen::bloqueLineas(resumen::etiquetasPersonal(), {"varicela", "", "asma"}),
                 QStringLiteral("{Eruptivas: varicela\r\nRespiratorias altas: \r\nRespiratorias bajas: asma\r\n"
                                "Digestivas: \r\nNeurológicas: \r\nPiel: \r\nOtras: }"));
        const QString psico = resumen::bloqueLineas(resumen::etiquetasDesarrollo(), {"3 meses"});
        QVERIFY(psico.startsWith("{Sostén cefálico: 3 meses\r\nSonrisa social: \r\n"));
        QVERIFY(psico.endsWith("\r\nControl de esfinter anal: }"));
        QCOMPARE(psico.count("\r\n"), 9);
    }

    // The new block is always followed by CR LF twice and then the kept text. A leading old block
    // is dropped together with the line breaks right after it, whether CR LF or bare LF, but never
    // the text beyond them. Text that does not start with a closed block is kept whole.
    void placing_data()
    {
        const QString nuevo = QStringLiteral("{B: 2}");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("empty box") << "" << nuevo + "\r\n\r\n";
        QTest::newRow("old block replaced, text below kept")
            << "{A: 1\r\nC: 3}\r\n\r\nNotas libres\r\nsegunda línea" << nuevo + "\r\n\r\nNotas libres\r\nsegunda línea";
        QTest::newRow("old block alone") << "{A: 1}\r\n\r\n" << nuevo + "\r\n\r\n";
        QTest::newRow("block with bare line feeds") << "{A: 1}\n\nNotas" << nuevo + "\r\n\r\nNotas";
        QTest::newRow("short separator loses no text") << "{A: 1}\r\nNotas" << nuevo + "\r\n\r\nNotas";
        QTest::newRow("block without separator") << "{A: 1}Notas" << nuevo + "\r\n\r\nNotas";
        QTest::newRow("no block: whole text kept") << "Notas {x} y más" << nuevo + "\r\n\r\nNotas {x} y más";
        QTest::newRow("brace opened, never closed") << "{Notas" << nuevo + "\r\n\r\n{Notas";
        QTest::newRow("closing brace only") << "Notas}" << nuevo + "\r\n\r\nNotas}";
    }
    void placing()
    {
        QFETCH(QString, caja);
        QFETCH(QString, esperado);
        QCOMPARE(resumen::ponerBloque(caja, "{B: 2}"), esperado);
    }

    // Accepting twice leaves one block, the newer, and the text below untouched.
    void acceptTwiceKeepsTextBelow()
    {
        // The free text carries its own blank line and braces. The second placement must cut only
        // at the first block's end, leaving the newer block followed by the same free text.
        const QString libre = QStringLiteral("Texto libre\r\n\r\ncon {llaves} y líneas\r\n");
        resumen::DatosPerinatal d{"1", "3000", "49", ""};
        QString caja = resumen::ponerBloque(libre, resumen::bloquePerinatal(d));
        QCOMPARE(caja, perinatalSi().replace("Gesta: 2", "Gesta: 1").replace("3250", "3000").replace(": 50", ": 49")
                           + "\r\n\r\n" + libre);
        d = resumen::DatosPerinatal{"2", "3250", "50", ""};
        caja = resumen::ponerBloque(caja, resumen::bloquePerinatal(d));
        QCOMPARE(caja, perinatalSi() + "\r\n\r\n" + libre);
    }

    // A brace typed into a value must not end the block early for the next replace.
    void bracesInValues()
    {
        // "{2}" becomes "(2)" and "a} b{" becomes "a) b(". Counting braces confirms that only the
        // block's opening and closing braces remain.
        resumen::DatosPerinatal d{"{2}", "3250", "50", "a} b{"};
        d.lloro = false;
        const QString primero = resumen::bloquePerinatal(d);
        QVERIFY(primero.startsWith("{Gesta: (2)\r\n"));
        QVERIFY(primero.endsWith("Complicado con: a) b(}"));
        QCOMPARE(primero.count('{') + primero.count('}'), 2);

        const QString caja = resumen::ponerBloque("Notas", primero);
        // "}{" turns into ")(". Replacing the first block with this one leaves exactly "Notas"
        // after it, so the first block's end was found at its real closing brace.
        const QString otro = resumen::bloqueLineas({"X:"}, {"}{"});
        QCOMPARE(otro, QString("{X: )(}"));
        QCOMPARE(resumen::ponerBloque(caja, otro), otro + "\r\n\r\nNotas");
    }
};

NUBROVEL_TEST(TestBloquesResumen)
#include "tst_BloquesResumen.moc"
