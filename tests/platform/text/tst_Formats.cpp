/*
 * Checks the Spanish-style text formats: long and short dates, reading dd/mm/yyyy dates, numbers
 * with two decimals, money in cents written and read back, grouped counts, zero-padded numbers and
 * the whole number of a setting. Most checks are data driven: a `_data` slot fills a table of
 * rows, and its matching slot fetches each row and compares the exact text. Rows that expect
 * nothing use a null QDate or -1 cents, because each result is compared through `value_or`.
 */
#include "platform/text/Formats.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <limits>

class TestFormats : public QObject {
    Q_OBJECT
private slots:
    void longDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thursday") << QDate(2012, 3, 15) << "jueves, 15 de marzo de 2012";
        QTest::newRow("wednesday accent") << QDate(2026, 12, 2) << "miércoles, 2 de diciembre de 2026";
        QTest::newRow("saturday leap") << QDate(2020, 2, 29) << "sábado, 29 de febrero de 2020";
        QTest::newRow("sunday") << QDate(2011, 1, 2) << "domingo, 2 de enero de 2011";
        QTest::newRow("day without zero") << QDate(2012, 3, 5) << "lunes, 5 de marzo de 2012";
    }
    void longDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(formats::fechaLarga(date), expected);
        // The day, month and year form is the long date without its weekday. For "jueves, 15 de
        // marzo de 2012", indexOf(", ") is 6, so mid(8) leaves "15 de marzo de 2012".
        QCOMPARE(formats::diaMesAnho(date), expected.mid(expected.indexOf(", ") + 2));
    }

    void shortDate() { QCOMPARE(formats::fecha(QDate(2012, 3, 5)), QString("05/03/2012")); }

    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("valid") << "15/03/2012" << QDate(2012, 3, 15);
        // Dates that do not exist on the calendar read as nothing. This includes 31 April, 29
        // February of a non-leap year, and day or month 00.
        QTest::newRow("31 April") << "31/04/2012" << QDate();
        QTest::newRow("29 Feb 2011") << "29/02/2011" << QDate();
        QTest::newRow("29 Feb 2012") << "29/02/2012" << QDate(2012, 2, 29);
        QTest::newRow("day 00") << "00/05/2010" << QDate();
        QTest::newRow("month 00") << "10/00/2010" << QDate();
        // Only two digits, a slash, two digits, a slash and four digits are read. Dashes,
        // one-digit fields, an eleventh character and empty text all read as nothing.
        QTest::newRow("dashes") << "15-03-2012" << QDate();
        QTest::newRow("short") << "1/3/2012" << QDate();
        QTest::newRow("eleven chars") << "15/03/20120" << QDate();
        QTest::newRow("blank") << "" << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // A missing result becomes a null QDate, so a row holding QDate() expects that no date was
        // read.
        QCOMPARE(formats::leerFecha(text).value_or(QDate()), expected);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("twoPlaces");
        // Unlike moneda, dosDecimales puts no dot between thousands.
        QTest::newRow("no grouping") << 1234.5 << "1234,50";
        QTest::newRow("half up") << 0.125 << "0,13";
        // Halves round away from zero even where the double lies just below the half. 1.005 and
        // -2.675 are both stored slightly short of their written value, yet the expected results
        // are "1,01" and "-2,68".
        QTest::newRow("binary half") << 1.005 << "1,01";
        QTest::newRow("negative half") << -2.675 << "-2,68";
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("millions") << 1234567.891 << "1234567,89";
        // Rounding carries into the whole part: 999.999 becomes 1000,00.
        QTest::newRow("carry") << 999.999 << "1000,00";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, twoPlaces);
        QCOMPARE(formats::dosDecimales(value), twoPlaces);
    }

    // Money written from cents and read back into cents, both ways exactly.
    void money_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouping") << qint64(123450) << "1.234,50";
        QTest::newRow("cents only") << qint64(5) << "0,05";
        QTest::newRow("negative") << qint64(-100000) << "-1.000,00";
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("millions") << qint64(123456789) << "1.234.567,89";
        // The largest qint64, 9223372036854775807 cents, is 92233720368547758 whole units and 07
        // cents, grouped by threes from the right.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "92.233.720.368.547.758,07";
    }
    void money()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(formats::moneda(cents), text);
        // Each row also reads its text back, so writing and reading must agree exactly in both
        // directions.
        QCOMPARE(formats::leerCentimos(text), std::optional<qint64>(cents));
    }

    // Counts: "#,##0".
    void counts()
    {
        // Counts use the same dot grouping with no decimals, and the minus sign stands before the
        // first group.
        const std::pair<qint64, QString> casos[] = {
            {0, "0"}, {999, "999"}, {5000, "5.000"}, {-1234, "-1.234"}, {1234567, "1.234.567"}};
        for (const auto &[n, texto] : casos)
            QCOMPARE(formats::miles(n), texto);
    }

    // Money as typed (digits and one comma), stored, or edited after it was formatted:
    // dots among the whole digits group them wherever they stand, and more than two
    // decimals are refused, never rounded. -1 stands for nothing.
    void readMoney_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("typed, no grouping") << "1234,5" << qint64(123450);
        QTest::newRow("one decimal") << "12,5" << qint64(1250);
        QTest::newRow("no decimals") << "35" << qint64(3500);
        QTest::newRow("grouped, no decimals") << "1.234" << qint64(123400);
        QTest::newRow("grouped, one decimal") << "1.234,5" << qint64(123450);
        QTest::newRow("negative") << "-5" << qint64(-500);
        QTest::newRow("two groups") << "12.345.678,9" << qint64(1234567890);
        QTest::newRow("comma first") << ",5" << qint64(50);
        QTest::newRow("comma last") << "5," << qint64(500);
        QTest::newRow("leading zeros") << "007,00" << qint64(700);
        QTest::newRow("blanks around") << " \t35,00 " << qint64(3500);
        QTest::newRow("plus") << "+1,00" << qint64(100);
        QTest::newRow("minus zero") << "-0,00" << qint64(0);
        // A third decimal refuses the whole text instead of rounding it to cents.
        QTest::newRow("three decimals") << "1,005" << qint64(-1);
        // Dots in the whole part are dropped wherever they stand. "1.2349,50" reads as 12349,50,
        // which is 1234950 cents.
        QTest::newRow("digit typed into a group") << "1.2349,50" << qint64(1234950);
        QTest::newRow("digit deleted from a group") << "1.23,50" << qint64(12350);
        QTest::newRow("first digit deleted") << ".234,50" << qint64(23450);
        QTest::newRow("group of four, no decimals") << "1.2345" << qint64(1234500);
        QTest::newRow("dot before the comma") << "12.,5" << qint64(1250);
        // With no comma, a dot is still a grouping mark, so "12.5" is 125 whole units, or 12500
        // cents.
        QTest::newRow("dot as decimal") << "12.5" << qint64(12500);
        // A dot after the comma refuses the text.
        QTest::newRow("dot after comma") << "1,234.5" << qint64(-1);
        QTest::newRow("dots alone") << ".." << qint64(-1);
        QTest::newRow("dot and comma alone") << ".," << qint64(-1);
        QTest::newRow("two commas") << "1,2,3" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("blank") << "   " << qint64(-1);
        QTest::newRow("comma alone") << "," << qint64(-1);
        QTest::newRow("sign alone") << "-" << qint64(-1);
        QTest::newRow("two signs") << "--5" << qint64(-1);
        QTest::newRow("blank after sign") << "- 5" << qint64(-1);
        QTest::newRow("currency sign") << "5 €" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("exponent") << "1e5" << qint64(-1);
        QTest::newRow("non-ASCII digits") << "١٢" << qint64(-1);
        // One cent above the qint64 maximum is refused rather than wrapped.
        QTest::newRow("beyond qint64") << "92233720368547758,08" << qint64(-1);
        QTest::newRow("far beyond") << "99999999999999999999999" << qint64(-1);
    }
    void readMoney()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        // -1 means nothing was read; no row expects -1 as a real amount.
        QCOMPARE(formats::leerCentimos(text).value_or(-1), cents);
    }

    void leadingZeros()
    {
        // registro pads to ten digits and numeroFactura to eight. A number longer than the width
        // is kept whole.
        QCOMPARE(formats::registro(42), QString("0000000042"));
        QCOMPARE(formats::numeroFactura(7), QString("00000007"));
        QCOMPARE(formats::registro(12345678901), QString("12345678901"));
        // The sign goes before the padding zeros. The qint64 minimum, whose magnitude does not fit
        // in a qint64, still comes out whole.
        QCOMPARE(formats::ceros(-42, 4), QString("-0042"));
        QCOMPARE(formats::ceros(0, 3), QString("000"));
        QCOMPARE(formats::ceros(std::numeric_limits<qint64>::min(), 1), QString("-9223372036854775808"));
    }

    void wholeNumberOfASetting()
    {
        QCOMPARE(formats::valorEntero("1"), 1);
        // Leading blanks are skipped and text after the digits is ignored. Text with no digits, a
        // lone sign, or a number as long as 99999999999 reads as 0.
        QCOMPARE(formats::valorEntero(" 2x"), 2);
        QCOMPARE(formats::valorEntero("-3"), -3);
        QCOMPARE(formats::valorEntero("abc"), 0);
        QCOMPARE(formats::valorEntero(""), 0);
        QCOMPARE(formats::valorEntero("+"), 0);
        QCOMPARE(formats::valorEntero("99999999999"), 0);
    }
};

NUBROVEL_TEST(TestFormats)
#include "tst_Formats.moc"
