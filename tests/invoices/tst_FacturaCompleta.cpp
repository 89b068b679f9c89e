// An invoice's whole life through the real invoice window, as a doctor goes through it:
// issued and printed, found again by number, by name and by day with the window's own
// commands, cancelled and restored with its marks, printed again on the same page, and
// counted in a monthly summary that is shown and printed; the close box closing the
// panels first; the currency of the settings reaching the panels.
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "invoices/MesFacturas.h"
#include "platform/ui/IdList.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QCalendarWidget>
#include <QtTest>

using namespace facturasprueba;
using namespace facturas;
using testsupport::Foco;

namespace {

// The two invoices of these tests, the first printed, the second saved.
void emitir(FacturasPrueba &f)
{
    f.rellenar("Pérez O'Neill, Ana", "Consulta\nRevisión anual", "1234,5");
    testsupport::teclear(f.linea("TxtTelefono"), "600 111 222", Foco::Dar);
    f.dialogos().expectPrint(1).expectQuestion("Emisión de factura nueva.", true);
    f.clic(kImprimir);
    f.rellenar("Ruiz, Marta", "Control", "50");
    f.dialogos().expectQuestion("Emisión de factura nueva.", true);
    f.clic(kGuardar);
    QCOMPARE(f.texto("LblNumFac"), QString("00000003"));
}

QString anulada(FacturasPrueba &f, const QString &nfact)
{
    for (const Factura &factura : f.guardadas()) {
        if (factura.nfact == nfact)
            return factura.anulada;
    }
    testsupport::failTest(QStringLiteral("no invoice %1").arg(nfact));
    return {};
}

bool marcas(FacturasPrueba &f)
{
    const bool anulada = f.visible("ImgAnulada");
    if (anulada != f.visible("ImgRestaurar"))
        testsupport::failTest("the two marks differ");
    return anulada;
}

QStringList figuras(FacturasPrueba &f)
{
    QStringList l;
    for (int i = 0; i <= 5; ++i)
        l << f.texto(QStringLiteral("LblResumen(%1)").arg(i));
    return l;
}

} // namespace

class TestFacturaCompleta : public QObject {
    Q_OBJECT
private slots:
    void issueFindCancelRestoreReprintSummarise()
    {
        FacturasPrueba f;
        FrmFac &w = f.abrir();
        emitir(f);
        RecordingPrinterDevice &p = f.t.printer();
        QCOMPARE(p.documents(), 1);
        QVERIFY(p.lines(1).contains("        Número de factura:    00000001"));

        // Found by its number (command 3, then 8), shown at once.
        f.clic(kBuscarFactura);
        QVERIFY(f.visible("PicFBuscar"));
        QCOMPARE(QApplication::focusWidget(), f.control("TxtBuscar(0)"));
        testsupport::teclear(f.control("TxtBuscar(0)"), "1");
        f.clic(kIniciarBusqueda);
        auto *lista = f.control<IdList>("LstBuscar");
        QCOMPARE(testsupport::lineas(lista), QStringList({"15/03/2012 | Pérez O'Neill, Ana"}));
        QCOMPARE(f.texto("LblBuscar(3)"), QString("00000001"));
        QCOMPARE(f.texto("LblBuscar(4)"), QString("1.234,50   €"));
        QVERIFY(!marcas(f));

        // Cancelled (6): stored "Si" at once, the marks shown; the window's own month stays
        // open and the close box closes only the panel, with its marks.
        f.clic(kAnularFactura);
        QCOMPARE(anulada(f, "00000001"), QString("Si"));
        QCOMPARE(anulada(f, "00000002"), QString("No"));
        QVERIFY(marcas(f));
        QVERIFY(abierto(archivoMes(f.app(), {2012, 3})));
        QVERIFY(!f.cerrar());
        QVERIFY(!f.visible("PicFBuscar") && w.isVisible());
        QVERIFY(!marcas(f));

        // Found again by name, shown cancelled; restored (6), then cancelled again.
        f.clic(kBuscarFactura);
        testsupport::teclear(f.control("TxtBuscar(1)"), "o'neill\n", Foco::Dar);
        QCOMPARE(f.texto("LblBuscar(0)"), QString("Pérez O'Neill, Ana"));
        QVERIFY(marcas(f));
        QCOMPARE(f.control("ImgSel(6)")->toolTip(), QString("Restaurar factura - Restore invoice"));
        f.clic(kAnularFactura);
        QCOMPARE(anulada(f, "00000001"), QString("No"));
        QVERIFY(!marcas(f));
        f.clic(kAnularFactura);
        QCOMPARE(anulada(f, "00000001"), QString("Si"));

        // Printed again (9): the very page it was issued on, cancelled or not.
        f.dialogos().expectPrint(1);
        f.clic(kImprimirBuscada);
        QCOMPARE(p.documents(), 2);
        QCOMPARE(p.lines(2), p.lines(1));
        QCOMPARE(p.texts(2).at(3).font.size, 12.0);

        // The day picked in the calendar lists both invoices of the day; the mouse over a
        // command hides the calendar.
        QTest::mouseClick(f.control("LblBFecha"), Qt::LeftButton);
        auto *calendario = f.control<QCalendarWidget>("SelecFecha");
        QVERIFY(!calendario->isHidden());
        testsupport::moverRaton(f.control("ImgSel(8)"));
        QVERIFY(calendario->isHidden());
        QTest::mouseClick(f.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(calendario, QDate(2012, 3, 15));
        QCOMPARE(testsupport::lineas(lista),
                 QStringList({"15/03/2012 | Pérez O'Neill, Ana", "15/03/2012 | Ruiz, Marta"}));
        f.clic(kVolverBuscar);
        QVERIFY(!f.visible("PicFBuscar"));

        // The month's summary (4) counts both, the cancelled one apart, and prints (5).
        f.clic(kResumen);
        QVERIFY(f.visible("PicResumen"));
        QCOMPARE(f.texto("LblResumen(0)"), QString("Esperando resumen..."));
        f.dialogos().expectMessage("Imposible imprimir");
        f.clic(kImprimirResumen);
        f.clicControl("CmdIniciar");
        QCOMPARE(figuras(f), QStringList({"Marzo de 2012", "2", "1.284,50", "1", "1.234,50", "50,00"}));
        QCOMPARE(f.texto("LblTitDatos(19)"), QString("€"));
        f.dialogos().expectPrint(1);
        f.clic(kImprimirResumen);
        QCOMPARE(p.documents(), 3);
        const QStringList resumen = p.lines(3);
        QCOMPARE(resumen.first(), QString("Dra. Ana Gil"));
        for (const char *linea : {"        Periodo:    Marzo de 2012", "        Número de facturas emitidas:    2",
                                  "        Total de facturas anuladas:     1.234,50",
                                  "        TOTAL (total facturado - t.anulado):    50,00"})
            QVERIFY2(resumen.contains(QString::fromUtf8(linea)), linea);

        // The close box: the summary first (its figures back to "0"), then the window.
        QVERIFY(!f.cerrar());
        QVERIFY(!f.visible("PicResumen") && w.isVisible());
        QCOMPARE(f.texto("LblResumen(0)"), QString("0"));
        QVERIFY(f.cerrar());
        QVERIFY(!abierto(archivoMes(f.app(), {2012, 3})));
        QVERIFY(f.dialogos().allUsed());
    }

    // The currency accepted on the settings panel is the one the found invoice and the
    // summary show; a print from a panel cuts the letterhead as the new invoice's does.
    void currencyAndLetterheadReachThePanels()
    {
        FacturasPrueba f;
        f.facturas({"00000001"});
        f.abrir();
        f.clic(kConfiguracion);
        testsupport::reescribir(f.control("TxtDatos(5)"), "$", Foco::Dar);
        f.clicControl("CmdCfgOk");
        QCOMPARE(f.texto("LblTitDatos(10)"), QString("$"));

        f.clic(kBuscarFactura);
        testsupport::teclear(f.control("TxtBuscar(0)"), "1\n", Foco::Dar);
        QCOMPARE(f.texto("LblBuscar(4)"), QString("   $"));
        f.caja(0)->setPlainText("1\n2\n3\n4\n5\n6\n7\n8");
        f.dialogos().expectPrint(std::nullopt);
        f.clic(kImprimirBuscada);
        QCOMPARE(f.caja(0)->toPlainText(), QString("1\n2\n3\n4\n5\n6\n7"));
        f.clic(kVolverBuscar);

        f.clic(kResumen);
        QCOMPARE(f.texto("LblTitDatos(19)"), QString("$"));
        QVERIFY(f.dialogos().allUsed());
    }

    // Patient mode: the search and the summary lie under the cover; print and settings
    // work, and closing the window leaves no month open.
    void patientModeCoversThePanels()
    {
        FacturasPrueba f;
        const qint64 ana = f.paciente("Ana", "López García", "12", "600 111 222");
        FrmFac &w = f.abrir(ModoPaciente::paciente(ana));
        for (Comando i : {kBuscarFactura, kResumen}) {
            f.dialogos().expectMessage("Opciones bloqueadas");
            QTest::mouseClick(f.control("ImgFMenu"), Qt::LeftButton, {}, f.control("ImgSel", i)->geometry().center());
        }
        QVERIFY(!f.visible("PicFBuscar") && !f.visible("PicResumen"));
        f.dialogos().expectPrint(1).expectMessage("Resultado de emitir factura.");
        f.clic(kImprimir);
        QCOMPARE(f.guardadas().size(), 1);
        QVERIFY(f.cerrar());
        QVERIFY(!w.isVisible());
        QVERIFY(!abierto(archivoMes(f.app(), {2012, 3})));
        QVERIFY(f.dialogos().allUsed());
    }
};

NUBROVEL_TEST(TestFacturaCompleta)
#include "tst_FacturaCompleta.moc"
