// The specialty editor, driven through its widgets over a temporary program folder.
#include "catalogues/AlmacenEspecialidades.h"
#include "catalogues/EspecialidadesPredefinidas.h"
#include "catalogues/FrmEspecialidad.h"
#include "core/AppState.h"
#include "platform/text/TextFile.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "support/Diseno.h"
#include "support/Listas.h"
#include "support/Teclado.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using testsupport::lineas;

namespace {

// Default Pediatría, three active names in keys T0 to T2 and one removed name in E0. The names are
// not in sorted order, and every line ends in CRLF. nothingStoredWhileOpen compares the file
// against this exact string.
const QString Inicial = "[Doctor]\r\nNombre=Ana\r\nEspecialidad=Pediatría\r\n"
                        "[TipoPaciente]\r\nT0=Pediatría\r\nT1=Orientación\r\nT2=Neurología\r\nE0=Urología\r\n";

// Pads the list with "Vacio" up to especialidades::Maximo entries, which is how every key is
// expected to read after closing. For example, two active names give slots 2 onward as "Vacio". A
// list already at Maximo comes back unchanged, and the caller's list is untouched because it is
// taken by value.
QStringList conLibres(QStringList nombres)
{
    while (nombres.size() < especialidades::Maximo)
        nombres << "Vacio";
    return nombres;
}

// The program over a temporary folder whose settings file holds `ini`, and the
// editor open on it.
struct Editor {
    // Declared before w, so it is destroyed after it: the window goes before the temporary folder
    // does.
    testsupport::TempApp t;
    std::unique_ptr<FrmEspecialidad> w;

    explicit Editor(const QString &ini)
    {
        // An empty ini writes no settings file at all, so the editor opens on the folder as
        // TempApp leaves it.
        if (!ini.isEmpty() && !textfile::escribir(t.app().ArchivoIni, ini))
            testsupport::failTest("cannot write the settings file");
        w = std::make_unique<FrmEspecialidad>(t.app());
        w->show();
        // Later clicks and typing need the widgets on screen.
        if (!QTest::qWaitForWindowExposed(w.get()))
            testsupport::failTest("the window did not show");
    }

    // One step: "add:<name>" types the name and adds it, "pick:<n>" chooses combo item n
    // and adds it, "remove:<name>" / "restore:<name>" select the name (if given) and click
    // the command, "default:<name>" double-clicks it.
    void paso(const QString &paso)
    {
        // The command is the text before the first colon, and the name is everything after it. A
        // name containing colons therefore stays whole, and "add:" gives an empty name. For
        // example, "pick:2" gives orden "pick" and nombre "2".
        const QString orden = paso.section(':', 0, 0);
        const QString nombre = paso.section(':', 1);
        if (orden == "add") {
            // The box opens showing the prompt text, so it is cleared to make the typed name
            // replace it instead of extending it.
            w->CmbEspecialidad->lineEdit()->clear();
            testsupport::teclear(w->CmbEspecialidad->lineEdit(), nombre);
            QTest::mouseClick(w->ImgSel[especialidades::kAnadir], Qt::LeftButton);
        } else if (orden == "pick") {
            // toInt() turns a non-number into 0, so a malformed pick chooses item 0.
            w->CmbEspecialidad->setCurrentIndex(nombre.toInt());
            QTest::mouseClick(w->ImgSel[especialidades::kAnadir], Qt::LeftButton);
        } else if (orden == "remove" || orden == "restore") {
            SortedList *lista = orden == "remove" ? w->LstEspecialidad : w->LstEliminadas;
            // With an empty name the list's selection is left as it is. The command then acts on
            // whatever is selected, which is how the refusals test clicks with nothing selected.
            if (!nombre.isEmpty() && !testsupport::clicEnLinea(lista, nombre))
                testsupport::failTest("no line " + nombre);
            QTest::mouseClick(w->ImgSel[orden == "remove" ? especialidades::kEliminar : especialidades::kRestaurar],
                              Qt::LeftButton);
        } else if (orden == "default") {
            // Unlike the other commands, a default with no matching line always fails the test.
            if (!testsupport::dobleClicEnLinea(w->LstEspecialidad, nombre))
                testsupport::failTest("no line " + nombre);
        }
    }

    // Reads every slot 0 to Maximo-1 of TipoPaciente for the letter T or E. A key that was never
    // written reads "<falta>" and so fails against the "Vacio" padding.
    QStringList claves(QChar letra)
    {
        QStringList out;
        for (int i = 0; i < especialidades::Maximo; ++i)
            out << t.app().LeerIni("TipoPaciente", especialidades::clave(letra, i), "<falta>");
        return out;
    }
};

} // namespace

class TestFrmEspecialidad : public QObject {
    Q_OBJECT
private slots:
    void opens()
    {
        Editor e(Inicial);
        FrmEspecialidad &w = *e.w;
        QCOMPARE(w.windowTitle(), QString("Gestión de especialidades"));
        QCOMPARE(w.LblPrede->text(), QString("Pediatría"));
        // Names show sorted, not in their T0 to T2 key order.
        QCOMPARE(lineas(w.LstEspecialidad), QStringList({"Neurología", "Orientación", "Pediatría"}));
        QCOMPARE(lineas(w.LstEliminadas), QStringList{"Urología"});
        QCOMPARE(w.CmbEspecialidad->currentText(), especialidades::indicacion());
        QCOMPARE(w.CmbEspecialidad->count(), 51);
        // The item keeps its trailing blanks; addStoresWhatWasTyped checks that typing the name
        // without them does not bring them back.
        QCOMPARE(w.CmbEspecialidad->itemText(2), QString("Análisis Clínicos   "));
        QCOMPARE(boxColor(w.LstEspecialidad), QColor(255, 255, 192));
        QCOMPARE(boxColor(w.LstEliminadas), QColor(255, 224, 192));
    }

    // The settings file before opening, what is done in the window, and every key
    // after closing it.
    void storeOnClose_data()
    {
        // antes is the settings file written before opening. pasos are steps for Editor::paso.
        // conEsc chooses Escape over close(). activas and eliminadas are the names expected in the
        // T and E keys, in key order before padding. predeterminada is the expected
        // Doctor/Especialidad value.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("conEsc");
        QTest::addColumn<QStringList>("activas");
        QTest::addColumn<QStringList>("eliminadas");
        QTest::addColumn<QString>("predeterminada");

        QTest::newRow("nothing changed")
            << "[Doctor]\r\nEspecialidad=Pediatría\r\n[TipoPaciente]\r\nT0=Pediatría\r\nT1=Orientación\r\n"
            << QStringList{} << false << QStringList{"Orientación", "Pediatría"} << QStringList{} << "Pediatría";
        // Scattered keys T4, T9, T20 and T49 come back packed into T0 to T3 in the listed order,
        // with the lowercase neurología between Cardiología and Urología. With no Doctor section,
        // the default is stored as "Vacio".
        QTest::newRow("gaps packed, sorted, no default")
            << "[TipoPaciente]\r\nT4=neurología\r\nT9=Urología\r\nT20=Ángel\r\nT49=Cardiología\r\nE7=Otras\r\n"
            << QStringList{} << true << QStringList{"Ángel", "Cardiología", "neurología", "Urología"}
            << QStringList{"Otras"} << "Vacio";
        // Trace of the steps: pick:2 adds "Análisis Clínicos   " with its blanks, and cardiología
        // is added. Neurología moves to the removed list and Urología back to the active one.
        // Double-clicking cardiología makes it the default, which lets Pediatría, no longer the
        // default, be removed.
        QTest::newRow("added, removed, restored, new default")
            << Inicial << QStringList{"pick:2",           "add:cardiología",     "remove:Neurología",
                                      "restore:Urología", "default:cardiología", "remove:Pediatría"}
            << true << QStringList{"Análisis Clínicos   ", "cardiología", "Orientación", "Urología"}
            << QStringList{"Neurología", "Pediatría"} << "cardiología";
        // Names already on the other list are added again. Neurología ends up stored in both
        // sections, while Urología, both added and restored, is stored once among the active names
        // and leaves the removed list.
        QTest::newRow("active and removed at once")
            << Inicial << QStringList{"add:Urología", "remove:Neurología", "add:Neurología", "restore:Urología"}
            << false << QStringList{"Neurología", "Orientación", "Pediatría", "Urología"} << QStringList{"Neurología"}
            << "Pediatría";
        // The duplicate check is case-sensitive: pediatría is stored beside Pediatría, after it.
        QTest::newRow("other letter case beside") << Inicial << QStringList{"add:pediatría"} << false
                                                  << QStringList{"Neurología", "Orientación", "Pediatría", "pediatría"}
                                                  << QStringList{"Urología"} << "Pediatría";
    }
    void storeOnClose()
    {
        QFETCH(QString, antes);
        QFETCH(QStringList, pasos);
        QFETCH(bool, conEsc);
        QFETCH(QStringList, activas);
        QFETCH(QStringList, eliminadas);
        QFETCH(QString, predeterminada);
        Editor e(antes);
        for (const QString &p : pasos)
            e.paso(p);
        // Both ways of closing must store the lists, and the rows alternate between them.
        if (conEsc)
            QTest::keyClick(e.w.get(), Qt::Key_Escape);
        else
            e.w->close();
        QVERIFY(!e.w->isVisible());
        QCOMPARE(e.claves('T'), conLibres(activas));
        QCOMPARE(e.claves('E'), conLibres(eliminadas));
        QCOMPARE(e.t.app().LeerIni("Doctor", "Especialidad", "<falta>"), predeterminada);
    }

    // Edits stay in the window until it closes: the file is still byte for byte what was written.
    void nothingStoredWhileOpen()
    {
        Editor e(Inicial);
        e.paso("add:Cardiología");
        QCOMPARE(*textfile::leer(e.t.app().ArchivoIni), Inicial);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("pasos");
        // titulo and texto are the message box's expected title and text. ayuda says whether it
        // must offer Help.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("ayuda");
        // Fills keys T0 to T49 with names "Especialidad 00" to "Especialidad 49", the number
        // padded to two digits. This gives the "add a 51st" row a full list.
        QString cincuenta = "[TipoPaciente]\r\n";
        for (int i = 0; i < 50; ++i)
            cincuenta += QString("T%1=Especialidad %2\r\n").arg(i).arg(i, 2, 10, QChar('0'));

        const QString anadir = "No se puede añadir la especialidad";
        const QString eliminar = "No se puede eliminar";
        QTest::newRow("add the prompt") << Inicial << QStringList{"pick:0"} << anadir
                                        << "Debe seleccionar una especialidad o escribir su nombre." << false;
        QTest::newRow("add nothing") << Inicial << QStringList{"add:"} << anadir << "" << false;
        QTest::newRow("add Vacio") << Inicial << QStringList{"add:Vacio"} << anadir << "" << false;
        QTest::newRow("add an active name") << Inicial << QStringList{"add:Pediatría"} << "No se puede añadir"
                                            << "Ya existe esa especialidad en la lista." << false;
        QTest::newRow("add a 51st") << cincuenta << QStringList{"add:Otra"} << "Imposible añadir"
                                    << "No se pueden añadir más especialidades." << false;
        QTest::newRow("remove nothing selected") << Inicial << QStringList{"remove:"} << eliminar
                                                 << "Seleccione la especialidad que desea eliminar" << false;
        // Removing the current default is refused and points to the help.
        QTest::newRow("remove the default") << Inicial << QStringList{"remove:Pediatría"} << eliminar
                                            << "No se puede eliminar esa especialidad. Consulte la ayuda." << true;
        // Orientación is refused too, even after another name was made the default, again with
        // Help.
        QTest::newRow("remove Orientación")
            << Inicial << QStringList{"default:Neurología", "remove:Orientación"} << eliminar << "" << true;
        QTest::newRow("restore nothing selected") << Inicial << QStringList{"restore:"} << "No se puede restaurar"
                                                  << "Seleccione la especialidad que desea restaurar." << false;
    }
    void refusals()
    {
        QFETCH(QString, antes);
        QFETCH(QStringList, pasos);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(bool, ayuda);
        Editor e(antes);
        // Every step but the last runs first. Both lists are then recorded, and the last step must
        // raise the expected message and change neither list.
        for (int i = 0; i < pasos.size() - 1; ++i)
            e.paso(pasos[i]);
        const QStringList activas = lineas(e.w->LstEspecialidad);
        const QStringList eliminadas = lineas(e.w->LstEliminadas);
        // Registered before the step because the message appears during the click.
        e.t.dialogs().expectMessage(titulo, texto);
        e.paso(pasos.last());
        QCOMPARE(bool(e.t.dialogs().last().options & Dialogs::Help), ayuda);
        QCOMPARE(lineas(e.w->LstEspecialidad), activas);
        QCOMPARE(lineas(e.w->LstEliminadas), eliminadas);
    }

    void doubleClickOnNoNameKeepsTheDefault()
    {
        Editor e(Inicial);
        // A double-click away from any name must leave the default alone. The named double-click
        // that follows shows that the gesture does work on a line.
        testsupport::dobleClicEnBlanco(e.w->LstEspecialidad);
        QCOMPARE(e.w->LblPrede->text(), QString("Pediatría"));
        e.paso("default:Orientación");
        QCOMPARE(e.w->LblPrede->text(), QString("Orientación"));
    }

    void layout()
    {
        Editor e(Inicial);
        // The rule pairs the picture named Fondo with every other control.
        testsupport::comprobarDiseno(*e.w, {{{"Fondo"}, {"*"}, "the window's picture lies under every control"}});
    }

    // The box never completes a typed name with a predefined one, nor swaps it for the
    // predefined name that differs only in letter case when Enter is pressed or the box
    // is left: the add command stores exactly what was typed.
    void addStoresWhatWasTyped_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("a prefix of one name") << "pediatr";
        QTest::newRow("a prefix of several names") << "Medicina";
        QTest::newRow("another letter case") << "pediatría";
        QTest::newRow("without the trailing blanks") << "Análisis Clínicos";
    }
    void addStoresWhatWasTyped()
    {
        QFETCH(QString, tecleado);
        // Only Orientación is active, so no typed name can collide with an active one.
        Editor e("[Doctor]\r\nEspecialidad=Orientación\r\n[TipoPaciente]\r\nT0=Orientación\r\n");
        QLineEdit *caja = e.w->CmbEspecialidad->lineEdit();
        caja->clear();
        // Foco::Dar gives the box focus first, so any completion would take effect while typing.
        testsupport::teclear(caja, tecleado, testsupport::Foco::Dar);
        QCOMPARE(caja->text(), tecleado);
        // Enter and leaving the box with Tab are the two moments at which the box could replace
        // the text; after both, it must still be exactly what was typed.
        QTest::keyClick(caja, Qt::Key_Return);
        testsupport::salirConTab(caja);
        QCOMPARE(e.w->CmbEspecialidad->currentText(), tecleado);
        QTest::mouseClick(e.w->ImgSel[especialidades::kAnadir], Qt::LeftButton);
        // For example, "pediatr" is expected as Orientación, pediatr, sorted ignoring letter case.
        QStringList esperadas{tecleado, "Orientación"};
        esperadas.sort(Qt::CaseInsensitive);
        QCOMPARE(lineas(e.w->LstEspecialidad), esperadas);
    }

    void typedNameHolds99Characters()
    {
        Editor e(Inicial);
        // Of the 120 characters typed, the box keeps 99, and the added line is that 99-character
        // name.
        e.paso("add:" + QString(120, 'x'));
        QCOMPARE(e.w->CmbEspecialidad->currentText(), QString(99, 'x'));
        QVERIFY(lineas(e.w->LstEspecialidad).contains(QString(99, 'x')));
    }
};

NUBROVEL_TEST(TestFrmEspecialidad)
#include "tst_FrmEspecialidad.moc"
