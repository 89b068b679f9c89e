/*
 * Checks the keyboard and mouse rules of the patient form's text boxes. FiltroDeTxtDatos and
 * FiltroDeTxtVacunas map a box index to a key filter. FiltrarTecla applies that filter to the
 * box's current text and a typed character and returns the character to insert, or nothing. Two
 * helpers decide which keys and which double clicks start editing.
 */
#include "patients/record/ReglasEntrada.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

class TestReglasEntrada : public QObject {
    Q_OBJECT
private slots:
    void filterOfEachBox()
    {
        // Boxes 3, 6, 56 and 57 take dates, 4 the record number and 19, 20, 38 and 39 decimals;
        // the other indices tried take any key.
        for (int i : {3, 6, 56, 57})
            QCOMPARE(FiltroDeTxtDatos(i), FiltroTeclas::Fecha);
        QCOMPARE(FiltroDeTxtDatos(4), FiltroTeclas::Registro);
        for (int i : {19, 20, 38, 39})
            QCOMPARE(FiltroDeTxtDatos(i), FiltroTeclas::Decimal);
        for (int i : {0, 1, 5, 25, 41, 114, 115, 200})
            QCOMPARE(FiltroDeTxtDatos(i), FiltroTeclas::Ninguno);
        // Vaccine boxes 0 and 51 are date boxes, while 52 is not.
        QCOMPARE(FiltroDeTxtVacunas(0), FiltroTeclas::Fecha);
        QCOMPARE(FiltroDeTxtVacunas(51), FiltroTeclas::Fecha);
        QCOMPARE(FiltroDeTxtVacunas(52), FiltroTeclas::Ninguno);
    }

    void keys_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<QString>("entra"); // "" when dropped
        const int fecha = int(FiltroTeclas::Fecha);
        const int registro = int(FiltroTeclas::Registro);
        const int decimal = int(FiltroTeclas::Decimal);
        const int ninguno = int(FiltroTeclas::Ninguno);
        const QChar bs = kRetroceso;
        // A date box takes ASCII digits and slashes until it holds ten characters, then only
        // backspace; digits of other scripts, such as Arabic-Indic, are dropped.
        QTest::newRow("date digit") << fecha << "12/1" << QChar('2') << "2";
        QTest::newRow("date slash") << fecha << "12" << QChar('/') << "/";
        QTest::newRow("date letter") << fecha << "12" << QChar('a') << "";
        QTest::newRow("date dash") << fecha << "12" << QChar('-') << "";
        QTest::newRow("date enter") << fecha << "12" << QChar('\r') << "";
        QTest::newRow("date full") << fecha << "12/12/2012" << QChar('1') << "";
        QTest::newRow("date full slash") << fecha << "12/12/2012" << QChar('/') << "";
        QTest::newRow("date full backspace") << fecha << "12/12/2012" << bs << QString(bs);
        QTest::newRow("date arabic digit") << fecha << "" << QChar(0x0663) << "";
        // The record box takes digits even past fifteen characters, plus backspace, and nothing
        // else.
        QTest::newRow("number digit") << registro << QString(15, '9') << QChar('9') << "9";
        QTest::newRow("number letter") << registro << "12" << QChar('a') << "";
        QTest::newRow("number slash") << registro << "12" << QChar('/') << "";
        QTest::newRow("number backspace") << registro << "12" << bs << QString(bs);
        // A dot is turned into a comma, and a second separator of either kind, a letter or a minus
        // sign is dropped.
        QTest::newRow("decimal dot becomes comma") << decimal << "" << QChar('.') << ",";
        QTest::newRow("decimal comma") << decimal << "1" << QChar(',') << ",";
        QTest::newRow("decimal second comma") << decimal << "1,8" << QChar(',') << "";
        QTest::newRow("decimal second dot") << decimal << "1,8" << QChar('.') << "";
        QTest::newRow("decimal digit") << decimal << "1,8" << QChar('4') << "4";
        QTest::newRow("decimal letter") << decimal << "1,8" << QChar('x') << "";
        QTest::newRow("decimal minus") << decimal << "" << QChar('-') << "";
        QTest::newRow("free text") << ninguno << "" << QChar('|') << "|";
    }
    void keys()
    {
        QFETCH(int, filtro);
        QFETCH(QString, texto);
        QFETCH(QChar, tecla);
        QFETCH(QString, entra);
        const auto r = FiltrarTecla(FiltroTeclas(filtro), texto, tecla);
        QCOMPARE(r ? QString(*r) : QString(), entra);
    }

    void editTriggers()
    {
        // A key starts editing unless Shift is held without Control.
        QVERIFY(TeclaActivaEdicion(Qt::NoModifier));
        QVERIFY(!TeclaActivaEdicion(Qt::ShiftModifier));
        QVERIFY(!TeclaActivaEdicion(Qt::ShiftModifier | Qt::KeypadModifier));
        QVERIFY(TeclaActivaEdicion(Qt::ShiftModifier | Qt::ControlModifier));
        QVERIFY(TeclaActivaEdicion(Qt::ControlModifier));
        // Double click starts editing in date boxes 3, 6 and 56, but not in date box 57 or in
        // boxes 4 and 1.
        for (int i : {3, 6, 56})
            QVERIFY(DobleClicActivaEdicion(i));
        for (int i : {57, 4, 1})
            QVERIFY(!DobleClicActivaEdicion(i));
    }
};

NUBROVEL_TEST(TestReglasEntrada)
#include "tst_ReglasEntrada.moc"
