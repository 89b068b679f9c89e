/*
 * Tests the agenda's patient-name helpers, the rule for old appointments and the printed
 * appointment. partirPaciente splits the agenda's "surnames, first name" text and textoPaciente
 * joins it back. criterioPaciente turns the parts into criteria whose text form parses back.
 * esCitaAntigua judges a dd/MM/yyyy date against a given today, and impresionCita lays an
 * appointment out as styled pieces. Each data-driven slot pairs with a _data table and runs once
 * per row.
 */
#include "agenda/CitasAntiguas.h"
#include "agenda/ImpresionCita.h"
#include "agenda/PacienteCita.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agenda;

class TestCitasAgenda : public QObject {
    Q_OBJECT
private slots:
    // The split happens at the first comma only: later commas stay in the first name, and text
    // with no comma is all surnames.
    void patientText_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("apellidos");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("as the agenda writes it") << "Pérez López, Juan"
                                                 << "Pérez López"
                                                 << "Juan";
        QTest::newRow("quote in the surnames") << "O'Brien, Ana"
                                               << "O'Brien"
                                               << "Ana";
        QTest::newRow("second comma stays in the first name") << "Gil, Ana, María"
                                                              << "Gil"
                                                              << "Ana, María";
        QTest::newRow("comma inside the surnames") << "Ruiz, de la Vega, Luis"
                                                   << "Ruiz"
                                                   << "de la Vega, Luis";
        // The first name starts two characters past the first comma, which skips the blank the
        // agenda writes; with no blank, "Pérez,Juan" drops the J and gives "uan".
        QTest::newRow("no blank after the comma") << "Pérez,Juan"
                                                  << "Pérez"
                                                  << "uan";
        QTest::newRow("comma at the end") << "Pérez,"
                                          << "Pérez"
                                          << "";
        QTest::newRow("no comma: all surnames") << "Pérez López"
                                                << "Pérez López"
                                                << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void patientText()
    {
        QFETCH(QString, texto);
        QFETCH(QString, apellidos);
        QFETCH(QString, nombre);
        // The braces build the expected NombresPaciente, and the extra parentheses stop its comma
        // from splitting the QCOMPARE macro arguments.
        QCOMPARE(partirPaciente(texto), (NombresPaciente{apellidos, nombre}));
    }

    void patientTextJoinsAndTrims()
    {
        QCOMPARE(textoPaciente("Pérez López", "Juan"), QString("Pérez López, Juan"));
        QCOMPARE(partirPaciente(textoPaciente("Gil", "Ana")), (NombresPaciente{"Gil", "Ana"}));
        // The split keeps blanks, so "  Gil ,  Ana " gives "  Gil " and " Ana " (two characters
        // past the comma); recortados trims both to "Gil" and "Ana".
        QCOMPARE(partirPaciente("  Gil ,  Ana ").recortados(), (NombresPaciente{"Gil", "Ana"}));
    }

    // The patient of an appointment as criteria values: its text form doubles quotes
    // and reads back as the same criteria.
    void patientCriteria()
    {
        const Criteria c = criterioPaciente(partirPaciente("O'Brien , Ana ").recortados());
        QCOMPARE(c.text(), QString("Nombre = 'Ana' AND Apellidos = 'O''Brien'"));
        // Parsing the text form must give back criteria equal to c; the result is wrapped in
        // std::optional because parse may find nothing.
        QCOMPARE(Criteria::parse(c.text()), std::optional<Criteria>(c));
    }

    // Today 15 April 2012: 15 March is 31 days before, 14 March 32.
    void oldAppointments_data()
    {
        // The cut-off is 31 days: a date exactly 31 days before today is still current, 32 or more
        // is old, and dates after today count as current.
        QTest::addColumn<QString>("fcita");
        QTest::addColumn<bool>("antigua");
        QTest::newRow("31 days before") << "15/03/2012" << false;
        QTest::newRow("32 days before") << "14/03/2012" << true;
        QTest::newRow("a year before") << "15/04/2011" << true;
        QTest::newRow("today") << "15/04/2012" << false;
        QTest::newRow("later") << "20/05/2012" << false;
        // Only day/month/year with slashes is read; any other layout, an impossible date such as
        // 31 February, or an empty field is never old.
        QTest::newRow("unreadable") << "14-03-2012" << false;
        QTest::newRow("not a calendar day") << "31/02/2010" << false;
        QTest::newRow("empty") << "" << false;
    }
    void oldAppointments()
    {
        QFETCH(QString, fcita);
        QFETCH(bool, antigua);
        // Today is passed in, so the result does not depend on the machine's clock.
        QCOMPARE(esCitaAntigua(fcita.toUtf8(), QDate(2012, 4, 15)), antigua);
    }

    void oldAcrossLeapDay()
    {
        // 29 February 2012 counts: 31 March less 31 days is 29 February.
        QVERIFY(!esCitaAntigua("29/02/2012", QDate(2012, 3, 31)));
        // 28 February is 32 days before 31 March 2012, one day past the limit.
        QVERIFY(esCitaAntigua("28/02/2012", QDate(2012, 3, 31)));
    }

    void printout()
    {
        // The fields are first name, surnames, contact person, telephone and notes; the notes mix
        // a bare LF and a CRLF.
        const auto piezas = impresionCita("Dra. Ana Gil", "jueves, 15 de marzo de 2012",
                                          {"Juan", "Pérez López", "", "", "Ayunas\ntraer análisis\r\nfin"});
        using E = EstiloPieza;
        // Doctor and date carry index -1 because they lie outside the numbered fields. Each field
        // gives a label piece and a value piece, indexed 0 to 4. Every value ends in two CRLFs,
        // even an empty one, and the bare LF in the notes becomes CRLF while the existing CRLF
        // stays single.
        const QList<PiezaImpresion> esperadas{
            {E::NombreDoctor, -1, "Dra. Ana Gil\r\n"},
            {E::Fecha, -1, "jueves, 15 de marzo de 2012\r\n"},
            {E::Etiqueta, 0, "Nombre del paciente:"},
            {E::Valor, 0, "Juan\r\n\r\n"},
            {E::Etiqueta, 1, "Apellidos:"},
            {E::Valor, 1, "Pérez López\r\n\r\n"},
            {E::Etiqueta, 2, "Persona de contacto:"},
            {E::Valor, 2, "\r\n\r\n"},
            {E::Etiqueta, 3, "Teléfono:"},
            {E::Valor, 3, "\r\n\r\n"},
            {E::Etiqueta, 4, "Observaciones:"},
            {E::Valor, 4, "Ayunas\r\ntraer análisis\r\nfin\r\n\r\n"},
        };
        // Sizes are compared first so the loop never indexes past either list; each failure
        // message names the index and text of the differing piece.
        QCOMPARE(piezas.size(), esperadas.size());
        for (int i = 0; i < piezas.size(); ++i)
            QVERIFY2(piezas[i] == esperadas[i], qPrintable(QString::number(i) + ": " + piezas[i].texto));
    }
};

NUBROVEL_TEST(TestCitasAgenda)
#include "tst_CitasAgenda.moc"
