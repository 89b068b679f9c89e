// The disease and medicine catalogue windows, driven through their widgets over a
// temporary program folder with the real main database.
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "support/Diseno.h"
#include "support/EscrituraRechazada.h"
#include "support/Filas.h"
#include "support/FallosDisco.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using testsupport::Escritura;
using testsupport::EscrituraRechazada;
using testsupport::lineas;
using testsupport::teclear;

namespace {

// Title of the message given when browsing, a command or closing is tried during an edit; some
// tests below expect it by title alone, others with its text.
const QString Imposible = QStringLiteral("Imposible continuar");
// Title the tests expect when a save is refused, whether for a missing or taken name or for a
// write the database rejects.
const QString NoGuardar = QStringLiteral("No se puede guardar");

// The program over a temporary folder, its database open, and one catalogue window.
struct Catalogo {
    // Declared first, so it is built before the window and destroyed after it; members go in
    // reverse order, so w, which uses the app, is destroyed before t.
    testsupport::TempApp t;
    // The description object returned by descripcion(); abrir compares its address, so it has to
    // be that very object and not a copy.
    const DescripcionCatalogo &d;
    std::unique_ptr<FrmCatalogo> w;

    // Any text other than "FrmVademecum" selects the disease description.
    explicit Catalogo(const QString &ventana)
            : d(ventana == "FrmVademecum" ? FrmVademecum::descripcion() : FrmPatologias::descripcion())
    {
        // The database is opened before any entry is added or window built, because rs() reaches
        // the record set through the app.
        t.abrirBaseDatos();
    }

    // d.registros points to a member of the app; applied to t.app() it gives this catalogue's
    // record set. The window shares it, as the first test's checks of the current record show.
    RecordSet &rs() { return *(t.app().*d.registros); }

    // Adds entries: their names and, for the columns after the name, texts made from it.
    void entradas(const QStringList &nombres)
    {
        for (const QString &nombre : nombres) {
            QMap<QString, QString> campos;
            // Column 0 gets the name itself and every other column gets "name / column"; for
            // example "Gripe" gives "Gripe / Diagnostico" in that column, which the first test
            // reads back from box 2.
            for (std::size_t i = 0; i < d.campos.size(); ++i)
                campos[d.campos[i].columna] = i == 0 ? nombre : nombre + " / " + d.campos[i].columna;
            testsupport::anadirFila(rs(), campos);
        }
        // Leaves the first entry current after the additions.
        rs().MoveFirst();
    }

    // Assigning to w destroys any window opened earlier.
    FrmCatalogo &abrir(catalogo::Modo modo = catalogo::Modo::General)
    {
        // The window type is chosen by comparing addresses, which holds only while descripcion()
        // returns the same object on each call.
        if (&d == &FrmVademecum::descripcion())
            w = std::make_unique<FrmVademecum>(t.app(), modo);
        else
            w = std::make_unique<FrmPatologias>(t.app(), modo);
        w->show();
        // Waits until the window is on screen so that clicks reach mapped widgets; if it never
        // shows, the test fails here.
        if (!QTest::qWaitForWindowExposed(w.get()))
            testsupport::failTest("the window did not show");
        return *w;
    }

    // Shows "n de m" for entry n of m, or "Total: 0" when the catalogue is empty.
    QString total() const { return w->LblTotal->text(); }
    // Reads the name from box 0 of the window, not from the record set.
    QString nombre() const { return w->texto(0); }
    void clic(catalogo::Comando i) { QTest::mouseClick(w->ImgSel[i], Qt::LeftButton); }
    // Save and cancel act only on a double click; editModeHoldsTheWindow shows that a single click
    // does nothing.
    void dobleClic(catalogo::Comando i) { testsupport::dobleClic(w->ImgSel[i]); }
    // Types the text over the search box's and gives Enter.
    void buscar(const QString &texto)
    {
        // After the text is replaced, Enter runs the search; an empty text gives the "No se puede
        // buscar" message instead.
        testsupport::reescribir(w->TxtBuscar, texto);
        QTest::keyClick(w->TxtBuscar, Qt::Key_Return);
    }
    // Replaces the name box's text by typing, which starts editing.
    void escribirNombre(const QString &texto) { testsupport::reescribir(w->TxtDatos[0], texto); }
    // Moves the shared record set's current record, so a caller that needs a particular record
    // afterwards has to move to it again, as addChangeAndDelete does with MoveLast.
    QStringList nombresGuardados()
    {
        QStringList out;
        // Stops when MoveFirst finds no record or MoveNext goes past the last one.
        for (bool hay = rs().MoveFirst(); hay; hay = rs().MoveNext())
            out << *rs().Field(d.campos[0].columna);
        return out;
    }
};

// Data for tests that run once per window: the "ventana" value is the name the Catalogo
// constructor tests.
void bothWindows()
{
    QTest::addColumn<QString>("ventana");
    QTest::newRow("diseases") << "FrmPatologias";
    QTest::newRow("medicines") << "FrmVademecum";
}

} // namespace

// Each slot builds its own Catalogo, so every test starts from a fresh temporary folder and
// database.
class TestFrmCatalogo : public QObject {
    Q_OBJECT
private slots:
    // Entries are added as Gripe, Bronquitis, Asma. Even with MoveLast beforehand, the window
    // opens on the first one. Browsing follows record order and wraps: back from 1 goes to 3,
    // forward from 3 goes to 1. Each move also moves the record set.
    void opensOnTheFirstEntryAndBrowsesAround()
    {
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe", "Bronquitis", "Asma"});
        c.rs().MoveLast();
        FrmCatalogo &w = c.abrir();
        QCOMPARE(w.windowTitle(), QString("Patologías - Pathology"));
        QCOMPARE(c.total(), QString("1 de 3"));
        QCOMPARE(c.nombre(), QString("Gripe"));
        QCOMPARE(w.texto(2), QString("Gripe / Diagnostico"));
        QCOMPARE(w.CmdMas->toolTip(), QString("Enfermedad siguiente"));
        QVERIFY(w.ImgSel[catalogo::kSeleccionar]->isHidden());
        QVERIFY(w.ShapeRojo->isHidden());

        QTest::mouseClick(w.CmdMenos, Qt::LeftButton);
        QCOMPARE(c.total(), QString("3 de 3"));
        QCOMPARE(c.nombre(), QString("Asma"));
        QCOMPARE(*c.rs().Field("Enfermedad"), QString("Asma")); // the program's current record
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        QCOMPARE(c.total(), QString("1 de 3"));
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        QCOMPARE(c.total(), QString("2 de 3"));
        QCOMPARE(*c.rs().Field("Enfermedad"), QString("Bronquitis"));
    }

    // An empty table: only the new-entry command acts.
    void emptyCatalogue()
    {
        // With no records, the data and search boxes are hidden behind the no-data banner.
        Catalogo c("FrmVademecum");
        FrmCatalogo &w = c.abrir();
        QCOMPARE(c.total(), QString("Total: 0"));
        QVERIFY(w.ImgNoDatos->isVisible());
        QVERIFY(!w.TxtDatos[0]->isVisible());
        QVERIFY(!w.TxtBuscar->isVisible());
        // Browsing, delete, search and see-all must leave the empty state unchanged.
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        QTest::mouseClick(w.CmdMenos, Qt::LeftButton);
        for (catalogo::Comando i : {catalogo::kEliminar, catalogo::kBuscar, catalogo::kVerTodos})
            c.clic(i);
        QCOMPARE(c.total(), QString("Total: 0")); // and no message: none was expected

        // New shows the data boxes, among them box 10, and starts editing. Cancelling brings back
        // the banner.
        c.clic(catalogo::kNuevo);
        QVERIFY(w.TxtDatos[10]->isVisible());
        QVERIFY(w.enEdicion());
        c.dobleClic(catalogo::kCancelar);
        QVERIFY(w.ImgNoDatos->isVisible());
        QCOMPARE(c.total(), QString("Total: 0"));
    }

    // Letter case is ignored but accents are not: "ÁCIDO" finds "ácido úrico", while "acido" finds
    // nothing. A quote in the text is matched like any other character.
    void searchIgnoresLetterCaseAndAccents_data()
    {
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QStringList>("encontradas");
        QTest::newRow("GRIP") << "GRIP" << QStringList{"Gripe", "Gripe aviar"};
        QTest::newRow("ÁCIDO") << "ÁCIDO" << QStringList{"ácido úrico"};
        QTest::newRow("inside a name") << "ÚRI" << QStringList{"ácido úrico"};
        QTest::newRow("a quote") << "n's" << QStringList{"Crohn's"};
        // The expected lines are in list order, not in the order the entries were added.
        QTest::newRow("sorted whatever the order")
            << "i" << QStringList{"ácido úrico", "Bronquitis", "Gripe", "Gripe aviar"};
        QTest::newRow("accents count") << "acido" << QStringList{};
    }
    void searchIgnoresLetterCaseAndAccents()
    {
        QFETCH(QString, buscado);
        QFETCH(QStringList, encontradas);
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe aviar", "Bronquitis", "Gripe", "ácido úrico", "Crohn's", "Asma"});
        FrmCatalogo &w = c.abrir();
        // Moving to the second entry lets the end of the test check that a search leaves the
        // current record where it was.
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        // Only a search with no match gives the result message, and it shows no list.
        if (encontradas.isEmpty())
            c.t.dialogs().expectMessage("Resultado de la búsqueda");
        c.buscar(buscado);
        QCOMPARE(w.LstTodas->isVisible(), !encontradas.isEmpty());
        QCOMPARE(lineas(w.LstTodas), encontradas);
        // The search list's background differs from the full list's (255, 192, 192) in
        // fullListPicksTheEntryOfTheLine.
        QCOMPARE(boxColor(w.LstTodas), QColor(255, 224, 192));
        // The entry shown stays the current record; the next button goes on from it.
        QCOMPARE(c.total(), QString("2 de 6"));
        QCOMPARE(*c.rs().Field("Enfermedad"), QString("Bronquitis"));
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        QCOMPARE(c.nombre(), QString("Gripe"));
    }

    void searchWithoutMatchesOrText()
    {
        Catalogo c("FrmVademecum");
        c.entradas({"Ibuprofeno", "Amoxicilina"});
        FrmCatalogo &w = c.abrir();
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        // The message text uses \r as its line break.
        c.t.dialogs().expectMessage("Resultado de la búsqueda",
                                    "No se ha encontrado ningun medicamento\rcon ese nombre en la base de datos.");
        c.buscar("xyz");
        // After a failed search the window stays on the second entry, Amoxicilina, which remains
        // the current record.
        QVERIFY(!w.LstTodas->isVisible());
        QCOMPARE(c.total(), QString("2 de 2"));
        QCOMPARE(*c.rs().Field("Medicamento"), QString("Amoxicilina"));
        c.t.dialogs().expectMessage("No se puede buscar", "Escriba el nombre del medicamento que desea buscar.");
        c.buscar("");
    }

    // The full list keeps each entry's row: picking a line shows that entry, even
    // where two names differ only in letter case.
    void fullListPicksTheEntryOfTheLine()
    {
        Catalogo c("FrmPatologias");
        // "bronquitis" is record 2 and "Bronquitis" record 5, two names that differ only in letter
        // case.
        c.entradas({"Gripe", "bronquitis", "Asma", "Ébola", "Bronquitis"});
        FrmCatalogo &w = c.abrir();
        c.clic(catalogo::kVerTodos);
        // The full list is sorted with "Bronquitis" before "bronquitis" and "Ébola" between them
        // and "Gripe".
        QCOMPARE(lineas(w.LstTodas), QStringList({"Asma", "Bronquitis", "bronquitis", "Ébola", "Gripe"}));
        QCOMPARE(boxColor(w.LstTodas), QColor(255, 192, 192));
        QCOMPARE(c.total(), QString("1 de 5"));

        // A double click on the blank part of the list neither closes it nor moves.
        testsupport::dobleClicEnBlanco(w.LstTodas); // nothing
        QVERIFY(w.LstTodas->isVisible());
        QCOMPARE(c.total(), QString("1 de 5"));

        // The lowercase line leads to record 2, the one it came from, and not to its namesake at
        // record 5.
        QVERIFY(testsupport::dobleClicEnLinea(w.LstTodas, "bronquitis"));
        QCOMPARE(c.total(), QString("2 de 5"));
        QVERIFY(!w.LstTodas->isVisible());
        c.clic(catalogo::kVerTodos);
        // Row 1 of the sorted list is "Bronquitis", the fifth record. Enter picks it just as a
        // double click does. AbsolutePosition is zero-based, so 4 matches "5 de 5".
        w.LstTodas->setCurrentRow(1);
        QTest::keyClick(w.LstTodas, Qt::Key_Return);
        QCOMPARE(c.total(), QString("5 de 5"));
        QCOMPARE(c.nombre(), QString("Bronquitis"));
        QCOMPARE(c.rs().AbsolutePosition(), 4);
    }

    void addChangeAndDelete_data() { bothWindows(); }
    void addChangeAndDelete()
    {
        QFETCH(QString, ventana);
        Catalogo c(ventana);
        c.entradas({"Gripe", "O'Brien"});
        FrmCatalogo &w = c.abrir();
        // Index of the last column, which a new entry leaves empty and a later edit fills with
        // "Nota".
        const int ultima = int(c.d.campos.size()) - 1;

        // A new entry, with a quote and accents, several lines in a box; shown last.
        c.clic(catalogo::kNuevo);
        // New clears the boxes, but the counter keeps showing the previous position until the
        // save.
        QVERIFY(w.enEdicion());
        QCOMPARE(w.texto(0), QString());
        QCOMPARE(c.total(), QString("1 de 2"));
        teclear(w.TxtDatos[0], "Ileítis de Crohn's");
        // The typed newline is stored as "\r\n", as the check after the save shows.
        teclear(w.TxtDatos[1], "Dolor abdominal\nDiarrea");
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(c.total(), QString("3 de 3"));
        QCOMPARE(c.nombre(), QString("Ileítis de Crohn's"));
        QCOMPARE(*c.rs().Field(c.d.campos[1].columna), QString("Dolor abdominal\r\nDiarrea"));
        QCOMPARE(*c.rs().Field(c.d.campos[ultima].columna), QString()); // never null

        // Taken names, in any letter case, quotes included.
        c.clic(catalogo::kNuevo);
        // "o'brien" equals "O'Brien" once case is ignored, so the save is refused; editing goes on
        // with the typed name still in the box.
        teclear(w.TxtDatos[0], "o'brien");
        c.t.dialogs().expectMessage(NoGuardar, c.d.textos.nombreNuevoExiste.texto);
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(w.enEdicion());
        QCOMPARE(c.nombre(), QString("o'brien"));
        // Cancelling a new entry returns to the entry shown before it, the third.
        c.dobleClic(catalogo::kCancelar);
        QCOMPARE(c.total(), QString("3 de 3"));
        QCOMPARE(c.nombre(), QString("Ileítis de Crohn's"));

        // A rename to another entry's name is refused and the stored name comes back...
        c.escribirNombre("GRIPE");
        // A rename to another entry's name gets a different text from the new-entry case. The box
        // goes back to the stored name while editing continues.
        c.t.dialogs().expectMessage(NoGuardar, c.d.textos.nombreOtroExiste.texto);
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(w.enEdicion());
        QCOMPARE(c.nombre(), QString("Ileítis de Crohn's"));
        // ...one that changes only the letter case is stored.
        c.escribirNombre("ILEÍTIS DE CROHN'S");
        // The same save must store both the case-only rename and the note.
        teclear(w.TxtDatos[ultima], "Nota");
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(!w.enEdicion());
        QCOMPARE(c.total(), QString("3 de 3"));
        // The rename keeps the record's place: it stays third.
        QCOMPARE(c.nombresGuardados(), QStringList({"Gripe", "O'Brien", "ILEÍTIS DE CROHN'S"}));
        // nombresGuardados left the record set moved, so the renamed entry is made current again
        // before its note is read.
        c.rs().MoveLast();
        QCOMPARE(*c.rs().Field(c.d.campos[ultima].columna), QString("Nota"));

        // Deleting: No keeps the entry; Yes shows the first entry; the last leaves "Total: 0".
        c.t.dialogs()
            .expectQuestion(c.d.textos.eliminar.titulo, false, c.d.textos.eliminar.texto + "\r\rILEÍTIS DE CROHN'S")
            .expectMessage("Operación cancelada", c.d.textos.noEliminado.texto);
        // The question's text is the delete text, two \r and the name. Answering No keeps the
        // entry and is followed by the not-deleted message.
        c.clic(catalogo::kEliminar);
        QCOMPARE(c.rs().RecordCount(), 3);
        // Yes deletes, and the window moves to the first entry, now "1 de 2".
        c.t.dialogs().expectQuestion(c.d.textos.eliminar.titulo, true);
        c.clic(catalogo::kEliminar);
        QCOMPARE(c.total(), QString("1 de 2"));
        // Moves on to O'Brien, the next entry to be deleted.
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        c.t.dialogs().expectQuestion(c.d.textos.eliminar.titulo, true, c.d.textos.eliminar.texto + "\r\rO'Brien");
        c.clic(catalogo::kEliminar);
        QCOMPARE(c.nombresGuardados(), QStringList{"Gripe"});
        c.t.dialogs().expectQuestion(c.d.textos.eliminar.titulo, true);
        // Deleting the only entry left returns to the empty state.
        c.clic(catalogo::kEliminar);
        QCOMPARE(c.total(), QString("Total: 0"));
        QVERIFY(w.ImgNoDatos->isVisible());
        QCOMPARE(c.rs().RecordCount(), 0);
    }

    // An empty name is refused, but a name of three spaces is stored exactly as typed.
    void savingNeedsAName()
    {
        Catalogo c("FrmPatologias");
        FrmCatalogo &w = c.abrir();
        c.clic(catalogo::kNuevo);
        c.t.dialogs().expectMessage(NoGuardar, "Introduzca un nombre para la enfermedad.");
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(w.enEdicion());
        // A name of blanks is a name.
        teclear(w.TxtDatos[0], "   ");
        c.dobleClic(catalogo::kGuardar);
        QCOMPARE(c.nombresGuardados(), QStringList{"   "});
    }

    // While an entry is edited, browsing, the commands and closing are refused; a
    // single click on save or cancel does nothing.
    void editModeHoldsTheWindow()
    {
        // Opens the full list first so the test can check that starting an edit closes it.
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe", "Asma"});
        FrmCatalogo &w = c.abrir();
        c.clic(catalogo::kVerTodos);
        // Any key released in a data box starts editing, even Down, which changes no text.
        QTest::keyClick(w.TxtDatos[2], Qt::Key_Down); // any key released
        QVERIFY(w.enEdicion());
        QVERIFY(!w.LstTodas->isVisible());
        // While editing, the data boxes take a background colour, checked here on box 4.
        QCOMPARE(boxColor(w.TxtDatos[4]), QColor(255, 224, 192));

        const QString texto = "Termine la operación de añadir\ro modificar una enfermedad.";
        // One message each for the next two actions: the forward button and delete.
        c.t.dialogs().expectMessage(Imposible, texto).expectMessage(Imposible, texto);
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        c.clic(catalogo::kEliminar);
        QCOMPARE(c.total(), QString("1 de 2"));
        // A single click on save or cancel gives no message and keeps editing.
        c.clic(catalogo::kGuardar);
        c.clic(catalogo::kCancelar);
        QVERIFY(w.enEdicion());
        // Both close() and Escape are refused with the same message, and the window stays open.
        c.t.dialogs().expectMessage(Imposible, texto).expectMessage(Imposible, texto);
        w.close();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());

        teclear(w.TxtDatos[2], "cambiado");
        c.dobleClic(catalogo::kCancelar);
        QVERIFY(!w.enEdicion());
        // Cancel puts back box 2's stored text.
        QCOMPARE(w.texto(2), QString("Gripe / Diagnostico"));
        w.close();
        QVERIFY(!w.isVisible());
    }

    // A text changed with the mouse alone starts editing, so browsing cannot drop it.
    void pastedTextStartsEditing()
    {
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe", "Asma"});
        FrmCatalogo &w = c.abrir();
        // insertPlainText changes the text without any key, yet editing must still start. The cast
        // assumes box 3 is a QPlainTextEdit.
        static_cast<QPlainTextEdit *>(w.TxtDatos[3])->insertPlainText("Reposo");
        QVERIFY(w.enEdicion());
    }

    void failedWriteKeepsTheEntryBeingEdited()
    {
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe"});
        FrmCatalogo &w = c.abrir();
        // Updates to the table are refused for the rest of the test; inserts are refused only
        // inside the inner block.
        EscrituraRechazada bloqueado(c.t.app().BdPrincipal, "TblEnfermedades", {Escritura::Update});
        {
            EscrituraRechazada lleno(c.t.app().BdPrincipal, "TblEnfermedades", {Escritura::Insert});
            c.clic(catalogo::kNuevo);
            teclear(w.TxtDatos[0], "Asma");
            c.t.dialogs().expectMessage(NoGuardar);
            c.dobleClic(catalogo::kGuardar);
            // The message for the refused insert mentions a full disk.
            QVERIFY(c.t.dialogs().last().text.contains("disco lleno"));
            QVERIFY(w.enEdicion());
            // The entry is still marked new, so the next save tries the insert again.
            QVERIFY(w.ElementoNuevo);
            QCOMPARE(c.nombre(), QString("Asma"));
            QCOMPARE(c.rs().RecordCount(), 1);
        }
        // With the insert block gone, the same save now succeeds and adds a second entry.
        c.dobleClic(catalogo::kGuardar);
        QCOMPARE(c.total(), QString("2 de 2"));

        teclear(w.TxtDatos[1], "Tos");
        c.t.dialogs().expectMessage(NoGuardar);
        // Changing the saved entry needs an update, still refused: the typed text stays in the box
        // and the record keeps its empty field.
        c.dobleClic(catalogo::kGuardar);
        QVERIFY(w.enEdicion());
        QCOMPARE(w.texto(1), QString("Tos"));
        QCOMPARE(*c.rs().Field("SignosSintomas"), QString());
        QCOMPARE(*c.rs().Field("Enfermedad"), QString("Asma"));

        // A delete that fails keeps the entry, shown and current.
        c.dobleClic(catalogo::kCancelar);
        // Deletes are refused too. The question is answered Yes, and then the not-deleted message
        // appears, its text starting with its own line.
        EscrituraRechazada fijo(c.t.app().BdPrincipal, "TblEnfermedades", {Escritura::Delete});
        c.t.dialogs()
            .expectQuestion("Confirme que desea eliminar la enfermedad", true)
            .expectMessage("Operación cancelada");
        c.clic(catalogo::kEliminar);
        QVERIFY(c.t.dialogs().last().text.startsWith("No se ha eliminado la enfermedad.\r"));
        QCOMPARE(c.rs().RecordCount(), 2);
        QCOMPARE(c.total(), QString("2 de 2"));
        QCOMPARE(*c.rs().Field("Enfermedad"), QString("Asma"));
    }

    void selectModeHandsTheEntryBack_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("segundo");
        // The second value is the column each window hands back as the chosen entry's second
        // field.
        QTest::newRow("diseases") << "FrmPatologias"
                                  << "Diagnostico";
        QTest::newRow("medicines") << "FrmVademecum"
                                   << "Posologia";
    }
    void selectModeHandsTheEntryBack()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, segundo);
        Catalogo c(ventana);
        c.entradas({"Primera", "Segunda"});
        c.rs().MoveLast();
        // The two-line value is written straight into the record set before opening, to check that
        // the handed-back value keeps its "\r\n".
        QVERIFY(c.rs().Edit());
        QVERIFY(c.rs().SetField(segundo, "Una línea\r\nOtra línea"));
        QVERIFY(c.rs().Update());
        FrmCatalogo &w = c.abrir(catalogo::Modo::Seleccion);
        QVERIFY(w.ImgSel[catalogo::kSeleccionar]->isVisible());
        QVERIFY(w.ShapeRojo->isVisible());
        // The red shape lines up with the select command's frame.
        QCOMPARE(w.ShapeRojo->y(), w.ImgSel.frame(catalogo::kSeleccionar)->y());
        QVERIFY(!w.elegido());

        // Not while editing.
        QTest::keyClick(w.TxtDatos[0], Qt::Key_End);
        // Selecting while an edit is under way is refused with the Imposible message.
        c.t.dialogs().expectMessage(Imposible);
        c.clic(catalogo::kSeleccionar);
        c.dobleClic(catalogo::kCancelar);

        // The window opened on the first entry, so one step forward reaches "Segunda".
        QTest::mouseClick(w.CmdMas, Qt::LeftButton);
        c.clic(catalogo::kSeleccionar);
        QVERIFY(!w.isVisible());
        // Selecting accepts and closes the dialog, and elegido() then holds the name and second
        // field of the shown entry.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.elegido());
        QCOMPARE(w.elegido()->nombre, QString("Segunda"));
        QCOMPARE(w.elegido()->segundo, QString("Una línea\r\nOtra línea"));
    }

    void closingWithoutAChoiceAsks_data() { bothWindows(); }
    void closingWithoutAChoiceAsks()
    {
        QFETCH(QString, ventana);
        Catalogo c(ventana);
        FrmCatalogo &w = c.abrir(catalogo::Modo::Seleccion);
        // The select button does nothing on an empty catalogue.
        c.clic(catalogo::kSeleccionar);
        // With nothing to choose, the select command leaves the window open.
        QVERIFY(w.isVisible());

        const Pregunta &p = c.d.textos.cerrarSinElegir;
        // Answering No to the close question keeps the window open and in selection mode.
        c.t.dialogs().expectQuestion(p.titulo, false, p.texto);
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(w.modoSeleccion());

        // Yes to the same question on Escape closes the window with nothing chosen.
        c.t.dialogs().expectQuestion(p.titulo, true, p.texto);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.elegido());
    }

    // Every control inside the window, none over another but where the window puts one
    // in another's place.
    void layout_data() { bothWindows(); }
    // Each rule names a control, the controls it may lie over, and why.
    void layout()
    {
        QFETCH(QString, ventana);
        Catalogo c(ventana);
        c.entradas({"Gripe"});
        testsupport::comprobarDiseno(
            c.abrir(), {{{"Fondo"}, {"*"}, "the window's picture, with the commands' icons, lies under every control"},
                        {{"ImgNoDatos"},
                         {"LblDatos(*)", "TxtDatos(*)", "LstTodas"},
                         "the no-data banner takes the entry's place while the catalogue is empty"},
                        {{"LstTodas"}, {"LblDatos(*)", "TxtDatos(*)"}, "the full list opens over the entry's boxes"}});
    }

    // Opened from the main menu: exec() until closed, general mode, nothing asked or
    // handed back.
    void generalModeFromTheMainMenu()
    {
        Catalogo c("FrmVademecum");
        c.entradas({"Ibuprofeno"});
        FrmVademecum w(c.t.app(), catalogo::Modo::General);
        // The single shot runs once exec() has started its event loop. In general mode, Escape
        // closes without a question, so exec() returns Rejected.
        QTimer::singleShot(0, &w, [&w] {
            QVERIFY(w.ImgSel[catalogo::kSeleccionar]->isHidden());
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QVERIFY(!w.elegido());
        QCOMPARE(w.windowTitle(), QString("Vademécum de medicamentos - Medicines"));
        // Label 5 of the medicines window carries the contraindications caption.
        QCOMPARE(w.LblDatos[5]->text(), QString("Contraindicaciones y reacciones adversas:"));
    }

    // A disk failure at each step of the save of an edited entry in turn: the file is
    // whole and holds the entry as it was or as saved, and a save not done is said.
    void everyDiskFailureInASave()
    {
        Catalogo c("FrmPatologias");
        c.entradas({"Gripe", "Asma"});
        // Every field of every record, in record order, so that whole contents can be compared at
        // once.
        const auto filas = [&c] {
            QStringList out;
            for (bool hay = c.rs().MoveFirst(); hay; hay = c.rs().MoveNext())
                for (const auto &campo : c.d.campos)
                    out << *c.rs().Field(campo.columna);
            return out;
        };
        const QStringList antes = filas();
        // The database is closed before the starting copy of its file is taken.
        QVERIFY(CerrarBaseDatos(c.t.app()));
        const testsupport::ArchivosGuardados inicio({ArchivoBaseDatos(c.t.app())});
        QStringList despues;
        // The body treats step 0 as a save with no failure: its contents become the saved state,
        // and no message is allowed. Later steps compare against those contents, so step 0 has to
        // run before them.
        testsupport::EnCadaPaso([&](testsupport::FallosDisco &disco, int paso) {
            // Each step starts again from the saved file, with the same two entries.
            testsupport::VolverAEmpezar(c.t, inicio);
            FrmCatalogo &w = c.abrir();
            teclear(w.TxtDatos[1], "Tos");

            // The failure is armed only around the save and stopped before the window and database
            // are closed and reopened.
            disco.fallarEn(paso);
            c.dobleClic(catalogo::kGuardar);
            disco.parar();

            const QStringList mensajes = testsupport::Mensajes(c.t.dialogs());
            // The window goes before the database is closed.
            c.w.reset();
            CerrarBaseDatos(c.t.app());
            // Whichever step failed, the file must still be a whole database.
            QVERIFY(testsupport::baseDatosEntera(ArchivoBaseDatos(c.t.app())));
            QVERIFY(AbrirBaseDatos(c.t.app()));
            const QStringList ahora = filas();
            if (paso == 0) {
                despues = ahora;
                QVERIFY(despues != antes && mensajes.isEmpty());
                return;
            }
            // The contents are either the old ones or the saved ones, never something in between.
            QVERIFY2(ahora == antes || ahora == despues, qPrintable(QStringLiteral("paso %1").arg(paso)));
            // Any step that did not reach the saved contents must have shown at least one message.
            QVERIFY2(ahora == despues || !mensajes.isEmpty(),
                     qPrintable(QStringLiteral("paso %1: sin aviso").arg(paso)));
        });
    }
};

NUBROVEL_TEST(TestFrmCatalogo)
#include "tst_FrmCatalogo.moc"
