/*
 * Checks the exact text that historia::anadirMedicina and historia::anadirEntrada return when a
 * medicine, a disease or a diagnosis is added to a history box on a fixed day, comparing whole
 * strings and, once, UTF-8 bytes. Each row gives the box's current text and the whole text
 * expected back: a date heading, the entry, CRLF line ends and a rule of thirty hyphens. The
 * heading is written only when today's heading is not already somewhere in the box; otherwise the
 * box's earlier text is dropped. A name or posology already present, found case-sensitively even
 * inside longer text, is not written again.
 */
#include "patients/window/EntradasHistoria.h"
#include "support/TestRegistry.h"

#include <QtTest>

// The dated history entries, byte for byte. 15 March 2012 is a Thursday.
class TestEntradasHistoria : public QObject {
    Q_OBJECT

    const QDate hoy{2012, 3, 15};
    // The heading expected for `hoy`: the long Spanish date with weekday and month in lower case,
    // ended by CRLF.
    const QString fecha = QStringLiteral("jueves, 15 de marzo de 2012\r\n");
    // Closes every complete entry; the CRLF belongs to the entry functions, since regla() itself
    // has none.
    const QString regla = QStringLiteral("------------------------------\r\n");

private slots:
    void ruleIsThirtyHyphens()
    {
        // regla() is the bare thirty hyphens; any line break after it comes from the entry
        // functions.
        QCOMPARE(historia::regla(), QString(30, QChar('-')));
        // Pins the bytes too, so a dash that only looks like a hyphen fails here.
        QCOMPARE(historia::regla().toUtf8(), QByteArray("------------------------------"));
    }

    void medicine_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("medicina");
        QTest::addColumn<QString>("posologia");
        QTest::addColumn<QString>("esperado");

        // Empty box: heading, the name, the posology between « », then the rule.
        QTest::newRow("empty box starts the day") << ""
                                                  << "Amoxicilina"
                                                  << "1 cada 8 h" << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla;
        QTest::newRow("earlier visit's text is dropped")
            << "miércoles, 14 de marzo de 2012\r\nIbuprofeno\r\n«1 cada 6 h»\r\n" + regla << "Amoxicilina"
            << "1 cada 8 h" << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla;
        QTest::newRow("second medicine of the day, no second date line")
            << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla << "Ibuprofeno"
            << "1 cada 6 h"
            << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla + "Ibuprofeno\r\n«1 cada 6 h»\r\n" + regla;
        // "Amoxicilina" is found inside "Amoxicilina forte", so the name counts as present and
        // only the posology and a rule are added.
        QTest::newRow("name inside a longer name: only the posology")
            << fecha + "Amoxicilina forte\r\n«1 cada 12 h»\r\n" + regla << "Amoxicilina"
            << "1 cada 8 h" << fecha + "Amoxicilina forte\r\n«1 cada 12 h»\r\n" + regla + "«1 cada 8 h»\r\n" + regla;
        // The search is case-sensitive, so the name is written; the same posology is already
        // there, so nothing follows it, not even a rule.
        QTest::newRow("name in other letter case is new")
            << fecha + "amoxicilina\r\n«1 cada 8 h»\r\n" + regla << "Amoxicilina"
            << "1 cada 8 h" << fecha + "amoxicilina\r\n«1 cada 8 h»\r\n" + regla + "Amoxicilina\r\n";
        // With the posology already present only the name line is added, with no rule after it.
        QTest::newRow("posology already there: only the name line")
            << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla << "Cefuroxima"
            << "1 cada 8 h" << fecha + "Amoxicilina\r\n«1 cada 8 h»\r\n" + regla + "Cefuroxima\r\n";
        // No line break is put before the name, so it runs on from text typed without one.
        QTest::newRow("typed text without a line break")
            << fecha + "reposo"
            << "Paracetamol"
            << "1 cada 8 h" << fecha + "reposoParacetamol\r\n«1 cada 8 h»\r\n" + regla;
        // Today's heading counts wherever it stands, so the earlier notes are kept.
        QTest::newRow("date later in the box counts") << "notas\r\n" + fecha << "Paracetamol"
                                                      << "si fiebre"
                                                      << "notas\r\n" + fecha + "Paracetamol\r\n«si fiebre»\r\n" + regla;
    }
    void medicine()
    {
        QFETCH(QString, caja);
        QFETCH(QString, medicina);
        QFETCH(QString, posologia);
        QFETCH(QString, esperado);
        QCOMPARE(historia::anadirMedicina(caja, medicina, posologia, hoy), esperado);
    }

    void diseaseAndDiagnosis_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("first of the day") << "texto viejo"
                                          << "Gripe" << fecha + "Gripe\r\n" + regla;
        QTest::newRow("second of the day")
            << fecha + "Gripe\r\n" + regla << "Otitis" << fecha + "Gripe\r\n" + regla + "Otitis\r\n" + regla;
        // "Gripe" is found inside "Gripe aviar", so the box comes back unchanged.
        QTest::newRow("already named: unchanged")
            << fecha + "Gripe aviar\r\n" + regla << "Gripe" << fecha + "Gripe aviar\r\n" + regla;
        // Line breaks inside the text are kept; the entry gets one CRLF after it and one rule.
        QTest::newRow("diagnosis of several lines, one piece")
            << ""
            << "Clínico.\r\nCultivo si dudas." << fecha + "Clínico.\r\nCultivo si dudas.\r\n" + regla;
    }
    void diseaseAndDiagnosis()
    {
        QFETCH(QString, caja);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(historia::anadirEntrada(caja, texto, hoy), esperado);
    }

    // The two boxes of a disease are tested each on its own: one can hold today's
    // date while the other does not.
    void diseaseBoxesAreIndependent()
    {
        const QString enfermedad = fecha + "Gripe\r\n" + regla;
        const QString diagnostico = "viernes, 9 de marzo de 2012\r\nClínico.\r\n" + regla;
        QCOMPARE(historia::anadirEntrada(enfermedad, "Gripe", hoy), enfermedad);
        // This box holds only an earlier date, so its text is replaced by today's entry, while the
        // box at 94 is left as it was.
        QCOMPARE(historia::anadirEntrada(diagnostico, "Clínico.", hoy), fecha + "Clínico.\r\n" + regla);
    }

    void exactBytes()
    {
        // Built from an empty box, so the result is heading, name, posology and rule, here
        // compared as bytes to check how the accented letters and the « » marks are encoded.
        const QByteArray bytes = historia::anadirMedicina("", "Ácido fólico", "1 al día", hoy).toUtf8();
        QCOMPARE(bytes, QByteArray("jueves, 15 de marzo de 2012\r\n\xc3\x81"
                                   "cido f\xc3\xb3lico\r\n"
                                   "\xc2\xab"
                                   "1 al d\xc3\xad"
                                   "a\xc2\xbb\r\n"
                                   "------------------------------\r\n"));
    }
};

NUBROVEL_TEST(TestEntradasHistoria)
#include "tst_EntradasHistoria.moc"
