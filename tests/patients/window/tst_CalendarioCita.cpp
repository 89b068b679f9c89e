// The patient window's calendar pop-up for the record's date boxes, and the booking of
// the patient's next check-up through the agenda.
#include "EdicionVentana.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/RejillaAgenda.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelCalendario.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "support/Controles.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using agendatest::clicDia;
using testsupport::clicDia;
using testsupport::control;
using testsupport::dobleClic;
using testsupport::moverRaton;
using Destino = PanelCalendario::Destino;
using EnAgenda = testsupport::EnVentanaModal<FrmAgenda>;

namespace {

// Title of the message that bookingNeedsBothNames registers with expectMessage before it clicks
// the booking icon; that test then checks that the message was shown and that the agenda never
// opened.
const QString kNoCita = "No se puede crear la cita previa.";
// The "\r" belongs to the expected text, so the comparison needs this line break exactly as it is
// written here.
const QString kNoCitaTexto = "Introduzca el nombre y apellidos del paciente\rantes de crear una cita para el mismo.";

// A patient with names, contact person, telephone and a next check-up date.
void pacienteCompleto(PacientesFixture &f, const QString &tipo = "Cardiología")
{
    // The booking tests check against these values: the agenda's first four boxes must receive the
    // names, the contact person and the telephone, and the stored FCitaControl must stay
    // "20/04/2012" until the window is saved.
    f.anadir({{"Registro", "7"},
              {"Nombre", "Ana"},
              {"Apellidos", "Pérez O'Neill"},
              {"PContacto", "Luis Pérez"},
              {"Telefono", "600 111 222"},
              {"TipoPaciente", tipo},
              {"Genero", "Mujer"},
              {"FCitaControl", "20/04/2012"}});
}

// Every appointment as "<day>|<patient>|<contact>|<telephone>".
QStringList citas(AppState &app)
{
    QStringList filas;
    // A reference to the app's agenda record set, so walking it moves that shared cursor.
    RecordSet &rs = *app.RsAgenda;
    // Returns early on an empty set, before MoveFirst is called on it.
    if (rs.RecordCount() == 0)
        return filas;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Each row is joined with '|', giving strings such as "05/03/2012|Pérez O'Neill, Ana|Luis
        // Pérez|600 111 222". The Paciente field holds the surnames, a comma and then the first
        // name.
        filas << QStringList{*rs.Field("FCita"), *rs.Field("Paciente"), *rs.Field("Contacto"), *rs.Field("Telefono")}
                     .join('|');
    }
    return filas;
}

} // namespace

// Each slot builds its own PacientesFixture and window, so no state carries from one test to the
// next. The *_data slots feed rows that the slot of the same name reads with QFETCH.
class TestCalendarioCita : public QObject {
    Q_OBJECT
private slots:
    // --- The pop-up for the record's dates ---------------------------------------------------

    void pickGoesIntoTheIconsBox_data()
    {
        // Index into ImgFecha. The "analysis" row uses icon 3, which sits on the hematology sheet
        // rather than the patient sheet.
        QTest::addColumn<int>("icono");
        QTest::addColumn<int>("hoja"); // the side-menu sheet that holds the icon
        QTest::addColumn<int>("caja");
        QTest::newRow("first consultation") << 0 << int(menu::kPaciente) << ficha::caja::FIngreso;
        QTest::newRow("date of birth") << 1 << int(menu::kPaciente) << ficha::caja::FNac;
        QTest::newRow("analysis") << 3 << int(menu::kHematologia) << ficha::caja::HFAnalisis;
    }
    void pickGoesIntoTheIconsBox()
    {
        QFETCH(int, icono);
        QFETCH(int, hoja);
        QFETCH(int, caja);
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        auto w = f.abrir();
        w->ActivarEdicion();
        // Shows the sheet that holds the icon before the pop-up's y is read, so the check below
        // proves that opening the pop-up moves only its x.
        w->ImgSel_Click(hoja);
        const int alto = w->PicCalendario->y();

        // Opening the pop-up places it at the icon's x and makes the icon's box in TxtDatos its
        // target.
        QTest::mouseClick(w->ImgFecha[icono], Qt::LeftButton);
        QVERIFY(esVisible(w->PicCalendario));
        QCOMPARE(w->PicCalendario->x(), w->ImgFecha[icono]->x()); // at the icon's left edge
        QCOMPARE(w->PicCalendario->y(), alto);
        QCOMPARE(w->PicCalendario->destino, (Destino{Destino::Caja::TxtDatos, caja}));

        // Picking 5 March 2012 writes "05/03/2012" (dd/MM/yyyy) into the target box only. The loop
        // checks that the other two date boxes stay empty, then that the pop-up hides and its
        // target resets to the default Destino.
        clicDia(w->PicCalendario->Calendario, QDate(2012, 3, 5));
        for (const int c : {ficha::caja::FIngreso, ficha::caja::FNac, ficha::caja::HFAnalisis})
            QCOMPARE(boxText(w->TxtDatos[c]), c == caja ? QString("05/03/2012") : QString());
        QVERIFY(!esVisible(w->PicCalendario));
        QCOMPARE(w->PicCalendario->destino, Destino{});

        // The next opening shows the day picked last, and another icon takes the target.
        const int otro = icono == 1 ? 0 : 1;
        // Goes back to the patient sheet, because the "analysis" row left the hematology sheet
        // showing.
        w->ImgSel_Click(menu::kPaciente);
        QTest::mouseClick(w->ImgFecha[otro], Qt::LeftButton);
        // The calendar keeps its last selection when it opens again.
        QCOMPARE(w->PicCalendario->Calendario->selectedDate(), QDate(2012, 3, 5));
        clicDia(w->PicCalendario->Calendario, QDate(2011, 12, 31));
        QCOMPARE(boxText(w->TxtDatos[otro == 0 ? ficha::caja::FIngreso : ficha::caja::FNac]), QString("31/12/2011"));
        // The first box keeps its date: the second pick goes only to the new target.
        QCOMPARE(boxText(w->TxtDatos[caja]), QString("05/03/2012"));
    }

    void closeButtonWritesNothing()
    {
        PacientesFixture f;
        // A stored birth date makes it visible if the close button writes anything into the box.
        f.paciente(1, "Cardiología", "Hombre", "02/07/1992");
        auto w = f.abrir();
        w->ActivarEdicion();
        QTest::mouseClick(w->ImgFecha[1], Qt::LeftButton);
        QCOMPARE(w->PicCalendario->CmdCerrarCal->text(), QString("X"));
        QTest::mouseClick(w->PicCalendario->CmdCerrarCal, Qt::LeftButton);
        QVERIFY(!esVisible(w->PicCalendario));
        QCOMPARE(w->PicCalendario->destino, Destino{});
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FNac]), QString("02/07/1992"));
    }

    // --- A new appointment through the agenda --------------------------------------------------

    void bookingRoundTrip_data()
    {
        // True picks day 5 and saves in the agenda; false cancels without picking a day.
        QTest::addColumn<bool>("reservar");
        QTest::newRow("day booked") << true;
        QTest::newRow("cancelled") << false;
    }
    void bookingRoundTrip()
    {
        QFETCH(bool, reservar);
        PacientesFixture f;
        pacienteCompleto(f);
        auto w = f.abrir();
        w->ActivarEdicion();
        w->ImgSel_Click(menu::kHistorial);
        // Names as typed, blanks around them: the agenda gets them as the save stores them.
        testsupport::reescribir(w->TxtDatos[ficha::caja::Nombre], "  Ana ");
        testsupport::reescribir(w->TxtDatos[ficha::caja::Apellidos], "Pérez O'Neill  ");

        QStringList recibidas;
        // The callback runs while the modal agenda is open. It reads the agenda's boxes 0 to 3,
        // may click day 5, then double-clicks Guardar or Cancelar. A failed QVERIFY here only
        // returns from the lambda.
        EnAgenda enAgenda([&](FrmAgenda &agenda) {
            QVERIFY(agenda.enEdicion());
            for (int i = 0; i < 4; ++i)
                recibidas << boxText(control(&agenda, "TxtDatos", i));
            if (reservar)
                clicDia(agenda, 5);
            dobleClic(control(&agenda, "ImgSel", reservar ? agenda::kGuardar : agenda::kCancelar));
            QVERIFY(!agenda.isVisible());
        });
        // The click opens the agenda and returns only after it closes, so the checks that follow
        // see what the agenda did.
        QTest::mouseClick(w->ImgFecha[2], Qt::LeftButton);

        QVERIFY(enAgenda.abierta());
        QCOMPARE(recibidas, (QStringList{"Ana", "Pérez O'Neill", "Luis Pérez", "600 111 222"}));
        // A cancel empties the box, even of the date it held.
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FCitaControl]), reservar ? QString("05/03/2012") : QString());
        // The agenda stores the patient as "surnames, name". A cancel leaves the agenda with no
        // rows at all.
        QCOMPARE(citas(f.app()),
                 reservar ? QStringList{"05/03/2012|Pérez O'Neill, Ana|Luis Pérez|600 111 222"} : QStringList());
        // The window is left with unsaved changes both after a booking and after a cancel.
        QVERIFY(esVisible(w->PicGuardar));
        // The record's date is the save's to store.
        QCOMPARE(*f.rs().Field("FCitaControl"), QString("20/04/2012"));
    }

    void bookingNeedsBothNames_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("apellidos");
        // The "blank first name" row, with spaces only, shows that the name check trims the name
        // before testing it for empty.
        QTest::newRow("no first name") << ""
                                       << "Pérez";
        QTest::newRow("no surnames") << "Ana"
                                     << "";
        QTest::newRow("blank first name") << "   "
                                          << "Pérez";
    }
    void bookingNeedsBothNames()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, apellidos);
        PacientesFixture f;
        pacienteCompleto(f);
        auto w = f.abrir();
        w->ActivarEdicion();
        w->ImgSel_Click(menu::kHistorial);
        setBoxText(w->TxtDatos[ficha::caja::Nombre], nombre);
        setBoxText(w->TxtDatos[ficha::caja::Apellidos], apellidos);
        // A known date in the box, so the test can show that a refused booking leaves it
        // untouched.
        setBoxText(w->TxtDatos[ficha::caja::FCitaControl], "20/04/2012");

        // The expectation must be registered before the click; allUsed then confirms that the
        // message was shown.
        f.t.dialogs().expectMessage(kNoCita, kNoCitaTexto);
        EnAgenda enAgenda([](FrmAgenda &) {});
        QTest::mouseClick(w->ImgFecha[2], Qt::LeftButton);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(!enAgenda.abierta());
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FCitaControl]), QString("20/04/2012"));
    }

    // The header line of the next check-up books from view mode, also for a patient of
    // "Orientación", whose history sheet is the behaviour sheet.
    void headerLinkBooksFromViewMode()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Orientación");
        pacienteCompleto(f, "Orientación");
        auto w = f.abrir();
        // Chooses item 1 of the patient-type menu, after which CmdMas reaches Ana, as the next
        // check confirms.
        w->mnuTipoPaciente_Click(1);
        w->CmdMas_Click(); // Ana, the second patient of "Orientación"
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::Nombre]), QString("Ana"));
        QVERIFY(esVisible(w->ImgOrientIco));
        // Hidden PicGuardar means view mode, not editing.
        QVERIFY(!esVisible(w->PicGuardar));
        // Kept so that the check below can prove the booking stored this position in
        // PosicionGuardada.
        const int posicion = f.rs().AbsolutePosition();
        QLabel *enlace = w->LblDatosPaciente[5];
        QCOMPARE(enlace->text(), QString("Fecha próxima consulta: 20/04/2012"));

        EnAgenda enAgenda([](FrmAgenda &agenda) { dobleClic(control(&agenda, "ImgSel", agenda::kCancelar)); });
        QTest::mouseClick(enlace, Qt::LeftButton);
        QVERIFY(enAgenda.abierta());
        // Clicking the link starts editing: PicGuardar shows, the summary sheet replaces the
        // behaviour sheet, and the agenda's cancel empties FCitaControl.
        QVERIFY(esVisible(w->PicGuardar));
        QVERIFY(esVisible(w->PicResumen));
        QVERIFY(!esVisible(w->PicOrientacion));
        QCOMPARE(w->PosicionGuardada, posicion);
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FCitaControl]), QString());
    }

    void onlyTheNextCheckUpLineIsALink()
    {
        PacientesFixture f;
        pacienteCompleto(f);
        auto w = f.abrir();
        const QColor azul(0, 0, 128);
        for (int i = 0; i < 5; ++i) {
            QLabel *linea = w->LblDatosPaciente[i];
            moverRaton(linea);
            QCOMPARE(foreColor(linea), azul);
            QTest::mouseClick(linea, Qt::LeftButton);
        }
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(w->LblDatosPaciente[5]->toolTip(), QString("Crear nueva cita - Add new date"));
        moverRaton(w->LblDatosPaciente[5]);
        QCOMPARE(foreColor(w->LblDatosPaciente[5]), QColor(128, 0, 0));
        moverRaton(w->PicMain);
        QCOMPARE(foreColor(w->LblDatosPaciente[5]), azul);
    }

    // --- Through the record's save --------------------------------------------------------------

    // The day the agenda hands back reaches the stored record only through the save; a
    // booking from the header line, cancelled in the agenda and then in the window,
    // leaves the same patient shown and stored as before, whatever the agenda did with
    // the shared record set.
    void theBookedDayIsStoredBySaving()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        pacienteCompleto(f);
        f.paciente(3, "Cardiología");
        auto w = edicion::abrirActiva(f);
        w->CmdMas_Click(); // Ana, "2 de 3"
        // Ana's row id; campoGuardado reads the stored field by this id rather than by cursor
        // position.
        const qint64 ana = w->FilaMostrada;
        QTest::keyClick(w->TxtDatos[ficha::caja::Nombre], Qt::Key_End);
        QTest::mouseClick(w->ImgSel[menu::kHistorial], Qt::LeftButton);
        EnAgenda reserva([](FrmAgenda &agenda) {
            clicDia(agenda, 5);
            dobleClic(control(&agenda, "ImgSel", agenda::kGuardar));
        });
        QTest::mouseClick(w->ImgFecha[2], Qt::LeftButton);
        QVERIFY(reserva.abierta());
        // After the agenda returns, the stored date is still the old one.
        QCOMPARE(edicion::campoGuardado(f, ana, "FCitaControl"), QString("20/04/2012"));

        // Saving writes 05/03/2012 to Ana's record and keeps both her place and the single agenda
        // row.
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(edicion::campoGuardado(f, ana, "FCitaControl"), QString("05/03/2012"));
        QCOMPARE(w->LblDatosPaciente[5]->text(), QString("Fecha próxima consulta: 05/03/2012"));
        QCOMPARE(w->LblTotal->text(), QString("2 de 3"));
        QCOMPARE(citas(f.app()), QStringList{"05/03/2012|Pérez O'Neill, Ana|Luis Pérez|600 111 222"});

        EnAgenda anulada([&](FrmAgenda &agenda) {
            // Moves the shared record set to its first row before cancelling, so the checks below
            // show the window goes back to Ana by FilaMostrada.
            f.rs().MoveFirst();
            dobleClic(control(&agenda, "ImgSel", agenda::kCancelar));
        });
        QTest::mouseClick(w->LblDatosPaciente[5], Qt::LeftButton);
        QVERIFY(anulada.abierta());
        // The agenda's cancel empties the box; the window's own cancel then restores the stored
        // date.
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FCitaControl]), QString());
        edicion::cancelar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(w->FilaMostrada, ana);
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::Nombre]), QString("Ana"));
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::FCitaControl]), QString("05/03/2012"));
        QCOMPARE(w->LblDatosPaciente[5]->text(), QString("Fecha próxima consulta: 05/03/2012"));
        QCOMPARE(w->LblTotal->text(), QString("2 de 3"));
        QCOMPARE(edicion::campoGuardado(f, ana, "FCitaControl"), QString("05/03/2012"));
        // Browsing goes on from the patient shown.
        w->CmdMas_Click();
        // CmdMas moves on from Ana to the third of three patients.
        QCOMPARE(w->LblTotal->text(), QString("3 de 3"));
        QCOMPARE(boxText(w->TxtDatos[ficha::caja::Nombre]), QString("Nombre3"));
    }
};

NUBROVEL_TEST(TestCalendarioCita)
#include "tst_CalendarioCita.moc"
