// The patient window's search panel: searching by record number, surnames and
// telephone, the list of every patient, opening a patient within its specialty, the
// refusal of a removed specialty, and closing the panel.
#include "patients/record/CamposPaciente.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "patients/window/PanelBuscar.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "support/Listas.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using testsupport::dobleClicEnLinea;
using testsupport::lineas;

namespace {

// A single left click on a command's image in the side menu.
void pulsar(FrmPacientes &w, menu::Comando Index)
{
    QTest::mouseClick(w.ImgSel[Index], Qt::LeftButton);
}

// The record box shows the stored number padded to ten digits, so a stored 12 reads "0000000012".
QString registroMostrado(FrmPacientes &w)
{
    return boxText(w.TxtDatos[ficha::caja::Registro]);
}

// Cardiología: 12, 5, 1203, 7; Pediatría: 112, 30; "Neumología" (removed): 44.
void pacientes(PacientesFixture &f)
{
    // The fixture's specialties are Cardiología, Orientación and Pediatría, so "Neumología" counts
    // as removed. Patients are added in the order 12, 112, 5, 1203, 44, 7, 30. Within Cardiología
    // they browse as 12, 5, 1203, 7, which the "n de m" counters below depend on.
    f.anadir({{"Registro", "12"},
              {"Nombre", "Ana"},
              {"Apellidos", "García López"},
              {"Telefono", "555 1234"},
              {"TipoPaciente", "Cardiología"}});
    f.anadir({{"Registro", "112"},
              {"Nombre", "Luis"},
              {"Apellidos", "Pérez"},
              {"Telefono", "600 0000"},
              {"TipoPaciente", "Pediatría"}});
    f.anadir({{"Registro", "5"},
              {"Nombre", "Seán"},
              {"Apellidos", "O'Brien"},
              {"Telefono", "555 9876"},
              {"TipoPaciente", "Cardiología"}});
    f.anadir({{"Registro", "1203"},
              {"Nombre", "Marta"},
              {"Apellidos", "GARCÍA"},
              {"Telefono", "700"},
              {"TipoPaciente", "Cardiología"}});
    f.anadir({{"Registro", "44"}, {"Nombre", "Eva"}, {"Apellidos", "Ruiz, de la"}, {"TipoPaciente", "Neumología"}});
    f.anadir({{"Registro", "7"}, {"Nombre", "Pablo"}, {"Apellidos", "Zamora"}, {"TipoPaciente", "Cardiología"}});
    f.anadir({{"Registro", "30"}, {"Nombre", "Rosa"}, {"Apellidos", "Alba"}, {"TipoPaciente", "Pediatría"}});
}

} // namespace

class TestBusquedaPacientes : public QObject {
    Q_OBJECT
private slots:
    void openingClearsTheBoxesAndTheResults()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        PanelBuscar *p = w->PicBuscar;
        pulsar(*w, menu::kBuscar);
        // A fresh opening shows the panel with the full list hidden. All three boxes are visible,
        // empty and grey (224, 224, 224).
        QVERIFY(esVisible(p) && !esVisible(p->LstTodos));
        for (auto [i, caja] : p->TxtBuscar)
            QVERIFY(esVisible(caja) && caja->text().isEmpty() && boxColor(caja) == QColor(224, 224, 224));

        // One box in use at a time: typing hides the other two, emptying it shows them again.
        QTest::keyClicks(p->TxtBuscar[1], "Ga");
        // The box in use turns red (255, 128, 128) while the other two are hidden.
        QCOMPARE(boxColor(p->TxtBuscar[1]), QColor(255, 128, 128));
        QVERIFY(!esVisible(p->TxtBuscar[0]) && !esVisible(p->TxtBuscar[2]));
        // Two backspaces empty "Ga". With the box empty, all three boxes show again in grey.
        QTest::keyClick(p->TxtBuscar[1], Qt::Key_Backspace);
        QTest::keyClick(p->TxtBuscar[1], Qt::Key_Backspace);
        for (auto [i, caja] : p->TxtBuscar)
            QVERIFY(esVisible(caja) && boxColor(caja) == QColor(224, 224, 224));

        // Results of a search are gone at the next opening.
        QTest::keyClicks(p->TxtBuscar[0], "12");
        pulsar(*w, menu::kBuscarAhora);
        // "12" matches inside 12, 112 and 1203, giving three lines.
        QCOMPARE(p->LstBuscar->count(), 3);
        pulsar(*w, menu::kCerrarBusqueda);
        pulsar(*w, menu::kBuscar);
        QCOMPARE(p->LstBuscar->count(), 0);
        QVERIFY(p->TxtBuscar[0]->text().isEmpty() && esVisible(p->TxtBuscar[1]));
    }

    void searchesEverySpecialty_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperadas");
        // Each line is the ten-digit record, " | ", then surnames, a comma and the name. Number
        // search matches the typed digits anywhere in the stored number, across all specialties.
        QTest::newRow("number: 12 in 12, 112 and 1203")
            << 0 << "12"
            << QStringList{"0000000012 | García López, Ana", "0000000112 | Pérez, Luis", "0000001203 | GARCÍA, Marta"};
        QTest::newRow("surnames, letter case ignored")
            << 1 << "garcía" << QStringList{"0000000012 | García López, Ana", "0000001203 | GARCÍA, Marta"};
        QTest::newRow("telephone") << 2 << "555"
                                   << QStringList{"0000000012 | García López, Ana", "0000000005 | O'Brien, Seán"};
        // The quote is matched as an ordinary character, so "o'b" finds O'Brien.
        QTest::newRow("a quote is looked for") << 1 << "o'b" << QStringList{"0000000005 | O'Brien, Seán"};
        QTest::newRow("a removed specialty is listed too")
            << 1 << "ruiz" << QStringList{"0000000044 | Ruiz, de la, Eva"};
    }
    void searchesEverySpecialty()
    {
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperadas);
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        pulsar(*w, menu::kBuscar);
        w->PicBuscar->TxtBuscar[caja]->setText(texto);
        QTest::keyClick(w->PicBuscar->TxtBuscar[caja], Qt::Key_Return); // Enter searches
        QCOMPARE(lineas(w->PicBuscar->LstBuscar), esperadas);
        // The window still shows the patient it showed.
        QCOMPARE(registroMostrado(*w), QString("0000000012"));
    }

    void nothingTypedOrNothingFound()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        pulsar(*w, menu::kBuscar);
        // Each message is queued just before the press that should raise it. With all three boxes
        // empty the search is refused.
        f.t.dialogs().expectMessage("No se puede buscar", "Escriba la condición de búsqueda.");
        pulsar(*w, menu::kBuscarAhora);

        // The stored number has no leading zeros: the ten digits find nothing.
        QTest::keyClicks(w->PicBuscar->TxtBuscar[0], "0000000012");
        f.t.dialogs().expectMessage("Resultado de la búsqueda", "No se ha encontrado el paciente.");
        pulsar(*w, menu::kBuscarAhora);
        QCOMPARE(w->PicBuscar->LstBuscar->count(), 0);

        // A lone quote gives the same "not found" message, and the search does not fail.
        w->PicBuscar->TxtBuscar[0]->setText("'");
        f.t.dialogs().expectMessage("Resultado de la búsqueda", "No se ha encontrado el paciente.");
        pulsar(*w, menu::kBuscarAhora);
        QVERIFY(f.t.dialogs().allUsed());
    }

    void openingAFoundPatientBrowsesItsSpecialty()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        // "1 de 4" is the first of the four Cardiología patients.
        QCOMPARE(w->LblTotal->text(), QString("1 de 4"));
        pulsar(*w, menu::kBuscar);
        QTest::keyClicks(w->PicBuscar->TxtBuscar[0], "120");
        pulsar(*w, menu::kBuscarAhora);
        QVERIFY(dobleClicEnLinea(w->PicBuscar->LstBuscar, "0000001203 | GARCÍA, Marta"));

        QVERIFY(!esVisible(w->PicBuscar));
        QCOMPARE(registroMostrado(*w), QString("0000001203"));
        // Record 1203 is third in Cardiología's order 12, 5, 1203, 7. The specialty menu entry 0
        // is checked, and the next patient is record 7.
        QCOMPARE(w->LblTotal->text(), QString("3 de 4"));
        QVERIFY(w->mnuTipoPaciente[0]->isChecked());
        w->CmdMas_Click();
        QCOMPARE(registroMostrado(*w), QString("0000000007"));

        // Another specialty, by Enter on the selected line: its patients are browsed now.
        pulsar(*w, menu::kBuscar);
        QTest::keyClicks(w->PicBuscar->TxtBuscar[2], "600");
        pulsar(*w, menu::kBuscarAhora);
        IdList *lista = w->PicBuscar->LstBuscar;
        QTest::keyClick(lista, Qt::Key_Return); // no line selected: nothing
        QVERIFY(esVisible(w->PicBuscar));
        // Once row 0 is selected, Enter opens Pérez, record 112, in Pediatría. The counter becomes
        // "1 de 2", menu entry 2 takes the check, and the next patient is record 30.
        lista->setCurrentRow(0);
        QTest::keyClick(lista, Qt::Key_Return);
        QVERIFY(!esVisible(w->PicBuscar));
        QCOMPARE(registroMostrado(*w), QString("0000000112"));
        QCOMPARE(w->LblTotal->text(), QString("1 de 2"));
        QVERIFY(w->mnuTipoPaciente[2]->isChecked() && !w->mnuTipoPaciente[0]->isChecked());
        w->CmdMas_Click();
        QCOMPARE(registroMostrado(*w), QString("0000000030"));
    }

    void aRemovedSpecialtyIsRefused()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        pulsar(*w, menu::kBuscar);
        QTest::keyClicks(w->PicBuscar->TxtBuscar[0], "44");
        pulsar(*w, menu::kBuscarAhora);
        // The refusal names the removed specialty in «». The panel stays open, and the window
        // keeps record 12 and its "1 de 4" counter.
        f.t.dialogs().expectMessage("No se puede seleccionar ese paciente",
                                    "La especialidad (tipo de paciente) a la que pertenecía esta persona\r"
                                    "ha sido eliminada por el usuario. Al eliminar una especialidad se\r"
                                    "conservan las fichas de los pacientes agregados a dicha especialidad.\r"
                                    "\r"
                                    "Para poder ver la ficha de este paciente deberá restaurar en la\r"
                                    "Gestión de especialidades (clic en el botón -Tipo-) la siguiente:\r"
                                    "\r"
                                    "«Neumología»");
        QVERIFY(dobleClicEnLinea(w->PicBuscar->LstBuscar, "0000000044 | Ruiz, de la, Eva"));
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(esVisible(w->PicBuscar));
        QCOMPARE(registroMostrado(*w), QString("0000000012"));
        QCOMPARE(w->LblTotal->text(), QString("1 de 4"));

        // Closing goes back to the patient shown before.
        pulsar(*w, menu::kCerrarBusqueda);
        QVERIFY(!esVisible(w->PicBuscar));
        // The record set is back on the patient shown before, whose stored number has no padding.
        QCOMPARE(*f.rs().Field("Registro"), QString("12"));
    }

    void everyPatientInAlphabeticalOrder()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        PanelBuscar *p = w->PicBuscar;
        pulsar(*w, menu::kBuscar);
        // "zz" is typed first so the checks after listing everyone show that the boxes are cleared
        // and turned grey again.
        QTest::keyClicks(p->TxtBuscar[1], "zz");
        pulsar(*w, menu::kListarTodos);
        for (auto [i, caja] : p->TxtBuscar)
            QVERIFY(esVisible(caja) && caja->text().isEmpty() && boxColor(caja) == QColor(224, 224, 224));
        QVERIFY(esVisible(p->LstTodos));
        // The full list has every patient, including the removed specialty. Each line is just
        // "surnames, name", with no record number.
        QCOMPARE(lineas(p->LstTodos), QStringList({"Alba, Rosa", "García López, Ana", "GARCÍA, Marta", "O'Brien, Seán",
                                                   "Pérez, Luis", "Ruiz, de la, Eva", "Zamora, Pablo"}));

        // A search hides the full list again.
        QTest::keyClicks(p->TxtBuscar[1], "Alba");
        pulsar(*w, menu::kBuscarAhora);
        QVERIFY(!esVisible(p->LstTodos));

        // A line opens its own patient, whatever its text holds (a quote here).
        pulsar(*w, menu::kListarTodos);
        // Opening from the full list closes both the list and the panel. O'Brien is second in
        // Cardiología's order, hence "2 de 4".
        QVERIFY(dobleClicEnLinea(p->LstTodos, "O'Brien, Seán"));
        QVERIFY(!esVisible(p) && !esVisible(p->LstTodos));
        QCOMPARE(registroMostrado(*w), QString("0000000005"));
        QCOMPARE(w->LblTotal->text(), QString("2 de 4"));
    }

    void whileOpenOnlyItsCommandsAct()
    {
        PacientesFixture f;
        pacientes(f);
        auto w = f.abrir();
        pulsar(*w, menu::kBuscar);
        // While the panel is open, other side-menu commands and record browsing do nothing.
        w->ImgSel_Click(menu::kFamilia); // the family sheet stays closed
        QVERIFY(esVisible(w->PicPaciente) && !esVisible(w->PicFamilia));
        w->CmdMas_Click(); // browsing waits too
        QCOMPARE(registroMostrado(*w), QString("0000000012"));
        // Closing the window first closes the panel.
        w->close();
        QVERIFY(!esVisible(w->PicBuscar) && w->isVisible());
    }
};

NUBROVEL_TEST(TestBusquedaPacientes)
#include "tst_BusquedaPacientes.moc"
