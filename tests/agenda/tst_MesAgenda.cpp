/*
 * Tests the month grid of the agenda calendar, the daily appointment limit and the colours that
 * show each day's load. The grid helpers number cells from Monday as 0 and must agree with each
 * other: celdaDiaUno gives the cell of day 1, celdaDelDia and diaDeCelda map days and cells both
 * ways, and textosCeldas fills a list of CeldasMes texts. The limit read from a settings text
 * drives cargaDelDia, the legends and the full-day warning. colorCarga is checked for hue order
 * and for readable ink with contrastRatio.
 */
#include "agenda/CargaDiaria.h"
#include "agenda/MesAgenda.h"
#include "platform/ui/EditColors.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agenda;

class TestMesAgenda : public QObject {
    Q_OBJECT
private slots:
    // primera is the cell of day 1 with Monday as cell 0, so a Thursday start gives 3 and a Sunday
    // start gives 6.
    void grid_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("anho");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("dias");
        QTest::newRow("March 2012 begins on Thursday") << 3 << 2012 << 3 << 31;
        QTest::newRow("October 2012 begins on Monday") << 10 << 2012 << 0 << 31;
        QTest::newRow("April 2012 begins on Sunday") << 4 << 2012 << 6 << 30;
        QTest::newRow("July 2012: Sunday, 31 days") << 7 << 2012 << 6 << 31;
        QTest::newRow("February 2012 leap") << 2 << 2012 << 2 << 29;
        QTest::newRow("February 2000 leap") << 2 << 2000 << 1 << 29;
        QTest::newRow("February 2013") << 2 << 2013 << 4 << 28;
        // 2100 is divisible by 100 but not by 400, so it is not leap; 2000 is divisible by 400, so
        // it is.
        QTest::newRow("February 2100 not leap") << 2 << 2100 << 0 << 28;
        // 1 February 2010 is a Monday, so its 28 days fill cells 0 to 27 exactly: four rows of
        // seven.
        QTest::newRow("February 2010 fills four rows") << 2 << 2010 << 0 << 28;
    }
    void grid()
    {
        QFETCH(int, mes);
        QFETCH(int, anho);
        QFETCH(int, primera);
        QFETCH(int, dias);
        QCOMPARE(celdaDiaUno(mes, anho), primera);
        QCOMPARE(diasDelMes(mes, anho), dias);
        QCOMPARE(celdaDelDia(1, mes, anho), primera);
        // Day n sits at primera + n - 1; day 0 and days past the month's end have no cell and give
        // -1.
        QCOMPARE(celdaDelDia(dias, mes, anho), primera + dias - 1);
        QCOMPARE(celdaDelDia(dias + 1, mes, anho), -1);
        QCOMPARE(celdaDelDia(0, mes, anho), -1);

        const QStringList textos = textosCeldas(mes, anho);
        QCOMPARE(textos.size(), CeldasMes);
        // Every cell is checked both ways: inside the month diaDeCelda gives celda - primera + 1
        // and celdaDelDia maps it back, while outside it gives 0 and an empty text.
        for (int celda = 0; celda < CeldasMes; ++celda) {
            const int dia = diaDeCelda(celda, mes, anho);
            const bool dentro = celda >= primera && celda < primera + dias;
            QCOMPARE(dia, dentro ? celda - primera + 1 : 0);
            QCOMPARE(textos[celda], dentro ? QString::number(dia) : QString());
            if (dentro)
                QCOMPARE(celdaDelDia(dia, mes, anho), celda);
        }
        // Indices outside 0..CeldasMes-1 give day 0.
        QCOMPARE(diaDeCelda(-1, mes, anho), 0);
        QCOMPARE(diaDeCelda(CeldasMes, mes, anho), 0);
    }

    void lastDayOfLongestMonthInCell36()
    {
        // July 2012 starts on Sunday (cell 6) and has 31 days, so day 31 lands in cell 6 + 30 =
        // 36. Because the last text is "31", the list has 37 cells.
        QCOMPARE(celdaDelDia(31, 7, 2012), 36);
        QCOMPARE(textosCeldas(7, 2012).last(), QString("31"));
    }

    void monthButtons()
    {
        int mes = 12, anho = 2012;
        // December rolls into January of the next year and back again, while an ordinary step
        // changes only the month; both helpers change their arguments in place.
        mesSiguiente(mes, anho);
        QCOMPARE(std::pair(mes, anho), std::pair(1, 2013));
        mesAnterior(mes, anho);
        QCOMPARE(std::pair(mes, anho), std::pair(12, 2012));
        mesAnterior(mes, anho);
        QCOMPARE(std::pair(mes, anho), std::pair(11, 2012));
    }

    void monthTitleAndDateLeaf()
    {
        QCOMPARE(tituloMes(3), QString("MARZO"));
        // 5 March 2012 was a Monday; the leaf gives the long date, a two-digit day, and month and
        // year on two lines.
        const HojaFecha hoja = hojaFecha(QDate(2012, 3, 5));
        QCOMPARE(hoja.larga, QString("lunes, 5 de marzo de 2012"));
        QCOMPARE(hoja.dia, QString("05"));
        QCOMPARE(hoja.mesAnho, QString("marzo\n2012"));
    }

    void dailyLimit_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("limite");
        // The text is trimmed and must be a whole integer; anything else falls back to 6, and
        // numbers below 2 are raised to 2.
        QTest::newRow("default") << "6" << 6;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("blanks around") << " 100 " << 100;
        QTest::newRow("missing or empty") << "" << 6;
        QTest::newRow("not a number") << "seis" << 6;
        QTest::newRow("number and text") << "8 citas" << 6;
        QTest::newRow("decimal") << "7,5" << 6;
        QTest::newRow("one") << "1" << 2;
        QTest::newRow("zero") << "0" << 2;
        QTest::newRow("negative") << "-4" << 2;
        QTest::newRow("two") << "2" << 2;
    }
    void dailyLimit()
    {
        QFETCH(QString, valor);
        QFETCH(int, limite);
        QCOMPARE(limiteDiario(valor), limite);
    }

    // Colours and legend for the limits 6, 12 and 100.
    void loadColoursAndLegend_data()
    {
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("parcial");
        QTest::addColumn<QString>("llena");
        QTest::newRow("6") << 6 << "01 - 05"
                           << ">= 06";
        QTest::newRow("12") << 12 << "01 - 11"
                            << ">= 12";
        QTest::newRow("100") << 100 << "01 - 99"
                             << ">= 100";
        // The legends pad to two digits; with limit 2 the partial range holds only 01.
        QTest::newRow("2") << 2 << "01 - 01"
                           << ">= 02";
    }
    void loadColoursAndLegend()
    {
        QFETCH(int, limite);
        QFETCH(QString, parcial);
        QFETCH(QString, llena);
        QCOMPARE(leyendaLibre(), QString("Libre - Free"));
        QCOMPARE(leyendaParcial(limite), parcial);
        QCOMPARE(leyendaLlena(limite), llena);

        // Zero appointments is free, 1 to limit - 1 is partial, and limit or more is full; with
        // limit 6, five is partial and six is full.
        QCOMPARE(cargaDelDia(0, limite), Carga::Libre);
        QCOMPARE(cargaDelDia(1, limite), Carga::Parcial);
        QCOMPARE(cargaDelDia(limite - 1, limite), Carga::Parcial);
        QCOMPARE(cargaDelDia(limite, limite), Carga::Llena);
        QCOMPARE(cargaDelDia(limite + 1, limite), Carga::Llena);
    }

    // Each load colour is a green, an orange or a red, each lighter than the next so the
    // three stand apart by lightness too, and the day's number reads on it at a
    // contrast of at least 4.5:1.
    void loadColoursAreReadable()
    {
        const QColor verde = colorCarga(Carga::Libre), naranja = colorCarga(Carga::Parcial),
                     rojo = colorCarga(Carga::Llena);
        QVERIFY(verde.green() > verde.red() && verde.green() > verde.blue());
        QVERIFY(naranja.red() > naranja.green() && naranja.green() > naranja.blue());
        // The red must be more than twice its green and its blue, which keeps it apart from the
        // orange, whose green is above its blue.
        QVERIFY(rojo.red() > 2 * rojo.green() && rojo.red() > 2 * rojo.blue());
        QVERIFY(verde.lightness() > naranja.lightness() && naranja.lightness() > rojo.lightness());
        for (const Carga carga : {Carga::Libre, Carga::Parcial, Carga::Llena}) {
            const QColor fondo = colorCarga(carga);
            // readableInk picks the ink for a background; the ratio between them must reach 4.5.
            const double contraste = contrastRatio(fondo, readableInk(fondo));
            QVERIFY2(contraste >= 4.5, qPrintable(QString("%1: %2").arg(fondo.name()).arg(contraste)));
        }
    }

    // The contrast as the accessibility guidelines measure it.
    void contrastRatios()
    {
        // The ratio is (lighter luminance + 0.05) / (darker + 0.05): white is 1 and black is 0,
        // giving 1.05 / 0.05 = 21 in either order, and equal colours give 1.
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0);
        QVERIFY(qAbs(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01); // the known limit grey
        QVERIFY(qAbs(contrastRatio(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
        // On white the ink is dark (lightness under 64); on a dark navy it is white.
        QCOMPARE(readableInk(Qt::white).lightness() < 64, true);
        QCOMPARE(readableInk(QColor(0x17, 0x22, 0x2f)), QColor(Qt::white));
    }

    void fullDayWarningOnlyAtTheLimit()
    {
        // The warning fires only when the count equals the limit: not before, and not again once
        // the count is past it.
        QVERIFY(!avisarLimiteAlcanzado(5, 6));
        QVERIFY(avisarLimiteAlcanzado(6, 6));
        QVERIFY(!avisarLimiteAlcanzado(7, 6));
    }
};

NUBROVEL_TEST(TestMesAgenda)
#include "tst_MesAgenda.moc"
