// The billing summary panel driven as the user drives it: its lists, the wait before a
// summary and the print refused then, a monthly and a yearly summary with a cancelled
// invoice, the messages of a missing and an empty month, the printed figures, the kind
// switched by opening the month list, back to the invoice. (The layout is checked with
// the whole invoice window's, in tst_FrmFac.)
#include "ConsultasPrueba.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace facturas;
using prueba::factura;

namespace {

QStringList figuras(ConsultasPrueba &c)
{
    QStringList l;
    for (int i = 0; i <= 5; ++i)
        l << c.texto("LblResumen", i);
    return l;
}

void iniciar(ConsultasPrueba &c)
{
    QTest::mouseClick(c.control("CmdIniciar"), Qt::LeftButton);
}

const QStringList Ceros = {"0", "0", "0", "0", "0", "0"};

} // namespace

class TestPanelResumen : public QObject {
    Q_OBJECT
private slots:
    // The years from this year's down to 2012 (this year chosen), the start-up month
    // chosen, every figure "0"; opened, it waits for a summary and refuses to print.
    void openAndWait()
    {
        ConsultasPrueba c(QDateTime(QDate(2013, 2, 15), QTime(10, 30)));
        c.t.clock().fijar(QDateTime(QDate(2014, 1, 2), QTime(9, 0))); // the years follow the clock
        delete c.resumen;
        c.resumen = new PanelResumen(c.t.app(), c.ImgSel, {[] { return Hoja(); }, [] { return QString("$"); }},
                                     &c.ventana);
        auto *anhos = c.control<QComboBox>("CmbAnho");
        QCOMPARE(anhos->count(), 3);
        QCOMPARE(anhos->currentText(), QString("2014"));
        QCOMPARE(anhos->itemText(2), QString("2012"));
        QCOMPARE(c.control<QComboBox>("CmbMes")->currentText(), QString("Febrero"));
        QCOMPARE(c.control<QComboBox>("CmbMes")->currentData().toInt(), 2);
        QVERIFY(c.control<QRadioButton>("OptTResumen", 0)->isChecked());
        QCOMPARE(figuras(c), Ceros);

        c.resumen->abrir();
        QVERIFY(c.resumen->mostrado());
        QCOMPARE(c.texto("LblResumen", 0), QString("Esperando resumen..."));
        QCOMPARE(c.texto("LblTitDatos", 19), QString("$"));
        c.t.dialogs().expectMessage("Imposible imprimir", "Por favor, seleccione -tipo de resumen- y haga\r"
                                                          "clic en -iniciar resumen- para mostrar los datos.");
        QTest::mouseClick(c.control("ImgSel", kImprimirResumen), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), c.control("CmdIniciar"));
        QCOMPARE(c.t.printer().ops().size(), 0);
    }

    // 100,00 and 50,00, the second cancelled, in the month; another month adds to the
    // year; the figures stay until the next start, whatever the lists show.
    void monthAndYear()
    {
        ConsultasPrueba c;
        prueba::mes(c.t, {2012, 3},
                    {factura("02/03/2012", "00000001", "Ruiz, Marta", "100,00"),
                     factura("05/03/2012", "00000002", "Gómez, Luis", "50,00", true)});
        prueba::mes(c.t, {2012, 11}, {factura("02/11/2012", "00000001", "Ruiz, Marta", "1.000,00")});
        c.clic(kResumen);
        c.control<QComboBox>("CmbMes")->setCurrentIndex(2);
        c.control<QComboBox>("CmbAnho")->setCurrentIndex(1);
        QCOMPARE(c.texto("CmbAnho"), QString("2012"));
        iniciar(c);
        QCOMPARE(figuras(c), QStringList({"Marzo de 2012", "2", "150,00", "1", "50,00", "100,00"}));
        c.control<QComboBox>("CmbMes")->setCurrentIndex(4);
        QCOMPARE(figuras(c)[0], QString("Marzo de 2012"));

        QTest::mouseClick(c.control("OptTResumen", 1), Qt::LeftButton);
        QVERIFY(c.control<QRadioButton>("OptTResumen", 1)->isChecked());
        iniciar(c);
        QCOMPARE(figuras(c), QStringList({"Año 2012", "3", "1.150,00", "1", "50,00", "1.100,00"}));

        // Opening the month list goes back to a monthly summary.
        c.control<QComboBox>("CmbMes")->showPopup();
        QVERIFY(c.control<QRadioButton>("OptTResumen", 0)->isChecked());
        c.control<QComboBox>("CmbMes")->hidePopup();
        QVERIFY(!prueba::abierto(c.t, {2012, 3}) && !prueba::abierto(c.t, {2012, 11}));
    }

    // A month without a file and an empty one: their messages, the figures "0"; the
    // print command then prints the "0" figures.
    void missingAndEmptyMonths()
    {
        ConsultasPrueba c;
        prueba::mes(c.t, {2013, 1});
        c.clic(kResumen);
        c.control<QComboBox>("CmbMes")->setCurrentIndex(0);
        c.t.dialogs().expectMessage("Información al usuario.", "No existen datos guardados para: Enero de 2013");
        iniciar(c);
        QCOMPARE(figuras(c), Ceros);
        c.control<QComboBox>("CmbMes")->setCurrentIndex(11);
        c.t.dialogs().expectMessage("Información al usuario.", "No existen datos guardados para Diciembre de 2013");
        iniciar(c);
        QCOMPARE(figuras(c), Ceros);

        c.t.dialogs().expectPrint(1);
        QTest::mouseClick(c.control("ImgSel", kImprimirResumen), Qt::LeftButton);
        QCOMPARE(c.hojas, 1);
        QCOMPARE(c.t.printer().lines(1).mid(1, 4),
                 QStringList({"        RESUMEN DE FACTURACIÓN:", "", "", "        Periodo:    0"}));
    }

    // The summary printed as shown, in the figures' bold look, as many copies as chosen.
    void print()
    {
        ConsultasPrueba c;
        prueba::mes(c.t, {2013, 2}, {factura("01/02/2013", "00000001", "Ruiz, Marta", "1.234,50")});
        c.clic(kResumen);
        iniciar(c);
        c.t.dialogs().expectPrint(2);
        QTest::mouseClick(c.control("ImgSel", kImprimirResumen), Qt::LeftButton);
        RecordingPrinterDevice &p = c.t.printer();
        QCOMPARE(p.documents(), 2);
        QCOMPARE(p.lines(2), p.lines(1));
        QCOMPARE(p.lines(1), QStringList({"Dra. Ana Ruiz",
                                          "        RESUMEN DE FACTURACIÓN:",
                                          "",
                                          "",
                                          "        Periodo:    Febrero de 2013",
                                          "",
                                          "",
                                          "        Número de facturas emitidas:    1",
                                          "",
                                          "",
                                          "        Total facturado:    1.234,50",
                                          "",
                                          "",
                                          "        Número de facturas anuladas:    0",
                                          "",
                                          "",
                                          "        Total de facturas anuladas:     0,00",
                                          "",
                                          "",
                                          "        TOTAL (total facturado - t.anulado):    1.234,50",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "Clínica Sur"}));
        QVERIFY(p.texts(1).at(1).font.bold);
    }

    // Back sets every figure to "0" and hides the panel; the next opening waits again.
    void back()
    {
        ConsultasPrueba c;
        prueba::mes(c.t, {2013, 2}, {factura("01/02/2013", "00000001", "Ruiz, Marta", "10,00")});
        c.clic(kResumen);
        iniciar(c);
        QCOMPARE(figuras(c)[1], QString("1"));
        QTest::mouseClick(c.control("CmdVolver"), Qt::LeftButton);
        QVERIFY(!c.resumen->mostrado());
        QCOMPARE(figuras(c), Ceros);
        c.clic(kResumen);
        QCOMPARE(figuras(c)[0], QString("Esperando resumen..."));
    }
};

NUBROVEL_TEST(TestPanelResumen)
#include "tst_PanelResumen.moc"
