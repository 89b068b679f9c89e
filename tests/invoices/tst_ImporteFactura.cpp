// Amounts: the key filter of the total and price boxes, the fixed form shown when the
// total box is left, and amounts read as whole cents.
#include "invoices/ImporteFactura.h"
#include "platform/ui/TypedKeys.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace facturas;

namespace {

// The text a box ends with when these characters are typed into it one by one.
QString tecleado(const QString &teclas)
{
    // Each character goes through teclaImporte with the text typed so far. A returned backspace
    // drops the last character, any other returned character is appended, and nullopt discards the
    // key.
    QString texto;
    for (const QChar c : teclas) {
        // The verdict depends on the current text. In "12a,5,0" the letter and the second comma
        // are refused, which leaves "12,50".
        if (const auto pasa = teclaImporte(c, texto)) {
            // Backspace comes back as a character, so the helper deletes one itself, as the box
            // would.
            if (*pasa == kBackspaceChar)
                texto.chop(1);
            else
                texto += *pasa;
        }
    }
    return texto;
}

} // namespace

class TestImporteFactura : public QObject {
    Q_OBJECT
private slots:
    void typing()
    {
        QCOMPARE(tecleado("12a,5,0"), QString("12,50"));
        // The dot, minus, blank and euro sign are all refused while typing, so only the digits
        // "153" remain.
        QCOMPARE(tecleado("1.5-3 €"), QString("153"));
        // Once the backspace has removed the comma, a new comma is accepted again.
        QCOMPARE(tecleado(QString("12,") + kBackspaceChar + ",7"), QString("12,7"));
        // Ctrl+A selects; Ctrl+V is refused like any other character.
        QCOMPARE(teclaImporte(kSelectAllChar, "0,00"), std::optional<QChar>(kSelectAllChar));
        QCOMPARE(teclaImporte(QChar(22), "0,00"), std::nullopt);
    }

    // Each row pairs the typed text with the text shown after leaving the box. Dots are regrouped
    // rather than trusted, so "1.2349,50" becomes "12.349,50". Amounts round half up to cents, so
    // "2,005" becomes "2,01". Blank input or a lone comma empties the box.
    void leavingTheBox_data()
    {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("cents") << "12,50"
                               << "12,50";
        QTest::newRow("thousands") << "1234,5"
                                   << "1.234,50";
        QTest::newRow("whole") << "35"
                               << "35,00";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("zero") << "0"
                              << "0,00";
        QTest::newRow("comma last") << "12,"
                                    << "12,00";
        QTest::newRow("comma first") << ",5"
                                     << "0,50";
        QTest::newRow("formatted again") << "1.234,50"
                                         << "1.234,50";
        QTest::newRow("millions") << "1234567"
                                  << "1.234.567,00";
        QTest::newRow("rounded half up") << "2,005"
                                         << "2,01";
        QTest::newRow("rounded down") << "2,004"
                                      << "2,00";
        QTest::newRow("digit typed into a group") << "1.2349,50"
                                                  << "12.349,50";
        QTest::newRow("digit deleted from a group") << "1.23,50"
                                                    << "123,50";
        // Text that cannot be read as an amount is left exactly as typed instead of being cleared.
        QTest::newRow("not an amount") << "doce"
                                       << "doce";
        QTest::newRow("more digits than an amount holds") << "99999999999999999999"
                                                          << "99999999999999999999";
        QTest::newRow("only a comma") << ","
                                      << "";
        QTest::newRow("only a comma, blanks around") << " , "
                                                     << "";
    }

    void leavingTheBox()
    {
        QFETCH(QString, escrito);
        QFETCH(QString, mostrado);
        QCOMPARE(textoImporte(escrito), mostrado);
    }

    // centimos rounds the same way the box shows amounts. "9,999" gives 1000 and "1.2349,505"
    // gives 1234951. Two commas, empty text or too many digits give nullopt.
    void cents()
    {
        QCOMPARE(centimos("1.234,50"), std::optional<qint64>(123450));
        QCOMPARE(centimos("0,05"), std::optional<qint64>(5));
        QCOMPARE(centimos("9,999"), std::optional<qint64>(1000));
        QCOMPARE(centimos(""), std::nullopt);
        QCOMPARE(centimos("1.2349,505"), std::optional<qint64>(1234951));
        QCOMPARE(centimos("1,2,3"), std::nullopt);
        QCOMPARE(centimos("99999999999999999999"), std::nullopt);
    }
};

NUBROVEL_TEST(TestImporteFactura)
#include "tst_ImporteFactura.moc"
