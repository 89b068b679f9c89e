// The prescription's widget-free rules: the body taken from the treatment, the posology
// taken out, the pages of the body, and the picture chosen by age and sex.
#include "prescriptions/CuerpoReceta.h"
#include "prescriptions/ImagenesReceta.h"
#include "prescriptions/PaginasReceta.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace recetas;

namespace {

const QString kHoy = "jueves, 15 de marzo de 2012";

// n body lines "Línea i"; the last one the rule when asked.
QStringList cuerpo(int n, bool reglaFinal)
{
    QStringList lineas;
    for (int i = 0; i < n; ++i)
        lineas << QString("Línea %1").arg(i);
    if (reglaFinal)
        lineas.last() = kRegla;
    return lineas;
}

} // namespace

class TestLogicaReceta : public QObject {
    Q_OBJECT
private slots:
    // Today's date line goes only where the treatment starts with it.
    void bodyFromTreatment_data()
    {
        QTest::addColumn<QString>("tratamiento");
        QTest::addColumn<QString>("cuerpo");
        const QString entrada = "\r\nAmoxicilina\r\n«1 cada 8 horas»\r\n" + kRegla + "\r\n";
        QTest::newRow("today's visit") << kHoy + entrada << entrada;
        QTest::newRow("another day's visit")
            << "miércoles, 14 de marzo de 2012" + entrada << "miércoles, 14 de marzo de 2012" + entrada;
        QTest::newRow("today's date inside") << "Control: " + kHoy + entrada << "Control: " + kHoy + entrada;
        QTest::newRow("empty") << ""
                               << "";
    }

    void bodyFromTreatment()
    {
        QFETCH(QString, tratamiento);
        QFETCH(QString, cuerpo);
        QCOMPARE(cuerpoDesdeTratamiento(tratamiento, kHoy), cuerpo);
    }

    // Only the spans go; their line breaks stay; an unclosed « and a lone » stay.
    void posologyTakenOut_data()
    {
        QTest::addColumn<QString>("cuerpo");
        QTest::addColumn<QString>("sin");
        QTest::newRow("two medicines") << "\r\nA\r\n«1 cada 8 h»\r\n" + kRegla + "\r\nB\r\n«»\r\n" + kRegla
                                       << "\r\nA\r\n\r\n" + kRegla + "\r\nB\r\n\r\n" + kRegla;
        QTest::newRow("placeholder") << marcadorPosologia() << "\r\n";
        QTest::newRow("unclosed") << "A «x» B «y C » D «z"
                                  << "A  B  D «z";
        QTest::newRow("lone closing mark") << "A » B «c»"
                                           << "A » B ";
    }

    void posologyTakenOut()
    {
        QFETCH(QString, cuerpo);
        QFETCH(QString, sin);
        QCOMPARE(sinPosologia(cuerpo), sin);
    }

    // Body lines per page: 24 on the first, 23 on the others, no page without body
    // lines, a closing rule kept on the page before.
    void pages_data()
    {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<bool>("reglaFinal");
        QTest::addColumn<QList<int>>("paginas");
        QTest::newRow("1") << 1 << false << QList<int>{1};
        QTest::newRow("23") << 23 << false << QList<int>{23};
        QTest::newRow("24") << 24 << false << QList<int>{24};
        QTest::newRow("25, the last the rule") << 25 << true << QList<int>{25};
        QTest::newRow("25") << 25 << false << QList<int>{24, 1};
        QTest::newRow("47") << 47 << false << QList<int>{24, 23};
        QTest::newRow("48, the last the rule") << 48 << true << QList<int>{24, 24};
        QTest::newRow("48") << 48 << false << QList<int>{24, 23, 1};
        QTest::newRow("70") << 70 << false << QList<int>{24, 23, 23};
    }

    void pages()
    {
        QFETCH(int, lineas);
        QFETCH(bool, reglaFinal);
        QFETCH(QList<int>, paginas);
        QCOMPARE(paginarCuerpo(cuerpo(lineas, reglaFinal)), paginas);
    }

    // The slot printed: the user's own unless automatic; by the typed choices, or by the
    // record's calendar years (start-up year less birth year above 16) and gender.
    void pictureChoice_data()
    {
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<bool>("tecleado");
        QTest::addColumn<bool>("adulto");
        QTest::addColumn<bool>("hombre");
        QTest::addColumn<QString>("fnac");
        QTest::addColumn<QString>("genero");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<int>("ranura");
        const QDate hoy(2012, 3, 15);
        QTest::newRow("not automatic") << false << false << false << false << "01/01/1950"
                                       << "Hombre" << hoy << int(kUsuario);
        QTest::newRow("typed adult, any gender") << true << true << true << false << ""
                                                 << "" << hoy << int(kAdultos);
        QTest::newRow("typed boy") << true << true << false << true << ""
                                   << "" << hoy << int(kNinos);
        QTest::newRow("typed girl") << true << true << false << false << ""
                                    << "" << hoy << int(kNinas);
        QTest::newRow("17 calendar years on 1 January") << true << false << false << false << "31/12/1995"
                                                        << "Mujer" << QDate(2012, 1, 1) << int(kAdultos);
        QTest::newRow("16 calendar years on 31 December") << true << false << false << false << "01/01/1996"
                                                          << "Hombre" << QDate(2012, 12, 31) << int(kNinos);
        QTest::newRow("girl") << true << false << false << false << "01/01/1996"
                              << "Mujer" << QDate(2012, 12, 31) << int(kNinas);
        QTest::newRow("unreadable birth date: not adult") << true << false << false << false << "31/02/1950"
                                                          << "Hombre" << hoy << int(kNinos);
        QTest::newRow("no birth date") << true << false << false << false << ""
                                       << "Mujer" << hoy << int(kNinas);
    }

    void pictureChoice()
    {
        QFETCH(bool, automatica);
        QFETCH(bool, tecleado);
        QFETCH(bool, adulto);
        QFETCH(bool, hombre);
        QFETCH(QString, fnac);
        QFETCH(QString, genero);
        QFETCH(QDate, inicio);
        QFETCH(int, ranura);
        QCOMPARE(ranuraElegida(automatica, {tecleado, adulto, hombre, fnac, genero}, inicio), ranura);
    }
};

NUBROVEL_TEST(TestLogicaReceta)
#include "tst_LogicaReceta.moc"
