// The agenda in new-appointment mode, as the patient window opens it, and how the
// window closes in either mode.
#include "AgendaPrueba.h"
#include "core/AppState.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agendatest;

namespace {
const QString SeleccioneFechaTitulo = "No se puede crear la cita";
const QString SeleccioneFecha = "Seleccione una fecha para la cita.";

const CitaPedida kAna{"Ana", "Pérez O'Neill", "Luis Pérez", "600 111 222"};

// The day the window hands back, or "-" for none.
QString guardada(const FrmAgenda &w)
{
    return w.citaGuardada().value_or("-");
}
} // namespace

class TestAgendaCitaNueva : public QObject {
    Q_OBJECT
private slots:
    void bookingHandsBackTheDay()
    {
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Pérez O'Neill", "");
        a.citas("05/03/2012", 6); // a full day: booked without a warning
        FrmAgenda &w = a.abrir(kAna);
        QVERIFY(w.enEdicion());
        QCOMPARE(a.fecha(0)->text(), QString("Seleccione una fecha..."));
        // No day is marked as chosen until one is picked.
        for (int i = 0; i < agenda::CeldasMes; ++i)
            QVERIFY(!testsupport::control<agenda::CeldaDia>(&w, "LblDias", i)->elegida());
        QCOMPARE(a.cajas(), (QStringList{"Ana", "Pérez O'Neill", "Luis Pérez", "600 111 222", ""}));
        QVERIFY(!a.caja(0)->isEnabled());
        QVERIFY(!a.caja(1)->isEnabled());
        QVERIFY(a.caja(2)->isEnabled());
        QVERIFY(!a.lista()->isEnabled());

        a.clicDia(5);
        QCOMPARE(a.fecha(0)->text(), QString("lunes, 5 de marzo de 2012"));
        QVERIFY(testsupport::control<agenda::CeldaDia>(&w, "LblDias", agenda::celdaDelDia(5, 3, 2012))->elegida());
        QCOMPARE(a.texto("LblTotal"), QString("Total: 6"));
        a.escribir(4, "Revisión");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(guardada(w), QString("05/03/2012"));
        QCOMPARE(a.tabla().last(), QString("05/03/2012|Pérez O'Neill, Ana|Luis Pérez|600 111 222|Revisión"));
        QCOMPARE(a.citaControl(ana), QString()); // the patient window stores it
    }

    void refusals()
    {
        AgendaPrueba a;
        a.cita({"20/03/2012", "pérez o'neill, ana"});
        FrmAgenda &w = a.abrir(kAna);

        // No day picked yet, even after a month change: today is not the day chosen.
        a.dialogos().expectMessage(SeleccioneFechaTitulo, SeleccioneFecha);
        a.dobleClic(agenda::kGuardar);
        a.clicControl("CmdMas");
        a.clicControl("CmdMenos");
        QCOMPARE(a.fecha(0)->text(), QString("Seleccione una fecha..."));
        a.dialogos().expectMessage(SeleccioneFechaTitulo, SeleccioneFecha);
        a.dobleClic(agenda::kGuardar);

        // The commands, the move link and the close box.
        a.dialogos().expectMessage("Imposible continuar",
                                   "Termine la operación de añadir\ro modificar una cita previa.");
        a.clic(agenda::kBorrarAntiguas);
        a.clicControl("LblFecha(0)");
        QCOMPARE(a.fecha(0)->text(), QString("Seleccione una fecha..."));
        a.dialogos().expectMessage("Imposible continuar.",
                                   "Termine la operación de modificar\ro añadir una nueva cita.");
        QVERIFY(!w.close());
        a.dialogos().expectMessage("Imposible continuar.");
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());

        // The patient already has that day.
        a.clicDia(20);
        a.dialogos().expectMessage("No se puede guardar",
                                   "Ya existe una cita para ese paciente,\rprogramada para el día seleccionado.");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(w.isVisible());
        QCOMPARE(guardada(w), QString("-"));

        // Another day books it.
        a.clicDia(21);
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.isVisible());
        QCOMPARE(guardada(w), QString("21/03/2012"));
        QCOMPARE(a.tabla().size(), 2);
    }

    void cancelHandsBackNoDay()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Luis"});
        const QStringList antes = a.tabla();
        FrmAgenda &w = a.abrir(kAna);
        a.clicDia(16);
        a.dobleClic(agenda::kCancelar);
        QVERIFY(!w.isVisible());
        QCOMPARE(guardada(w), QString("-"));
        QCOMPARE(a.tabla(), antes);
    }

    // The first appointment of an empty agenda: its boxes stay while a day is picked.
    void firstAppointmentOfTheAgenda()
    {
        AgendaPrueba a;
        FrmAgenda &w = a.abrir(kAna);
        QVERIFY(!a.visible("ImgNoDatos"));
        a.clicDia(19);
        QVERIFY(a.caja(2)->isVisible());
        QVERIFY(!a.visible("ImgNoDatos"));
        QCOMPARE(a.cajas()[2], QString("Luis Pérez"));
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.isVisible());
        QCOMPARE(guardada(w), QString("19/03/2012"));
    }

    // In general mode an appointment stored is no new appointment handed back.
    void generalModeHandsNothingBack()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Luis"});
        FrmAgenda &w = a.abrir();
        QVERIFY(!w.enEdicion());
        a.clicDia(20);
        a.clic(agenda::kNuevaCita);
        a.escribir(0, "Ana");
        a.escribir(1, "Ruiz");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla().size(), 2);
        QVERIFY(w.close());
        QCOMPARE(guardada(w), QString("-"));
    }
};

NUBROVEL_TEST(TestAgendaCitaNueva)
#include "tst_AgendaCitaNueva.moc"
