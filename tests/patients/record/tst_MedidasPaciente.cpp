/*
 * Checks the body mass index and the genetic target height computed from text boxes, and the exact
 * decimal arithmetic in Decimal. CalcularIMC and CalcularPotencialGen take the box texts and
 * return the texts the boxes should hold afterwards, plus an optional result that is empty when
 * none applies. The helper o turns an empty optional into "(ninguno)" so each result compares as a
 * string.
 */
#include "patients/record/DecimalExacto.h"
#include "patients/record/MedidasPaciente.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

namespace {
const QString kNinguno = QStringLiteral("(ninguno)");
QString o(const std::optional<QString> &v)
{
    return v.value_or(kNinguno);
}
} // namespace

class TestMedidasPaciente : public QObject {
    Q_OBJECT
private slots:
    // Each row gives height and weight as typed, the texts expected in both boxes afterwards, and
    // the index expected with two decimals and a comma.
    void bodyMassIndex_data()
    {
        QTest::addColumn<QString>("talla");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("tallaLuego");
        QTest::addColumn<QString>("pesoLuego");
        QTest::addColumn<QString>("imc");
        // 74,3 / (1,84 × 1,84) = 74,3 / 3,3856 = 21,9459..., rounded once to 21,95.
        QTest::newRow("rounded once") << "1,84"
                                      << "74,3"
                                      << "1,84"
                                      << "74,3"
                                      << "21,95";
        // A leading comma is completed to 0,5, and 20 / 0,25 gives 80,00.
        QTest::newRow("leading comma") << ",5"
                                       << "20"
                                       << "0,5"
                                       << "20"
                                       << "80,00";
        QTest::newRow("both leading commas") << ",5"
                                             << ",5"
                                             << "0,5"
                                             << "0,5"
                                             << "2,00";
        // 0,1 / 4 is exactly 0,025, and the half rounds up to 0,03.
        QTest::newRow("exact half rounds up") << "2"
                                              << "0,1"
                                              << "2"
                                              << "0,1"
                                              << "0,03";
        // Dots are read as the decimal separator too, but the boxes keep the text as typed.
        QTest::newRow("pasted dots") << "1.84"
                                     << "74.3"
                                     << "1.84"
                                     << "74.3"
                                     << "21,95";
        QTest::newRow("blanks around") << " 1,84 "
                                       << "74,3"
                                       << " 1,84 "
                                       << "74,3"
                                       << "21,95";
        // A zero height gives 0,00 rather than no result. So does any text that is present but
        // unreadable, such as blanks, letters, two commas or a 33-digit weight.
        QTest::newRow("height zero") << "0"
                                     << "20"
                                     << "0"
                                     << "20"
                                     << "0,00";
        QTest::newRow("height 0,00") << "0,00"
                                     << "20"
                                     << "0,00"
                                     << "20"
                                     << "0,00";
        QTest::newRow("weight zero") << "1,84"
                                     << "0"
                                     << "1,84"
                                     << "0"
                                     << "0,00";
        // An empty height or weight gives no index, and then a leading comma is left as typed, as
        // ",5" in the next row shows.
        QTest::newRow("height empty") << ""
                                      << "20"
                                      << ""
                                      << "20" << kNinguno;
        QTest::newRow("weight empty") << ",5"
                                      << ""
                                      << ",5"
                                      << "" << kNinguno;
        QTest::newRow("height blank") << "   "
                                      << "20"
                                      << "   "
                                      << "20"
                                      << "0,00";
        QTest::newRow("pasted letters") << "1,84 m"
                                        << "74,3"
                                        << "1,84 m"
                                        << "74,3"
                                        << "0,00";
        QTest::newRow("two commas") << "1,8,4"
                                    << "74,3"
                                    << "1,8,4"
                                    << "74,3"
                                    << "0,00";
        // A comma alone becomes "0," in the box, yet still gives 0,00.
        QTest::newRow("comma alone") << ","
                                     << "74,3"
                                     << "0,"
                                     << "74,3"
                                     << "0,00";
        QTest::newRow("huge pasted number") << "1"
                                            << "123456789012345678901234567890123"
                                            << "1"
                                            << "123456789012345678901234567890123"
                                            << "0,00";
        // 1 / (10⁻¹² squared) is 10²⁴, written out in full with two decimals and no exponent.
        QTest::newRow("tiny height") << "0,000000000001"
                                     << "1"
                                     << "0,000000000001"
                                     << "1"
                                     << "1000000000000000000000000,00";
    }
    void bodyMassIndex()
    {
        QFETCH(QString, talla);
        QFETCH(QString, peso);
        QFETCH(QString, tallaLuego);
        QFETCH(QString, pesoLuego);
        QFETCH(QString, imc);
        const ResultadoIMC r = CalcularIMC(talla, peso);
        QCOMPARE(r.talla, tallaLuego);
        QCOMPARE(r.peso, pesoLuego);
        QCOMPARE(o(r.imc), imc);
    }

    // Each row gives the father's and mother's heights, the gender as 1, 0 or -1, the father's
    // text expected afterwards, the target height and the limit label. The expected targets match
    // (father + mother + 0,13) / 2 for a man and (father + mother − 0,13) / 2 for a woman, rounded
    // half up.
    void targetHeight_data()
    {
        QTest::addColumn<QString>("padre");
        QTest::addColumn<QString>("madre");
        QTest::addColumn<int>("sexo"); // 1 man, 0 woman, -1 unknown
        QTest::addColumn<QString>("padreLuego");
        QTest::addColumn<QString>("potencial");
        QTest::addColumn<QString>("limite");
        // (1,80 + 1,65 + 0,13) / 2 = 1,79.
        QTest::newRow("man") << "1,80"
                             << "1,65" << 1 << "1,80"
                             << "1,79"
                             << "Límite H: ±10 cm";
        // (1,80 + 1,65 − 0,13) / 2 = 1,66.
        QTest::newRow("woman") << "1,80"
                               << "1,65" << 0 << "1,80"
                               << "1,66"
                               << "Límite M: ±9 cm";
        // (1,705 + 1,70 + 0,13) / 2 = 1,7675, shown as 1,77.
        QTest::newRow("exact half") << "1,705"
                                    << "1,70" << 1 << "1,705"
                                    << "1,77"
                                    << "Límite H: ±10 cm";
        // The father's ",9" is completed to 0,9, and (0,9 + 1,6 − 0,13) / 2 = 1,185 rounds half up
        // to 1,19.
        QTest::newRow("leading comma") << ",9"
                                       << "1,6" << 0 << "0,9"
                                       << "1,19"
                                       << "Límite M: ±9 cm";
        // With no gender, or with a father's height that is zero, empty, blank or text, there is
        // no target and no limit, and the father's box keeps its text.
        QTest::newRow("no gender yet") << "1,80"
                                       << "1,65" << -1 << "1,80" << kNinguno << kNinguno;
        QTest::newRow("father zero") << "0"
                                     << "1,65" << 1 << "0" << kNinguno << kNinguno;
        QTest::newRow("father empty") << ""
                                      << "1,65" << 1 << "" << kNinguno << kNinguno;
        QTest::newRow("father blank") << "  "
                                      << "1,65" << 1 << "  " << kNinguno << kNinguno;
        QTest::newRow("pasted text") << "uno"
                                     << "1,65" << 0 << "uno" << kNinguno << kNinguno;
    }
    void targetHeight()
    {
        QFETCH(QString, padre);
        QFETCH(QString, madre);
        QFETCH(int, sexo);
        QFETCH(QString, padreLuego);
        QFETCH(QString, potencial);
        QFETCH(QString, limite);
        const std::optional<bool> hombre = sexo < 0 ? std::nullopt : std::optional<bool>(sexo == 1);
        const ResultadoPotencial r = CalcularPotencialGen(padre, madre, hombre);
        QCOMPARE(r.padre, padreLuego);
        // The mother's text comes back unchanged in every row.
        QCOMPARE(r.madre, madre);
        QCOMPARE(o(r.potencial), potencial);
        QCOMPARE(o(r.limite), limite);
    }

    void sexForTargetHeight()
    {
        // New patient: the limit label carries the picked gender.
        QCOMPARE(EsHombreParaPotencial(true, "", "Mujer"), std::optional<bool>());
        // TextoLimiteElegido(false) reads back as a man and TextoLimiteElegido(true) as a woman;
        // an empty label gives no gender, even with "Mujer" stored.
        QCOMPARE(EsHombreParaPotencial(true, TextoLimiteElegido(false), ""), std::optional<bool>(true));
        QCOMPARE(EsHombreParaPotencial(true, TextoLimiteElegido(true), ""), std::optional<bool>(false));
        // Stored patient: the stored gender, whatever is picked during the edit.
        QCOMPARE(EsHombreParaPotencial(false, TextoLimiteElegido(false), "Mujer"), std::optional<bool>(false));
        QCOMPARE(EsHombreParaPotencial(false, "", "Hombre"), std::optional<bool>(true));
        // For a stored patient the label is ignored: "Hombre" gives a man, while "Mujer" and an
        // empty stored gender both give a woman.
        QCOMPARE(EsHombreParaPotencial(false, "", ""), std::optional<bool>(false));
    }

    void exactDecimals()
    {
        // The helper reads comma input and dereferences without a check. texto() writes a dot and
        // keeps the decimals the operation produced, as in -3.0 from -1,5 × 2.
        const auto d = [](const char *t) { return *Decimal::leer(QString::fromLatin1(t)); };
        QCOMPARE((d("0,1") + d("0,2")).texto(), QString("0.3"));
        QCOMPARE((d("1,8") - d("0,125")).texto(), QString("1.675"));
        QCOMPARE((d("0,1") - d("0,125")).texto(), QString("-0.025"));
        QCOMPARE((d("-1,5") * d("2")).texto(), QString("-3.0"));
        // mitad halves exactly by adding a decimal, so 3,53 gives 1,765.
        QCOMPARE(d("3,53").mitad().texto(), QString("1.765"));
        QCOMPARE(d("10").dividir(d("3"), 4)->texto(), QString("3.3333"));
        // dosDecimales writes two decimals with a comma, and -0,005 rounds away from zero to
        // -0,01.
        QCOMPARE(d("-10").dividir(d("3"), 2)->dosDecimales(), QString("-3,33"));
        QCOMPARE(d("-0,005").dosDecimales(), QString("-0,01"));
        // Dividing by zero, even written 0,0, gives an empty optional.
        QVERIFY(!d("1").dividir(d("0,0"), 2));
        // leer refuses empty text, blanks, a lone dot and exponent notation; it accepts kMaxCifras
        // digits but not one more.
        QVERIFY(!Decimal::leer("") && !Decimal::leer(" ") && !Decimal::leer(".") && !Decimal::leer("1e5"));
        QVERIFY(Decimal::leer(QString(Decimal::kMaxCifras, '9')));
        QVERIFY(!Decimal::leer(QString(Decimal::kMaxCifras + 1, '9')));
    }
};

NUBROVEL_TEST(TestMedidasPaciente)
#include "tst_MedidasPaciente.moc"
