// A close request that reaches a window while a modal dialog that it opened is running:
// the invoice window asked to close while its print dialog is up.
#include "InicioPrueba.h"

#include "agenda/FrmAgenda.h"
#include "app/FrmMainDiseno.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/FrmFac.h"
#include "platform/doubles/RecordingPrinterDevice.h"
#include "support/Controles.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using testsupport::control;
using testsupport::Foco;

class TestCerrarBajoDialogo : public QObject {
    Q_OBJECT
private slots:
    void theInvoiceWindowStaysWhileItsPrintDialogRuns()
    {
        inicioprueba::Arrancado a;
        QVERIFY(a.m);
        ScriptedDialogs &dialogos = a.t.dialogs();

        // The print dialog runs as a real modal dialog over the invoice window; while it
        // runs, a close request reaches the invoice window; then the user prints one copy,
        // and the invoice stored, asks for another one.
        bool cerradaBajoElDialogo = true;
        dialogos.setOnShown([&](const ScriptedDialogs::Shown &s) {
            if (s.kind != ScriptedDialogs::Kind::Print)
                return;
            QWidget *factura = QApplication::activeModalWidget();
            QDialog impresion(factura);
            QTimer::singleShot(0, &impresion, [&] {
                factura->close();
                cerradaBajoElDialogo = !factura->isVisible();
                impresion.accept();
            });
            impresion.exec();
        });
        dialogos.expectPrint(1).expectQuestion("Emisión de factura nueva.", true);

        bool abiertaTrasImprimir = false;
        bool cerradaConEsc = false;
        testsupport::EnVentanaModal<FrmFac> enFactura([&](FrmFac &v) {
            testsupport::teclear(control(&v, "TxtPaciente"), "Ana Gil", Foco::Dar);
            testsupport::reescribir(control(&v, "TxtDatos", 1), "Consulta", Foco::Dar);
            testsupport::reescribir(control(&v, "TxtTotal"), "60", Foco::Dar);
            QTest::mouseClick(control(&v, "ImgSel", facturas::kImprimir), Qt::LeftButton);
            abiertaTrasImprimir = v.isVisible();
            QTest::keyClick(&v, Qt::Key_Escape);
            cerradaConEsc = !v.isVisible();
        });
        QTest::mouseClick(a.m->ImgSel[frmmain::kFacturas], Qt::LeftButton);
        QVERIFY(enFactura.abierta());
        QVERIFY(!cerradaBajoElDialogo);
        QVERIFY(abiertaTrasImprimir);
        QVERIFY(cerradaConEsc);
        QVERIFY(dialogos.allUsed());
        QCOMPARE(a.t.printer().documents(), 1);

        // The main window takes clicks: another window opens from it.
        testsupport::EnVentanaModal<FrmAgenda> enAgenda([](FrmAgenda &) {});
        QTest::mouseClick(a.m->ImgSel[frmmain::kAgenda], Qt::LeftButton);
        QVERIFY(enAgenda.abierta());
    }
};

NUBROVEL_TEST(TestCerrarBajoDialogo)
#include "tst_CerrarBajoDialogo.moc"
