// The invoice search panel driven as the user drives it: opening it, the condition
// boxes, the number, name and day searches with their messages, the results shown,
// cancelled and restored with their marks, printed again, and the panel closed; the
// month the window holds shared and every other month closed. (The layout is checked
// with the whole invoice window's, in tst_FrmFac.)
#include "ConsultasPrueba.h"
#include "invoices/MesFacturas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/IdList.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace facturas;
using prueba::factura;
using Op = RecordingPrinterDevice::Op;

namespace {

void meses(ConsultasPrueba &c)
{
    prueba::mes(c.t, {2012, 3},
                {factura("02/03/2012", "00000011", "Ruiz, Marta"),
                 factura("02/03/2012", "00000012", "Pérez O'Neill, Ana", "1.234,50")});
    prueba::mes(c.t, {2012, 5}, {factura("20/05/2012", "00000012", "Álvarez, José", "80,00", true)});
    prueba::mes(c.t, {2012, 6});
    prueba::mes(c.t, {2013, 2}, {factura("01/02/2013", "00000012", "Pérez, Luis", "")});
}

QStringList mostrada(ConsultasPrueba &c)
{
    QStringList l;
    for (int i = 0; i <= 4; ++i)
        l << c.texto("LblBuscar", i);
    l << c.texto("TxtBuscar", 2);
    return l;
}

bool marcas(ConsultasPrueba &c)
{
    const bool anulada = !c.control("ImgAnulada")->isHidden();
    if (anulada != !c.control("ImgRestaurar")->isHidden())
        testsupport::failTest("the two marks differ");
    return anulada;
}

} // namespace

class TestPanelBuscarFacturas : public QObject {
    Q_OBJECT
private slots:
    // Opening empties the boxes, the invoice and the list, sets no date and puts the
    // focus in the number box; only digits go into it; the focus in one condition box
    // empties the other.
    void openAndConditions()
    {
        ConsultasPrueba c;
        c.clic(kBuscarFactura);
        QVERIFY(c.buscar->mostrado());
        QCOMPARE(c.texto("LblBFecha"), QString("00/00/0000"));
        QCOMPARE(mostrada(c), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(testsupport::lineas(c.control<IdList>("LstBuscar")), QStringList());
        QCOMPARE(QApplication::focusWidget(), c.control("TxtBuscar", 0));

        auto *numero = c.control<QLineEdit>("TxtBuscar", 0);
        auto *nombre = c.control<QLineEdit>("TxtBuscar", 1);
        testsupport::teclear(numero, "1a .2");
        QCOMPARE(numero->text(), QString("12"));
        QTest::keyClick(numero, Qt::Key_Backspace);
        QCOMPARE(numero->text(), QString("1"));
        QTest::mouseClick(nombre, Qt::LeftButton);
        QCOMPARE(numero->text(), QString());
        testsupport::teclear(nombre, "O'Neill 1.");
        QCOMPARE(nombre->text(), QString("O'Neill 1."));
        QTest::mouseClick(numero, Qt::LeftButton);
        QCOMPARE(nombre->text(), QString());
        QVERIFY(c.t.dialogs().allUsed());
    }

    // The number search lists every month's invoice numbered 12 in text order, selects
    // and shows the first, the list taking the focus; Enter runs it from any box.
    void numberSearch()
    {
        ConsultasPrueba c;
        meses(c);
        c.clic(kBuscarFactura);
        testsupport::teclear(c.control("TxtBuscar", 0), "012");
        c.clic(kIniciarBusqueda);
        auto *lista = c.control<IdList>("LstBuscar");
        QCOMPARE(testsupport::lineas(lista), QStringList({"01/02/2013 | Pérez, Luis", "02/03/2012 | Pérez O'Neill, Ana",
                                                          "20/05/2012 | Álvarez, José"}));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), lista);
        QCOMPARE(mostrada(c), QStringList({"Pérez, Luis", "600 111 222", "01/02/2013", "00000012", "   €",
                                           "Consulta\r\nRevisión anual"}));

        // Choosing another line shows it, the cancelled one with its marks and the
        // restore command's tooltip.
        QVERIFY(!marcas(c));
        testsupport::clicEnFila(lista, 2);
        QCOMPARE(c.texto("LblBuscar", 4), QString("80,00   €"));
        QVERIFY(marcas(c));
        QCOMPARE(c.control("ImgSel", kAnularFactura)->toolTip(), QString("Restaurar factura - Restore invoice"));
        QTest::keyClick(lista, Qt::Key_Up);
        QCOMPARE(c.texto("LblBuscar", 0), QString("Pérez O'Neill, Ana"));
        QVERIFY(!marcas(c));
        QCOMPARE(c.control("ImgSel", kAnularFactura)->toolTip(), QString("Anular factura - Cancel invoice"));

        // The name, with Enter in the name box; nothing found; no condition.
        testsupport::teclear(c.control("TxtBuscar", 1), "o'neill\n", testsupport::Foco::Dar);
        QCOMPARE(testsupport::lineas(lista), QStringList({"02/03/2012 | Pérez O'Neill, Ana"}));
        QCOMPARE(c.texto("TxtBuscar", 0), QString());
        c.t.dialogs().expectMessage("Resultado de la búsqueda.", "No se encontraron facturas.");
        testsupport::reescribir(c.control("TxtBuscar", 1), "Gómez\n");
        QCOMPARE(testsupport::lineas(lista), QStringList());
        QCOMPARE(mostrada(c), QStringList({"", "", "", "", "", ""}));
        setBoxText(c.control("TxtBuscar", 1), QString());
        c.t.dialogs().expectMessage("Imposible buscar...", "Por favor, introduzca una condición de búsqueda.");
        QTest::keyClick(c.control("TxtBuscar", 2), Qt::Key_Return);
        QVERIFY(c.t.dialogs().allUsed());
        for (const Mes m : {Mes{2012, 3}, Mes{2012, 5}, Mes{2013, 2}})
            QVERIFY(!prueba::abierto(c.t, m));
    }

    // A day picked in the calendar lists that day's invoices, selecting none; a month
    // without a file changes nothing but the date; a day without invoices and an empty
    // month are said.
    void daySearch()
    {
        ConsultasPrueba c;
        meses(c);
        c.clic(kBuscarFactura);
        testsupport::teclear(c.control("TxtBuscar", 0), "12\n");
        auto *calendario = c.control<QCalendarWidget>("SelecFecha");
        QVERIFY(calendario->isHidden());
        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        QVERIFY(!calendario->isHidden());
        testsupport::clicDia(calendario, QDate(2012, 3, 2));
        QVERIFY(calendario->isHidden());
        QCOMPARE(c.texto("LblBFecha"), QString("02/03/2012"));
        auto *lista = c.control<IdList>("LstBuscar");
        QCOMPARE(testsupport::lineas(lista),
                 QStringList({"02/03/2012 | Pérez O'Neill, Ana", "02/03/2012 | Ruiz, Marta"}));
        QCOMPARE(lista->currentRow(), -1);
        QCOMPARE(mostrada(c), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(c.texto("TxtBuscar", 0), QString());

        testsupport::clicEnFila(lista, 1);
        QCOMPARE(c.texto("LblBuscar", 0), QString("Ruiz, Marta"));
        c.t.dialogs().expectMessage("Resultado de la búsqueda.", "No existen datos guardados...");
        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(calendario, QDate(2012, 4, 2));
        QCOMPARE(c.texto("LblBFecha"), QString("02/04/2012"));
        QCOMPARE(lista->count(), 2);
        QCOMPARE(c.texto("LblBuscar", 0), QString("Ruiz, Marta"));

        c.t.dialogs().expectMessage("Resultado de la búsqueda.",
                                    "No existen facturas para el sábado, 3 de marzo de 2012");
        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(calendario, QDate(2012, 3, 3));
        QCOMPARE(lista->count(), 0);
        c.t.dialogs().expectMessage("Resultado de la búsqueda.", "No existen datos guardados...");
        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(calendario, QDate(2012, 6, 3));

        // The mouse over the list, a box, the panel or a command hides the calendar.
        for (QWidget *sobre : {static_cast<QWidget *>(lista->viewport()), c.control("TxtBuscar", 1),
                               c.control<QPlainTextEdit>("TxtBuscar", 2)->viewport(), static_cast<QWidget *>(c.buscar),
                               c.control("ImgSel", kImprimirBuscada)}) {
            QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
            QVERIFY(!calendario->isHidden());
            testsupport::moverRaton(sobre);
            QVERIFY(calendario->isHidden());
        }
        QVERIFY(c.t.dialogs().allUsed());
        for (const Mes m : {Mes{2012, 3}, Mes{2012, 6}})
            QVERIFY(!prueba::abierto(c.t, m));
    }

    // One click cancels the shown invoice, the next restores it; the tooltip stays as
    // it was when the invoice was shown. With no invoice shown, or the invoice no longer
    // in its month, nothing is written.
    void cancelAndRestore()
    {
        ConsultasPrueba c;
        meses(c);
        c.clic(kBuscarFactura);
        c.t.dialogs().expectMessage("Imposible anular o restaurar.", "Debe estar mostrando los datos de una factura.");
        c.clic(kAnularFactura);

        testsupport::teclear(c.control("TxtBuscar", 1), "O'Neill\n", testsupport::Foco::Dar);
        c.clic(kAnularFactura);
        QCOMPARE(prueba::leida(c.t, {2012, 3}, "00000012").anulada, QString("Si"));
        QVERIFY(marcas(c));
        QCOMPARE(c.control("ImgSel", kAnularFactura)->toolTip(), QString("Anular factura - Cancel invoice"));
        c.clic(kAnularFactura);
        QCOMPARE(prueba::leida(c.t, {2012, 3}, "00000012").anulada, QString("No"));
        QVERIFY(!marcas(c));
        QCOMPARE(prueba::leida(c.t, {2012, 3}, "00000011").anulada, QString("No"));

        // The month's file replaced meanwhile (a restored backup) without that row.
        c.clic(kAnularFactura);
        QVERIFY(QFile::remove(archivoMes(c.t.app(), {2012, 3})));
        prueba::mes(c.t, {2012, 3}, {factura("02/03/2012", "00000001", "Otra, Persona")});
        c.t.dialogs().expectMessage("Imposible realizar operación.",
                                    "Debe hacer clic sobre la fatura en el cuadro\r"
                                    "donde se está mostrando el resultado de la búsqueda.");
        c.clic(kAnularFactura);
        QVERIFY(marcas(c));
        QCOMPARE(prueba::leida(c.t, {2012, 3}, "00000001").anulada, QString("No"));
        QVERIFY(!prueba::abierto(c.t, {2012, 3}));

        // After a day search nothing is shown: refused.
        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(c.control<QCalendarWidget>("SelecFecha"), QDate(2012, 5, 20));
        c.t.dialogs().expectMessage("Imposible anular o restaurar.", "Debe estar mostrando los datos de una factura.");
        c.clic(kAnularFactura);
        QCOMPARE(prueba::leida(c.t, {2012, 5}, "00000012").anulada, QString("Si"));
    }

    // The window holds the start-up month: cancelling one of its invoices goes through
    // the window's connection, which stays open and sees the change.
    void heldMonthShared()
    {
        ConsultasPrueba c;
        meses(c);
        DbStatus s;
        MesFacturas ventana = abrirMesInicio(c.t.app(), s);
        QVERIFY(s);
        c.clic(kBuscarFactura);
        testsupport::teclear(c.control("TxtBuscar", 1), "Luis\n", testsupport::Foco::Dar);
        c.clic(kAnularFactura);
        QVERIFY(ventana.abierto());
        QVERIFY(ventana.rs().MoveFirst());
        QCOMPARE(*ventana.rs().Field("Anulada"), QString("Si"));
        QVERIFY(!prueba::abierto(c.t, {2012, 3}) && !prueba::abierto(c.t, {2012, 5}));
    }

    // Print refusals move the focus to the number box; a shown invoice prints as shown,
    // cancelled or not, its date in the long form, after the boxes were cut.
    void print()
    {
        ConsultasPrueba c;
        meses(c);
        c.clic(kBuscarFactura);
        c.t.dialogs().expectMessage("Imposible imprimir", "Por favor realice alguna búsqueda.\r"
                                                          "Teclee una condición de búsqueda y haga\r"
                                                          "clic en «Buscar» o seleccione una fecha.");
        c.clic(kImprimirBuscada);
        QCOMPARE(QApplication::focusWidget(), c.control("TxtBuscar", 0));

        QTest::mouseClick(c.control("LblBFecha"), Qt::LeftButton);
        testsupport::clicDia(c.control<QCalendarWidget>("SelecFecha"), QDate(2012, 5, 20));
        testsupport::teclear(c.control("TxtBuscar", 1), "Ana", testsupport::Foco::Dar);
        c.t.dialogs().expectMessage("Imposible imprimir", "Seleccione la factura encontrada en el\r"
                                                          "cuadro con el resultado de la búsqueda.");
        c.clic(kImprimirBuscada);
        QCOMPARE(QApplication::focusWidget(), c.control("TxtBuscar", 0));
        QCOMPARE(c.texto("TxtBuscar", 1), QString());
        QCOMPARE(c.hojas, 0);
        QCOMPARE(c.t.printer().ops().size(), 0);

        testsupport::clicEnFila(c.control<IdList>("LstBuscar"), 0);
        QVERIFY(marcas(c));
        c.t.dialogs().expectPrint(std::nullopt);
        c.clic(kImprimirBuscada);
        QCOMPARE(c.hojas, 1);
        QCOMPARE(c.t.printer().documents(), 0);
        c.t.dialogs().expectPrint(2);
        c.clic(kImprimirBuscada);
        RecordingPrinterDevice &p = c.t.printer();
        QCOMPARE(p.documents(), 2);
        QCOMPARE(p.lines(2), p.lines(1));
        QCOMPARE(p.lines(1), QStringList({"Dra. Ana Ruiz",
                                          "        Paciente:    Álvarez, José",
                                          "",
                                          "        Teléfono:    600 111 222",
                                          "",
                                          "        Fecha de la factura:    domingo, 20 de mayo de 2012",
                                          "",
                                          "        Número de factura:    00000012",
                                          "",
                                          "        Concepto y descripción de la factura:",
                                          "",
                                          "        Consulta",
                                          "Revisión anual",
                                          "",
                                          "        Total factura:    80,00   €",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "Clínica Sur"}));
        QCOMPARE(p.texts(1).at(1).font.size, 12.0);
    }

    // Back hides the panel and the marks; the conditions, results and shown invoice
    // stay for the next opening, which empties them.
    void back()
    {
        ConsultasPrueba c;
        meses(c);
        c.clic(kBuscarFactura);
        testsupport::teclear(c.control("TxtBuscar", 1), "José\n", testsupport::Foco::Dar);
        QVERIFY(marcas(c));
        c.clic(kVolverBuscar);
        QVERIFY(!c.buscar->mostrado());
        QVERIFY(!marcas(c));
        QCOMPARE(c.texto("LblBuscar", 0), QString("Álvarez, José"));
        QCOMPARE(c.texto("TxtBuscar", 1), QString("José"));
        c.clic(kBuscarFactura);
        QCOMPARE(mostrada(c), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(c.control<IdList>("LstBuscar")->count(), 0);
    }
};

NUBROVEL_TEST(TestPanelBuscarFacturas)
#include "tst_PanelBuscarFacturas.moc"
