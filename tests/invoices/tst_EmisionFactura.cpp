// Issuing an invoice: the billed person typed or picked, the predefined concepts, the
// total box, the checks, storing once under a free number, the next invoice or the
// window's close, the patient-mode lock, and a failed store kept on screen.
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "invoices/MesFacturas.h"
#include "support/Archivos.h"
#include "support/EscrituraRechazada.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QAbstractItemView>
#include <QDir>
#include <QtTest>

using namespace facturasprueba;
using namespace facturas;
using testsupport::Foco;

namespace {

Factura esperada(const QString &nfact, const QString &nombre, const QString &registro, const QString &telefono,
                 const QString &concepto, const QString &total)
{
    Factura f;
    f.ffact = QStringLiteral("15/03/2012");
    f.nfact = nfact;
    f.nomFact = nombre;
    f.nRegistro = registro;
    f.telFact = telefono;
    f.concepto = concepto;
    f.total = total;
    return f;
}

// The invoices as stored, without their row ids.
QList<Factura> sinId(QList<Factura> facturas)
{
    for (Factura &f : facturas)
        f.id = 0;
    return facturas;
}

} // namespace

class TestEmisionFactura : public QObject {
    Q_OBJECT
private slots:
    // The total box takes digits and one comma and shows the fixed form once left.
    void totalBox_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("letter and second comma") << "12a,5,0"
                                                 << "12,50";
        QTest::newRow("thousands") << "1234,5"
                                   << "1.234,50";
        QTest::newRow("whole") << "35"
                               << "35,00";
        QTest::newRow("empty") << ""
                               << "";
    }

    void totalBox()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, mostrado);
        FacturasPrueba f;
        f.abrir();
        QLineEdit *total = f.linea("TxtTotal");
        testsupport::reescribir(total, tecleado, Foco::Dar);
        testsupport::salirConTab(total);
        QCOMPARE(total->text(), mostrado);
    }

    // A total edited after it was formatted is read again on leaving the box, its group
    // points wherever they stand, and stored as read; a box left with only its comma is
    // emptied, and stores no total.
    void totalEditedAfterFormatting_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<int>("lugar"); // the characters before the caret
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("digit typed into a group") << "1234,5" << 5 << "9"
                                                  << "12.349,50";
        QTest::newRow("digit deleted from a group") << "1234,5" << 5 << "\b"
                                                    << "123,50";
        QTest::newRow("first digit deleted") << "1234,5" << 1 << "\b"
                                             << "234,50";
        QTest::newRow("only a comma") << "," << 1 << ""
                                      << "";
    }

    void totalEditedAfterFormatting()
    {
        QFETCH(QString, tecleado);
        QFETCH(int, lugar);
        QFETCH(QString, teclas);
        QFETCH(QString, guardado);
        FacturasPrueba f;
        f.abrir();
        f.rellenar("Ana", "Consulta", tecleado);
        QLineEdit *total = f.linea("TxtTotal");
        testsupport::salirConTab(total);
        total->setFocus();
        QTest::keyClick(total, Qt::Key_Home);
        for (int i = 0; i < lugar; ++i)
            QTest::keyClick(total, Qt::Key_Right);
        testsupport::teclear(total, teclas);
        testsupport::salirConTab(total);
        QCOMPARE(total->text(), guardado);
        f.dialogos().expectQuestion("Emisión de factura nueva.", false);
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()), QList<Factura>{esperada("00000001", "Ana", "0", "", "Consulta", guardado)});
    }

    // The total and the concept take their whole text when they take the focus, by a
    // click anywhere in them or by Tab, so what is typed replaces the text the program
    // put there (the concept's default text, the total's 0,00), a comma first included.
    void typingReplacesTheProgramsText_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("anterior"); // the box Tab leaves; none for a click
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("concepto");
        QTest::addColumn<QString>("total");
        const QString predefinido = QStringLiteral("Configure los conceptos predefinidos...");
        const QString consulta = QStringLiteral("Consulta: tos y fiebre");
        QTest::newRow("total, click") << "TxtTotal"
                                      << ""
                                      << "45,5" << predefinido << "45,50";
        QTest::newRow("total, click, comma first") << "TxtTotal"
                                                   << ""
                                                   << ",5" << predefinido << "0,50";
        QTest::newRow("total, Tab") << "TxtTotal"
                                    << "TxtDatos(1)"
                                    << "45,5" << predefinido << "45,50";
        QTest::newRow("concept, click") << "TxtDatos(1)"
                                        << "" << consulta << consulta << "0,00";
        QTest::newRow("concept, Tab") << "TxtDatos(1)"
                                      << "TxtTelefono" << consulta << consulta << "0,00";
    }

    void typingReplacesTheProgramsText()
    {
        QFETCH(QString, caja);
        QFETCH(QString, anterior);
        QFETCH(QString, teclas);
        QFETCH(QString, concepto);
        QFETCH(QString, total);
        FacturasPrueba f;
        f.abrir();
        testsupport::teclear(f.linea("TxtPaciente"), "Ana", Foco::Dar);
        QWidget *destino = f.control(caja);
        if (anterior.isEmpty()) {
            testsupport::clicPorVentana(destino);
        } else {
            f.control(anterior)->setFocus();
            QTest::keyClick(f.control(anterior), Qt::Key_Tab);
        }
        QVERIFY(destino->hasFocus());
        testsupport::teclear(destino, teclas);
        testsupport::salirConTab(destino);
        f.dialogos().expectQuestion("Emisión de factura nueva.", false);
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()), QList<Factura>{esperada("00000001", "Ana", "0", "", concepto, total)});
    }

    // Once in the total, a click places the caret and Ctrl+A takes the whole text again.
    void totalSelectedWithCtrlA()
    {
        FacturasPrueba f;
        f.abrir();
        QLineEdit *total = f.linea("TxtTotal");
        testsupport::clicPorVentana(total);
        testsupport::teclear(total, "1234,5");
        testsupport::clicPorVentana(total);
        QVERIFY(!total->hasSelectedText());
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        testsupport::teclear(total, "60");
        testsupport::salirConTab(total);
        QCOMPARE(total->text(), QString("60,00"));
    }

    // An option puts its concept and price in place of what the boxes held; a concept
    // whose file is missing gives the default text and 0,00.
    void predefinedConcepts()
    {
        FacturasPrueba f;
        QVERIFY(QDir().mkpath(f.t.ruta("Datos")));
        QVERIFY(testsupport::escribirBytes(f.t.ruta("Datos/Concepto2.nvl"), "Revisión\r\nanual|1234,5"));
        QVERIFY(testsupport::escribirBytes(f.t.ruta("Datos/Concepto3.nvl"), "Sin precio|"));
        f.abrir();
        testsupport::reescribir(f.caja(1), "Escrito", Foco::Dar);
        f.opcion(7);
        QCOMPARE(f.caja(1)->toPlainText(), QString("Revisión\nanual"));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("1.234,50"));
        f.opcion(8);
        QCOMPARE(f.caja(1)->toPlainText(), QString("Sin precio"));
        QCOMPARE(f.linea("TxtTotal")->text(), QString());
        f.opcion(9);
        QCOMPARE(f.caja(1)->toPlainText(), QString("Configure los conceptos predefinidos..."));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("0,00"));
    }

    // The checks, in order, with the focus put in the box concerned; spaces pass both.
    void checks()
    {
        FacturasPrueba f;
        f.abrir();
        f.dialogos().expectMessage("Imposible imprimir", "Por favor introduzca el nombre del paciente.");
        f.clic(kGuardar);
        QVERIFY(f.linea("TxtPaciente")->hasFocus());
        testsupport::teclear(f.linea("TxtPaciente"), "Ana");
        f.caja(1)->clear();
        f.dialogos().expectMessage("Imposible imprimir", "Por favor, escriba un concepto para la factura");
        f.clic(kImprimir);
        QVERIFY(f.caja(1)->hasFocus());
        QVERIFY(f.guardadas().isEmpty());
        QCOMPARE(f.t.printer().documents(), 0);

        // A pasted total that is not an amount is refused, never stored.
        testsupport::teclear(f.caja(1), "   ");
        f.linea("TxtTotal")->setText("doce");
        f.dialogos().expectMessage("Imposible imprimir");
        f.clic(kGuardar);
        QVERIFY(f.linea("TxtTotal")->hasFocus());

        f.linea("TxtTotal")->clear();
        f.linea("TxtPaciente")->setText("   ");
        f.dialogos().expectQuestion("Emisión de factura nueva.", false);
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()), QList<Factura>{esperada("00000001", "   ", "0", "", "   ", "")});
    }

    // General mode: a typed name is stored with NRegistro "0"; Yes starts the next
    // invoice, No closes the window.
    void saveThenNextOrClose()
    {
        FacturasPrueba f;
        f.facturas({"00000001", "00000002", "00000003", "00000004", "00000005"});
        FrmFac &w = f.abrir();
        QCOMPARE(f.texto("LblNumFac"), QString("00000006"));
        f.rellenar("Pérez", "Consulta\nRevisión", "1234,5");
        testsupport::teclear(f.linea("TxtTelefono"), "600", Foco::Dar);
        f.dialogos().expectQuestion("Emisión de factura nueva.", true,
                                    "Factura guardada en el sistema.\r\r¿Desea emitir otra factura nueva?");
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()).last(),
                 esperada("00000006", "Pérez", "0", "600", "Consulta\r\nRevisión", "1.234,50"));
        QCOMPARE(f.texto("LblNumFac"), QString("00000007"));
        QVERIFY(f.visible("TxtPaciente") && f.linea("TxtPaciente")->text().isEmpty());
        QVERIFY(f.texto("LblPaciente").isEmpty() && f.linea("TxtTelefono")->text().isEmpty());
        QCOMPARE(f.caja(1)->toPlainText(), QString("Configure los conceptos predefinidos..."));
        QVERIFY(f.linea("TxtPaciente")->hasFocus());

        f.rellenar("Ruiz", "Otra", "");
        f.dialogos().expectQuestion("Emisión de factura nueva.", false);
        f.clic(kGuardar);
        QVERIFY(!w.isVisible());
        QVERIFY(!abierto(f.t.ruta("Datos/DbfActividad_2012-03.mdb")));
        QCOMPARE(f.guardadas().size(), 7);
        QCOMPARE(f.guardadas().last().total, QString());
    }

    // The picker: "Imposible buscar" with no patient; the patients in order, the list
    // made once; the chosen patient billed and made current; cancel changes nothing.
    void patientPicker()
    {
        {
            FacturasPrueba f;
            f.abrir();
            f.dialogos().expectMessage("Imposible buscar", "No existen nombres de pacientes guardados.");
            f.clic(kBuscarPaciente);
            QVERIFY(!f.visible("PicBuscar"));
        }
        FacturasPrueba f;
        const qint64 ana = f.paciente("Ana", "López García", "12", "600 111 222");
        const qint64 luis = f.paciente("Luis", "Abad Ruiz", "7", "600 000 001");
        QVERIFY(f.app().RsPacientes->SetBookmark(luis));
        f.abrir();
        f.clic(kBuscarPaciente);
        auto *lista = f.control<QAbstractItemView>("LstPacientes");
        QCOMPARE(testsupport::lineas(lista), QStringList({"Abad Ruiz, Luis", "López García, Ana"}));
        QVERIFY(!f.visible("LblTitDatos(5)"));
        f.clicControl("CmdAceptar"); // nothing selected: nothing happens
        QVERIFY(f.visible("PicBuscar"));
        testsupport::clicEnFila(lista, 1);
        f.clicControl("CmdCancelar");
        QVERIFY(!f.visible("PicBuscar"));
        QCOMPARE(f.app().RsPacientes->Bookmark(), luis);
        QVERIFY(f.visible("TxtPaciente"));

        f.clic(kBuscarPaciente);
        QVERIFY(testsupport::dobleClicEnLinea(lista, "López García, Ana"));
        QVERIFY(!f.visible("PicBuscar"));
        QCOMPARE(f.texto("LblPaciente"), QString("López García, Ana"));
        QVERIFY(!f.visible("TxtPaciente") && f.visible("LblPaciente"));
        QCOMPARE(f.linea("TxtTelefono")->text(), QString("600 111 222"));
        QCOMPARE(f.app().RsPacientes->Bookmark(), ana);

        f.dialogos().expectQuestion("Emisión de factura nueva.", true);
        f.clic(kGuardar);
        QCOMPARE(f.guardadas().last().nRegistro, QString("12"));
        QCOMPARE(f.guardadas().last().nomFact, QString("López García, Ana"));
    }

    // Patient mode: once stored, the telephone, concept and total are locked and the
    // settings too; a second save or a reprint stores nothing more.
    void patientModeLock()
    {
        FacturasPrueba f;
        const qint64 ana = f.paciente("Ana", "López García", "12", "600 111 222");
        f.abrir(ModoPaciente::paciente(ana));
        testsupport::reescribir(f.caja(1), "Consulta", Foco::Dar);
        testsupport::reescribir(f.linea("TxtTotal"), "40", Foco::Dar);
        f.dialogos().expectMessage("Resultado de emitir factura.", "Factura guardada en el sistema.");
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()),
                 QList<Factura>{esperada("00000001", "López García, Ana", "12", "600 111 222", "Consulta", "40,00")});
        QCOMPARE(f.texto("LblNumFac"), QString("00000001"));
        QVERIFY(f.linea("TxtTelefono")->isReadOnly() && f.caja(1)->isReadOnly() && f.linea("TxtTotal")->isReadOnly());
        QVERIFY(!f.control("ImgSel", kConfiguracion)->isEnabled());
        QVERIFY(!f.control("LblFecha")->isEnabled());

        // The options no longer change what was stored; typing neither.
        f.opcion(6);
        testsupport::teclear(f.caja(1), "X", Foco::Dar);
        QCOMPARE(f.caja(1)->toPlainText(), QString("Consulta"));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("40,00"));

        f.clic(kGuardar);
        f.t.dialogs().expectPrint(1);
        f.clic(kImprimir);
        QCOMPARE(f.t.printer().documents(), 1);
        QVERIFY(f.t.printer().lines(1).contains("        Concepto y descripción de la factura:"));
        QVERIFY(f.t.printer().lines(1).contains("        Número de factura:    00000001"));
        QCOMPARE(f.guardadas().size(), 1);
    }

    // A failed store keeps the invoice on the panel, says so and stores nothing; the
    // next save stores it.
    void failedStoreKeptOnScreen()
    {
        FacturasPrueba f;
        FrmFac &w = f.abrir();
        f.rellenar("Pérez", "Consulta", "35");
        {
            DbStatus s;
            MesFacturas mes = abrirMesInicio(f.app(), s); // the window's own connection
            QVERIFY(s);
            testsupport::EscrituraRechazada lleno(mes.db(), "TblDatos", {testsupport::Escritura::Insert});
            f.dialogos().expectMessage("No se puede guardar");
            f.clic(kGuardar);
            QVERIFY(f.dialogos().last().text.startsWith("No se pudo guardar la factura."));
            QVERIFY(f.dialogos().last().text.contains("disco lleno"));
            QVERIFY(f.guardadas().isEmpty());
            QVERIFY(w.isVisible());
            QCOMPARE(f.texto("LblPaciente"), QString("Pérez"));
            QCOMPARE(f.caja(1)->toPlainText(), QString("Consulta"));
            QCOMPARE(f.linea("TxtTotal")->text(), QString("35,00"));
            QCOMPARE(f.texto("LblNumFac"), QString("00000001"));
        }
        f.dialogos().expectQuestion("Emisión de factura nueva.", true);
        f.clic(kGuardar);
        QCOMPARE(sinId(f.guardadas()), QList<Factura>{esperada("00000001", "Pérez", "0", "", "Consulta", "35,00")});
    }
};

NUBROVEL_TEST(TestEmisionFactura)
#include "tst_EmisionFactura.moc"
