// The record commands of the patient window driven by double clicks: a new patient
// with its defaults, saving with its refusals, the history and growth blocks and a
// failed write, deleting the patient shown and cancelling an edit.
#include "EdicionVentana.h"
#include "core/BaseDatos.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/EditColors.h"
#include "support/Dibujos.h"
#include "support/EscrituraRechazada.h"
#include "support/FallosDisco.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ficha;
using namespace edicion;
using testsupport::dobleClic;
using testsupport::Escritura;
using testsupport::EscrituraRechazada;
using testsupport::Foco;
using testsupport::salirConTab;
using testsupport::teclear;

namespace {

// Each test builds a fresh PacientesFixture, fills it with patients, opens the window with
// abrirActiva and drives it through double clicks on the ImgSel tiles, typing and direct slot
// calls. Dialog expectations are queued on f.t.dialogs() before the action that raises them and
// checked with allUsed afterwards, so every message the window shows must be scripted in order.
// Results are read back from the window's boxes and from the fixture's record set, which the
// window shares. The small helpers below read stored rows, type a new patient and list any
// leftover edit look. This constant is the title every refused save is expected to show.
const QString kNoSePuedeGuardar = QStringLiteral("No se puede guardar");

// Every stored field of a patient's row, in the table's order.
QStringList registro(PacientesFixture &f, qint64 fila)
{
    // Walks the table's schema field list so two snapshots of the same row compare field by field
    // in a fixed order, which everyDiskFailureInASave relies on to tell the old record, the new
    // one and a mix apart.
    QStringList campos;
    for (const QString &campo : schema::TblPacientes().fields)
        campos << campoGuardado(f, fila, campo);
    return campos;
}

// The stored value of a field of the patient with that record number ("" when none).
QString guardado(PacientesFixture &f, const QString &registro, const QString &campo)
{
    // FindFirst moves the shared record set onto the match, so callers read further fields of the
    // same patient straight from f.rs() after this call. When no row matches, the marker
    // "<ninguno>" is returned instead of a field value.
    if (!f.rs().FindFirst(Criteria::eq(QStringLiteral("Registro"), registro)))
        return QStringLiteral("<ninguno>");
    return *f.rs().Field(campo);
}

// A new patient of the ticked specialty typed in: names, a gender picked.
void nuevo(FrmPacientes &w, const QString &nombre, const QString &apellidos, int genero = 1)
{
    // Goes through the real double click, so this only starts a new patient when the command is
    // allowed in the current mode. The optional gender index picks an icon: 0 is stored as "Mujer"
    // by savesANewPatientAndShowsItInItsSpecialty, and a negative value leaves no gender chosen
    // for the refusal test.
    dobleClic(w.ImgSel[menu::kNuevo]);
    teclear(w.TxtDatos[caja::Nombre], nombre, Foco::Dar);
    teclear(w.TxtDatos[caja::Apellidos], apellidos, Foco::Dar);
    if (genero >= 0)
        QTest::mouseClick(w.ImgGenero[genero], Qt::LeftButton);
}

bool editando(const FrmPacientes &w)
{
    // Edit mode is judged only by the save bar being shown, since that bar appears exactly while a
    // record is being edited or created.
    return esVisible(w.PicGuardar);
}

// What is left of edit mode on the window, as a list of the controls concerned (empty
// when the window has the view look throughout).
QStringList restosDeEdicion(FrmPacientes &w)
{
    // Collects the names of controls that still differ from the view look, so a failing comparison
    // with an empty list prints what is wrong rather than just false.
    QStringList restos;
    for (auto [i, box] : w.TxtDatos) {
        if (boxColor(box) != kViewColor)
            restos << QString("TxtDatos(%1)").arg(i);
    }
    for (auto [j, box] : w.CmbDatos) {
        if (boxColor(box) != kViewColor)
            restos << QString("CmbDatos(%1)").arg(j);
    }
    for (auto [b, box] : w.PicVacunas->TxtVacunas) {
        // Dose boxes below kCajasDosis sit in rows of kDosisPorFila, and every odd row counting
        // from zero keeps the light grey band in view mode. Boxes from kCajasDosis on expect the
        // plain view colour.
        const bool gris = b < kCajasDosis && (b / kDosisPorFila) % 2 == 1;
        if (boxColor(box) != (gris ? kGrisClaro : kViewColor))
            restos << QString("TxtVacunas(%1)").arg(b);
    }
    // In view mode exactly one gender icon, the stored one, stays visible. Both shown means the
    // new-patient choice was never cleared, and none shown means no gender was loaded.
    if (esVisible(w.ImgGenero[0]) == esVisible(w.ImgGenero[1]))
        restos << "ImgGenero: both or none shown";
    for (auto [i, genero] : w.ImgGenero) {
        // Gender icons only respond to clicks while editing, so any enabled icon is leftover edit
        // state.
        if (genero->isEnabled())
            restos << QString("ImgGenero(%1) enabled").arg(i);
    }
    // The save bar, the photo delete button and the per-field date pickers, edit icons and edit
    // frames must all be hidden outside edit mode, so they are gathered into one list and checked
    // together.
    QList<QPair<QString, QWidget *>> ocultos{{"PicGuardar", w.PicGuardar}, {"CmdEliminarFoto", w.CmdEliminarFoto}};
    for (auto [i, icono] : w.ImgFecha)
        ocultos.append({QString("ImgFecha(%1)").arg(i), icono});
    for (auto [i, icono] : w.ImgEditar)
        ocultos.append({QString("ImgEditar(%1)").arg(i), icono});
    for (auto [i, marco] : w.FraEditar)
        ocultos.append({QString("FraEditar(%1)").arg(i), marco});
    for (const auto &[nombre, control] : ocultos) {
        if (esVisible(control))
            restos << nombre;
    }
    return restos;
}

} // namespace

// Qt Test runs each private slot as a separate test, and the _data slots feed rows to the slot of
// the same name through QFETCH.
class TestGuardarFicha : public QObject {
    Q_OBJECT
private slots:
    // --- New ----------------------------------------------------------------------------------------

    void newPatientDefaultsAndNextNumber()
    {
        // Two patients are added with the higher number first, so the next number shows whether it
        // comes from the last row added or from the largest one.
        PacientesFixture f;
        f.app().NombreDoctor = "Dra. Núñez";
        f.paciente(100, "Orientación");
        // Added last, this patient drives the new record: its number 41 plus one gives the
        // expected 42, while 100 + 1 = 101 would mean the highest was used.
        f.paciente(41, "Cardiología");
        auto w = abrirActiva(f);
        dobleClic(w->ImgSel[menu::kNuevo]);
        QVERIFY(editando(*w) && w->PacienteNuevo);
        QVERIFY(esVisible(w->PicPaciente));
        // Box 7 is named only by its index here. It must take the edit colour as soon as a new
        // record starts, not only once it has been typed in.
        QVERIFY(hasEditColor(w->TxtDatos[7]));
        QCOMPARE(boxText(w->TxtDatos[caja::Doctor]), QString("Dra. Núñez"));
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("42")); // the last record's, not the highest
        QCOMPARE(boxText(w->CmbDatos[caja::Especialidad]), QString("Cardiología"));
        QCOMPARE(boxText(w->TxtDatos[caja::FIngreso]), QString("15/03/2012"));
        // With no city or state settings, both boxes are filled with a two-part hint telling the
        // user to define them in the options instead of being left empty.
        QCOMPARE(boxText(w->TxtDatos[caja::Ciudad]), QString("Entre en las opciones y"));
        QCOMPARE(boxText(w->TxtDatos[caja::Estado]), QString("defina ciudad y estado"));
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString());
        QVERIFY(w->TxtDatos[caja::Nombre]->hasFocus());
        QCOMPARE(w->PicVacunas->titulos(), titulosPorDefecto());
        QVERIFY(esVisible(w->ImgGenero[0]) && esVisible(w->ImgGenero[1]));
    }

    void newPatientWithSettingsAndAnEmptyTable()
    {
        PacientesFixture f;
        // An empty Estado setting is still a setting: the box ends up empty (see below) rather
        // than showing the hint that appears when no setting exists at all.
        f.t.ini("Paciente", "Ciudad", "Sevilla");
        f.t.ini("Paciente", "Estado", "");
        auto w = abrirActiva(f);
        QVERIFY(esVisible(w->ImgNoDatos));
        dobleClic(w->ImgSel[menu::kNuevo]);
        QVERIFY(!esVisible(w->ImgNoDatos) && esVisible(w->PicPaciente));
        // With no rows yet, numbering starts at 1.
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("1"));
        QCOMPARE(boxText(w->TxtDatos[caja::Ciudad]), QString("Sevilla"));
        QCOMPARE(boxText(w->TxtDatos[caja::Estado]), QString());
        // Cancel with an empty table: the no-data state again.
        dobleClic(w->ImgSel[menu::kCancelar]);
        QVERIFY(!editando(*w) && !w->PacienteNuevo);
        QVERIFY(esVisible(w->ImgNoDatos) && !esVisible(w->PicPaciente));
    }

    void commandsActInTheirModeOnlyAndNotWhileSearching()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        auto w = abrirActiva(f);
        // While the search panel is shown, the new command is ignored, and the window stays in
        // view mode.
        w->PicBuscar->show();
        dobleClic(w->ImgSel[menu::kNuevo]);
        QVERIFY(!editando(*w));
        w->PicBuscar->hide();
        // The slot is called directly, without a mouse, to show that the refusal lives in the
        // command itself and not only in which tile can be reached.
        w->ImgSel_DblClick(menu::kGuardar); // save and cancel do nothing in view mode
        w->ImgSel_DblClick(menu::kCancelar);
        QVERIFY(!editando(*w));
        // Typing a key in a data box is what turns edit mode on for the patient shown.
        teclear(w->TxtDatos[5], "x", Foco::Dar);
        w->ImgSel_DblClick(menu::kNuevo); // new and delete lie under the save bar
        w->ImgSel_DblClick(menu::kEliminar);
        QVERIFY(editando(*w) && !w->PacienteNuevo);
        // The name is untouched, which proves neither new (it would clear the box) nor delete
        // acted during the edit.
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Nombre1"));
        // While editing the side menu refuses what would leave the record.
        f.t.dialogs().expectMessage("No se puede contitunar...", "Guarde los nuevos datos o cancele los cambios");
        QTest::mouseClick(w->ImgSel[menu::kBuscar], Qt::LeftButton);
        f.t.dialogs().expectMessage("Imposible cerrar");
        // Closing is refused while a record is being edited, and the refusal comes with the
        // scripted message.
        QVERIFY(!w->close());
        QVERIFY(f.t.dialogs().allUsed());
    }

    // --- Save ----------------------------------------------------------------------------------------

    void savesANewPatientAndShowsItInItsSpecialty()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Orientación");
        f.paciente(3, "Cardiología");
        auto w = abrirActiva(f);
        // The names carry surrounding blanks on purpose; the checks below expect them trimmed in
        // the stored row.
        nuevo(*w, "  Ana ", " Pérez  ", 0);
        // Leading zeros are dropped when the number is stored (it is found as "42"), and the
        // window later shows it padded to ten digits.
        setBoxText(w->TxtDatos[caja::Registro], "0042");
        setListText(w->CmbDatos[caja::Especialidad], "Orientación");
        setListText(w->CmbDatos[caja::Parentesco], "Madre");
        // A line feed typed in a box is stored as a carriage return and line feed pair, as the
        // check on MotivoConsulta shows.
        setBoxText(w->TxtDatos[7], "Dolor\nde cabeza");
        dobleClic(w->ImgSel[menu::kGuardar]);

        QVERIFY(!editando(*w) && !w->PacienteNuevo);
        QCOMPARE(f.rs().RecordCount(), 4);
        QCOMPARE(guardado(f, "42", "Nombre"), QString("Ana"));
        QCOMPARE(*f.rs().Field("Apellidos"), QString("Pérez"));
        QCOMPARE(*f.rs().Field("Genero"), QString("Mujer"));
        QCOMPARE(*f.rs().Field("TipoPaciente"), QString("Orientación"));
        QCOMPARE(*f.rs().Field("TipoContacto"), QString("Madre"));
        QCOMPARE(*f.rs().Field("FIngreso"), QString("15/03/2012"));
        QCOMPARE(*f.rs().Field("MotivoConsulta"), QString("Dolor\r\nde cabeza"));
        QCOMPARE(*f.rs().Field("Fotografia"), QString());
        // Campo6 holds the packed vaccination card. A new patient whose card was never touched
        // stores the default card.
        QCOMPARE(*f.rs().Field("Campo6"), EmpaquetarVacunas(cartillaPorDefecto()));

        // Shown as stored, last of its specialty, which the menu now ticks.
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0000000042"));
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Ana"));
        // The window follows the saved patient into Orientación, which now holds patients 2 and
        // 42, and shows it as the second of the two.
        QCOMPARE(w->LblTotal->text(), QString("2 de 2"));
        QVERIFY(w->mnuTipoPaciente[1]->isChecked() && !w->mnuTipoPaciente[0]->isChecked());
        QVERIFY(esVisible(w->ImgOrientIco));
        QVERIFY(!hasEditColor(w->TxtDatos[0]));
        QVERIFY(esVisible(w->ImgGenero[0]) && !esVisible(w->ImgGenero[1]));
        // The window's saved position and the record set's absolute position must match, so later
        // commands find the new row again.
        QCOMPARE(w->PosicionGuardada, 3);
        QCOMPARE(f.rs().AbsolutePosition(), 3);
        // Moving on from the last patient of a specialty wraps to the first.
        w->CmdMas_Click();
        QCOMPARE(w->LblTotal->text(), QString("1 de 2"));
    }

    void savesAnEditedPatientWithItsPlace()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Orientación");
        f.paciente(3, "Cardiología", "Mujer");
        f.paciente(4, "Orientación");
        auto w = abrirActiva(f);
        // Cardiología holds patients 1 and 3, so one step forward shows patient 3.
        w->CmdMas_Click(); // patient 3, "2 de 2"
        teclear(w->TxtDatos[caja::Nombre], " Bis", Foco::Dar);
        setListText(w->CmbDatos[caja::Especialidad], "Orientación");
        // The save must find the patient shown by its own identity, not write to whatever row the
        // shared record set currently holds; patient 1 below proves it was left alone.
        f.rs().MoveFirst(); // another window moves the shared record set
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(!editando(*w));
        QCOMPARE(guardado(f, "3", "Nombre"), QString("Nombre3 Bis"));
        QCOMPARE(*f.rs().Field("TipoPaciente"), QString("Orientación"));
        QCOMPARE(*f.rs().Field("Genero"), QString("Mujer")); // no gender picked: the stored one
        QCOMPARE(guardado(f, "1", "Nombre"), QString("Nombre1"));
        // Orientación now holds 2, 3 and 4, and the edited patient takes the second place among
        // them.
        QCOMPARE(w->LblTotal->text(), QString("2 de 3"));
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0000000003"));
        QVERIFY(w->mnuTipoPaciente[1]->isChecked());
    }

    void historyAndGrowthBlocksByteForByte()
    {
        PacientesFixture f;
        f.anadir({{"Registro", "5"},
                  {"Nombre", "Eva"},
                  {"Apellidos", "Gil"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"Historial", "Antiguo\r\n"},
                  {"CrecimientoAcumulativo", "Crece\r\n"}});
        auto w = abrirActiva(f);
        // The clock is fixed after opening, so the block header must take its day from the moment
        // of the save, not from when the window opened.
        f.t.clock().fijar(QDateTime(QDate(2012, 4, 2), QTime(9, 0))); // the day of the save, not the start
        // Box 5 is used only to enter edit mode with a key stroke; its own value is not checked.
        teclear(w->TxtDatos[5], "x", Foco::Dar);
        setBoxText(w->TxtDatos[caja::ExamenGral], "Fiebre\r\ny tos");
        setBoxText(w->TxtDatos[caja::Sintomas], "Tos");
        setBoxText(w->TxtDatos[caja::Enfermedad], "Gripe");
        setBoxText(w->TxtDatos[caja::Diagnostico], "Gripe A");
        setBoxText(w->TxtDatos[caja::Tratamiento], "Reposo");
        setBoxText(w->TxtDatos[caja::Talla], "1,84");
        setBoxText(w->TxtDatos[caja::Peso], "74,3");
        setBoxText(w->TxtDatos[23], "120");
        dobleClic(w->ImgSel[menu::kGuardar]);

        const QString cabecera = QStringLiteral("Modificado el: lunes, 2 de abril de 2012\r\n\r\n");
        // The new block goes before the old history: header, each filled section with its capital
        // title, a line of 115 dashes, a blank line, then the earlier text unchanged.
        const QString historial = cabecera
                                  + "ENFERMEDAD ACTUAL (EA), examen general: \r\nFiebre\r\ny tos\r\n\r\n"
                                    "SÍNTOMAS: \r\nTos\r\n\r\n"
                                    "ENFERMEDAD: \r\nGripe\r\n"
                                    "DIAGNÓSTICO: \r\nGripe A\r\n"
                                    "TRATAMIENTO: \r\nReposo\r\n"
                                  + QString(115, '-') + "\r\n\r\nAntiguo\r\n";
        // The growth block has the same shape but lists the measures under their prompt labels and
        // uses a 44-dash separator.
        const QString crecimiento = cabecera
                                    + "Talla (m. ej.1,84): 1,84\r\nPeso (Kg ej.74,3): 74,3\r\nSistólica: 120\r\n"
                                    + QString(44, '-') + "\r\n\r\nCrece\r\n";
        QCOMPARE(guardado(f, "5", "Historial"), historial);
        QCOMPARE(*f.rs().Field("CrecimientoAcumulativo"), crecimiento);
        // The index is weight over height squared: 74,3 / (1,84 × 1,84) = 74,3 / 3,3856 ≈ 21,946,
        // stored with a decimal comma as "21,95".
        QCOMPARE(*f.rs().Field("CrecimientoIMC"), QString("21,95")); // the save works out the index
        QCOMPARE(boxText(w->TxtDatos[caja::Historial]), historial);

        // Saved again unchanged, a day later: nothing is added.
        f.t.clock().fijar(QDateTime(QDate(2012, 4, 3), QTime(9, 0)));
        // End changes no text but still starts edit mode, so the next save runs with every field
        // as it was.
        QTest::keyClick(w->TxtDatos[5], Qt::Key_End);
        QVERIFY(editando(*w));
        dobleClic(w->ImgSel[menu::kGuardar]);
        // Nothing differs from the last saved values, so no new block is written, even though the
        // day has changed.
        QCOMPARE(guardado(f, "5", "Historial"), historial);
        QCOMPARE(*f.rs().Field("CrecimientoAcumulativo"), crecimiento);

        // Only the symptoms changed: a block with that section alone.
        teclear(w->TxtDatos[5], "y", Foco::Dar);
        setBoxText(w->TxtDatos[caja::Sintomas], "Tos seca");
        dobleClic(w->ImgSel[menu::kGuardar]);
        // Only the section whose box changed goes into the new block, which sits above the whole
        // earlier history including its previous block.
        QCOMPARE(guardado(f, "5", "Historial"),
                 "Modificado el: martes, 3 de abril de 2012\r\n\r\nSÍNTOMAS: \r\nTos seca\r\n\r\n" + QString(115, '-')
                     + "\r\n\r\n" + historial);
        QCOMPARE(*f.rs().Field("CrecimientoAcumulativo"), crecimiento);
    }

    // A height typed as 0 (or anything not a number) leaves no index of the old measures:
    // the growth sheet shows "0,00" when the box is left, and the save, from whichever
    // sheet, stores what the box shows.
    void theIndexStoredIsThatOfTheMeasuresSaved_data()
    {
        // enCrecimiento opens the growth sheet before the height is changed; talla is the final
        // text put in the height box.
        QTest::addColumn<bool>("enCrecimiento");
        QTest::addColumn<QString>("talla");
        QTest::newRow("on the growth sheet, height 0") << true << "0";
        QTest::newRow("on another sheet, height 0") << false << "0";
        QTest::newRow("on another sheet, pasted text") << false << "1,84 m";
    }
    void theIndexStoredIsThatOfTheMeasuresSaved()
    {
        QFETCH(bool, enCrecimiento);
        QFETCH(QString, talla);
        PacientesFixture f;
        f.anadir({{"Registro", "5"},
                  {"Nombre", "Eva"},
                  {"Apellidos", "Gil"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"CrecimientoTalla", "1,84"},
                  {"CrecimientoPeso", "74,3"},
                  {"CrecimientoIMC", "21,95"}});
        auto w = abrirActiva(f);
        QCOMPARE(boxText(w->TxtDatos[caja::IMC]), QString("21,95"));
        if (enCrecimiento)
            w->ImgCrecimiento_Click();
        // Clearing to "0" with real key strokes first, then setting the text directly, lets the
        // pasted-text row get letters past the key filter.
        testsupport::reescribir(w->TxtDatos[caja::Talla], "0", Foco::Dar);
        setBoxText(w->TxtDatos[caja::Talla], talla); // pasted text passes no key filter
        salirConTab(w->TxtDatos[caja::Talla]);
        // Leaving the height box recalculates the index only while the growth sheet is shown; on
        // other sheets the old 21,95 stays until the save.
        QCOMPARE(boxText(w->TxtDatos[caja::IMC]), QString(enCrecimiento ? "0,00" : "21,95"));
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(!editando(*w));
        // The height is stored exactly as it was entered, even text that is not a number.
        QCOMPARE(guardado(f, "5", "CrecimientoTalla"), talla);
        // Whatever the box showed before, the save recomputes the index from the measures being
        // saved, and a height of zero or non-numeric text gives "0,00".
        QCOMPARE(*f.rs().Field("CrecimientoIMC"), QString("0,00"));
        QCOMPARE(boxText(w->TxtDatos[caja::IMC]), QString("0,00"));
    }

    void firstPatientHistoryIsABareBlock()
    {
        PacientesFixture f;
        auto w = abrirActiva(f);
        nuevo(*w, "Leo", "Sanz");
        dobleClic(w->ImgSel[menu::kGuardar]);
        // No section was filled in, so the block holds only the header and the separator, and
        // there is no earlier history after it. The growth field stays empty because no measure
        // was given.
        QCOMPARE(guardado(f, "1", "Historial"),
                 "Modificado el: jueves, 15 de marzo de 2012\r\n\r\n" + QString(115, '-') + "\r\n\r\n");
        QCOMPARE(*f.rs().Field("CrecimientoAcumulativo"), QString());
        QCOMPARE(w->LblTotal->text(), QString("1 de 1"));
        QVERIFY(!esVisible(w->ImgNoDatos) && esVisible(w->PicPaciente));
    }

    void checksBeforeTheDatabase_data()
    {
        // Each row breaks exactly one rule, so the message and the focused control identify which
        // check refused the save.
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("especialidad");
        QTest::addColumn<int>("genero");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco"); // TxtDatos index, -1 the specialty box, -2 none
        QTest::newRow("number empty") << "" << true << 1 << "Ana"
                                      << "El número de registro no puede estar en blanco." << 4;
        // An all-zero number is refused like letters or eleven digits; ten digits is the most the
        // number may have, matching the ten-digit padded display.
        QTest::newRow("number zero") << "000" << true << 1 << "Ana"
                                     << "El número de registro no es válido." << 4;
        QTest::newRow("number 11 digits") << "12345678901" << true << 1 << "Ana"
                                          << "El número de registro no es válido." << 4;
        QTest::newRow("number pasted letters") << "12a" << true << 1 << "Ana"
                                               << "El número de registro no es válido." << 4;
        QTest::newRow("no specialty") << "8" << false << 1 << "Ana"
                                      << "Debe seleccionar una especialidad - tipo de paciente." << -1;
        QTest::newRow("no gender") << "8" << true << -1 << "Ana"
                                   << "Debe seleccionar un género. Haga clic sobre la imagen\rpara seleccionar si el "
                                      "paciente es hombre o mujer."
                                   << -2;
        QTest::newRow("blank name") << "8" << true << 1 << "   "
                                    << "Introduzca el nombre y los apellidos del paciente" << 1;
    }
    void checksBeforeTheDatabase()
    {
        QFETCH(QString, registro);
        QFETCH(bool, especialidad);
        QFETCH(int, genero);
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        auto w = abrirActiva(f);
        nuevo(*w, nombre, "Ruiz", genero);
        setBoxText(w->TxtDatos[caja::Registro], registro);
        // Index 0 of the specialty list counts as no specialty chosen.
        if (!especialidad)
            w->CmbDatos[caja::Especialidad]->setCurrentIndex(0);
        // The refusal is expected to bring the personal sheet back, so the focus checks below see
        // boxes that are actually shown.
        w->ImgSel_Click(menu::kFamilia); // another sheet: the refusal brings the personal sheet back
        f.t.dialogs().expectMessage(kNoSePuedeGuardar);
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        // Only the beginning is compared, because the message may carry more text after the
        // reason.
        QVERIFY(f.t.dialogs().last().text.startsWith(mensaje));
        QVERIFY(editando(*w) && w->PacienteNuevo);
        QCOMPARE(f.rs().RecordCount(), 1);
        // A refused save keeps the edit as typed: the number and name are not trimmed or
        // reformatted.
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), registro);
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), nombre);
        QVERIFY(esVisible(w->PicPaciente));
        if (foco >= 0)
            QVERIFY(w->TxtDatos[foco]->hasFocus());
        else if (foco == -1)
            QVERIFY(w->CmbDatos[caja::Especialidad]->hasFocus());
    }

    void rejectedDatesAreEmptiedAndTheSaveGoesOn()
    {
        PacientesFixture f;
        auto w = abrirActiva(f);
        nuevo(*w, "Leo", "Sanz");
        // February 29 in a non-leap year, June 31 and a date without two-digit day and month are
        // the three rejected dates; dose box 0 holds a valid date and must survive.
        setBoxText(w->TxtDatos[caja::FNac], "29/02/2011");
        setBoxText(w->PicVacunas->TxtVacunas[0], "01/01/2011");
        setBoxText(w->PicVacunas->TxtVacunas[5], "31/06/2011");
        setBoxText(w->PicVacunas->TxtVacunas[51], "1/1/2011");
        f.t.dialogs()
            .expectMessage("Fecha incorrecta")
            .expectMessage("Fecha incorrecta")
            .expectMessage("Fecha incorrecta");
        // One "Fecha incorrecta" message is expected per bad date. After them the save goes on
        // with those boxes emptied instead of being refused.
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(!editando(*w));
        QCOMPARE(guardado(f, "1", "FNac"), QString());
        CartillaVacunas esperada = cartillaPorDefecto();
        esperada.dosis[0] = "01/01/2011";
        QCOMPARE(*f.rs().Field("Campo6"), EmpaquetarVacunas(esperada));
    }

    void duplicatesOfANewPatient()
    {
        PacientesFixture f;
        f.paciente(7, "Cardiología");
        auto w = abrirActiva(f);
        nuevo(*w, "Otro", "Nombre");
        // "0007" parses to the existing number 7, so the leading zeros don't avoid the duplicate
        // check.
        setBoxText(w->TxtDatos[caja::Registro], "0007");
        f.t.dialogs().expectMessage(
            kNoSePuedeGuardar,
            "Ya existe un paciente con ese número de registro.\rCambie el número y vuelva a guardar.");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(w->TxtDatos[caja::Registro]->hasFocus());
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0007"));

        // The same names, other blanks and letter case, another number.
        setBoxText(w->TxtDatos[caja::Registro], "8");
        // Surrounding blanks and letter case are ignored when names are compared with stored
        // patients.
        setBoxText(w->TxtDatos[caja::Nombre], " NOMBRE7 ");
        setBoxText(w->TxtDatos[caja::Apellidos], "apellidos7");
        f.t.dialogs().expectMessage(kNoSePuedeGuardar, "Ya existe un paciente con ese nombre y apellidos.");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(w->TxtDatos[caja::Nombre]->hasFocus());
        // The refusal leaves the typed name as it was, blanks included, so the user can correct
        // it.
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString(" NOMBRE7 "));
        QVERIFY(editando(*w));
        QCOMPARE(f.rs().RecordCount(), 1);
    }

    void duplicatesOfAnEditedPatient()
    {
        PacientesFixture f;
        f.paciente(3, "Cardiología");
        f.paciente(7, "Cardiología");
        auto w = abrirActiva(f);
        w->CmdMas_Click(); // patient 7
        // A typed key enters edit mode; the box is then set outright, so the number becomes "0003"
        // rather than "3" appended to the shown text.
        teclear(w->TxtDatos[caja::Registro], "3", Foco::Dar);
        setBoxText(w->TxtDatos[caja::Registro], "0003");
        f.t.dialogs().expectMessage(
            kNoSePuedeGuardar,
            "Ya existe otro paciente con ese número de registro.\rCambie el número y vuelva a guardar.");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        // For an edited patient, a duplicate number puts the stored number back in the box rather
        // than keeping the one typed.
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0000000007"));
        QVERIFY(w->TxtDatos[caja::Registro]->hasFocus());

        setBoxText(w->TxtDatos[caja::Nombre], "nombre3 ");
        setBoxText(w->TxtDatos[caja::Apellidos], " APELLIDOS3");
        f.t.dialogs().expectMessage(kNoSePuedeGuardar, "Ya existe un paciente con ese nombre y apellidos.");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        // A duplicate name likewise restores the stored names, and the window stays in edit mode.
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Nombre7"));
        QCOMPARE(boxText(w->TxtDatos[caja::Apellidos]), QString("Apellidos7"));
        QVERIFY(editando(*w));

        // Its own names in other letters are no duplicate.
        setBoxText(w->TxtDatos[caja::Nombre], "NOMBRE7");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(!editando(*w));
        QCOMPARE(guardado(f, "7", "Nombre"), QString("NOMBRE7"));
        QCOMPARE(guardado(f, "3", "Nombre"), QString("Nombre3"));
    }

    void patientWithAnApostrophe()
    {
        PacientesFixture f;
        auto w = abrirActiva(f);
        nuevo(*w, "Ann", "O'Brien");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QCOMPARE(guardado(f, "1", "Apellidos"), QString("O'Brien"));

        // Different case and a trailing blank, with the apostrophe kept, still match the stored
        // names.
        nuevo(*w, "ann", "o'brien ");
        f.t.dialogs().expectMessage(kNoSePuedeGuardar, "Ya existe un paciente con ese nombre y apellidos.");
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        dobleClic(w->ImgSel[menu::kCancelar]);

        // Found from an appointment of the day and loaded.
        auto otra = f.abrir(Criteria::parse(u"Nombre = 'Ann' AND Apellidos = 'O''Brien'").value());
        QCOMPARE(boxText(otra->TxtDatos[caja::Apellidos]), QString("O'Brien"));
        QCOMPARE(otra->LblTotal->text(), QString("1 de 1"));
    }

    void failedWriteStoresNothingAndKeepsEditing()
    {
        PacientesFixture f;
        f.paciente(3, "Cardiología");
        auto w = abrirActiva(f);
        {
            // Inserts into TblPacientes are refused only within this block; the object undoes the
            // refusal when it goes out of scope.
            EscrituraRechazada lleno(f.app().BdPrincipal, "TblPacientes", {Escritura::Insert});
            nuevo(*w, "Leo", "Sanz");
            setBoxText(w->TxtDatos[caja::ExamenGral], "Fiebre");
            f.t.dialogs().expectMessage(kNoSePuedeGuardar);
            dobleClic(w->ImgSel[menu::kGuardar]);
            QVERIFY(f.t.dialogs().allUsed());
            QVERIFY(f.t.dialogs().last().text.startsWith("No se han podido guardar los datos del paciente."));
            // The refusal's reason text is passed through into the user's message.
            QVERIFY(f.t.dialogs().last().text.contains("disco lleno"));
            QCOMPARE(f.rs().RecordCount(), 1);
            QVERIFY(editando(*w) && w->PacienteNuevo);
            QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Leo"));
            // The history block is not built into the box when the write fails, so a retry does
            // not stack two blocks.
            QCOMPARE(boxText(w->TxtDatos[caja::Historial]), QString()); // no block built in the box
            // No transaction may stay open after the failure, or the retry below would run inside
            // it.
            QVERIFY(!f.app().BdPrincipal.inTransaction());
        }
        // With the refusal gone, the same edit saves as it stands.
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(!editando(*w));
        QCOMPARE(f.rs().RecordCount(), 2);

        // An edited patient whose update is refused keeps its stored record.
        EscrituraRechazada bloqueado(f.app().BdPrincipal, "TblPacientes", {Escritura::Update}, "bloqueado");
        teclear(w->TxtDatos[caja::Nombre], "Mar", Foco::Dar);
        f.t.dialogs().expectMessage(kNoSePuedeGuardar);
        dobleClic(w->ImgSel[menu::kGuardar]);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(editando(*w));
        // Typing appends to the shown name, giving "LeoMar", and the refused save keeps it in the
        // box.
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("LeoMar"));
        // The new patient took number 4, one more than the last number 3, and its stored name is
        // unchanged.
        QCOMPARE(guardado(f, "4", "Nombre"), QString("Leo"));
    }

    // --- Delete ----------------------------------------------------------------------------------------

    void deletesThePatientShownWhereverTheRecordSetStands()
    {
        PacientesFixture f;
        f.paciente(3, "Cardiología");
        f.paciente(5, "Orientación");
        f.paciente(7, "Cardiología");
        auto w = abrirActiva(f);
        // Cardiología holds 3 and 7, so one step forward shows patient 7.
        w->CmdMas_Click(); // patient 7
        f.rs().MoveFirst(); // another window moved the shared record set

        // Answering no to the confirmation leads to a second message saying the record was not
        // deleted.
        f.t.dialogs()
            .expectQuestion("Confirme que desea eliminar el paciente", false)
            .expectMessage("Operación cancelada", "No se ha eliminado la ficha del paciente.");
        dobleClic(w->ImgSel[menu::kEliminar]);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(f.rs().RecordCount(), 3);

        f.t.dialogs().expectQuestion("Confirme que desea eliminar el paciente", true);
        dobleClic(w->ImgSel[menu::kEliminar]);
        QVERIFY(f.t.dialogs().allUsed());
        // The confirmation names the patient shown, 7, even though the record set was moved onto
        // patient 3.
        QVERIFY(f.t.dialogs().last().text.endsWith("\r\rNombre7 Apellidos7"));
        QCOMPARE(f.rs().RecordCount(), 2);
        QCOMPARE(guardado(f, "7", "Nombre"), QString("<ninguno>"));
        QCOMPARE(guardado(f, "3", "Nombre"), QString("Nombre3"));
        // Patient 3 is now the only Cardiología patient left.
        QCOMPARE(w->LblTotal->text(), QString("1 de 1"));
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0000000003"));

        // The last one of the specialty: the no-data state, where delete deletes nothing.
        f.t.dialogs().expectQuestion("Confirme que desea eliminar el paciente", true);
        dobleClic(w->ImgSel[menu::kEliminar]);
        QVERIFY(esVisible(w->ImgNoDatos));
        QCOMPARE(f.rs().RecordCount(), 1);
        // On the no-data screen, delete shows two messages and removes nothing.
        f.t.dialogs()
            .expectMessage("No se puede continuar", "No existen datos guardados.")
            .expectMessage("No se puede eliminar", "No existen datos guardados");
        dobleClic(w->ImgSel[menu::kEliminar]);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(f.rs().RecordCount(), 1);
    }

    // --- Cancel ----------------------------------------------------------------------------------------

    // Every way back to view mode leaves the view look on every control.
    void everyWayOutOfEditModeLeavesTheViewLook_data()
    {
        // nuevo picks a new patient rather than an edit, and guardar picks save rather than cancel
        // as the way out.
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<bool>("guardar");
        QTest::newRow("edit, cancel") << false << false;
        QTest::newRow("edit, save") << false << true;
        QTest::newRow("new, cancel") << true << false;
        QTest::newRow("new, save") << true << true;
    }
    void everyWayOutOfEditModeLeavesTheViewLook()
    {
        QFETCH(bool, nuevo);
        QFETCH(bool, guardar);
        PacientesFixture f;
        f.paciente(3, "Cardiología");
        auto w = abrirActiva(f);
        QCOMPARE(restosDeEdicion(*w), QStringList());
        // The helper is named with the global scope operator because the fetched bool nuevo hides
        // it.
        if (nuevo)
            ::nuevo(*w, "Eva", "Gil");
        else
            teclear(w->TxtDatos[caja::Nombre], "x", Foco::Dar);
        w->ImgSel_Click(menu::kFamilia);
        // Edit icon 2 on the family sheet is clicked to show more of the edit controls, making the
        // leftover check cover them.
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        // A large count proves edit mode really changed the look of many controls, so the empty
        // list at the end means something.
        QVERIFY(restosDeEdicion(*w).size() > 100);
        dobleClic(w->ImgSel[guardar ? menu::kGuardar : menu::kCancelar]);
        QVERIFY(!editando(*w));
        QCOMPARE(restosDeEdicion(*w), QStringList());
    }

    // Save and cancel are the save bar's whole tiles: each its icon, its caption and the
    // "doble clic" under it; a double click on the caption or on the hint gives the command.
    void saveBarTilesRespondWhole()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        auto w = abrirActiva(f);
        QWidget *barra = w->PicGuardar;
        // Gives the text drawn under an id in the save bar's SVG, with its place scaled to the
        // bar's current size.
        const auto texto = [barra](const QString &id) {
            return testsupport::textoDibujado(QStringLiteral("pacientes/barra_guardar.svg"), id, barra->size());
        };
        for (auto [boton, nombre, titulo] :
             {std::tuple{menu::kGuardar, "guardar", "Guardar"}, std::tuple{menu::kCancelar, "cancelar", "Cancelar"}}) {
            const auto caption = texto(QString(nombre) + "-titulo");
            const auto pista = texto(QString(nombre) + "-pista");
            QCOMPARE(caption.texto, QString(titulo));
            QCOMPARE(pista.texto, QString("doble clic"));
            const QRect tile = w->ImgSel[boton]->geometry();
            // Both the caption and the hint must lie inside the tile's own rectangle, or a click
            // on them would miss the command.
            QVERIFY(tile.contains(caption.lugar.toAlignedRect()) && tile.contains(pista.lugar.toAlignedRect()));
        }

        teclear(w->TxtDatos[caja::Nombre], "x", Foco::Dar);
        QVERIFY(editando(*w));
        // A double click on the cancel hint cancels: the name goes back to the stored one.
        testsupport::dobleClicSobre(barra, texto("cancelar-pista").lugar.center().toPoint());
        QVERIFY(!editando(*w));
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Nombre1"));

        teclear(w->TxtDatos[caja::Nombre], " Bis", Foco::Dar);
        // A double click on the save caption saves the appended name.
        testsupport::dobleClicSobre(barra, texto("guardar-titulo").lugar.center().toPoint());
        QVERIFY(!editando(*w));
        QCOMPARE(guardado(f, "1", "Nombre"), QString("Nombre1 Bis"));
    }

    void cancelShowsTheStoredRecordAgain()
    {
        PacientesFixture f;
        f.paciente(3, "Cardiología");
        f.paciente(7, "Cardiología", "Mujer");
        auto w = abrirActiva(f);
        w->CmdMas_Click(); // patient 7
        teclear(w->TxtDatos[caja::Nombre], "xyz", Foco::Dar);
        // Clicking the other gender icon changes the gender in the edit only; cancel must bring
        // back the stored one.
        QTest::mouseClick(w->ImgGenero[1], Qt::LeftButton);
        setBoxText(w->TxtDatos[caja::Historial], "cambiado");
        // The shared record set is moved elsewhere, so cancel must reload the patient shown, not
        // the current row.
        f.rs().MoveFirst();
        dobleClic(w->ImgSel[menu::kCancelar]);
        QVERIFY(!editando(*w));
        QVERIFY(!hasEditColor(w->TxtDatos[caja::Nombre]));
        QCOMPARE(boxText(w->TxtDatos[caja::Nombre]), QString("Nombre7"));
        QCOMPARE(boxText(w->TxtDatos[caja::Historial]), QString());
        QVERIFY(esVisible(w->ImgGenero[0]) && !esVisible(w->ImgGenero[1]));
        // The limit label is shown again as it is for patient 7's stored data.
        QCOMPARE(w->LblLimite->text(), QString("Límite M: ±9 cm"));
        QVERIFY(!esVisible(w->ImgFecha[0]) && !esVisible(w->CmdEliminarFoto));
        QCOMPARE(guardado(f, "7", "Nombre"), QString("Nombre7"));

        // New, then cancel: the patient shown before.
        w->CmdMenos_Click(); // patient 3
        // New, then cancel, returns to the patient shown before the new record began, at its place
        // in the specialty.
        dobleClic(w->ImgSel[menu::kNuevo]);
        dobleClic(w->ImgSel[menu::kCancelar]);
        QVERIFY(!w->PacienteNuevo);
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString("0000000003"));
        QCOMPARE(w->LblTotal->text(), QString("1 de 2"));
    }

    void newThenCancelInAnEmptySpecialty()
    {
        PacientesFixture f;
        f.paciente(5, "Orientación");
        auto w = abrirActiva(f);
        // The specialty opened has no patients, so the no-data screen is shown from the start.
        QVERIFY(esVisible(w->ImgNoDatos));
        dobleClic(w->ImgSel[menu::kNuevo]);
        dobleClic(w->ImgSel[menu::kCancelar]);
        QVERIFY(esVisible(w->ImgNoDatos) && !esVisible(w->PicPaciente));
        // Cancel leaves the new record's number behind neither on screen nor in the box.
        QCOMPARE(boxText(w->TxtDatos[caja::Registro]), QString());
    }

    // A disk failure at each step of the save of an edited patient in turn: the file is
    // whole and the patient's record is the old one or the new one, never a mix, and
    // a save that was not done is said ("No se puede guardar", or the database damaged).
    void everyDiskFailureInASave()
    {
        PacientesFixture f;
        // The row id is kept so each step reads the same patient after reopening the file.
        const qint64 fila = f.paciente(3, "Cardiología");
        const QStringList antes = registro(f, fila);
        // The database is closed so its file can be copied whole as the starting point for every
        // step.
        QVERIFY(CerrarBaseDatos(f.app()));
        const testsupport::ArchivosGuardados inicio({ArchivoBaseDatos(f.app())});
        QStringList despues;
        // The callback runs once per step; each run restores the starting files and opens a new
        // window, so no step sees another step's changes.
        testsupport::EnCadaPaso([&](testsupport::FallosDisco &disco, int paso) {
            testsupport::VolverAEmpezar(f.t, inicio);
            auto w = abrirActiva(f);
            teclear(w->TxtDatos[caja::Nombre], "Mar", Foco::Dar);

            // The disk fails only for the save itself; typing, and everything after stop, use the
            // disk normally.
            disco.fallarEn(paso);
            guardar(*w);
            disco.parar();

            // Messages are collected before the window is destroyed and the database closed and
            // reopened.
            const QStringList mensajes = testsupport::Mensajes(f.t.dialogs());
            w.reset();
            CerrarBaseDatos(f.app());
            QVERIFY(testsupport::baseDatosEntera(ArchivoBaseDatos(f.app())));
            QVERIFY(AbrirBaseDatos(f.app()));
            const QStringList ahora = registro(f, fila);
            // Step 0 must leave the save done with no message; its row becomes despues, the new
            // record that later steps compare against.
            if (paso == 0) {
                QCOMPARE(mensajes, QStringList());
                despues = ahora;
                QVERIFY(despues != antes);
                return;
            }
            // After any failure the row must be entirely the old record or entirely the new one.
            QVERIFY2(ahora == antes || ahora == despues, qPrintable(QStringLiteral("paso %1").arg(paso)));
            // A save that did not land must have been reported to the user.
            QVERIFY2(ahora == despues || !mensajes.isEmpty(),
                     qPrintable(QStringLiteral("paso %1: sin aviso").arg(paso)));
        });
    }
};

NUBROVEL_TEST(TestGuardarFicha)
#include "tst_GuardarFicha.moc"
