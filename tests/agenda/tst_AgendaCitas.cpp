// Editing appointments in the agenda window: edit mode, new appointments, the
// one-appointment-per-patient-and-day rule, moving and deleting, and the patients'
// next check-up dates that follow them.
#include "AgendaPrueba.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "platform/ui/EditColors.h"
#include "support/Dibujos.h"
#include "support/EscrituraRechazada.h"
#include "support/Raton.h"
#include "support/FallosDisco.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agendatest;
using testsupport::Escritura;
using testsupport::EscrituraRechazada;

namespace {
const QString NoSePuedeGuardar = "No se puede guardar";
const QString YaExisteNueva = "Ya existe una cita para ese paciente,\rprogramada para el día seleccionado.";
const QString YaExiste = "Ya existe una cita para ese paciente\rprogramada para el día seleccionado.";
const QString ImposibleContinuar = "Imposible continuar";
} // namespace

class TestAgendaCitas : public QObject {
    Q_OBJECT
private slots:
    void typingEditsAndCancelRestores()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Ana", "Madre", "600", "Ayunas"});
        FrmAgenda &w = a.abrir();
        a.teclear(4, "x");
        QVERIFY(w.enEdicion());
        for (int i = 0; i < 5; ++i)
            QVERIFY(hasEditColor(a.caja(i)));
        QVERIFY(!a.lista()->isEnabled());
        QCOMPARE(a.cajas()[4], QString("Ayunasx"));

        // The commands and the close box are refused while editing.
        a.dialogos()
            .expectMessage(ImposibleContinuar, "Termine la operación de añadir\ro modificar una cita previa.")
            .expectMessage("Imposible continuar.", "Termine la operación de modificar\ro añadir una nueva cita.");
        a.clic(agenda::kEliminarCita);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());

        // A day clicked meanwhile is listed without a selection; the typing stays.
        a.clicDia(16);
        QCOMPARE(a.texto("LblTotal"), QString("Total: 0"));
        QVERIFY(!a.visible("ImgNoCitas"));
        QCOMPARE(a.cajas()[4], QString("Ayunasx"));

        a.dobleClic(agenda::kCancelar);
        QVERIFY(!w.enEdicion());
        QVERIFY(a.lista()->isEnabled());
        QCOMPARE(a.cajas(), (QStringList{"Ana", "Gil", "Madre", "600", "Ayunas"}));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!hasEditColor(a.caja(i)));
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        QCOMPARE(a.tabla(), QStringList{"15/03/2012|Gil, Ana|Madre|600|Ayunas"});
        QVERIFY(w.close());
    }

    void newAppointment()
    {
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Pérez O'Neill", "");
        a.cita({"15/03/2012", "Gil, Luis"});
        FrmAgenda &w = a.abrir();
        a.clic(agenda::kNuevaCita);
        QVERIFY(w.enEdicion());
        QCOMPARE(a.cajas(), (QStringList{"", "", "", "", ""}));
        a.escribir(0, "Ana");
        a.escribir(1, "Pérez O'Neill");
        a.escribir(2, "Madre");
        a.escribir(4, "Traer\nanálisis");
        a.clicControl("CmdMas");
        a.clicDia(2);
        QCOMPARE(a.fecha(0)->text(), QString("lunes, 2 de abril de 2012"));
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla(),
                 (QStringList{"15/03/2012|Gil, Luis|||", "02/04/2012|Pérez O'Neill, Ana|Madre||Traer\r\nanálisis"}));
        // The new day is shown with the new appointment selected.
        QCOMPARE(w.fechaSel(), QString("02/04/2012"));
        QCOMPARE(a.texto("LblMes"), QString("ABRIL"));
        QCOMPARE(a.filasLista(), QStringList{"Pérez O'Neill, Ana"});
        QCOMPARE(a.lista()->currentRow(), 0);
        QVERIFY(a.lista()->isEnabled());
        QCOMPARE(a.colorDia(2), Naranja);
        // A new appointment does not touch the next check-up date.
        QCOMPARE(a.citaControl(ana), QString());
    }

    void savingNeedsBothNames()
    {
        AgendaPrueba a;
        FrmAgenda &w = a.abrir();
        a.clic(agenda::kNuevaCita);
        a.escribir(0, "Ana");
        a.dialogos().expectMessage(NoSePuedeGuardar, "Introduzca el nombre y apellidos del paciente.");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(w.enEdicion());
        QVERIFY(a.tabla().isEmpty());
        // Cancelling a new appointment on an empty agenda shows the no-data banner again.
        a.dobleClic(agenda::kCancelar);
        QVERIFY(a.visible("ImgNoDatos"));
        QVERIFY(a.caja(0)->isHidden());
    }

    // A cancel goes back to the appointment it started from, or lists the selected day.
    void cancelGoesBack()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Abad, Luis"});
        a.cita({"15/03/2012", "Gil, Ana"});
        FrmAgenda &w = a.abrir();
        a.clicFilaLista(1);
        a.teclear(0, "x");
        a.clicDia(20);
        a.dobleClic(agenda::kCancelar);
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        QCOMPARE(a.lista()->currentRow(), 1);
        QCOMPARE(a.cajas()[0], QString("Ana"));

        // A new appointment begun on an empty day: that day, empty, again.
        a.clicDia(20);
        a.clic(agenda::kNuevaCita);
        a.escribir(0, "Eva");
        a.dobleClic(agenda::kCancelar);
        QCOMPARE(w.fechaSel(), QString("20/03/2012"));
        QVERIFY(a.visible("ImgNoCitas"));
        QVERIFY(!a.visible("ImgNoDatos"));
        QVERIFY(a.caja(0)->isHidden());
        QCOMPARE(a.tabla().size(), 2);
    }

    void limitWarning_data()
    {
        QTest::addColumn<int>("citas");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("one less than the limit") << 5 << false;
        QTest::newRow("exactly the limit") << 6 << true;
        QTest::newRow("one more than the limit") << 7 << false;
    }
    void limitWarning()
    {
        QFETCH(int, citas);
        QFETCH(bool, aviso);
        AgendaPrueba a;
        a.citas("15/03/2012", citas);
        FrmAgenda &w = a.abrir();
        if (aviso) {
            a.dialogos().expectMessage("Va a sobre pasar el número de citas diaria",
                                       "Aunque puede crear el número de citas que desee para cada\r"
                                       "día, el que ha seleccionado ya ha alcanzado el número\r"
                                       "total de citas diarias. Pulse «Aceptar» y continue.");
        }
        a.clic(agenda::kNuevaCita);
        QVERIFY(w.enEdicion());
    }

    // One appointment per patient and day, whatever the letter case, by every way in.
    void onePerPatientAndDay()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Pérez O'Neill, Ana"});
        a.cita({"15/03/2012", "Gil, Luis", "Padre"});
        a.cita({"20/03/2012", "PÉREZ O'NEILL, ANA"});
        FrmAgenda &w = a.abrir();
        const QStringList antes = a.tabla();

        // New: the same patient on the same day in other letters.
        a.clic(agenda::kNuevaCita);
        a.escribir(0, "ana");
        a.escribir(1, "pérez o'neill");
        a.escribir(3, "600");
        a.dialogos().expectMessage(NoSePuedeGuardar, YaExisteNueva);
        a.dobleClic(agenda::kGuardar);
        QVERIFY(w.enEdicion());
        QCOMPARE(a.cajas()[3], QString("600"));
        a.dobleClic(agenda::kCancelar);
        QCOMPARE(a.tabla(), antes);

        // Renaming Gil, Luis to the patient who already has that day.
        a.clicFilaLista(0); // "Gil, Luis"
        QCOMPARE(a.cajas()[1], QString("Gil"));
        a.escribir(0, "Ana");
        a.escribir(1, "Pérez o'Neill");
        a.escribir(2, "Tía");
        a.dialogos().expectMessage(NoSePuedeGuardar, YaExiste);
        a.dobleClic(agenda::kGuardar);
        QVERIFY(w.enEdicion());
        // The stored names and date come back; the other boxes keep the typing.
        QCOMPARE(a.cajas().mid(0, 3), (QStringList{"Luis", "Gil", "Tía"}));
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        a.dobleClic(agenda::kCancelar);
        QCOMPARE(a.tabla(), antes);

        // Moving Ana to the 20th, where she already is.
        a.clicFilaLista(1);
        a.clicControl("LblFecha(0)");
        QCOMPARE(a.fecha(0)->text(), QString("Seleccione la nueva fecha..."));
        QVERIFY(w.enEdicion());
        a.clicDia(20);
        a.dialogos().expectMessage(NoSePuedeGuardar, YaExiste);
        a.dobleClic(agenda::kGuardar);
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        QCOMPARE(a.fecha(0)->text(), QString("jueves, 15 de marzo de 2012"));
        QCOMPARE(a.cajas().mid(0, 2), (QStringList{"Ana", "Pérez O'Neill"}));
        a.dobleClic(agenda::kCancelar);
        QCOMPARE(a.tabla(), antes);

        // Changing only the letter case of an appointment is no conflict with itself.
        a.clicDia(20);
        a.escribir(1, "Pérez O'Neill");
        a.escribir(0, "Ana");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla()[2], QString("20/03/2012|Pérez O'Neill, Ana|||"));
    }

    // The next check-up date follows a moved appointment when it was the appointment's date.
    void moveUpdatesNextCheckUp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("despues");
        QTest::newRow("the appointment's date") << "15/03/2012"
                                                << "02/04/2012";
        QTest::newRow("another date") << "01/06/2012"
                                      << "01/06/2012";
        QTest::newRow("none") << ""
                              << "";
    }
    void moveUpdatesNextCheckUp()
    {
        QFETCH(QString, control);
        QFETCH(QString, despues);
        AgendaPrueba a;
        const qint64 otro = a.paciente("Luis", "Gil", "15/03/2012");
        const qint64 ana = a.paciente("Ana", "Pérez O'Neill", control);
        a.cita({"15/03/2012", "Gil, Luis"});
        a.cita({"15/03/2012", "Pérez O'Neill, Ana", "Madre"});
        FrmAgenda &w = a.abrir();
        a.clicFilaLista(1);
        a.clicControl("LblFecha(0)");
        QVERIFY(!a.lista()->isEnabled());
        a.clicControl("CmdMas");
        a.clicDia(2);
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla(), (QStringList{"15/03/2012|Gil, Luis|||", "02/04/2012|Pérez O'Neill, Ana|Madre||"}));
        QCOMPARE(a.citaControl(ana), despues);
        QCOMPARE(a.citaControl(otro), QString("15/03/2012"));
        if (!control.isEmpty() && control == "15/03/2012")
            QCOMPARE(a.pacienteActual(), QString("Ana Pérez O'Neill")); // the program's current patient
        // The window shows the new day, its month and the moved appointment.
        QCOMPARE(a.texto("LblMes"), QString("ABRIL"));
        QCOMPARE(a.filasLista(), QStringList{"Pérez O'Neill, Ana"});
        QCOMPARE(a.cajas()[2], QString("Madre"));
        QCOMPARE(a.colorDia(2), Naranja);
        a.clicControl("CmdMenos");
        QCOMPARE(a.colorDia(15), Naranja);
    }

    // Saving a shown appointment unchanged writes the same date again.
    void saveUnchangedKeepsNextCheckUp()
    {
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Gil", "15/03/2012");
        a.cita({"15/03/2012", "Gil, Ana", "", "", "Ayunas"});
        FrmAgenda &w = a.abrir();
        a.teclear(3, "6");
        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla(), QStringList{"15/03/2012|Gil, Ana||6|Ayunas"});
        QCOMPARE(a.citaControl(ana), QString("15/03/2012"));
    }

    void deleteEmptiesNextCheckUp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("despues");
        QTest::newRow("the appointment's date") << "15/03/2012"
                                                << "";
        QTest::newRow("another date") << "20/03/2012"
                                      << "20/03/2012";
    }
    void deleteEmptiesNextCheckUp()
    {
        QFETCH(QString, control);
        QFETCH(QString, despues);
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Pérez O'Neill", control);
        a.cita({"15/03/2012", "Pérez O'Neill, Ana"});
        a.cita({"15/03/2012", "Zapata, Eva"});
        a.cita({"16/03/2012", "Gil, Luis"});
        FrmAgenda &w = a.abrir();

        // "No" deletes nothing.
        a.dialogos()
            .expectQuestion("Eliminar cita programada", false,
                            "La operación de eliminar una cita programada no\r"
                            "se puede deshacer, es decir, perderá los datos de\r"
                            "esa cita programada que elimine.\r\r"
                            "¿Desea eliminar esta cita previa?:\r\r"
                            "15/03/2012\rPérez O'Neill, Ana")
            .expectMessage("Operación cancelada", "No se ha eliminado la cita programada.");
        a.clic(agenda::kEliminarCita);
        QCOMPARE(a.tabla().size(), 3);

        a.dialogos().expectQuestion("Eliminar cita programada", true);
        a.clic(agenda::kEliminarCita);
        QCOMPARE(a.tabla(), (QStringList{"15/03/2012|Zapata, Eva|||", "16/03/2012|Gil, Luis|||"}));
        QCOMPARE(a.citaControl(ana), despues);
        QCOMPARE(a.filasLista(), QStringList{"Zapata, Eva"});
        QCOMPARE(a.cajas()[0], QString("Eva"));
        QCOMPARE(a.colorDia(15), Naranja);

        // The last of a day: the day turns green and shows its banner.
        a.dialogos().expectQuestion("Eliminar cita programada", true);
        a.clic(agenda::kEliminarCita);
        QCOMPARE(a.colorDia(15), Verde);
        QVERIFY(a.visible("ImgNoCitas"));
        QCOMPARE(a.texto("LblTotal"), QString("Total: 0"));
        a.clic(agenda::kEliminarCita); // nothing shown: nothing asked

        // The last of the table: the no-data banner.
        a.clicDia(16);
        a.dialogos().expectQuestion("Eliminar cita programada", true);
        a.clic(agenda::kEliminarCita);
        QVERIFY(a.visible("ImgNoDatos"));
        QCOMPARE(a.texto("LblTotal"), QString("Total: 0"));
        QVERIFY(a.tabla().isEmpty());
        QVERIFY(!w.enEdicion());
    }

    // A write the database refuses: a message, the edit and the typing kept, and
    // nothing stored, the patient's next check-up date included.
    void refusedWritesStoreNothing()
    {
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Gil", "15/03/2012");
        a.cita({"15/03/2012", "Gil, Ana", "Madre"});
        const QStringList antes = a.tabla();
        FrmAgenda &w = a.abrir();

        {
            EscrituraRechazada lleno(a.app().BdPrincipal, "TblAgenda", {Escritura::Update});
            a.clicControl("LblFecha(0)");
            a.clicDia(20);
            a.teclear(2, "!");
            a.dialogos().expectMessage(NoSePuedeGuardar);
            a.dobleClic(agenda::kGuardar);
            QVERIFY(w.enEdicion());
            QCOMPARE(a.cajas()[2], QString("Madre!"));
            QCOMPARE(w.fechaSel(), QString("20/03/2012"));
            QCOMPARE(a.tabla(), antes);
            QCOMPARE(a.citaControl(ana), QString("15/03/2012"));
        }

        a.dobleClic(agenda::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.tabla(), QStringList{"20/03/2012|Gil, Ana|Madre!||"});
        QCOMPARE(a.citaControl(ana), QString("20/03/2012"));

        EscrituraRechazada fija(a.app().BdPrincipal, "TblAgenda", {Escritura::Delete});
        a.dialogos().expectQuestion("Eliminar cita programada", true).expectMessage("No se puede eliminar la cita");
        a.clic(agenda::kEliminarCita);
        QCOMPARE(a.tabla().size(), 1);
        QCOMPARE(a.citaControl(ana), QString("20/03/2012"));
        QCOMPARE(a.cajas()[0], QString("Ana"));
    }

    // Save and cancel say under their captions that they take a double click, as the
    // patient window's do; a double click on that hint gives the command.
    void saveAndCancelShowTheirDoubleClick()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Ana", "Madre", "600", "Ayunas"});
        FrmAgenda &w = a.abrir();
        const auto texto = [&w](const QString &id) {
            return testsupport::textoDibujado(QStringLiteral("agenda_fondo.svg"), id, w.size());
        };
        for (auto [boton, nombre, titulo] : {std::tuple{agenda::kGuardar, "guardar", "Guardar"},
                                             std::tuple{agenda::kCancelar, "cancelar", "Cancelar"}}) {
            const auto caption = texto(QString(nombre) + "-titulo");
            const auto pista = texto(QString(nombre) + "-pista");
            QCOMPARE(caption.texto, QString(titulo));
            QCOMPARE(pista.texto, QString("doble clic"));
            const QRect tile = testsupport::control(&w, "ImgSel", int(boton))->geometry();
            QVERIFY(tile.contains(caption.lugar.toAlignedRect()) && tile.contains(pista.lugar.toAlignedRect()));
        }

        a.teclear(4, "x");
        QVERIFY(w.enEdicion());
        testsupport::dobleClicSobre(&w, texto("cancelar-pista").lugar.center().toPoint());
        QVERIFY(!w.enEdicion());
        QCOMPARE(a.cajas()[4], QString("Ayunas"));
    }

    // The date link looks like a link while the mouse is over it.
    void dateLinkLook()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Ana"});
        FrmAgenda &w = a.abrir();
        QTest::mouseMove(a.fecha(0), QPoint(10, 10));
        QVERIFY(a.fecha(0)->font().underline());
        QCOMPARE(a.fecha(0)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QTest::mouseMove(&w, QPoint(5, 5));
        QVERIFY(!a.fecha(0)->font().underline());
        QCOMPARE(a.fecha(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // A disk failure at each step of the save of a moved appointment in turn: the file
    // is whole and holds the appointment and the patient's next check-up date as they
    // were or both as saved, never a mix, and a save not done is said.
    void everyDiskFailureInASave()
    {
        AgendaPrueba a;
        const qint64 ana = a.paciente("Ana", "Gil", "15/03/2012");
        a.cita({"15/03/2012", "Gil, Ana", "Madre"});
        const QStringList antes = a.tabla() << a.citaControl(ana);
        QVERIFY(CerrarBaseDatos(a.app()));
        const testsupport::ArchivosGuardados inicio({ArchivoBaseDatos(a.app())});
        testsupport::EnCadaPaso([&](testsupport::FallosDisco &disco, int paso) {
            testsupport::VolverAEmpezar(a.t, inicio);
            a.abrir();
            a.clicControl("LblFecha(0)");
            a.clicDia(20);
            a.teclear(2, "!");

            disco.fallarEn(paso);
            a.dobleClic(agenda::kGuardar);
            disco.parar();

            const QStringList mensajes = testsupport::Mensajes(a.dialogos());
            a.cerrarSinMas();
            CerrarBaseDatos(a.app());
            QVERIFY(testsupport::baseDatosEntera(ArchivoBaseDatos(a.app())));
            QVERIFY(AbrirBaseDatos(a.app()));
            const QStringList ahora = a.tabla() << a.citaControl(ana);
            const QStringList guardado{"20/03/2012|Gil, Ana|Madre!||", "20/03/2012"};
            QVERIFY2(ahora == antes || ahora == guardado,
                     qPrintable(QStringLiteral("paso %1: ").arg(paso) + ahora.join(' ')));
            QVERIFY2(ahora == guardado || !mensajes.isEmpty(),
                     qPrintable(QStringLiteral("paso %1: sin aviso").arg(paso)));
            if (paso == 0)
                QCOMPARE(ahora, guardado);
        });
    }
};

NUBROVEL_TEST(TestAgendaCitas)
#include "tst_AgendaCitas.moc"
