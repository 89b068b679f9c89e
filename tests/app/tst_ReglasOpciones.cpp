/*
 * Checks the option-panel rules as tables, calling each rule directly with no window shown. The
 * rules covered are which keys the appointments box accepts, how its number is padded on leaving,
 * saving and showing, how a long folder path is cut with a hint, and how the last backup and
 * restore texts are worded.
 */
#include "app/ReglasOpciones.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace opciones;

class TestReglasOpciones : public QObject {
    Q_OBJECT
private slots:
    void teclaCitas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<bool>("admitida");
        // A key is judged against the text already typed. ASCII digits pass until two are there,
        // and backspace (8) passes even then. Letters, the minus sign, Enter (13) and a non-ASCII
        // digit are refused.
        QTest::newRow("digit into empty box") << "" << QChar('7') << true;
        QTest::newRow("second digit") << "1" << QChar('2') << true;
        QTest::newRow("third digit") << "12" << QChar('3') << false;
        QTest::newRow("backspace when full") << "12" << QChar(8) << true;
        QTest::newRow("letter") << "" << QChar('a') << false;
        QTest::newRow("sign") << "1" << QChar('-') << false;
        QTest::newRow("enter") << "" << QChar(13) << false;
        QTest::newRow("non-ASCII digit") << "" << QChar(0x0663) << false;
    }

    void teclaCitas()
    {
        QFETCH(QString, texto);
        QFETCH(QChar, tecla);
        QFETCH(bool, admitida);
        QCOMPARE(TeclaCitasAdmitida(texto, tecla), admitida);
    }

    void citas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("alSalir");
        QTest::addColumn<QString>("alGuardar");
        // Leaving the box pads to two digits and saving drops the leading zero. Anything below
        // two, the empty box included, becomes 02 on leaving and 2 on saving, while "02" typed as
        // such is saved unchanged.
        QTest::newRow("empty") << ""
                               << "02"
                               << "2";
        QTest::newRow("1") << "1"
                           << "02"
                           << "2";
        QTest::newRow("0") << "0"
                           << "02"
                           << "2";
        QTest::newRow("01") << "01"
                            << "02"
                            << "2";
        QTest::newRow("5") << "5"
                           << "05"
                           << "5";
        QTest::newRow("7") << "7"
                           << "07"
                           << "7";
        QTest::newRow("12") << "12"
                            << "12"
                            << "12";
        QTest::newRow("02") << "02"
                            << "02"
                            << "02";
    }

    void citas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, alSalir);
        QFETCH(QString, alGuardar);
        QCOMPARE(CitasAlSalir(texto), alSalir);
        QCOMPARE(CitasAlGuardar(texto), alGuardar);
        // Shown values get the same two-digit padding: 6 becomes 06 and 15 stays as it is.
        QCOMPARE(CitasMostradas("6"), QString("06"));
        QCOMPARE(CitasMostradas("15"), QString("15"));
    }

    void carpeta()
    {
        // "/home/" plus 44 letters is exactly 50 characters, the longest path shown whole, with an
        // empty hint.
        const QString cincuenta = "/home/" + QString(44, 'a');
        QCOMPARE(cincuenta.size(), 50);
        QCOMPARE(MostrarCarpeta(cincuenta).texto, cincuenta);
        QCOMPARE(MostrarCarpeta(cincuenta).pista, QString());
        // Two more characters make 52. The text keeps the first 50 plus an ellipsis, and the hint
        // carries the full path.
        const QString larga = cincuenta + "/b";
        QCOMPARE(MostrarCarpeta(larga).texto, cincuenta + "...");
        QCOMPARE(MostrarCarpeta(larga).pista, larga);
        QCOMPARE(MostrarCarpeta("Ninguna").texto, QString("Ninguna"));
    }

    void historial()
    {
        // The marker "Ninguna" and "No existe todavía" both become the no-backup sentence, while a
        // date passes through unchanged.
        QCOMPARE(TextoUltimaCopia("Ninguna"), QString("No existe ninguna copia de seguridad"));
        QCOMPARE(TextoUltimaCopia("No existe todavía"), QString("No existe ninguna copia de seguridad"));
        QCOMPARE(TextoUltimaCopia("jueves, 15 de marzo de 2012"), QString("jueves, 15 de marzo de 2012"));
        // Restores map "Ninguna" and "No se hizo" to their own sentence. A text that only begins
        // like "Ninguna", such as "Ningún día", is kept as it is.
        QCOMPARE(TextoUltimaRestauracion("Ninguna"), QString("No se restauró ninguna copia de seguridad"));
        QCOMPARE(TextoUltimaRestauracion("No se hizo"), QString("No se restauró ninguna copia de seguridad"));
        QCOMPARE(TextoUltimaRestauracion("Ningún día"), QString("Ningún día"));
        // HayCopiaRegistrada reads the shown text back: the no-backup sentence counts as no copy,
        // and a date counts as one.
        QVERIFY(!HayCopiaRegistrada("No existe ninguna copia de seguridad"));
        QVERIFY(HayCopiaRegistrada("jueves, 15 de marzo de 2012"));
    }
};

NUBROVEL_TEST(TestReglasOpciones)
#include "tst_ReglasOpciones.moc"
