#include "platform/text/Formats.h"
#include "support/TestRegistry.h"

#include <QtTest>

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
        QCOMPARE(formats::diaMesAnho(date), expected.mid(expected.indexOf(", ") + 2));
    }

    void shortDate() { QCOMPARE(formats::fecha(QDate(2012, 3, 5)), QString("05/03/2012")); }

    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("valid") << "15/03/2012" << QDate(2012, 3, 15);
        QTest::newRow("31 April") << "31/04/2012" << QDate();
        QTest::newRow("29 Feb 2011") << "29/02/2011" << QDate();
        QTest::newRow("29 Feb 2012") << "29/02/2012" << QDate(2012, 2, 29);
        QTest::newRow("day 00") << "00/05/2010" << QDate();
        QTest::newRow("month 00") << "10/00/2010" << QDate();
        QTest::newRow("dashes") << "15-03-2012" << QDate();
        QTest::newRow("short") << "1/3/2012" << QDate();
        QTest::newRow("eleven chars") << "15/03/20120" << QDate();
        QTest::newRow("blank") << "" << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        QCOMPARE(formats::leerFecha(text).value_or(QDate()), expected);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("twoPlaces");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("grouping") << 1234.5 << "1234,50"
                                  << "1.234,50";
        QTest::newRow("half up") << 0.125 << "0,13"
                                 << "0,13";
        QTest::newRow("binary half") << 1.005 << "1,01"
                                     << "1,01";
        QTest::newRow("negative half") << -2.675 << "-2,68"
                                       << "-2,68";
        QTest::newRow("zero") << 0.0 << "0,00"
                              << "0,00";
        QTest::newRow("millions") << 1234567.891 << "1234567,89"
                                  << "1.234.567,89";
        QTest::newRow("carry") << 999.999 << "1000,00"
                               << "1.000,00";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, twoPlaces);
        QFETCH(QString, grouped);
        QCOMPARE(formats::dosDecimales(value), twoPlaces);
        QCOMPARE(formats::miles(value), grouped);
    }

    void money()
    {
        QCOMPARE(formats::moneda(123450), QString("1.234,50"));
        QCOMPARE(formats::moneda(5), QString("0,05"));
        QCOMPARE(formats::moneda(-100000), QString("-1.000,00"));
    }

    void leadingZeros()
    {
        QCOMPARE(formats::registro(42), QString("0000000042"));
        QCOMPARE(formats::numeroFactura(7), QString("00000007"));
    }

    void readDecimal()
    {
        QCOMPARE(formats::leerDecimal("1,84").value_or(-1), 1.84);
        QCOMPARE(formats::leerDecimal(" 74,3 ").value_or(-1), 74.3);
        QVERIFY(!formats::leerDecimal("").has_value());
        QVERIFY(!formats::leerDecimal("abc").has_value());
        QVERIFY(!formats::leerDecimal("1,2,3").has_value());
    }

    void wholeNumberOfASetting()
    {
        QCOMPARE(formats::valorEntero("1"), 1);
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
