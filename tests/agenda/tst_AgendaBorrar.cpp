// The purge of appointments more than 31 days old.
#include "AgendaPrueba.h"
#include "core/AppState.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agendatest;

namespace {
const QString Confirme = "Confirme eliminar citas.";

QStringList entradas(const SortedList *l)
{
    QStringList e;
    for (int i = 0; i < l->count(); ++i)
        e << l->text(i) + (l->isSelected(i) ? " *" : "");
    return e;
}
} // namespace

class TestAgendaBorrar : public QObject {
    Q_OBJECT
private slots:
    // Today 15 April 2012: 15 March is 31 days before (kept), 14 March 32 (old).
    void purge_data()
    {
        QTest::addColumn<QString>("accion"); // what the user does once the panel is open
        QTest::addColumn<QStringList>("quedan"); // the appointments left
        const QStringList todas{"14/03/2012|Gil, Ana", "15/03/2012|Ruiz, Eva",  "01/02/2011|Abad, Luis",
                                "20/05/2012|Gil, Ana", "14-03-2012|Mal, Fecha", "15/04/2012|Sanz, Pío"};
        const QStringList recientes{"15/03/2012|Ruiz, Eva", "20/05/2012|Gil, Ana", "14-03-2012|Mal, Fecha",
                                    "15/04/2012|Sanz, Pío"};
        QTest::newRow("all selected, yes") << "si" << recientes;
        QTest::newRow("all selected, no") << "no" << todas;
        QTest::newRow("Ninguna, yes") << "ninguna" << todas;
        QTest::newRow("one left unselected")
            << "menos Abad"
            << QStringList{"15/03/2012|Ruiz, Eva", "01/02/2011|Abad, Luis", "20/05/2012|Gil, Ana",
                           "14-03-2012|Mal, Fecha", "15/04/2012|Sanz, Pío"};
    }
    void purge()
    {
        QFETCH(QString, accion);
        QFETCH(QStringList, quedan);
        AgendaPrueba a(QDate(2012, 4, 15));
        const qint64 ana = a.paciente("Ana", "Gil", "14/03/2012");
        for (const QString &f : QStringList{"14/03/2012|Gil, Ana", "15/03/2012|Ruiz, Eva", "01/02/2011|Abad, Luis",
                                            "20/05/2012|Gil, Ana", "14-03-2012|Mal, Fecha", "15/04/2012|Sanz, Pío"})
            a.cita({f.section('|', 0, 0), f.section('|', 1)});
        FrmAgenda &w = a.abrir();
        a.clicDia(20); // any day: the purge returns to today
        a.clicControl("CmdMas");

        a.clic(agenda::kBorrarAntiguas);
        QVERIFY(a.visible("PicBorrar"));
        QVERIFY(!a.lista()->isEnabled());
        QCOMPARE(entradas(a.listaBorrar()), (QStringList{"01/02/2011 - Abad, Luis *", "14/03/2012 - Gil, Ana *"}));
        QCOMPARE(a.texto("LblBorrar"), QString("T: 2"));

        if (accion == "ninguna")
            a.clicControl("CmdSeleccionar(1)");
        if (accion == "menos Abad")
            testsupport::clicEnFila(a.listaBorrar(), 0);
        a.dialogos().expectQuestion(Confirme, accion != "no",
                                    "Esta operación de eliminar citas antiguas no\r"
                                    "se puede deshacer, perderá las citas que elimine.\r\r"
                                    "¿Está seguro de continuar?");
        a.clic(agenda::kEliminarAntiguas);

        QStringList tabla;
        for (const QString &f : a.tabla())
            tabla << f.section('|', 0, 1);
        QCOMPARE(tabla, quedan);
        // Rows only: the next check-up dates stay.
        QCOMPARE(a.citaControl(ana), QString("14/03/2012"));
        // The panel closes and the window shows today, whatever it showed before.
        QVERIFY(!a.visible("PicBorrar"));
        QVERIFY(a.lista()->isEnabled());
        QCOMPARE(w.fechaSel(), QString("15/04/2012"));
        QCOMPARE(a.texto("LblMes"), QString("ABRIL"));
        QCOMPARE(a.filasLista(), QStringList{"Sanz, Pío"});
        QCOMPARE(a.cajas()[0], QString("Pío"));
    }

    // Two rows for one patient and day (kept from earlier data): each entry deletes
    // its own row and no other.
    void eachEntryDeletesItsOwnRow()
    {
        AgendaPrueba a(QDate(2012, 4, 15));
        a.cita({"01/01/2012", "Gil, Ana", "primera"});
        const qint64 segunda = a.cita({"01/01/2012", "Gil, Ana", "segunda"});
        a.abrir();
        a.clic(agenda::kBorrarAntiguas);
        SortedList *lista = a.listaBorrar();
        QCOMPARE(lista->count(), 2);
        testsupport::clicEnFila(lista, lista->rowOfId(segunda));
        a.dialogos().expectQuestion(Confirme, true);
        a.clic(agenda::kEliminarAntiguas);
        QCOMPARE(a.tabla(), QStringList{"01/01/2012|Gil, Ana|segunda||"});
    }

    void nothingOld()
    {
        AgendaPrueba a(QDate(2012, 4, 15));
        a.cita({"15/03/2012", "Ruiz, Eva"});
        a.abrir();
        a.clic(agenda::kBorrarAntiguas);
        QVERIFY(a.visible("PicBorrar"));
        QCOMPARE(a.listaBorrar()->count(), 0);
        QCOMPARE(a.texto("LblBorrar"), QString("T: 0"));
        a.dialogos().expectMessage("No se pueden eliminar las citas.", "No se han encontrado citas antiguas.");
        a.clic(agenda::kEliminarAntiguas);
        QVERIFY(a.visible("PicBorrar"));
        QCOMPARE(a.tabla().size(), 1);
    }

    void closingKeepsTheView()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Abad, Luis"});
        a.cita({"15/03/2012", "Gil, Ana", "Madre"});
        a.cita({"20/03/2012", "Ruiz, Eva"});
        FrmAgenda &w = a.abrir();
        a.clicFilaLista(1);
        a.clicControl("CmdMas");
        a.clic(agenda::kBorrarAntiguas);
        // Commands 0 to 5 do nothing, the grid and the month buttons act.
        a.clic(agenda::kEliminarCita);
        a.clic(agenda::kNuevaCita);
        a.clicControl("CmdMenos");
        QVERIFY(!w.enEdicion());
        // The boxes under the panel do not start an edit; nor does the move link.
        a.teclear(2, "x");
        a.clicControl("LblFecha(0)");
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.cajas()[2], QString("Madre"));

        a.clic(agenda::kCerrarBorrar);
        QVERIFY(!a.visible("PicBorrar"));
        QVERIFY(a.lista()->isEnabled());
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        QCOMPARE(a.lista()->currentRow(), 1);
        QCOMPARE(a.cajas()[1], QString("Gil"));
        QCOMPARE(a.texto("LblMes"), QString("MARZO"));

        // A day clicked while the panel is open is shown when it closes.
        a.clic(agenda::kBorrarAntiguas);
        a.clicDia(20);
        QCOMPARE(a.cajas()[1], QString("Gil")); // still the appointment shown before
        a.clic(agenda::kCerrarBorrar);
        QCOMPARE(a.cajas()[1], QString("Ruiz"));
        a.dialogos().expectQuestion("Eliminar cita programada", true);
        a.clic(agenda::kEliminarCita);
        QCOMPARE(a.tabla(), (QStringList{"15/03/2012|Abad, Luis|||", "15/03/2012|Gil, Ana|Madre||"}));
    }
};

NUBROVEL_TEST(TestAgendaBorrar)
#include "tst_AgendaBorrar.moc"
