/*
 * Checks the packed text that stores the vaccination card, and RenombrarVacuna, which vets a new
 * row title. EmpaquetarVacunas first writes one title record per row. A record is two backslashes,
 * the row's first dose box as two digits, two backslashes, the title length as two digits, then
 * the title. After that comes "|box|date" for each filled dose in ascending box order, then "|52|"
 * and the free text. DesempaquetarVacunas reads this back, taking a row's title from the given
 * previous titles when its record is missing, damaged or cut short. An empty text yields the
 * default card. The length prefix lets titles and free text contain the marker characters and
 * still round-trip.
 */
#include "patients/record/CartillaVacunas.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

namespace {

// Builds one title record as the packer writes it: row 2 with "FIEBRE AMARILLA" gives box 08 and
// length 15.
QString titulo(int fila, const QString &t)
{
    return QStringLiteral("\\\\%1\\\\%2").arg(fila * 4, 2, 10, QChar('0')).arg(t.size(), 2, 10, QChar('0')) + t;
}

QString titulosPorDefectoEmpaquetados()
{
    QString t;
    for (int f = 0; f < kFilasVacunas; ++f)
        t += titulo(f, titulosPorDefecto()[f]);
    return t;
}

// Previous titles differ from the defaults, so a test can tell a fallback title from one read from
// the text.
TitulosVacunas titulosAnteriores()
{
    TitulosVacunas t;
    for (int f = 0; f < kFilasVacunas; ++f)
        t[f] = QStringLiteral("ANTERIOR %1").arg(f);
    return t;
}

} // namespace

class TestCartillaVacunas : public QObject {
    Q_OBJECT
private slots:
    void defaultCardPacksToTitlesAlone()
    {
        const QString t = EmpaquetarVacunas(cartillaPorDefecto());
        // A default card has no dose and no free text, so only title records are packed and no
        // |52| record is written.
        QCOMPARE(t.size(), 228);
        QVERIFY(t.startsWith(QStringLiteral("\\\\00\\\\03BCG\\\\04\\\\03DTP\\\\08\\\\15FIEBRE AMARILLA")));
        QVERIFY(t.contains(QStringLiteral("\\\\44\\\\09SARAMPIÓN")));
        QCOMPARE(t, titulosPorDefectoEmpaquetados());
    }

    void packsDosesAscendingThenFreeText()
    {
        CartillaVacunas c = cartillaPorDefecto();
        // Doses set out of order are still packed 00 before 07; the free text keeps its CR LF as
        // is.
        c.dosis[7] = "05/03/2010";
        c.dosis[0] = "01/02/2009";
        c.otras = "Gripe\r\n2011";
        QCOMPARE(EmpaquetarVacunas(c),
                 titulosPorDefectoEmpaquetados() + "|00|01/02/2009|07|05/03/2010|52|Gripe\r\n2011");
    }

    void emptyFieldGivesDefaults()
    {
        // Empty text ignores the previous titles and gives the default card.
        QCOMPARE(DesempaquetarVacunas(QString(), titulosAnteriores()), cartillaPorDefecto());
    }

    void roundTrips_data()
    {
        QTest::addColumn<QStringList>("titulos"); // rows 0.. changed, the rest default
        QTest::addColumn<QString>("otras");
        // Seventeen characters is the longest title RenombrarVacuna keeps.
        QTest::newRow("seventeen characters and empty title") << QStringList({"MENINGOCOCO CONJU", ""}) << QString();
        QTest::newRow("title imitating a dose and a title record")
            << QStringList({"X|03|99/99/9999", "\\\\08\\\\05FALSO"}) << QString();
        QTest::newRow("title imitating the free text") << QStringList({"A|52|B"}) << QString();
        QTest::newRow("free text with markers")
            << QStringList() << QString("ver |07|12/12/2012 y \\\\00\\\\02XX\r\n|52|otra");
        QTest::newRow("title of markers only") << QStringList({"||\\\\|", "|", "\\"}) << QString("|");
    }
    void roundTrips()
    {
        QFETCH(QStringList, titulos);
        QFETCH(QString, otras);
        CartillaVacunas c = cartillaPorDefecto();
        for (int f = 0; f < titulos.size(); ++f)
            c.titulos[f] = titulos[f];
        c.dosis[3] = "03/03/2003";
        c.dosis[8] = "08/08/2008";
        // Box 51 is the dose box just before the free-text marker 52.
        c.dosis[51] = "31/12/2011";
        c.otras = otras;
        // Packing and then unpacking must give back the same card: titles, doses and free text
        // alike.
        QCOMPARE(DesempaquetarVacunas(EmpaquetarVacunas(c), titulosAnteriores()), c);
    }

    void freeTextNeverFillsADoseBox()
    {
        // Box 7 has no date of its own; the free text carries its marker.
        const QString t = titulosPorDefectoEmpaquetados() + "|52|ver |07|12/12/2012";
        const CartillaVacunas c = DesempaquetarVacunas(t, titulosAnteriores());
        // Once |52| is read, the rest is free text, so the marker inside it never sets box 7.
        QCOMPARE(c.dosis[7], QString());
        QCOMPARE(c.otras, QString("ver |07|12/12/2012"));
    }

    void missingTitleRecordKeepsTheShownTitle()
    {
        QString t;
        for (int f = 0; f < kFilasVacunas; ++f) {
            // Row 5's record is left out; rows 4 and 6 and the dose after the titles are still
            // read.
            if (f != 5)
                t += titulo(f, QStringLiteral("T%1").arg(f));
        }
        t += "|20|01/01/2001";
        const CartillaVacunas c = DesempaquetarVacunas(t, titulosAnteriores());
        QCOMPARE(c.titulos[4], QString("T4"));
        QCOMPARE(c.titulos[5], QString("ANTERIOR 5"));
        QCOMPARE(c.titulos[6], QString("T6"));
        QCOMPARE(c.dosis[20], QString("01/01/2001"));
    }

    void damagedRecordDoesNotLoseTheRest()
    {
        // Row 1's length is not a number; the records after it are still read.
        const QString t = titulo(0, "BCG") + "\\\\04\\\\x3DTP" + titulo(2, "POLIO") + "|05|05/05/2005|52|nota";
        const CartillaVacunas c = DesempaquetarVacunas(t, titulosAnteriores());
        // Only the damaged row falls back to its previous title.
        QCOMPARE(c.titulos[0], QString("BCG"));
        QCOMPARE(c.titulos[1], QString("ANTERIOR 1"));
        QCOMPARE(c.titulos[2], QString("POLIO"));
        QCOMPARE(c.dosis[5], QString("05/05/2005"));
        QCOMPARE(c.otras, QString("nota"));
    }

    void truncatedTextStopsCleanly()
    {
        // The last dose record is cut off inside its date.
        const QString t = titulosPorDefectoEmpaquetados() + "|09|01/0";
        const CartillaVacunas c = DesempaquetarVacunas(t, titulosAnteriores());
        QCOMPARE(c.titulos, titulosPorDefecto());
        // The partial date is kept as read.
        QCOMPARE(c.dosis[9], QString("01/0"));
        // A record that claims 9 characters but holds only 2 is dropped, and row 0 keeps its
        // previous title.
        const CartillaVacunas corto = DesempaquetarVacunas("\\\\00\\\\09BC", titulosAnteriores());
        QCOMPARE(corto.titulos[0], QString("ANTERIOR 0"));
    }

    void renaming_data()
    {
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("titulo");
        const int sin = int(NuevoTituloVacuna::Estado::SinCambio);
        const int rechazado = int(NuevoTituloVacuna::Estado::Rechazado);
        const int aceptado = int(NuevoTituloVacuna::Estado::Aceptado);
        // Leading spaces are removed, the rest is cut to 17 characters and upper-cased.
        QTest::newRow("cut and upper") << "   meningococo conjugado acwy" << aceptado << "MENINGOCOCO CONJU";
        QTest::newRow("space kept as 17th") << "abcdefghijklmnop qrs" << aceptado << "ABCDEFGHIJKLMNOP ";
        QTest::newRow("trailing spaces kept") << "gripe  " << aceptado << "GRIPE  ";
        QTest::newRow("accents") << "sarampión" << aceptado << "SARAMPIÓN";
        // Empty or all-space input leaves the title unchanged, reported with an empty title.
        QTest::newRow("empty") << "" << sin << "";
        QTest::newRow("spaces only") << "    " << sin << "";
        // A bar or backslash within the kept 17 characters is refused.
        QTest::newRow("bar") << "hep|b" << rechazado << "";
        QTest::newRow("backslash") << "hep\\b" << rechazado << "";
        // The cut happens before the check, so a bar at position 18 is dropped and the title
        // accepted.
        QTest::newRow("bar beyond 17 is cut away") << "abcdefghijklmnopq|" << aceptado << "ABCDEFGHIJKLMNOPQ";
    }
    void renaming()
    {
        QFETCH(QString, respuesta);
        QFETCH(int, estado);
        QFETCH(QString, titulo);
        const NuevoTituloVacuna r = RenombrarVacuna(respuesta);
        QCOMPARE(int(r.estado), estado);
        QCOMPARE(r.titulo, titulo);
    }
};

NUBROVEL_TEST(TestCartillaVacunas)
#include "tst_CartillaVacunas.moc"
