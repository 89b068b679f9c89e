/*
 * Checks the date validation of the patient form and of its vaccine table against one table of
 * inputs. ValidarFecha's flag tells whether the calendar pop-up is open, and ValidarFechaVacuna is
 * the vaccine variant. kFechaIncorrecta holds the wrong-date message.
 */
#include "patients/record/FechasPaciente.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

// Needed so QTest columns and QFETCH can carry the ResultadoFecha enum.
Q_DECLARE_METATYPE(ficha::ResultadoFecha)

class TestFechasPaciente : public QObject {
    Q_OBJECT
private slots:
    void dateChecks_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<ResultadoFecha>("normal"); // ValidarFecha, calendar closed
        QTest::addColumn<ResultadoFecha>("silenciosa"); // ValidarFecha, calendar open
        QTest::addColumn<ResultadoFecha>("vacuna"); // ValidarFechaVacuna
        const auto ok = ResultadoFecha::Aceptada;
        const auto no = ResultadoFecha::Rechazada;
        const auto vacia = ResultadoFecha::VaciadaSinMensaje;
        // An empty text is accepted by all three checks. Otherwise only exactly dd/mm/yyyy with a
        // real calendar day passes: 29/02 is valid in 2012 but not in 2011, and dashes, letters,
        // extra characters or ten blanks are refused.
        QTest::newRow("empty") << "" << ok << ok << ok;
        QTest::newRow("valid") << "30/04/2010" << ok << ok << ok;
        QTest::newRow("end of year") << "31/12/2010" << ok << ok << ok;
        QTest::newRow("31 April") << "31/04/2010" << no << no << no;
        QTest::newRow("32 January") << "32/01/2010" << no << no << no;
        QTest::newRow("29 Feb 2011") << "29/02/2011" << no << no << no;
        QTest::newRow("29 Feb 2012") << "29/02/2012" << ok << ok << ok;
        QTest::newRow("30 Feb 2012") << "30/02/2012" << no << no << no;
        QTest::newRow("month 13") << "15/13/2010" << no << no << no;
        QTest::newRow("day 00") << "00/05/2010" << no << no << no;
        QTest::newRow("all zeros") << "00/00/0000" << no << no << no;
        QTest::newRow("dashes") << "31-12-2010" << no << no << no;
        QTest::newRow("letters in year") << "01/01/abcd" << no << no << no;
        QTest::newRow("letters in day") << "ab/01/2003" << no << no << no;
        QTest::newRow("11 characters") << "01/02/20031" << no << no << no;
        QTest::newRow("pasted tail") << "01/02/2003 hoy" << no << no << no;
        // A short form is refused while the calendar is closed, but with the calendar open it is
        // emptied with no message; the vaccine check refuses it.
        QTest::newRow("incomplete") << "1/2/2003" << no << vacia << no;
        QTest::newRow("5 characters") << "12/03" << no << vacia << no;
        QTest::newRow("blank 10") << "          " << no << no << no;
    }
    void dateChecks()
    {
        QFETCH(QString, texto);
        QFETCH(ResultadoFecha, normal);
        QFETCH(ResultadoFecha, silenciosa);
        QFETCH(ResultadoFecha, vacuna);
        QCOMPARE(ValidarFecha(texto, false), normal);
        QCOMPARE(ValidarFecha(texto, true), silenciosa);
        QCOMPARE(ValidarFechaVacuna(texto), vacuna);
    }

    void message()
    {
        QCOMPARE(kFechaIncorrecta.titulo, QString("Fecha incorrecta"));
        // The two lines are joined by a carriage return, char 13.
        QCOMPARE(kFechaIncorrecta.texto,
                 QString("Ha escrito una fecha no válida.") + QChar(13) + "El formato es: dd/mm/aaaa");
    }
};

NUBROVEL_TEST(TestFechasPaciente)
#include "tst_FechasPaciente.moc"
