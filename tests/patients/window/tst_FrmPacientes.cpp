// The patient window's shell: the specialty menu and browsing, the side menu with its
// common steps and refusals, sheets and backgrounds, what other windows hand back,
// closing, and the clock.
#include "PacientesFixture.h"
#include "catalogues/FrmEspecialidad.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelImprimir.h"
#include "patients/window/PanelSelec.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"
#include "reports/FrmInformes.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// The menu's items as it shows them: each caption with its shortcut marks taken out.
QStringList itemsVisibles(const FrmPacientes &w)
{
    // Collects the captions in menu order, skipping hidden actions, so a settings slot left empty
    // never appears.
    QStringList items;
    for (QAction *a : w.mnuMenu->actions()) {
        if (a->isVisible())
            items << (a->isSeparator() ? QStringLiteral("---") : a->iconText() + (a->isChecked() ? "*" : ""));
    }
    return items;
}

// Every entry in order, the placeholder at index 0 included.
QStringList itemsCombo(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Cardiología patients 1, 3, 4 and Orientación patients 2, 5, in table order.
void pacientesMezclados(PacientesFixture &f)
{
    // Later tests rely on this order: Cardiología is 1, 3, 4 and Orientación 2, 5, so positions
    // such as "2 de 3" follow from it.
    f.paciente(1, "Cardiología");
    f.paciente(2, "Orientación");
    f.paciente(3, "Cardiología");
    f.paciente(4, "Cardiología");
    f.paciente(5, "Orientación");
}

QString registroMostrado(FrmPacientes &w)
{
    // The record number as the box shows it, zero-padded to ten digits in the expected values.
    return boxText(w.TxtDatos[ficha::caja::Registro]);
}

} // namespace

class TestFrmPacientes : public QObject {
    Q_OBJECT
private slots:
    // --- Specialty menu and browsing ------------------------------------------------------------

    void menuFromTheSettings()
    {
        // The fixture's menu list is these two specialties; T5 is added as an empty slot that must
        // not show in the menu or the combo.
        PacientesFixture f({"Cardiología", "Orientación"});
        f.t.ini("TipoPaciente", "T5", ""); // an empty value is a free slot
        pacientesMezclados(f);
        auto w = f.abrir();
        QCOMPARE(itemsVisibles(*w), QStringList({"Cardiología*", "Orientación", "---", "Gestionar especialidades"}));
        QCOMPARE(itemsCombo(w->CmbDatos[0]), QStringList({"Seleccione especialidad...", "Cardiología", "Orientación"}));
        // Index 0 is Cardiología; "1 de 3" is the first of its three patients out of five.
        QCOMPARE(w->EspecialidadMarcada(), 0);
        QCOMPARE(w->LblTotal->text(), QString("1 de 3"));
        // The date comes from the test clock, fixed on 15 March 2012.
        QCOMPARE(w->windowTitle(),
                 QString("Nubrovel - Pacientes - Patients   |   Hoy es: jueves, 15 de marzo de 2012"));
        QVERIFY(esVisible(w->PicPaciente));
        QVERIFY(w->MuestraPaciente());
    }

    // A name with "&" is shown as written wherever a specialty is named (no shortcut
    // mark in the menu), and selects, counts and browses as any other.
    void aNameWithAnAmpersandShowsAsWritten()
    {
        const QString orl = QStringLiteral("ORL & Cirugía");
        // The second argument is the default specialty, here the name with the ampersand.
        PacientesFixture f({orl, "Orientación"}, orl);
        f.paciente(1, orl);
        f.paciente(2, "Orientación");
        f.paciente(3, orl);
        auto w = f.abrir();
        // iconText drops a lone "&" as a shortcut mark, so the caption seen here proves the name
        // is escaped when put in the menu.
        QCOMPARE(itemsVisibles(*w), QStringList({orl + "*", "Orientación", "---", "Gestionar especialidades"}));
        QCOMPARE(w->CmbDatos[0]->currentText(), orl);
        QCOMPARE(w->LblDatosPaciente[0]->text(), "Especialidad - T. paciente: " + orl);
        QCOMPARE(w->LblTotal->text(), QString("1 de 2"));
        // Switching away and back must still find the specialty by its name with the "&".
        w->mnuTipoPaciente[1]->trigger();
        w->mnuTipoPaciente[0]->trigger();
        QTest::mouseClick(w->CmdMas, Qt::LeftButton);
        // Patients 1 and 3 are in it, so the next one is 3.
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("2 de 2 0000000003"));
        QVERIFY(w->mnuTipoPaciente[0]->isChecked());
    }

    void browsesCyclicallyWithinTheSpecialty()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        QCOMPARE(registroMostrado(*w), QString("0000000001"));
        QStringList vistos;
        // Three clicks over three patients go round to the first again.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(w->CmdMas, Qt::LeftButton);
            vistos << w->LblTotal->text() + " " + registroMostrado(*w);
        }
        QCOMPARE(vistos, QStringList({"2 de 3 0000000003", "3 de 3 0000000004", "1 de 3 0000000001"}));
        // Going back from the first wraps to the last.
        QTest::mouseClick(w->CmdMenos, Qt::LeftButton);
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("3 de 3 0000000004"));
        QTest::mouseClick(w->CmdMenos, Qt::LeftButton);
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("2 de 3 0000000003"));

        // Another specialty from the menu: its first patient, and its icon for "Orientación".
        QVERIFY(!esVisible(w->ImgOrientIco));
        // Index 1 is Orientación, with patients 2 and 5.
        w->mnuTipoPaciente[1]->trigger();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 2 0000000002"));
        QVERIFY(esVisible(w->ImgOrientIco));
        QVERIFY(w->mnuTipoPaciente[1]->isChecked() && !w->mnuTipoPaciente[0]->isChecked());
        QTest::mouseClick(w->CmdMas, Qt::LeftButton);
        QCOMPARE(registroMostrado(*w), QString("0000000005"));
        w->mnuTipoPaciente[0]->trigger();
        QVERIFY(!esVisible(w->ImgOrientIco));
    }

    void onePatientStaysOnItself()
    {
        PacientesFixture f;
        f.paciente(7, "Cardiología");
        f.paciente(8, "Orientación");
        auto w = f.abrir();
        // With one patient in the specialty both directions land on that patient.
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 1 0000000007"));
        w->CmdMenos_Click();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 1 0000000007"));
    }

    void browsingIsHeldByTheEditTheSearchAndClosesThePrintPanel()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        // Browsing closes the print panel and still moves on.
        w->PicImprimir->show();
        w->CmdMas_Click();
        QVERIFY(!esVisible(w->PicImprimir));
        QCOMPARE(w->LblTotal->text(), QString("2 de 3"));
        // PicGuardar showing means edit mode: both clicks are ignored and the patient stays.
        w->PicGuardar->show();
        w->CmdMas_Click();
        w->CmdMenos_Click();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("2 de 3 0000000003"));
        w->PicGuardar->hide();
        // An open search panel holds browsing as well.
        w->PicBuscar->show();
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text(), QString("2 de 3"));
    }

    void anotherWindowMovingTheRecordSetDoesNotShowAnotherSpecialty()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        f.paciente(6, "Orientación");
        auto w = f.abrir();
        // Patient 6 is Orientación and the last row; from there the next patient must be the first
        // Cardiología one, not a patient of another specialty.
        f.rs().MoveLast(); // past the specialty's last patient
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 3 0000000001"));
    }

    void emptySpecialty()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        // Index 2 is Pediatría in the fixture's default list, with no patients.
        w->mnuTipoPaciente[2]->trigger(); // Pediatría: nobody
        // An empty specialty reads "Total = 0", while no specialty selected reads "Total: 0"
        // (651).
        QCOMPARE(w->LblTotal->text(), QString("Total = 0"));
        QVERIFY(esVisible(w->ImgNoDatos));
        QVERIFY(!esVisible(w->PicPaciente));
        for (auto [i, linea] : w->LblDatosPaciente)
            QCOMPARE(linea->text(), QString());
        QVERIFY(!w->MuestraPaciente());
        w->CmdMas_Click();
        w->CmdMenos_Click();
        QCOMPARE(w->LblTotal->text(), QString("Total = 0"));

        // Only the specialty menu and the new-patient command act.
        f.t.dialogs().expectMessage("No se puede continuar", "No existen datos guardados.");
        QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
        QVERIFY(f.t.dialogs().allUsed());
        QTest::mouseClick(w->ImgSel[menu::kNuevo], Qt::LeftButton);
        QTest::mouseClick(w->ImgSel[menu::kEspecialidad], Qt::LeftButton);
        QVERIFY(w->mnuMenu->isVisible());
        w->mnuMenu->hide();

        // Back to a specialty with patients.
        w->mnuTipoPaciente[0]->trigger();
        QVERIFY(!esVisible(w->ImgNoDatos));
        QVERIFY(esVisible(w->PicPaciente));
        QCOMPARE(w->LblTotal->text(), QString("1 de 3"));
    }

    void defaultSpecialtyMissingEndsTheProgramThroughItsShutdown()
    {
        // No default specialty is given at all.
        PacientesFixture f({"Cardiología", "Orientación"}, std::nullopt);
        pacientesMezclados(f);
        f.t.dialogs()
            .expectMessage("El programa se cerrará", "No se ha encontrado la especialidad por defecto.")
            .expectEndProgram();
        // Opened for an appointment's patient who is not in the file.
        FrmPacientes w(f.app(), Criteria::eq("Nombre", "Ana") && Criteria::eq("Apellidos", "D'Souza"));
        QVERIFY(f.t.dialogs().allUsed());
        // This message is critical and offers help.
        QCOMPARE(f.t.dialogs().shown().first().options, Dialogs::Critical | Dialogs::Help);
        QCOMPARE(w.EspecialidadMarcada(), -1);
        // The ending program neither looks for the patient nor refuses to close.
        const qsizetype antes = f.t.dialogs().shown().size();
        w.Mostrar();
        QCOMPARE(f.t.dialogs().shown().size(), antes);
        QSignalSpy cerrada(&w, &FrmPacientes::cerrada);
        QVERIFY(w.close());
        QCOMPARE(cerrada.size(), 0);
    }

    void defaultSpecialtyNotInTheMenuSelectsNothing()
    {
        // The default specialty is not in the menu list, so none is selected and browsing does
        // nothing.
        PacientesFixture f({"Cardiología"}, QStringLiteral("Dermatología"));
        pacientesMezclados(f);
        auto w = f.abrir();
        QCOMPARE(w->EspecialidadMarcada(), -1);
        QCOMPARE(w->LblTotal->text(), QString("Total: 0"));
        QVERIFY(!w->MuestraPaciente());
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text(), QString("Total: 0"));
        QCOMPARE(registroMostrado(*w), QString());
    }

    void backFromTheSpecialtyEditor()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        w->CmdMas_Click();
        // The settings are changed first, as the editor would store them; the modal helper closes
        // the editor as soon as it opens.
        f.t.ini("TipoPaciente", "T3", "Dermatología");
        f.t.ini("Doctor", "Especialidad", "Orientación");
        testsupport::EnVentanaModal<FrmEspecialidad> editor([](FrmEspecialidad &e) { e.close(); });
        w->mnuEspecialidad_Click();
        QVERIFY(editor.abierta());
        // The menu from the list the editor stored, on the default specialty.
        QCOMPARE(itemsCombo(w->CmbDatos[0]), QStringList({"Seleccione especialidad...", "Cardiología", "Dermatología",
                                                          "Orientación", "Pediatría"}));
        // Index 2 is Orientación, the new default from the Doctor section.
        QCOMPARE(w->EspecialidadMarcada(), 2);
        // Browsing restarts at the first patient of the new default, out of 2 and 5.
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 2 0000000002"));
        QCOMPARE(w->CmbDatos[0]->currentText(), QString("Orientación"));
        // Focus goes back to the first data box.
        QCOMPARE(w->focusWidget(), w->TxtDatos[0]);
    }

    // --- Side menu ------------------------------------------------------------------------------------

    void sheetsAndTheirBackgrounds()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        // Each side-menu command with the sheet it shows and the background file it loads into
        // PicMain.
        const struct {
            menu::Comando indice;
            QWidget *hoja;
            const char *fondo;
        } hojas[] = {{menu::kFamilia, w->PicFamilia, "ffamilia.nvl"},
                     {menu::kHistorial, w->PicResumen, "fhistorial.nvl"},
                     {menu::kHematologia, w->PicHematologia, "fhematologia.nvl"},
                     {menu::kQuimica, w->PicQuimica, "fquimica.nvl"},
                     {menu::kPaciente, w->PicPaciente, "fpaciente.nvl"}};
        for (const auto &h : hojas) {
            QTest::mouseClick(w->ImgSel[h.indice], Qt::LeftButton);
            QVERIFY(h.hoja->isVisible());
            int visibles = 0;
            // After each click exactly one of the seven sheets is visible.
            for (QWidget *s : {w->PicPaciente, static_cast<QWidget *>(w->PicCrecimiento), w->PicFamilia, w->PicResumen,
                               w->PicOrientacion, w->PicHematologia, w->PicQuimica})
                visibles += esVisible(s);
            QCOMPARE(visibles, 1);
            // The background must equal the file decoded by loadPicture.
            QCOMPARE(w->PicMain->picture(), loadPicture(f.t.ruta(h.fondo)));
        }
        // The growth panel over the personal sheet, and back.
        QTest::mouseClick(w->ImgCrecimiento, Qt::LeftButton);
        // The growth panel lies over the personal sheet, so both count as visible until the back
        // button.
        QVERIFY(w->PicCrecimiento->isVisible() && w->PicPaciente->isVisible());
        QTest::mouseClick(w->ImgVolver[0], Qt::LeftButton);
        QVERIFY(!w->PicCrecimiento->isVisible());

        // "Orientación": the history button brings the behaviour sheet; more data, the summary.
        w->mnuTipoPaciente[1]->trigger();
        QTest::mouseClick(w->ImgSel[menu::kHistorial], Qt::LeftButton);
        QVERIFY(w->PicOrientacion->isVisible() && !w->PicResumen->isVisible());
        QTest::mouseClick(w->ImgMasDatos, Qt::LeftButton);
        QVERIFY(!w->PicOrientacion->isVisible() && w->PicResumen->isVisible());
    }

    void missingBackgroundKeepsTheSheet()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
        // With the chemistry background gone the click only shows a help-only message; the family
        // sheet and its background stay.
        QVERIFY(QFile::remove(f.t.ruta("fquimica.nvl")));
        f.t.dialogs().expectMessage("Error al cargar",
                                    "No se ha encontrado la imagen de fondo\rConsulte la ayuda del programa.");
        QTest::mouseClick(w->ImgSel[menu::kQuimica], Qt::LeftButton);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(f.t.dialogs().last().options, Dialogs::Options(Dialogs::Help));
        QVERIFY(w->PicFamilia->isVisible() && !w->PicQuimica->isVisible());
        QCOMPARE(w->PicMain->picture(), loadPicture(f.t.ruta("ffamilia.nvl")));
    }

    // The backgrounds are decoded once for the whole run: a window opened again shows the
    // pictures read before, and a background replaced on disk is read again.
    void backgroundsAreReadOncePerRun()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        // The first window is discarded at the end of the statement; an equal cacheKey shows the
        // second window got the same decoded image, not a new read.
        const QImage fondo = f.abrir()->PicMain->picture();
        QVERIFY(!fondo.isNull());
        auto w = f.abrir();
        QCOMPARE(w->PicMain->picture().cacheKey(), fondo.cacheKey());

        QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
        // The family background is replaced on disk with a 300 × 200 picture; going away and back
        // must show the new size.
        QImage otro(300, 200, QImage::Format_RGB32);
        otro.fill(Qt::darkGreen);
        QVERIFY(otro.save(f.t.ruta("ffamilia.nvl"), "jpeg"));
        QTest::mouseClick(w->ImgSel[menu::kPaciente], Qt::LeftButton);
        QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
        QCOMPARE(w->PicMain->picture().size(), QSize(300, 200));
    }

    void commonStepsClosePanels()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        QTest::mouseClick(w->ImgSel[menu::kHistorial], Qt::LeftButton);
        // Every panel is opened before the commands run, to see which each command closes.
        for (QWidget *p : {static_cast<QWidget *>(w->PicImprimir), static_cast<QWidget *>(w->PicVacunas),
                           static_cast<QWidget *>(w->PicSelec), static_cast<QWidget *>(w->TxtLupa),
                           static_cast<QWidget *>(w->PicImgInfo), static_cast<QWidget *>(w->PicCalendario)})
            p->show();
        // The print command keeps its panel (its dialog cancelled here); the personal
        // sheet keeps the calendar.
        f.t.dialogs().expectPrint(std::nullopt);
        w->ImgSel_Click(menu::kImprimirFicha);
        QVERIFY(esVisible(w->PicImprimir) && !esVisible(w->PicCalendario));
        QVERIFY(!esVisible(w->PicVacunas) && !esVisible(w->PicSelec) && !esVisible(w->TxtLupa)
                && !esVisible(w->PicImgInfo));
        w->PicCalendario->show();
        // The personal sheet leaves the calendar open and closes the print panel; hematology
        // closes the calendar.
        w->ImgSel_Click(menu::kPaciente);
        QVERIFY(esVisible(w->PicCalendario) && !esVisible(w->PicImprimir));
        w->ImgSel_Click(menu::kHematologia);
        QVERIFY(!esVisible(w->PicCalendario));
    }

    void refusals()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        ScriptedDialogs &d = f.t.dialogs();
        w->PicGuardar->show(); // edit mode
        // In edit mode each of these five commands shows exactly this message; QVERIFY2 names the
        // command that failed.
        for (int i : {menu::kBuscar, menu::kImprimir, menu::kInforme, menu::kRecetas, menu::kFactura}) {
            d.expectMessage("No se puede contitunar...", "Guarde los nuevos datos o cancele los cambios");
            QTest::mouseClick(w->ImgSel[i], Qt::LeftButton);
            QVERIFY2(d.allUsed(), qPrintable(QString::number(i)));
        }
        // The specialty command has its own refusal and does not open the menu.
        d.expectMessage("No se puede cambiar de especialidad", "Guarde los datos nuevos o cancele los cambios");
        QTest::mouseClick(w->ImgSel[menu::kEspecialidad], Qt::LeftButton);
        QVERIFY(d.allUsed());
        QVERIFY(!w->mnuMenu->isVisible());
        // The sheets change.
        QTest::mouseClick(w->ImgSel[menu::kHematologia], Qt::LeftButton);
        QVERIFY(w->PicHematologia->isVisible());
        // Five refusals plus one: changing sheet showed no dialog.
        QCOMPARE(d.shown().size(), 6);

        // With the search panel open a sheet button only closes the calendar.
        w->PicGuardar->hide();
        w->PicBuscar->show();
        w->PicCalendario->show();
        w->PicImprimir->show();
        QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
        QVERIFY(!esVisible(w->PicCalendario));
        QVERIFY(esVisible(w->PicImprimir));
        QVERIFY(w->PicHematologia->isVisible());
    }

    void refusalsWithNoPatients()
    {
        // No patients at all and the default not in the list: report and invoice refuse with their
        // own message.
        PacientesFixture f({"Cardiología"}, QStringLiteral("Dermatología"));
        auto w = f.abrir();
        for (int i : {menu::kInforme, menu::kFactura}) {
            f.t.dialogs().expectMessage("No se puede continuar...", "No existen datos almacenados");
            QTest::mouseClick(w->ImgSel[i], Qt::LeftButton);
            QVERIFY(f.t.dialogs().allUsed());
        }
    }

    // Command 8 opens the report of the patient shown, wherever the record set stands.
    void reportOfTheShownPatient()
    {
        PacientesFixture f;
        // Only patient 2 is Cardiología, the default, so it is shown; the record set is then moved
        // to patient 3, and the report must still be for patient 2.
        f.paciente(1, "Orientación");
        f.paciente(2, "Cardiología");
        f.paciente(3, "Pediatría");
        auto w = f.abrir();
        QCOMPARE(boxText(w->TxtDatos[2]), QString("Apellidos2"));
        QVERIFY(f.rs().MoveLast());
        QString mostrado;
        bool unPaciente = false;
        testsupport::EnVentanaModal<FrmInformes> informe([&](FrmInformes &i) {
            unPaciente = i.modoPaciente();
            mostrado = i.contenido().valores[informe::kPaciente];
            i.reject();
        });
        QTest::mouseClick(w->ImgSel[menu::kInforme], Qt::LeftButton);
        QVERIFY(informe.abierta());
        QVERIFY(unPaciente);
        QCOMPARE(mostrado, QString("Apellidos2, Nombre2"));
    }

    // --- What other windows hand back ------------------------------------------------------------------

    void appointmentPatientFoundByName()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Orientación");
        f.paciente(3, "Orientación");
        // A name with an accent and a surname with an apostrophe, to be matched through the
        // criteria.
        f.anadir({{"Registro", "4"}, {"Nombre", "Seán"}, {"Apellidos", "O'Brien"}, {"TipoPaciente", "Orientación"}});
        f.paciente(5, "Orientación");
        auto w = f.abrir(Criteria::eq("Nombre", "Seán") && Criteria::eq("Apellidos", "O'Brien"));
        QCOMPARE(boxText(w->TxtDatos[2]), QString("O'Brien"));
        // Orientación holds 2, 3, 4 and 5, so patient 4 is the third of four.
        QCOMPARE(w->LblTotal->text(), QString("3 de 4"));
        QCOMPARE(w->EspecialidadMarcada(), 1);
        QVERIFY(!w->mnuTipoPaciente[0]->isChecked());
        QVERIFY(esVisible(w->ImgOrientIco));
        QCOMPARE(*f.rs().Field("Apellidos"), QString("O'Brien"));
        // The found patient's position is saved to come back to: 3 for the fourth row.
        QCOMPARE(w->PosicionGuardada, 3);
        // Browsing goes on within his specialty.
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("4 de 4 0000000005"));
    }

    void appointmentPatientNotFound()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        // Not found: the message is shown and the window opens on the default specialty's first
        // patient.
        f.t.dialogs().expectMessage("No se puede mostrar la ficha.", "No se encuentra la ficha del paciente.\r"
                                                                     "Es posible que haya concertado una cita\r"
                                                                     "con este paciente sin haber añadido la\r"
                                                                     "ficha antes de crear la cita en la agenda.");
        auto w = f.abrir(Criteria::eq("Nombre", "Ana") && Criteria::eq("Apellidos", "D'Souza"));
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 3 0000000001"));
        // The record set is left on that first patient too.
        QCOMPARE(*f.rs().Field("Registro"), QString("1"));
        QCOMPARE(w->EspecialidadMarcada(), 0);
    }

    void appointmentWithNoPatientsSaysNothing()
    {
        PacientesFixture f;
        // With no patients the search fails silently, without the not-found message.
        auto w = f.abrir(Criteria::eq("Nombre", "Ana") && Criteria::eq("Apellidos", "Ruiz"));
        QVERIFY(f.t.dialogs().shown().isEmpty());
    }

    void appointmentPatientFromTheEmptyState()
    {
        // The default Pediatría is empty; finding a Cardiología patient must leave the empty
        // state.
        PacientesFixture f({"Cardiología", "Pediatría"}, QStringLiteral("Pediatría"));
        f.anadir({{"Registro", "9"}, {"Nombre", "Luis"}, {"Apellidos", "Mora"}, {"TipoPaciente", "Cardiología"}});
        auto w = f.abrir(Criteria::eq("Nombre", "Luis") && Criteria::eq("Apellidos", "Mora"));
        QVERIFY(!esVisible(w->ImgNoDatos));
        QVERIFY(w->PicPaciente->isVisible());
        QCOMPARE(w->LblTotal->text() + " " + registroMostrado(*w), QString("1 de 1 0000000009"));
        QVERIFY(w->MuestraPaciente());
    }

    // --- Closing -------------------------------------------------------------------------------------

    void closing()
    {
        PacientesFixture f;
        pacientesMezclados(f);
        auto w = f.abrir();
        QSignalSpy cerrada(w.get(), &FrmPacientes::cerrada);

        // In edit mode closing is refused with a message and the window stays.
        w->PicGuardar->show();
        f.t.dialogs().expectMessage("Imposible cerrar", "No se puede cerrar la sección «Pacientes».\r"
                                                        "Guarde las modificaciones o cancele operación.");
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        w->PicGuardar->hide();

        // The search panel open: the first close only closes it, back on the patient shown.
        w->CmdMas_Click();
        // The shown patient's position is saved and the record set moved away, as a search would
        // leave it.
        w->PosicionGuardada = f.rs().AbsolutePosition();
        w->PicBuscar->show();
        f.rs().MoveFirst();
        // The first close only closes the search panel and puts the record set back on the saved
        // patient, 3.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible() && !esVisible(w->PicBuscar));
        QCOMPARE(*f.rs().Field("Registro"), QString("3"));
        QCOMPARE(cerrada.size(), 0);

        // With nothing open the close is accepted and cerrada is emitted once.
        QVERIFY(w->close());
        QCOMPARE(cerrada.size(), 1);
    }

    // --- Clock ---------------------------------------------------------------------------------------

    void clockShowsTwentyFourHourTime_data()
    {
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<QString>("texto");
        // Hours take two digits, and 21 shows the clock uses 24-hour time.
        QTest::newRow("one-digit hour") << QTime(9, 5, 3) << "09:05:03";
        QTest::newRow("noon") << QTime(12, 0, 0) << "12:00:00";
        QTest::newRow("evening") << QTime(21, 5, 3) << "21:05:03";
    }
    void clockShowsTwentyFourHourTime()
    {
        QFETCH(QTime, hora);
        QFETCH(QString, texto);
        PacientesFixture f;
        auto w = f.abrir();
        // The clock is fixed and the timer slot is called directly, so no wait is needed.
        f.t.clock().fijar(QDateTime(QDate(2012, 3, 15), hora));
        w->TmrReloj_Timer();
        // The expected image is drawn by a fresh mcLCD on a PictureBox of the same size and
        // colours, so the two must match pixel for pixel.
        PictureBox esperado;
        esperado.resize(w->PicReloj->size());
        esperado.setBackColor(w->PicReloj->backColor());
        esperado.setForeColor(w->PicReloj->foreColor());
        mcLCD reloj;
        reloj.NewLCD(&esperado);
        reloj.Caption(texto);
        QCOMPARE(w->PicReloj->image(), esperado.image());
        // After a tick the timer keeps running with a 900 ms interval.
        QCOMPARE(w->TmrReloj->interval(), 900);
        QVERIFY(w->TmrReloj->isActive());
    }
};

NUBROVEL_TEST(TestFrmPacientes)
#include "tst_FrmPacientes.moc"
