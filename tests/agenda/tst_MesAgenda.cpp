#include "agenda/CargaDiaria.h"
#include "agenda/MesAgenda.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agenda;

class TestMesAgenda : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("February 2100 not leap") << 2 << 2100 << 0 << 28;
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
        QCOMPARE(celdaDelDia(dias, mes, anho), primera + dias - 1);
        QCOMPARE(celdaDelDia(dias + 1, mes, anho), -1);
        QCOMPARE(celdaDelDia(0, mes, anho), -1);

        const QStringList textos = textosCeldas(mes, anho);
        QCOMPARE(textos.size(), CeldasMes);
        for (int celda = 0; celda < CeldasMes; ++celda) {
            const int dia = diaDeCelda(celda, mes, anho);
            const bool dentro = celda >= primera && celda < primera + dias;
            QCOMPARE(dia, dentro ? celda - primera + 1 : 0);
            QCOMPARE(textos[celda], dentro ? QString::number(dia) : QString());
            if (dentro)
                QCOMPARE(celdaDelDia(dia, mes, anho), celda);
        }
        QCOMPARE(diaDeCelda(-1, mes, anho), 0);
        QCOMPARE(diaDeCelda(CeldasMes, mes, anho), 0);
    }

    void lastDayOfLongestMonthInCell36()
    {
        QCOMPARE(celdaDelDia(31, 7, 2012), 36);
        QCOMPARE(textosCeldas(7, 2012).last(), QString("31"));
    }

    void monthButtons()
    {
        int mes = 12, anho = 2012;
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
        const HojaFecha hoja = hojaFecha(QDate(2012, 3, 5));
        QCOMPARE(hoja.larga, QString("lunes, 5 de marzo de 2012"));
        QCOMPARE(hoja.dia, QString("05"));
        QCOMPARE(hoja.mesAnho, QString("marzo\n2012"));
    }

    void dailyLimit_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("limite");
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

        const QColor verde(0, 255, 0), naranja(255, 192, 128), rojo(255, 0, 0);
        QCOMPARE(colorCarga(cargaDelDia(0, limite)), verde);
        QCOMPARE(colorCarga(cargaDelDia(1, limite)), naranja);
        QCOMPARE(colorCarga(cargaDelDia(limite - 1, limite)), naranja);
        QCOMPARE(colorCarga(cargaDelDia(limite, limite)), rojo);
        QCOMPARE(colorCarga(cargaDelDia(limite + 1, limite)), rojo);
    }

    void fullDayWarningOnlyAtTheLimit()
    {
        QVERIFY(!avisarLimiteAlcanzado(5, 6));
        QVERIFY(avisarLimiteAlcanzado(6, 6));
        QVERIFY(!avisarLimiteAlcanzado(7, 6));
    }
};

NUBROVEL_TEST(TestMesAgenda)
#include "tst_MesAgenda.moc"
