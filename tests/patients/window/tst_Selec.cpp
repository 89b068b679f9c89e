// The disease and medicine pickers of the clinical history sheet, driven through the
// real window: the picker list, the dated entries it writes into the history boxes,
// "Añadir nuevo" through the real catalogue windows in select mode, and "Gestionar
// especialidades" through the real specialty editor.
#include "catalogues/FrmEspecialidad.h"
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/EdicionVentana.h"
#include "patients/window/PacientesFixture.h"
#include "patients/window/PanelSelec.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "support/Filas.h"
#include "support/Listas.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace ficha::caja;
using testsupport::EnVentanaModal;

namespace {

// 15 March 2012 (the start-up date of the tests) is a Thursday.
const QString kJueves = QStringLiteral("jueves, 15 de marzo de 2012\r\n");
const QString kViernes = QStringLiteral("viernes, 16 de marzo de 2012\r\n");
const QString kRegla = QStringLiteral("------------------------------\r\n");

struct Selec : PacientesFixture {
    using PacientesFixture::PacientesFixture;

    // Catalogue rows, in table order.
    void enfermedad(const QString &nombre, const QString &diagnostico)
    {
        testsupport::anadirFila(*app().RsEnfermedades, {{"Enfermedad", nombre}, {"Diagnostico", diagnostico}});
    }
    void medicina(const QString &nombre, const QString &posologia)
    {
        testsupport::anadirFila(*app().RsVademecum, {{"Medicamento", nombre}, {"Posologia", posologia}});
    }

    // The window on its first patient, showing the clinical history sheet.
    std::unique_ptr<FrmPacientes> abrirHistoria()
    {
        auto w = abrir();
        w->ImgSel_Click(menu::kHistorial);
        if (!esVisible(w->PicResumen))
            qFatal("The history sheet did not open");
        return w;
    }
};

QString caja(FrmPacientes &w, int i)
{
    return boxText(w.TxtDatos[i]);
}

bool editando(FrmPacientes &w)
{
    return esVisible(w.PicGuardar) && hasEditColor(w.TxtDatos[Enfermedad]) && hasEditColor(w.TxtDatos[Tratamiento]);
}

// Opens a picker with its button and selects these lines with a click each.
void elegir(FrmPacientes &w, ImageButton *boton, const QStringList &lineas)
{
    QTest::mouseClick(boton, Qt::LeftButton);
    QVERIFY(esVisible(w.PicSelec));
    for (const QString &linea : lineas)
        QVERIFY2(testsupport::clicEnLinea(w.PicSelec->LstSelec, linea), qPrintable(linea));
}

QStringList elegidas(const SortedList *lista)
{
    QStringList out = testsupport::lineasElegidas(lista);
    out.sort();
    return out;
}

} // namespace

class TestSelec : public QObject {
    Q_OBJECT
private slots:
    // --- The picker list and the dated entries --------------------------------------------------

    void medicinesFromThePicker()
    {
        Selec f;
        f.anadir({{"Registro", "1"},
                  {"Nombre", "Ana"},
                  {"Apellidos", "Ruiz"},
                  {"TipoPaciente", "Cardiología"},
                  {"Tratamiento", "miércoles, 14 de marzo de 2012\r\nIbuprofeno\r\n«1 cada 6 h»\r\n" + kRegla}});
        f.paciente(2, "Cardiología");
        f.medicina("Paracetamol", "1 cada 8 h");
        f.medicina("Amoxicilina", "500 mg cada 8 h");
        f.medicina("ácido acetilsalicílico", "100 mg al día");
        f.medicina("Amoxicilina forte", "1 cada 12 h");
        auto w = f.abrirHistoria();
        const int posicion = f.rs().AbsolutePosition();
        PanelSelec *p = w->PicSelec;

        // The list: every medicine, sorted, none selected; the total below "Total:".
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);
        QVERIFY(esVisible(p) && esVisible(p->LstSelec));
        QCOMPARE(testsupport::lineas(p->LstSelec),
                 QStringList({"ácido acetilsalicílico", "Amoxicilina", "Amoxicilina forte", "Paracetamol"}));
        QCOMPARE(p->LblSelec->text(), QString("Total:\n4"));
        QVERIFY(p->LstSelec->selectedRows().empty());
        QVERIFY(esVisible(p->LblCargando) && !p->TmrCargando->isActive());
        QCOMPARE(p->modo(), PanelSelec::Modo::Medicinas);
        QCOMPARE(p->ImgModo->picture().cacheKey(), w->ImgMedicinas->picture().cacheKey());
        QVERIFY(f.app().RsVademecum->Eof());
        QVERIFY(!editando(*w));

        // Each click selects or deselects one line.
        for (const char *linea : {"Paracetamol", "ácido acetilsalicílico", "Amoxicilina", "ácido acetilsalicílico"})
            QVERIFY(testsupport::clicEnLinea(p->LstSelec, linea));
        QCOMPARE(elegidas(p->LstSelec), QStringList({"Amoxicilina", "Paracetamol"}));

        // Accepted the next day: the box takes the system date of the moment, drops the
        // earlier visit, and gets the medicines in the list's order; edit mode is on.
        f.t.clock().fijar(QDateTime(QDate(2012, 3, 16), QTime(0, 5)));
        QTest::mouseClick(p->CmdAceptar, Qt::LeftButton);
        QVERIFY(!esVisible(p) && !esVisible(p->LstSelec));
        QCOMPARE(caja(*w, Tratamiento), kViernes + "Amoxicilina\r\n«500 mg cada 8 h»\r\n" + kRegla
                                            + "Paracetamol\r\n«1 cada 8 h»\r\n" + kRegla);
        QVERIFY(editando(*w));
        QCOMPARE(f.rs().AbsolutePosition(), posicion);
        QCOMPARE(w->PosicionGuardada, posicion);
        QCOMPARE(*f.app().RsVademecum->Field("Medicamento"), QString("Paracetamol"));
        QVERIFY(w->windowTitle().endsWith("jueves, 15 de marzo de 2012"));

        // A second pick the same day, in edit mode: no second date line, and the edit in
        // progress (a gender picked) is kept.
        w->ImgGenero[1]->hide();
        elegir(*w, w->ImgMedicinas, {"Amoxicilina forte", "ácido acetilsalicílico"});
        QTest::mouseClick(p->CmdAceptar, Qt::LeftButton);
        QCOMPARE(caja(*w, Tratamiento), kViernes + "Amoxicilina\r\n«500 mg cada 8 h»\r\n" + kRegla
                                            + "Paracetamol\r\n«1 cada 8 h»\r\n" + kRegla
                                            + "ácido acetilsalicílico\r\n«100 mg al día»\r\n" + kRegla
                                            + "Amoxicilina forte\r\n«1 cada 12 h»\r\n" + kRegla);
        QVERIFY(!esVisible(w->ImgGenero[1]));
    }

    void diseasesFromThePicker()
    {
        Selec f;
        // The diseases box is on today already; the diagnoses box holds another day.
        f.anadir({{"Registro", "1"},
                  {"Nombre", "Ana"},
                  {"Apellidos", "Ruiz"},
                  {"TipoPaciente", "Cardiología"},
                  {"Enfermedad", kJueves + "Gripe\r\n" + kRegla + "reposo"},
                  {"Diagnostico", "notas antiguas"}});
        f.enfermedad("Gripe", "Clínico");
        f.enfermedad("Crohn's", "Colonoscopia con biopsia\r\ny analítica");
        f.enfermedad("O'Brien", "");
        auto w = f.abrirHistoria();
        elegir(*w, w->ImgPatologia, {"O'Brien", "Gripe", "Crohn's"});
        QCOMPARE(w->PicSelec->modo(), PanelSelec::Modo::Enfermedades);
        QCOMPARE(w->PicSelec->LblSelec->text(), QString("Total:\n3"));
        QTest::mouseClick(w->PicSelec->CmdAceptar, Qt::LeftButton);

        // The typed text without a line break runs on into the first new name; "Gripe"
        // is named already. The diagnoses box starts the day; an empty diagnosis
        // already "occurs" in a box that is on today.
        QCOMPARE(caja(*w, Enfermedad),
                 kJueves + "Gripe\r\n" + kRegla + "reposoCrohn's\r\n" + kRegla + "O'Brien\r\n" + kRegla);
        QCOMPARE(caja(*w, Diagnostico),
                 kJueves + "Colonoscopia con biopsia\r\ny analítica\r\n" + kRegla + "Clínico\r\n" + kRegla);
        QVERIFY(editando(*w));
    }

    void aSecondPickerClickAsksToFinish()
    {
        Selec f;
        f.paciente(1, "Cardiología");
        f.medicina("Paracetamol", "1 cada 8 h");
        f.enfermedad("Gripe", "Clínico");
        auto w = f.abrirHistoria();
        elegir(*w, w->ImgMedicinas, {"Paracetamol"});
        f.t.dialogs().expectMessage("Termine la operación",
                                    "Seleccione algún elemento en la lista\ro cancele para terminar la operación.");
        QTest::mouseClick(w->ImgPatologia, Qt::LeftButton);
        QCOMPARE(w->PicSelec->modo(), PanelSelec::Modo::Medicinas);
        QCOMPARE(testsupport::lineas(w->PicSelec->LstSelec), QStringList({"Paracetamol"}));
        QCOMPARE(elegidas(w->PicSelec->LstSelec), QStringList({"Paracetamol"}));

        // Cancel closes it and adds nothing; the side menu closes it too.
        QTest::mouseClick(w->PicSelec->CmdCancelar, Qt::LeftButton);
        QVERIFY(!esVisible(w->PicSelec));
        QCOMPARE(caja(*w, Tratamiento), QString());
        QVERIFY(!editando(*w));
        QTest::mouseClick(w->ImgPatologia, Qt::LeftButton);
        w->ImgSel_Click(menu::kHistorial);
        QVERIFY(!esVisible(w->PicSelec) && !esVisible(w->PicSelec->LstSelec));
    }

    void acceptingNothingChangesNothing_data()
    {
        QTest::addColumn<bool>("catalogoVacio");
        QTest::newRow("empty catalogue") << true;
        QTest::newRow("nothing selected") << false;
    }
    void acceptingNothingChangesNothing()
    {
        QFETCH(bool, catalogoVacio);
        Selec f;
        f.anadir({{"Registro", "1"}, {"TipoPaciente", "Cardiología"}, {"Tratamiento", "Reposo"}});
        if (!catalogoVacio)
            f.medicina("Paracetamol", "1 cada 8 h");
        auto w = f.abrirHistoria();
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);
        QVERIFY(esVisible(w->PicSelec->LstSelec));
        QCOMPARE(w->PicSelec->LblSelec->text(), catalogoVacio ? QString("Total:\n0") : QString("Total:\n1"));
        QVERIFY(!w->PicSelec->TmrCargando->isActive());
        QTest::mouseClick(w->PicSelec->CmdAceptar, Qt::LeftButton);
        QVERIFY(!esVisible(w->PicSelec));
        QCOMPARE(caja(*w, Tratamiento), QString("Reposo"));
        QVERIFY(!editando(*w));
    }

    // With no specialty ticked there is no patient to write into: the pickers stay shut.
    void noPickerWithoutAPatient()
    {
        Selec f({"Cardiología"}, QStringLiteral("Dermatología"));
        f.paciente(1, "Cardiología");
        f.medicina("Paracetamol", "1 cada 8 h");
        auto w = f.abrirHistoria();
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);
        QVERIFY(!esVisible(w->PicSelec));
        QVERIFY(!esVisible(w->PicGuardar));
    }

    // --- "Añadir nuevo": the catalogue window in select mode ----------------------------------

    void chosenInTheMedicineCatalogue()
    {
        Selec f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Cardiología");
        f.medicina("Ibuprofeno", "1 cada 6 h");
        f.medicina("Paracetamol", "1 cada 8 h\r\nsi fiebre");
        auto w = f.abrirHistoria();
        QTest::mouseClick(w->CmdMas, Qt::LeftButton); // the second patient
        w->ImgSel_Click(menu::kHistorial);
        const int posicion = f.rs().AbsolutePosition();
        QCOMPARE(posicion, 1);
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);

        EnVentanaModal<FrmVademecum> ventana([&](FrmVademecum &v) {
            QVERIFY(!esVisible(w->PicSelec));
            QVERIFY(v.modoSeleccion());
            QTest::mouseClick(v.CmdMas, Qt::LeftButton);
            QCOMPARE(v.texto(0), QString("Paracetamol"));
            QTest::mouseClick(v.ImgSel[catalogo::kSeleccionar], Qt::LeftButton);
            QVERIFY(!v.isVisible());
        });
        QTest::mouseClick(w->PicSelec->CmdNuevo, Qt::LeftButton);
        QVERIFY(ventana.abierta());

        QCOMPARE(caja(*w, Tratamiento), kJueves + "Paracetamol\r\n«1 cada 8 h\r\nsi fiebre»\r\n" + kRegla);
        QVERIFY(editando(*w));
        QCOMPARE(f.rs().AbsolutePosition(), posicion);
    }

    // A disease that is not in the catalogue yet: added there, then chosen.
    void addedAndChosenInTheDiseaseCatalogue()
    {
        Selec f;
        f.paciente(1, "Cardiología");
        f.enfermedad("Gripe", "Clínico");
        auto w = f.abrirHistoria();
        QTest::mouseClick(w->ImgPatologia, Qt::LeftButton);

        EnVentanaModal<FrmPatologias> ventana([&](FrmPatologias &v) {
            QVERIFY(v.modoSeleccion());
            v.ImgSel_Click(catalogo::kNuevo);
            testsupport::teclear(v.TxtDatos[0], "Crohn's");
            setBoxText(v.TxtDatos[2], "Colonoscopia");
            v.ImgSel_DblClick(catalogo::kGuardar);
            QVERIFY(!v.enEdicion());
            QCOMPARE(v.LblTotal->text(), QString("2 de 2"));
            QTest::mouseClick(v.ImgSel[catalogo::kSeleccionar], Qt::LeftButton);
        });
        QTest::mouseClick(w->PicSelec->CmdNuevo, Qt::LeftButton);
        QVERIFY(ventana.abierta());

        QCOMPARE(caja(*w, Enfermedad), kJueves + "Crohn's\r\n" + kRegla);
        QCOMPARE(caja(*w, Diagnostico), kJueves + "Colonoscopia\r\n" + kRegla);
        QVERIFY(editando(*w));
        QCOMPARE(f.app().RsEnfermedades->RecordCount(), 2);
    }

    // Back from a catalogue during an edit: the entry is added, and the edit keeps what
    // it had (edit mode is not switched on a second time).
    void aChoiceDuringAnEditKeepsTheEdit()
    {
        Selec f;
        f.paciente(1, "Cardiología");
        f.medicina("Ibuprofeno", "1 cada 6 h");
        auto w = f.abrirHistoria();
        w->ActivarEdicion();
        w->ImgGenero[0]->hide(); // the man's picture picked
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);
        EnVentanaModal<FrmVademecum> ventana(
            [](FrmVademecum &v) { QTest::mouseClick(v.ImgSel[catalogo::kSeleccionar], Qt::LeftButton); });
        QTest::mouseClick(w->PicSelec->CmdNuevo, Qt::LeftButton);
        QVERIFY(ventana.abierta());
        QCOMPARE(caja(*w, Tratamiento), kJueves + "Ibuprofeno\r\n«1 cada 6 h»\r\n" + kRegla);
        QVERIFY(!esVisible(w->ImgGenero[0]) && esVisible(w->ImgGenero[1]));
    }

    void catalogueClosedWithoutAChoice_data()
    {
        QTest::addColumn<bool>("medicinas");
        QTest::newRow("medicines") << true;
        QTest::newRow("diseases") << false;
    }
    void catalogueClosedWithoutAChoice()
    {
        QFETCH(bool, medicinas);
        Selec f;
        f.anadir({{"Registro", "1"},
                  {"TipoPaciente", "Cardiología"},
                  {"Enfermedad", "Asma"},
                  {"Diagnostico", "Espirometría"},
                  {"Tratamiento", "Reposo"}});
        f.medicina("Ibuprofeno", "1 cada 6 h");
        f.enfermedad("Gripe", "Clínico");
        auto w = f.abrirHistoria();
        QTest::mouseClick(medicinas ? w->ImgMedicinas : w->ImgPatologia, Qt::LeftButton);
        f.t.dialogs().expectQuestion(medicinas ? "Seleccionar medicamento" : "Seleccionar enfermedad", true);
        EnVentanaModal<FrmCatalogo> ventana([](FrmCatalogo &v) { QTest::keyClick(&v, Qt::Key_Escape); });
        QTest::mouseClick(w->PicSelec->CmdNuevo, Qt::LeftButton);
        QVERIFY(ventana.abierta());

        QCOMPARE(caja(*w, Enfermedad), QString("Asma"));
        QCOMPARE(caja(*w, Diagnostico), QString("Espirometría"));
        QCOMPARE(caja(*w, Tratamiento), QString("Reposo"));
        QVERIFY(!editando(*w));
        QVERIFY(!esVisible(w->PicSelec));
    }

    // --- "Gestionar especialidades" ----------------------------------------------------------------

    // --- Through the record's save --------------------------------------------------------------

    // A disease picked in the list and a medicine chosen in its catalogue window reach
    // the stored record as the boxes show them, CR LF and all, and the history block of
    // the save repeats them.
    void pickedEntriesAreSavedByteForByte()
    {
        Selec f;
        const qint64 ana = f.anadir({{"Registro", "1"},
                                     {"Nombre", "Ana"},
                                     {"Apellidos", "Ruiz"},
                                     {"TipoPaciente", "Cardiología"},
                                     {"Genero", "Mujer"},
                                     {"Historial", "Antes\r\n"}});
        f.enfermedad("Gripe", "Clínico\r\ny analítica");
        f.medicina("Ibuprofeno", "1 cada 6 h");
        f.medicina("Paracetamol", "1 cada 8 h\r\nsi fiebre");
        auto w = f.abrirHistoria();
        elegir(*w, w->ImgPatologia, {"Gripe"});
        QTest::mouseClick(w->PicSelec->CmdAceptar, Qt::LeftButton);
        QTest::mouseClick(w->ImgMedicinas, Qt::LeftButton);
        EnVentanaModal<FrmVademecum> ventana([](FrmVademecum &v) {
            QTest::mouseClick(v.CmdMas, Qt::LeftButton);
            QTest::mouseClick(v.ImgSel[catalogo::kSeleccionar], Qt::LeftButton);
        });
        QTest::mouseClick(w->PicSelec->CmdNuevo, Qt::LeftButton);
        QVERIFY(ventana.abierta());
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));

        const QString enfermedad = kJueves + "Gripe\r\n" + kRegla;
        const QString diagnostico = kJueves + "Clínico\r\ny analítica\r\n" + kRegla;
        const QString tratamiento = kJueves + "Paracetamol\r\n«1 cada 8 h\r\nsi fiebre»\r\n" + kRegla;
        const QString historial = "Modificado el: " + kJueves + "\r\n" + "ENFERMEDAD: \r\n" + enfermedad + "\r\n"
                                  + "DIAGNÓSTICO: \r\n" + diagnostico + "\r\n" + "TRATAMIENTO: \r\n" + tratamiento
                                  + "\r\n" + QString(115, '-') + "\r\n\r\nAntes\r\n";
        // The saved patient as the window shows it again, and as stored.
        QCOMPARE(caja(*w, Enfermedad), enfermedad);
        QCOMPARE(caja(*w, Diagnostico), diagnostico);
        QCOMPARE(caja(*w, Tratamiento), tratamiento);
        QCOMPARE(caja(*w, ficha::caja::Historial), historial);
        QCOMPARE(edicion::campoGuardado(f, ana, "Enfermedad"), enfermedad);
        QCOMPARE(*f.rs().Field("Diagnostico"), diagnostico);
        QCOMPARE(*f.rs().Field("Tratamiento"), tratamiento);
        QCOMPARE(*f.rs().Field("Historial"), historial);
    }

    void managingSpecialtiesRebuildsTheMenu()
    {
        Selec f({"Cardiología", "Orientación", "Pediatría"});
        f.paciente(1, "Cardiología");
        f.paciente(2, "Pediatría");
        f.paciente(3, "Pediatría");
        auto w = f.abrir();
        w->mnuTipoPaciente[2]->trigger();
        QTest::mouseClick(w->CmdMas, Qt::LeftButton);
        QCOMPARE(w->LblTotal->text(), QString("2 de 2"));

        EnVentanaModal<FrmEspecialidad> ventana([&](FrmEspecialidad &v) {
            v.CmbEspecialidad->setCurrentText("Neurología");
            v.ImgSel_Click(catalogo::kNuevo);
            QVERIFY(testsupport::dobleClicEnLinea(v.LstEspecialidad, "Pediatría"));
            QCOMPARE(v.LblPrede->text(), QString("Pediatría"));
            QTest::keyClick(&v, Qt::Key_Escape);
        });
        w->mnuEspecialidad->trigger();
        QVERIFY(ventana.abierta());

        // The menu from the stored list, on the new default specialty's first patient.
        QStringList menu;
        for (QAction *a : w->mnuMenu->actions()) {
            if (a->isVisible() && !a->isSeparator())
                menu << a->text() + (a->isChecked() ? "*" : "");
        }
        QCOMPARE(menu,
                 QStringList({"Cardiología", "Neurología", "Orientación", "Pediatría*", "Gestionar especialidades"}));
        QCOMPARE(w->CmbDatos[0]->count(), 5);
        QCOMPARE(w->CmbDatos[0]->currentText(), QString("Pediatría"));
        QCOMPARE(w->LblTotal->text(), QString("1 de 2"));
        QCOMPARE(caja(*w, Registro), QString("0000000002"));
        QCOMPARE(f.app().LeerIni("TipoPaciente", "T1", ""), QString("Neurología"));
    }
};

NUBROVEL_TEST(TestSelec)
#include "tst_Selec.moc"
