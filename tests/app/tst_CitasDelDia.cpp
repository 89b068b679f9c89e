// The main window's appointments of the day: listing a day from the calendar, the
// listing at activation, the offer to list at start, the month and today commands,
// opening an appointment's patient in the patient window, the panel's self-closing,
// and the centring of the menu picture at activation.
#include "InicioPrueba.h"

#include "app/PanelCitas.h"
#include "app/PanelOpciones.h"
#include "core/AppState.h"
#include "patients/window/FrmPacientes.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Filas.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using testsupport::anadirFila;
using testsupport::TempApp;

namespace {

struct Cita {
    QString fcita;
    QString paciente;
};

// Table order; 15 March 2012 (the start-up date) has three appointments.
const QList<Cita> kAgenda = {
    {"15/03/2012", "Pérez López, Juan"}, {"16/03/2012", "  Gil ,  Ana "}, {"15/03/2012", "O'Brien, Seán"},
    {"20/03/2012", "Sin coma"},          {"15/03/2012", "Ruiz, Marta"},
};

// First name, surnames.
const QList<QPair<QString, QString>> kPacientes = {{"Juan", "Pérez López"}, {"Ana", "Gil"}, {"Seán", "O'Brien"}};

const QString kOferta = QStringLiteral("Mostrar citas al inicio");
const QString kRecordar = QStringLiteral("Mostrar ayuda");
const QString kSinAgenda = QStringLiteral("Imposible mostrar citas programadas");
const QString kNoEncontrado = QStringLiteral("No se puede mostrar la ficha.");

// A program over a database holding these appointments and patients, started through
// to the main window by arrancar() (the settings and dialogs can be scripted before).
struct Principal {
    explicit Principal(const QList<Cita> &citas = kAgenda, const QList<QPair<QString, QString>> &pacientes = kPacientes)
    {
        for (int i = 0; i < 50; ++i)
            t.ini("TipoPaciente", QStringLiteral("T%1").arg(i), i == 0 ? "Cardiología" : "Vacio");
        t.ini("Doctor", "Especialidad", "Cardiología");
        t.abrirBaseDatos();
        for (const Cita &c : citas)
            anadirFila(*t.app().RsAgenda, {{"FCita", c.fcita}, {"Paciente", c.paciente}});
        int registro = 0;
        for (const auto &[nombre, apellidos] : pacientes)
            anadirFila(*t.app().RsPacientes, {{"Registro", QString::number(++registro)},
                                              {"Nombre", nombre},
                                              {"Apellidos", apellidos},
                                              {"TipoPaciente", "Cardiología"},
                                              {"Genero", "Mujer"}});
        CerrarBaseDatos(t.app());
    }

    // Starts the program; false when the main window did not come.
    bool arrancar()
    {
        m = inicioprueba::arrancar(t, ini);
        return m != nullptr;
    }

    // The same with the offer to list at start already declined ([Ayuda] MCitas "No").
    bool arrancarSinOferta()
    {
        t.ini("Ayuda", "MCitas", "No");
        return arrancar();
    }

    PanelCitas &c() { return *m->Citas; }

    QStringList items() { return testsupport::lineas(c().LstCitas); }
    void clicDia(const QDate &dia) { testsupport::clicDia(c().Calendario, dia); }
    void clicItem(int fila) { testsupport::clicEnFila(c().LstCitas, fila); }

    // The patient window open in place of the main window, if any.
    static FrmPacientes *pacientes()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *p = qobject_cast<FrmPacientes *>(w); p && !p->isHidden())
                return p;
        }
        return nullptr;
    }

    static void cerrarPacientes()
    {
        if (FrmPacientes *p = pacientes())
            p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempApp t;
    FrmIni ini{t.app()};
    FrmMain *m = nullptr;
};

} // namespace

class TestCitasDelDia : public QObject {
    Q_OBJECT
private slots:
    // A day with three appointments lists them in table order; a day without any shows
    // the two placeholder items and closes by itself; a placeholder click closes it too.
    void dayListing()
    {
        Principal p;
        QVERIFY(p.arrancarSinOferta());
        PanelCitas &c = p.c();
        QVERIFY(c.PicCitas->isHidden());
        QCOMPARE(foreColor(c.LblHoy), PanelCitas::kHoyClaro);

        p.clicDia(QDate(2012, 3, 15));
        QCOMPARE(p.items(), QStringList({"Pérez López, Juan", "O'Brien, Seán", "Ruiz, Marta"}));
        QCOMPARE(c.LblTCitas->text(), QString("T: 3"));
        QCOMPARE(c.LblFecha->text(), QString("15 de marzo de 2012"));
        QVERIFY(c.PicCitas->isVisible() && c.LblFecha->isVisible());
        QCOMPARE(foreColor(c.LblHoy), PanelCitas::kHoyOscuro);
        QVERIFY(!c.TmrVolver->isActive() && !c.TmrCitas->isActive());

        p.clicDia(QDate(2012, 3, 17));
        QCOMPARE(p.items(), QStringList({"NO HAY CITAS", "No appointments found"}));
        QCOMPARE(c.LblTCitas->text(), QString("T: 0"));
        QCOMPARE(c.LblFecha->text(), QString("17 de marzo de 2012"));
        QVERIFY(c.TmrVolver->isActive());
        QCOMPARE(c.TmrVolver->interval(), 8000);
        c.TmrVolver_Timer();
        QVERIFY(c.PicCitas->isHidden() && !c.TmrVolver->isActive());
        QCOMPARE(p.items().size(), 2); // the list keeps its items until the next listing

        p.clicDia(QDate(2012, 3, 5));
        QCOMPARE(c.LblFecha->text(), QString("5 de marzo de 2012"));
        p.clicItem(1);
        QVERIFY(c.PicCitas->isHidden());
        QVERIFY(p.items().isEmpty());
        QVERIFY(!Principal::pacientes());

        // The close button.
        p.clicDia(QDate(2012, 3, 15));
        QTest::mouseClick(c.CmdVolver, Qt::LeftButton);
        QVERIFY(c.PicCitas->isHidden());
        QCOMPARE(c.CmdVolver->toolTip(), QString("Mostrar calendario - Show calendar"));
    }

    // An empty agenda table: the offer (when due) comes first, then the refusal; the
    // panel is left as it was.
    void emptyAgenda()
    {
        Principal p(QList<Cita>{});
        QVERIFY(p.arrancar());
        p.t.dialogs()
            .expectQuestion(kOferta, false)
            .expectQuestion(kRecordar, true)
            .expectMessage(kSinAgenda, "No existen datos en la agenda.");
        p.clicDia(QDate(2012, 3, 15));
        QVERIFY(p.t.dialogs().allUsed());
        QVERIFY(p.c().PicCitas->isHidden());
        QVERIFY(p.items().isEmpty());
    }

    // At activation the calendar's day is listed when the tick box asks for it (or the
    // panel is open) and the patient file is not empty.
    void startupListing_data()
    {
        QTest::addColumn<QString>("mcitas");
        QTest::addColumn<bool>("conPacientes");
        QTest::addColumn<bool>("conAgenda");
        QTest::addColumn<QString>("listado");
        QTest::newRow("ticked") << "1" << true << true << "T: 3";
        QTest::newRow("not ticked") << "0" << true << true << "";
        QTest::newRow("never chosen") << "" << true << true << "";
        QTest::newRow("ticked, no patients") << "1" << false << true << "";
        QTest::newRow("ticked, empty agenda") << "1" << true << false << "refused";
    }

    void startupListing()
    {
        QFETCH(QString, mcitas);
        QFETCH(bool, conPacientes);
        QFETCH(bool, conAgenda);
        QFETCH(QString, listado);
        Principal p(conAgenda ? kAgenda : QList<Cita>(), conPacientes ? kPacientes : QList<QPair<QString, QString>>());
        if (!mcitas.isEmpty())
            p.t.ini("Doctor", "MCitas", mcitas);
        if (listado == "refused")
            p.t.dialogs().expectMessage(kSinAgenda, "No existen datos en la agenda.");
        QVERIFY(p.arrancar());
        QVERIFY(p.t.dialogs().allUsed());
        QCOMPARE(p.c().PicCitas->isHidden(), listado != "T: 3");
        if (listado == "T: 3") {
            QCOMPARE(p.c().LblTCitas->text(), listado);
            QCOMPARE(p.c().LblFecha->text(), QString("15 de marzo de 2012"));
        }

        // Every activation (the return from a window, the end of a lock) does the same.
        if (listado == "refused")
            p.t.dialogs().expectMessage(kSinAgenda);
        p.m->Form_Activate();
        QVERIFY(p.t.dialogs().allUsed());
    }

    // The offer to list at start, made at a listing while [Ayuda] MCitas reads "Si".
    void offer_data()
    {
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<QList<bool>>("respuestas");
        QTest::addColumn<QString>("doctor"); // [Doctor] MCitas afterwards
        QTest::addColumn<QString>("ayudaDespues");
        QTest::addColumn<bool>("otraVez"); // offered again at the next listing
        QTest::newRow("accepted") << "" << QList<bool>{true} << "1"
                                  << "<none>" << false;
        QTest::newRow("declined, not to be reminded") << "Si" << QList<bool>{false, false} << "<none>"
                                                      << "No" << false;
        QTest::newRow("declined, to be reminded") << "" << QList<bool>{false, true} << "<none>"
                                                  << "<none>" << true;
        QTest::newRow("small letter") << "si" << QList<bool>{} << "<none>"
                                      << "si" << false;
    }

    void offer()
    {
        QFETCH(QString, ayuda);
        QFETCH(QList<bool>, respuestas);
        QFETCH(QString, doctor);
        QFETCH(QString, ayudaDespues);
        QFETCH(bool, otraVez);
        Principal p;
        if (!ayuda.isEmpty())
            p.t.ini("Ayuda", "MCitas", ayuda);
        QVERIFY(p.arrancar());
        if (!respuestas.isEmpty())
            p.t.dialogs().expectQuestion(kOferta, respuestas[0],
                                         "Puede activar desde las opciones del programa que se muestren\r"
                                         "automáticamente las citas programadas para el día actual.\r\r"
                                         "¿Desea activar esta opción?");
        if (respuestas.size() > 1)
            p.t.dialogs().expectQuestion(kRecordar, respuestas[1],
                                         "¿Desea que el programa le vuelva a recordar esta opción?");
        p.clicDia(QDate(2012, 3, 15));
        QVERIFY(p.t.dialogs().allUsed());
        QCOMPARE(p.c().LblTCitas->text(), QString("T: 3")); // the listing goes on whatever the answers
        QCOMPARE(p.m->PicOpciones->ChkMCitas->isChecked(), doctor == "1");
        QCOMPARE(p.t.app().LeerIni("Doctor", "MCitas", "<none>"), doctor);
        QCOMPARE(p.t.app().LeerIni("Ayuda", "MCitas", "<none>"), ayudaDespues);

        if (otraVez)
            p.t.dialogs().expectQuestion(kOferta, true);
        p.clicDia(QDate(2012, 3, 16));
        QVERIFY(p.t.dialogs().allUsed());
    }

    // The offer accepted on a full disk is said not to be stored; the settings file
    // stays as it was, and the box is ticked for this run.
    void offerAcceptedOnAFullDisk()
    {
        Principal p;
        QVERIFY(p.arrancar());
        const QByteArray viejo = testsupport::bytesDe(p.t.app().ArchivoIni);
        testsupport::FallosArchivos disco(p.t.ruta());
        disco.llenar();
        p.t.dialogs()
            .expectQuestion(kOferta, true)
            .expectMessage("No se puede guardar",
                           "No se ha podido escribir «Nubrovel.ini».\rSe conserva lo guardado anteriormente.");
        p.clicDia(QDate(2012, 3, 15));
        disco.parar();
        QVERIFY(p.t.dialogs().allUsed());
        QCOMPARE(testsupport::bytesDe(p.t.app().ArchivoIni), viejo);
        QVERIFY(p.m->PicOpciones->ChkMCitas->isChecked());
    }

    // The month buttons move the picked date a month (to the month's last day when it
    // is shorter) and list nothing; the today label brings back the current date and
    // closes the panel.
    void monthAndToday()
    {
        Principal p;
        QVERIFY(p.arrancarSinOferta());
        PanelCitas &c = p.c();
        QTest::mouseClick(c.CmdMes[0], Qt::LeftButton);
        QCOMPARE(c.Calendario->selectedDate(), QDate(2012, 2, 15));
        QCOMPARE(foreColor(c.LblHoy), PanelCitas::kHoyOscuro);
        QVERIFY(c.PicCitas->isHidden());

        p.clicDia(QDate(2012, 3, 31));
        const QStringList listados = p.items();
        QTest::mouseClick(c.CmdMes[0], Qt::LeftButton);
        QCOMPARE(c.Calendario->selectedDate(), QDate(2012, 2, 29));
        QTest::mouseClick(c.CmdMes[1], Qt::LeftButton);
        QTest::mouseClick(c.CmdMes[1], Qt::LeftButton);
        QCOMPARE(c.Calendario->selectedDate(), QDate(2012, 4, 29));
        // An open panel keeps its content.
        QVERIFY(c.PicCitas->isVisible());
        QCOMPARE(p.items(), listados);
        QCOMPARE(c.LblFecha->text(), QString("31 de marzo de 2012"));

        // The calendar's own title turns the page: the picked date follows.
        c.Calendario->setCurrentPage(2013, 1);
        QCOMPARE(c.Calendario->selectedDate(), QDate(2013, 1, 29));

        // After midnight the calendar goes to the new day; the label keeps the start date.
        p.t.clock().avanzar(24 * 3600);
        QTest::mouseClick(c.LblHoy, Qt::LeftButton);
        QCOMPARE(c.Calendario->selectedDate(), QDate(2012, 3, 16));
        QCOMPARE(foreColor(c.LblHoy), PanelCitas::kHoyClaro);
        QVERIFY(c.PicCitas->isHidden());
        QCOMPARE(c.LblHoy->text(), QString("Hoy es: jueves, 15 de marzo de 2012"));
        QVERIFY(p.t.dialogs().shown().isEmpty());
    }

    // A listed appointment opens the patient window on its patient and hides the main
    // window; closing the patient window brings it back and lists the day again.
    void openPatient()
    {
        Principal p;
        QVERIFY(p.arrancarSinOferta());
        PanelCitas &c = p.c();
        p.clicDia(QDate(2012, 3, 15));
        c.TmrCitas_Timer(); // a blink left the date label hidden
        QVERIFY(c.LblFecha->isHidden());
        p.clicItem(1);
        FrmPacientes *w = Principal::pacientes();
        QVERIFY(w);
        QCOMPARE(boxText(w->TxtDatos[2]), QString("O'Brien"));
        QCOMPARE(w->LblTotal->text(), QString("3 de 3"));
        QVERIFY(p.m->isHidden());
        // The panel stays open on the hidden window, its date back and shown.
        QVERIFY(!c.PicCitas->isHidden() && !c.LblFecha->isHidden() && !c.TmrCitas->isActive());
        QCOMPARE(c.LblFecha->text(), QString("15 de marzo de 2012"));

        // Back: the day is listed afresh (here one appointment has gone meanwhile).
        p.t.app().RsAgenda->MoveFirst();
        QVERIFY(p.t.app().RsAgenda->Delete());
        Principal::cerrarPacientes();
        QVERIFY(p.m->isVisible());
        QCOMPARE(p.items(), QStringList({"O'Brien, Seán", "Ruiz, Marta"}));

        // Names with blanks around them are looked for without them.
        p.clicDia(QDate(2012, 3, 16));
        p.clicItem(0);
        QVERIFY((w = Principal::pacientes()));
        QCOMPARE(boxText(w->TxtDatos[1]) + " " + boxText(w->TxtDatos[2]), QString("Ana Gil"));
        Principal::cerrarPacientes();
    }

    // A patient missing from the file, and a text without a comma (all surnames): the
    // patient window says it cannot find the file and stays open.
    void patientNotFound_data()
    {
        QTest::addColumn<QDate>("dia");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("apellidos");
        QTest::newRow("not in the file") << QDate(2012, 3, 15) << 2 << "Marta"
                                         << "Ruiz";
        QTest::newRow("no comma") << QDate(2012, 3, 20) << 0 << ""
                                  << "Sin coma";
    }

    void patientNotFound()
    {
        QFETCH(QDate, dia);
        QFETCH(int, fila);
        QFETCH(QString, nombre);
        QFETCH(QString, apellidos);
        Principal p;
        QVERIFY(p.arrancarSinOferta());
        p.clicDia(dia);
        p.t.dialogs().expectMessage(kNoEncontrado, "No se encuentra la ficha del paciente.\r"
                                                   "Es posible que haya concertado una cita\r"
                                                   "con este paciente sin haber añadido la\r"
                                                   "ficha antes de crear la cita en la agenda.");
        // Behind the message stands the patient window alone.
        bool soloPacientes = false;
        p.t.dialogs().setOnShown([&](const ScriptedDialogs::Shown &) {
            soloPacientes = p.m->isHidden() && Principal::pacientes() && Principal::pacientes()->isVisible();
        });
        std::optional<Criteria> pedido;
        QObject::connect(&p.c(), &PanelCitas::pacientePedido, [&](const Criteria &c) { pedido = c; });
        p.clicItem(fila);
        p.t.dialogs().setOnShown({});
        QVERIFY(soloPacientes);
        QVERIFY(p.t.dialogs().allUsed());
        QVERIFY(pedido);
        QCOMPARE(*pedido, Criteria::eq("Nombre", nombre) && Criteria::eq("Apellidos", apellidos));
        QVERIFY(Principal::pacientes());
        QVERIFY(p.m->isHidden());
        Principal::cerrarPacientes();
        QVERIFY(p.m->isVisible());
    }

    // A listing stops the countdown of an earlier day without appointments, so it never
    // closes a later listing.
    void selfClosingTimer()
    {
        Principal p;
        QVERIFY(p.arrancarSinOferta());
        PanelCitas &c = p.c();
        p.clicDia(QDate(2012, 3, 17));
        QVERIFY(c.TmrVolver->isActive());
        p.clicDia(QDate(2012, 3, 15));
        QVERIFY(!c.TmrVolver->isActive());
        QVERIFY(c.PicCitas->isVisible());

        // An empty day again: a fresh countdown, which acts once.
        p.clicDia(QDate(2012, 3, 18));
        QVERIFY(c.TmrVolver->isActive());
        c.TmrVolver_Timer();
        QVERIFY(c.PicCitas->isHidden() && !c.TmrVolver->isActive());

        // The blink of the date label.
        QCOMPARE(c.TmrCitas->interval(), 500);
        c.TmrCitas_Timer();
        QVERIFY(c.LblFecha->isHidden());
        c.TmrCitas_Timer();
        QVERIFY(!c.LblFecha->isHidden());
    }

    // At activation the menu picture is centred when the window's size changed in both
    // directions; in one direction only it stays.
    void menuPictureCentred()
    {
        Principal p;
        QVERIFY(p.arrancar());
        QCOMPARE(p.m->PicMain->pos(), QPoint(112, 70));
        p.m->setFixedSize(1300, 800);
        p.m->Form_Activate();
        QCOMPARE(p.m->PicMain->pos(), QPoint(138, 110));
        p.m->setFixedSize(1340, 800);
        p.m->Form_Activate();
        QCOMPARE(p.m->PicMain->pos(), QPoint(138, 110));
    }
};

NUBROVEL_TEST(TestCitasDelDia)
#include "tst_CitasDelDia.moc"
