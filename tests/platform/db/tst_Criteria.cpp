/*
 * Checks the Criteria search filter: its canonical text form and its parser, the CInt number
 * reading in collation, and how criteria match real rows through FindFirst and FindNext. The text
 * tests need no database; matching builds three tables in a fresh file and reads back one field of
 * each row found.
 */
#include "DbFixture.h"
#include "platform/db/Collation.h"
#include "support/TestRegistry.h"

using testsupport::must;

namespace {

// Every value of `field` that the criteria find, in order, with FindFirst/FindNext.
QStringList found(RecordSet &rs, const Criteria &c, const QString &field)
{
    QStringList out;
    // Each find after the first goes on from the current row, so the list follows the record set
    // order until FindNext fails.
    for (bool ok = rs.FindFirst(c); ok; ok = rs.FindNext(c))
        out << *rs.Field(field);
    return out;
}

} // namespace

class TestCriteria : public QObject {
    Q_OBJECT
private slots:
    void textForm_data()
    {
        QTest::addColumn<Criteria>("built");
        QTest::addColumn<QString>("text");
        QTest::newRow("name pair with quotes")
            << (Criteria::eq("Nombre", "Seán") && Criteria::eq("Apellidos", "O'Brien"))
            << "Nombre = 'Seán' AND Apellidos = 'O''Brien'";
        QTest::newRow("instr") << Criteria::instr("Enfermedad", "Crohn's") << "InStr(Enfermedad,'Crohn''s')<>0";
        QTest::newRow("cint") << Criteria::cintEq("NFact", "012") << "CInt(NFact) = CInt('012')";
        QTest::newRow("number") << Criteria::eq("Id", 12) << "Id = 12";
        QTest::newRow("empty text") << Criteria::eq("Telefono", "") << "Telefono = ''";
    }

    void textForm()
    {
        QFETCH(Criteria, built);
        QFETCH(QString, text);
        QCOMPARE(built.text(), text);
        // Parsing the canonical text must give back a Criteria equal to the one built, so text()
        // and parse round-trip.
        QCOMPARE(Criteria::parse(text), std::optional<Criteria>(built));
    }

    void parseAcceptsLooserSpelling()
    {
        // Keywords and function names are read without regard to case, with spaces allowed around
        // commas and operators; text() rewrites them in the canonical spelling.
        const auto c = Criteria::parse(
            u"  instr( Apellidos , 'x' ) <> 0 and cint(NFact)=cint('7') AND FCita='01/02/2012'");
        QVERIFY(c);
        QCOMPARE(c->text(), QString("InStr(Apellidos,'x')<>0 AND CInt(NFact) = CInt('7') AND FCita = '01/02/2012'"));
    }

    void parseRefuses_data()
    {
        QTest::addColumn<QString>("text");
        // Refused: an empty text or a bare field, an unclosed quote, OR, InStr compared with
        // anything but 0, trailing text or a trailing AND, CInt of a bare number, the <> operator
        // and a value placed before the field.
        for (const char *t : {"", "Nombre", "Nombre = 'x", "Nombre = 'a' OR Apellidos = 'b'", "InStr(Apellidos,'x')<>1",
                              "Nombre = 'a'; DROP TABLE TblPacientes", "Nombre = 'a' AND", "CInt(NFact) = 12",
                              "Nombre <> 'a'", "'a' = Nombre"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }

    void parseRefuses()
    {
        QFETCH(QString, text);
        QString error;
        QVERIFY(!Criteria::parse(text, &error));
        QVERIFY(!error.isEmpty());
    }

    void cint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("value");
        // Leading zeros, blanks around the number, a plus sign and both ends of the qint64 range
        // are read; the empty text, blanks alone, trailing letters, a decimal point, a lone sign,
        // one past the largest value and the last listed text give no value.
        QTest::newRow("leading zeros") << "00000012" << std::optional<qint64>(12);
        QTest::newRow("blanks and sign") << " -5 " << std::optional<qint64>(-5);
        QTest::newRow("plus") << "+7" << std::optional<qint64>(7);
        QTest::newRow("largest") << "9223372036854775807" << std::optional<qint64>(Q_INT64_C(9223372036854775807));
        QTest::newRow("smallest") << "-9223372036854775808"
                                  << std::optional<qint64>(std::numeric_limits<qint64>::min());
        for (const char *t : {"", " ", "12a", "1.5", "-", "9223372036854775808", "١٢"})
            QTest::newRow(t) << QString::fromUtf8(t) << std::optional<qint64>();
    }

    void cint()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, value);
        QCOMPARE(collation::cint(text), value);
    }

    // The comparison rules, run in SQL over real rows.
    void matching_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QStringList>("expected");
        const QString p = "TblPacientes", e = "TblEnfermedades";
        QTest::newRow("apostrophe") << p << "Apellidos = 'O''Brien'" << QStringList{"O'Brien"};
        // Case is ignored, so SEÁN finds Seán and o''brien finds O'Brien.
        QTest::newRow("case ignored") << p << "Nombre = 'SEÁN' AND Apellidos = 'o''brien'" << QStringList{"O'Brien"};
        // Accents are kept: Sean finds only the unaccented row, not Seán.
        QTest::newRow("accents kept") << p << "Nombre = 'Sean'" << QStringList{"Obrien"};
        QTest::newRow("other alphabets") << p << "Nombre = 'ΔΉΜΗΤΡΑ'" << QStringList{"Παπαδοπούλου"};
        // The whole value is one quoted literal, so the doubled quotes cannot add an OR, and
        // nothing matches.
        QTest::newRow("no injection") << p << "Nombre = 'x'' OR ''1''=''1'" << QStringList{};
        QTest::newRow("instr upper accented") << e << "InStr(Enfermedad,'ÁCIDO')<>0" << QStringList{"ácido úrico alto"};
        QTest::newRow("instr apostrophe")
            << e << "InStr(Enfermedad,'crohn''s')<>0" << QStringList{"Enfermedad de Crohn's"};
        QTest::newRow("instr empty text")
            << e << "InStr(Enfermedad,'')<>0" << QStringList{"ácido úrico alto", "Enfermedad de Crohn's", "Asma"};
        QTest::newRow("cint leading zeros") << "TblDatos"
                                            << "CInt(NFact) = CInt('012')" << QStringList{"00000012"};
        QTest::newRow("cint not a number") << "TblDatos"
                                           << "CInt(NFact) = CInt('abc')" << QStringList{};
        QTest::newRow("number on id") << "TblDatos"
                                      << "Id = 2" << QStringList{"abc"};
        // A text value against the numeric Id is compared as a number, so '03' finds the third
        // row, which holds -3; in the same way, 12 against the text field NFact finds 00000012.
        QTest::newRow("text on id") << "TblDatos"
                                    << "Id = '03'" << QStringList{"-3"};
        QTest::newRow("number on text") << "TblDatos"
                                        << "NFact = 12" << QStringList{"00000012"};
    }

    void matching()
    {
        QFETCH(QString, table);
        QFETCH(QString, criteria);
        QFETCH(QStringList, expected);
        DbFixture f({&schema::TblPacientes(), &schema::TblEnfermedades(), &schema::TblDatos()});
        // All rows are added inside one transaction, which is committed before any search runs.
        Transaction t(f.db);
        auto pacientes = f.open("TblPacientes");
        for (const auto &[nombre, apellidos] :
             {std::pair<QString, QString>{"Seán", "O'Brien"}, {"Sean", "Obrien"}, {"Δήμητρα", "Παπαδοπούλου"}})
            testsupport::anadirFila(*pacientes, {{"Nombre", nombre}, {"Apellidos", apellidos}});
        auto enfermedades = f.open("TblEnfermedades");
        DbFixture::add(*enfermedades, "Enfermedad", {"ácido úrico alto", "Enfermedad de Crohn's", "", "Asma"});
        auto datos = f.open("TblDatos");
        DbFixture::add(*datos, "NFact", {"00000012", "abc", "-3"});
        QVERIFY(t.commit());

        const auto c = Criteria::parse(criteria);
        QVERIFY(c);
        RecordSet &rs = table == "TblPacientes" ? *pacientes : table == "TblEnfermedades" ? *enfermedades : *datos;
        const QString field = table == "TblPacientes"      ? "Apellidos"
                              : table == "TblEnfermedades" ? "Enfermedad"
                                                           : "NFact";
        QCOMPARE(found(rs, *c, field), expected);
    }

    void unknownFieldFindsNothing()
    {
        DbFixture f;
        auto rs = f.open("TblAgenda");
        DbFixture::add(*rs, "FCita", {"15/03/2012"});
        rs->MoveFirst();
        QTest::ignoreMessage(QtWarningMsg, "La tabla TblAgenda no tiene el campo Nombre.");
        // An unknown field logs a warning and sets NoMatch instead of failing.
        QVERIFY(!rs->FindFirst(Criteria::eq("Nombre", "x")));
        QVERIFY(rs->NoMatch());
        QTest::ignoreMessage(QtWarningMsg, "El criterio de búsqueda está vacío.");
        QVERIFY(!rs->FindFirst(Criteria()));
        // Neither failed find moved the cursor off the first row.
        QCOMPARE(rs->AbsolutePosition(), 0);
    }
};

NUBROVEL_TEST(TestCriteria)
#include "tst_Criteria.moc"
