// The patient window's vaccination sheet: the panel and its date help, renaming a row,
// the key filter and the check of the dose boxes, the calendar for them, and the card
// the panel gives for the save.
#include "EdicionVentana.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/record/FechasPaciente.h"
#include "patients/record/ReglasGuardado.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace ficha;
using testsupport::clicDia;
using testsupport::dobleClic;
using testsupport::Foco;
using testsupport::moverRaton;
using testsupport::teclear;
using Destino = PanelCalendario::Destino;

namespace {

const QString kTituloAyuda = "Ayuda sobre las fechas.";
const QString kTituloConfirmar = "Confirme modificación del nombre de la vacuna";

// A window showing one stored patient on the history sheet, with the vaccination panel
// open (its date help switched off).
struct PanelAbierto {
    PacientesFixture f;
    std::unique_ptr<FrmPacientes> w;

    explicit PanelAbierto(const QString &campo6 = QString())
    {
        f.t.ini("Ayuda", "Vacunas", "No");
        f.anadir({{"Registro", "1"},
                  {"Nombre", "Ana"},
                  {"Apellidos", "Pérez"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"Campo6", campo6}});
        w = f.abrir();
        w->ImgSel_Click(menu::kHistorial);
        QTest::mouseClick(w->ImgVacunas, Qt::LeftButton);
    }

    PanelVacunas &panel() { return *w->PicVacunas; }
    QLabel *titulo(int fila) { return panel().LblVacunas[kDosisPorFila * fila]; }
    QWidget *caja(int b) { return panel().TxtVacunas[b]; }
    QLineEdit *fecha(int b) { return static_cast<QLineEdit *>(caja(b)); }
    QPlainTextEdit *otras() { return static_cast<QPlainTextEdit *>(caja(kCajaOtras)); }
    bool editando() { return esVisible(w->PicGuardar); }
    ScriptedDialogs &dialogos() { return f.t.dialogs(); }
};

// The calendar, opened for a dose box of row `fila`, stands beside that row: level with
// it, right of every dose box, over no vaccine's name or date and inside the main panel.
void juntoALaFila(FrmPacientes &w, int fila)
{
    const auto enMain = [&w](const QWidget *c) { return QRect(c->mapTo(w.PicMain, QPoint()), c->size()); };
    const QRect calendario = w.PicCalendario->geometry();
    QVERIFY(w.PicMain->rect().contains(calendario));
    const QRect filaVista = enMain(w.PicVacunas->TxtVacunas[kDosisPorFila * fila]);
    QVERIFY2(calendario.top() <= filaVista.top() && filaVista.bottom() <= calendario.bottom(),
             qPrintable(QString::number(fila)));
    for (auto [i, titulo] : w.PicVacunas->LblVacunas)
        QVERIFY2(!calendario.intersects(enMain(titulo)), qPrintable(titulo->text()));
    for (auto [i, caja] : w.PicVacunas->TxtVacunas)
        QVERIFY2(!calendario.intersects(enMain(caja)), qPrintable(QString::number(i)));
    QVERIFY(!calendario.intersects(enMain(w.PicVacunas->ImgVolver)));
}

// The history sheet and the vaccination panel opened with their buttons.
void abrirPanel(FrmPacientes &w)
{
    QTest::mouseClick(w.ImgSel[menu::kHistorial], Qt::LeftButton);
    QTest::mouseClick(w.ImgVacunas, Qt::LeftButton);
    QVERIFY(esVisible(w.PicVacunas));
}

// What the user sees of the vaccination sheet while a message is up.
struct Vista {
    bool resumen = false; // the summary sheet
    bool panel = false; // the vaccination panel
    bool calendario = false;
    Destino destino;
    QWidget *foco = nullptr;
    QStringList cajas; // the texts of the dose boxes watched
};

} // namespace

class TestVacunas : public QObject {
    Q_OBJECT
private slots:
    // --- The panel -------------------------------------------------------------------------

    void dateHelpWhenThePanelOpens_data()
    {
        QTest::addColumn<QString>("valor"); // [Ayuda] Vacunas; "-" for none
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<bool>("otraVez"); // the answer
        QTest::addColumn<QString>("despues");
        QTest::newRow("never set, keep it") << "-" << true << true << "-";
        QTest::newRow("Si, switch it off") << "Si" << true << false << "No";
        QTest::newRow("No") << "No" << false << false << "No";
        QTest::newRow("si in lower case") << "si" << false << false << "si";
    }
    void dateHelpWhenThePanelOpens()
    {
        QFETCH(QString, valor);
        QFETCH(bool, pregunta);
        QFETCH(bool, otraVez);
        QFETCH(QString, despues);
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        if (valor != "-")
            f.t.ini("Ayuda", "Vacunas", valor);
        auto w = f.abrir();
        w->ImgSel_Click(menu::kHistorial);
        if (pregunta)
            f.t.dialogs().expectQuestion(kTituloAyuda, otraVez,
                                         "Es recomendable introducir las fechas desde el calendario\r"
                                         "para evitar errores en el formato de la fecha a guardar.\r\r"
                                         "Haga doble clic sobre el cuadro donde quiere introducir\r"
                                         "una fecha para mostrar el calendario o bien escríbala así:\r\r"
                                         "dd/mm/aaaa :: ej. 02/07/1992\r\r"
                                         "¿Desea mostrar esta información la próxima vez?");
        QTest::mouseClick(w->ImgVacunas, Qt::LeftButton);
        QVERIFY(esVisible(w->PicVacunas));
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(f.app().LeerIni("Ayuda", "Vacunas", "-"), despues);

        // The icon closes the panel again, with no question.
        QTest::mouseClick(w->ImgVacunas, Qt::LeftButton);
        QVERIFY(!esVisible(w->PicVacunas));
        QVERIFY(!esVisible(w->PicGuardar));
    }

    void rowTitlesTurnRedUnderThePointer()
    {
        PanelAbierto h;
        moverRaton(h.titulo(3));
        QCOMPARE(foreColor(h.titulo(3)), QColor(255, 0, 0));
        const QColor otrasAntes = foreColor(h.panel().LblVacunas[kCajaOtras]);
        moverRaton(h.panel().LblVacunas[kCajaOtras]);
        QCOMPARE(foreColor(h.panel().LblVacunas[kCajaOtras]), otrasAntes);
        moverRaton(&h.panel());
        QCOMPARE(foreColor(h.titulo(3)), QColor(Qt::black));
    }

    // --- Renaming a row --------------------------------------------------------------------

    void renamingARow_data()
    {
        QTest::addColumn<int>("conFecha"); // the dose box (0..3) holding a date; -1 none
        QTest::addColumn<std::optional<QString>>("respuesta");
        QTest::addColumn<bool>("confirma"); // the answer to the confirmation, when asked
        QTest::addColumn<QString>("titulo"); // the row title afterwards
        const std::optional<QString> acwy = QString("   meningococo conjugado acwy");
        QTest::newRow("no dates: no question") << -1 << acwy << false << "MENINGOCOCO CONJU";
        QTest::newRow("a date in the booster, confirmed") << 3 << acwy << true << "MENINGOCOCO CONJU";
        QTest::newRow("a date in the first dose, refused") << 0 << acwy << false << "HAEMOPHILUS";
        QTest::newRow("blanks only") << 1 << std::optional<QString>("    ") << false << "HAEMOPHILUS";
        QTest::newRow("cancelled") << 1 << std::optional<QString>() << false << "HAEMOPHILUS";
        QTest::newRow("trailing blank kept") << -1 << std::optional<QString>(" gripe ") << false << "GRIPE ";
    }
    void renamingARow()
    {
        QFETCH(int, conFecha);
        QFETCH(std::optional<QString>, respuesta);
        QFETCH(bool, confirma);
        QFETCH(QString, titulo);
        PanelAbierto h;
        const int fila = 3; // "HAEMOPHILUS", dose boxes 12..15
        if (conFecha >= 0)
            setBoxText(h.caja(12 + conFecha), "05/03/2010");
        setBoxText(h.caja(16), "01/01/2011"); // the next row is never touched

        h.dialogos().expectInput("HAEMOPHILUS", respuesta);
        const bool preguntado = conFecha >= 0 && respuesta && !respuesta->trimmed().isEmpty();
        if (preguntado)
            h.dialogos().expectQuestion(kTituloConfirmar, confirma,
                                        "Existen datos (fechas) guardadas para la vacuna anterior:\r\r"
                                        "HAEMOPHILUS\r\r"
                                        "Si modifica el nombre de la vacuna se reiniciarán los datos.\r\r"
                                        "¿Desea continuar?");
        QTest::mouseClick(h.titulo(fila), Qt::LeftButton);
        QVERIFY(h.dialogos().allUsed());
        QCOMPARE(h.dialogos().shown().first().text, QString("Introduzca el nuevo nombre de la vacuna.\r\r"
                                                            "Recuerde: si la vacuna que está modificando\r"
                                                            "contiene fechas guardadas éstas se reiniciarán"));

        const bool cambiado = titulo != "HAEMOPHILUS";
        QCOMPARE(h.titulo(fila)->text(), titulo);
        QCOMPARE(h.editando(), cambiado);
        for (int c = 0; c < kDosisPorFila; ++c)
            QCOMPARE(boxText(h.caja(12 + c)), c == conFecha && !cambiado ? QString("05/03/2010") : QString());
        QCOMPARE(boxText(h.caja(16)), QString("01/01/2011"));
        // The card the save stores carries the new title.
        QCOMPARE(h.panel().cartilla().titulos[fila], titulo);
    }

    void aTitleMayNotHoldMarkerCharacters()
    {
        PanelAbierto h;
        setBoxText(h.caja(4), "05/03/2010");
        for (const QString nombre : {"polio | b", "dtp \\ c"}) {
            h.dialogos()
                .expectInput("DTP", nombre)
                .expectMessage(kNombreVacunaNoValido.titulo, kNombreVacunaNoValido.texto);
            QTest::mouseClick(h.titulo(1), Qt::LeftButton);
        }
        QVERIFY(h.dialogos().allUsed());
        QCOMPARE(h.titulo(1)->text(), QString("DTP"));
        QCOMPARE(boxText(h.caja(4)), QString("05/03/2010"));
        QVERIFY(!h.editando());

        // "OTRAS:" is no row title: a click on it asks nothing.
        QTest::mouseClick(h.panel().LblVacunas[kCajaOtras], Qt::LeftButton);
        QVERIFY(h.dialogos().shown().size() == 4);
    }

    // --- Typing ----------------------------------------------------------------------------

    void keyFilterOfTheDoseBoxes()
    {
        PanelAbierto h;
        const int posicion = h.f.rs().AbsolutePosition();
        h.w->PosicionGuardada = -5;
        QLineEdit *caja = h.fecha(9);
        QTest::keyClicks(caja, "1a2-/ 0x3/2012");
        QCOMPARE(caja->text(), QString("12/03/2012"));
        // Typing is editing: the window enters edit mode and remembers the patient.
        QVERIFY(h.editando());
        QCOMPARE(h.w->PosicionGuardada, posicion);

        // Full: nothing but Backspace, even with the whole text selected.
        QTest::keyClicks(caja, "1/");
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_5);
        QCOMPARE(caja->text(), QString("12/03/2012"));
        caja->end(false);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClick(caja, Qt::Key_Home);
        QTest::keyClick(caja, Qt::Key_Delete); // not a typed character: never filtered
        QCOMPARE(caja->text(), QString("2/03/201"));

        // The free text takes every key.
        QTest::keyClicks(h.otras(), "Gripe - a/b");
        QCOMPARE(boxText(h.otras()), QString("Gripe - a/b"));
    }

    void aKeyInViewModeStartsEditing()
    {
        PanelAbierto h;
        QVERIFY(!h.editando());
        QTest::keyClick(h.otras(), Qt::Key_Right);
        QVERIFY(h.editando());
        QCOMPARE(h.panel().TxtVacunas[0]->palette().color(QPalette::Base), QColor(255, 224, 192));
    }

    // --- Checking the dose dates -----------------------------------------------------------

    void doseDatesAreRealDays_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceptada");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("30 April") << "30/04/2010" << true;
        QTest::newRow("31 April") << "31/04/2010" << false;
        QTest::newRow("29 Feb of a leap year") << "29/02/2012" << true;
        QTest::newRow("29 Feb of another year") << "29/02/2011" << false;
        QTest::newRow("month 13") << "15/13/2010" << false;
        QTest::newRow("zeros") << "00/00/0000" << false;
        QTest::newRow("incomplete") << "1/2/2003" << false;
        QTest::newRow("pasted with a tail") << "01/02/2003 hoy" << false;
        QTest::newRow("pasted letters") << "ab/01/2003" << false;
    }
    void doseDatesAreRealDays()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceptada);
        PanelAbierto h;
        setBoxText(h.caja(7), texto);
        if (!aceptada)
            h.dialogos().expectMessage(kFechaIncorrecta.titulo, kFechaIncorrecta.texto);
        h.w->TxtVacunas_LostFocus(7);
        QVERIFY(h.dialogos().allUsed());
        QCOMPARE(boxText(h.caja(7)), aceptada ? texto : QString());
        // A rejected box gets the calendar, open for it.
        QCOMPARE(esVisible(h.w->PicCalendario), !aceptada);
        if (!aceptada)
            QCOMPARE(h.w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, 7}));
    }

    // Leaving a box with a wrong date, for the next box: the message, the box emptied
    // and focused again, the calendar open for it.
    void leavingABoxChecksIt()
    {
        PanelAbierto h;
        h.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
        QLineEdit *caja = h.fecha(5);
        caja->setFocus();
        QTest::keyClicks(caja, "12/03");
        h.dialogos().expectMessage(kFechaIncorrecta.titulo, kFechaIncorrecta.texto);
        QTest::keyClick(caja, Qt::Key_Tab);
        QTRY_VERIFY(h.dialogos().allUsed());
        QCOMPARE(caja->text(), QString());
        QVERIFY(caja->hasFocus());
        QVERIFY(esVisible(h.w->PicCalendario));
        QCOMPARE(h.w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, 5}));

        // The free text is never checked.
        h.otras()->setFocus();
        QTest::keyClicks(h.otras(), "12/03");
        caja->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(boxText(h.otras()), QString("12/03"));
    }

    // A wrong date found while the panel is closed (at save) brings the sheet, the panel
    // and the calendar up, also from the behaviour sheet of "Orientación".
    void aRejectedDateBringsThePanelBack()
    {
        PacientesFixture f;
        f.t.ini("Ayuda", "Vacunas", "No");
        f.paciente(1, "Cardiología");
        f.paciente(2, "Orientación");
        auto w = f.abrir();
        w->mnuTipoPaciente_Click(1);
        w->ImgSel_Click(menu::kHistorial);
        QVERIFY(esVisible(w->PicOrientacion));
        QVERIFY(!esVisible(w->PicVacunas));
        setBoxText(w->PicVacunas->TxtVacunas[9], "32/01/2010");

        f.t.dialogs().expectMessage(kFechaIncorrecta.titulo, kFechaIncorrecta.texto);
        w->ValidarFechaVacuna(9);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[9]), QString());
        QVERIFY(esVisible(w->PicResumen));
        QVERIFY(!esVisible(w->PicOrientacion));
        QVERIFY(esVisible(w->PicVacunas));
        QVERIFY(esVisible(w->PicCalendario));
        juntoALaFila(*w, 2);
        QCOMPARE(w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, 9}));
    }

    // --- The calendar for the vaccination boxes ------------------------------------------

    void pickGoesIntoTheBoxClickedLast()
    {
        PanelAbierto h;
        setBoxText(h.caja(9), "01/01/2011");
        dobleClic(h.caja(9));
        QCOMPARE(h.fecha(9)->selectedText(), QString("01/01/2011"));
        QVERIFY(esVisible(h.w->PicCalendario));
        juntoALaFila(*h.w, 2);
        QCOMPARE(h.w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, 9}));

        // Another box clicked while the calendar is open takes the day.
        QTest::mouseClick(h.caja(14), Qt::LeftButton);
        clicDia(h.w->PicCalendario->Calendario, QDate(2012, 3, 5));
        QCOMPARE(boxText(h.caja(14)), QString("05/03/2012"));
        QCOMPARE(boxText(h.caja(9)), QString("01/01/2011"));
        QVERIFY(!esVisible(h.w->PicCalendario));
        QCOMPARE(h.w->PicCalendario->destino, Destino{});
        QVERIFY(h.editando());
    }

    // From the first row to the last, the calendar opens beside the row picked for; while
    // it is open another row only takes the day.
    void calendarOpensBesideItsRow()
    {
        PanelAbierto h;
        for (int fila : {0, 6, kFilasVacunas - 1}) {
            dobleClic(h.caja(kDosisPorFila * fila + 3));
            QVERIFY(esVisible(h.w->PicCalendario));
            juntoALaFila(*h.w, fila);
            QTest::mouseClick(h.w->PicCalendario->CmdCerrarCal, Qt::LeftButton);
        }
        dobleClic(h.caja(1));
        const QPoint abierto = h.w->PicCalendario->pos();
        dobleClic(h.caja(kDosisPorFila * 10));
        QCOMPARE(h.w->PicCalendario->pos(), abierto);
        QCOMPARE(h.w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, kDosisPorFila * 10}));
    }

    void pickIntoTheFreeTextGoesAtItsCursor()
    {
        PanelAbierto h;
        setBoxText(h.otras(), "Gripe: \r\nTétanos");
        dobleClic(h.caja(0)); // the calendar opens for box 0
        // A click at the end of the first line of the free text makes it the target.
        QTextCursor cursor = h.otras()->textCursor();
        cursor.setPosition(7);
        h.otras()->setTextCursor(cursor);
        QTest::mouseClick(h.otras()->viewport(), Qt::LeftButton, {}, h.otras()->cursorRect(cursor).center());
        QCOMPARE(h.w->PicCalendario->destino, (Destino{Destino::Caja::TxtVacunas, kCajaOtras}));
        clicDia(h.w->PicCalendario->Calendario, QDate(2012, 3, 5));
        QCOMPARE(boxText(h.otras()), QString("Gripe: 05/03/2012\r\nTétanos"));
        QCOMPARE(boxText(h.caja(0)), QString());

        // A double click selects the whole free text and opens no calendar; a day
        // picked then still goes in at the cursor, replacing nothing.
        dobleClic(h.otras()->viewport());
        QCOMPARE(h.otras()->textCursor().selectedText().size(), boxText(h.otras()).size() - 1);
        QVERIFY(!esVisible(h.w->PicCalendario));
        dobleClic(h.caja(1));
        QTest::mouseClick(h.otras()->viewport(), Qt::LeftButton, {}, h.otras()->cursorRect().center());
        h.otras()->selectAll();
        clicDia(h.w->PicCalendario->Calendario, QDate(2012, 3, 6));
        QCOMPARE(boxText(h.otras()), QString("Gripe: 05/03/2012\r\nTétanos06/03/2012"));
    }

    void aPanelClosedUnderTheCalendarTakesNoDay()
    {
        PanelAbierto h;
        dobleClic(h.caja(20));
        QTest::mouseClick(h.w->ImgVacunas, Qt::LeftButton);
        QVERIFY(!esVisible(h.w->PicVacunas));
        QVERIFY(esVisible(h.w->PicCalendario));
        clicDia(h.w->PicCalendario->Calendario, QDate(2012, 3, 5));
        QCOMPARE(boxText(h.caja(20)), QString());
        QVERIFY(!esVisible(h.w->PicCalendario));
        QVERIFY(!h.editando());

        // Its close button gives the focus back to the box it served.
        QTest::mouseClick(h.w->ImgVacunas, Qt::LeftButton);
        h.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
        dobleClic(h.caja(21));
        h.caja(0)->setFocus();
        QTest::mouseClick(h.w->PicCalendario->CmdCerrarCal, Qt::LeftButton);
        QVERIFY(!esVisible(h.w->PicCalendario));
        QVERIFY(h.caja(21)->hasFocus());
    }

    // --- The card --------------------------------------------------------------------------

    // What the sheet shows is the card the save packs, and a stored card comes back
    // unchanged: titles, dates and free text.
    void theCardGoesBackAndForth()
    {
        PanelAbierto h;
        h.dialogos().expectInput("POLIO", "meningococo b");
        QTest::mouseClick(h.titulo(9), Qt::LeftButton);
        QTest::keyClicks(h.fecha(0), "02/07/1992");
        dobleClic(h.caja(51));
        clicDia(h.w->PicCalendario->Calendario, QDate(2012, 2, 29));
        setBoxText(h.otras(), "Gripe |52| \\\\04\\\\ 2011\r\nOtra línea");

        CartillaVacunas esperada = cartillaPorDefecto();
        esperada.titulos[9] = "MENINGOCOCO B";
        esperada.dosis[0] = "02/07/1992";
        esperada.dosis[51] = "29/02/2012";
        esperada.otras = "Gripe |52| \\\\04\\\\ 2011\r\nOtra línea";
        QCOMPARE(h.panel().cartilla(), esperada);

        // Stored as the save stores it, and loaded again.
        QVERIFY(h.f.rs().Edit());
        QVERIFY(h.f.rs().SetField("Campo6", EmpaquetarVacunas(h.panel().cartilla())));
        QVERIFY(h.f.rs().Update());
        PanelAbierto otra(*h.f.rs().Field("Campo6"));
        QCOMPARE(otra.panel().cartilla(), esperada);
    }

    // --- Stored through the record's save ----------------------------------------------------

    // A whole sheet, renamed titles, typed and picked dates and a free text that looks
    // like the card's own markers, saved with the save button and loaded back unchanged;
    // a new patient starts from the default titles; a cancel drops what was changed.
    void aFullSheetIsSavedAndLoadedBack()
    {
        PacientesFixture f;
        f.t.ini("Ayuda", "Vacunas", "No");
        const qint64 ana = f.paciente(1, "Cardiología", "Mujer");
        f.paciente(2, "Cardiología");
        auto w = edicion::abrirActiva(f);
        abrirPanel(*w);
        PanelVacunas &p = *w->PicVacunas;

        f.t.dialogs()
            .expectInput("POLIO", QString("meningococo b"))
            .expectInput("TRIVALENTE VIRAL", QString("  vacunación covid-19 xx"));
        QTest::mouseClick(p.LblVacunas[36], Qt::LeftButton);
        QTest::mouseClick(p.LblVacunas[48], Qt::LeftButton);
        teclear(p.TxtVacunas[0], "02/07/1992", Foco::Dar);
        teclear(p.TxtVacunas[13], "15/03/2012", Foco::Dar);
        dobleClic(p.TxtVacunas[51]);
        clicDia(w->PicCalendario->Calendario, QDate(2012, 2, 29));
        teclear(p.TxtVacunas[kCajaOtras], "Gripe |52| 2011", Foco::Dar);
        QTest::keyClick(p.TxtVacunas[kCajaOtras], Qt::Key_Return);
        teclear(p.TxtVacunas[kCajaOtras], "c:\\vacunas\\\\04\\\\11FIEBRE |05|x", Foco::Dar);
        QVERIFY(esVisible(w->PicGuardar));

        CartillaVacunas esperada = cartillaPorDefecto();
        esperada.titulos[9] = "MENINGOCOCO B";
        esperada.titulos[12] = "VACUNACIÓN COVID-";
        esperada.dosis[0] = "02/07/1992";
        esperada.dosis[13] = "15/03/2012";
        esperada.dosis[51] = "29/02/2012";
        esperada.otras = "Gripe |52| 2011\r\nc:\\vacunas\\\\04\\\\11FIEBRE |05|x";
        edicion::guardar(*w);
        QVERIFY(f.t.dialogs().allUsed());
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(p.cartilla(), esperada);
        QCOMPARE(edicion::campoGuardado(f, ana, "Campo6"), EmpaquetarVacunas(esperada));
        edicion::reabrir(f, w);
        QCOMPARE(w->PicVacunas->cartilla(), esperada);

        // A new patient: the default titles and empty boxes, stored so.
        dobleClic(w->ImgSel[menu::kNuevo]);
        QCOMPARE(w->PicVacunas->cartilla(), cartillaPorDefecto());
        setBoxText(w->TxtDatos[caja::Nombre], "Eva");
        setBoxText(w->TxtDatos[caja::Apellidos], "Gil");
        QTest::mouseClick(w->ImgGenero[0], Qt::LeftButton);
        edicion::guardar(*w);
        QCOMPARE(w->LblTotal->text(), QString("3 de 3"));
        QCOMPARE(w->PicVacunas->cartilla(), cartillaPorDefecto());
        QCOMPARE(*f.rs().Field("Campo6"), EmpaquetarVacunas(cartillaPorDefecto()));
        w->CmdMas_Click();
        QCOMPARE(w->PicVacunas->cartilla(), esperada);

        // Changes cancelled: the stored card again.
        abrirPanel(*w);
        f.t.dialogs().expectInput("DTP", QString("otra"));
        QTest::mouseClick(w->PicVacunas->LblVacunas[4], Qt::LeftButton);
        teclear(w->PicVacunas->TxtVacunas[5], "01/01/2001", Foco::Dar);
        teclear(w->PicVacunas->TxtVacunas[kCajaOtras], " más", Foco::Dar);
        edicion::cancelar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(w->PicVacunas->cartilla(), esperada);
        QCOMPARE(edicion::campoGuardado(f, ana, "Campo6"), EmpaquetarVacunas(esperada));
        QVERIFY(f.t.dialogs().allUsed());
    }

    // The save checks every dose box: a wrong date has its message, is emptied, and the
    // sheet, the panel and the calendar come up for it, box after box, before the save
    // goes on; a refusal further on keeps the edit, and the next save stores the card
    // without the wrong dates.
    void theSaveChecksTheDoseDates()
    {
        PacientesFixture f;
        f.t.ini("Ayuda", "Vacunas", "No");
        CartillaVacunas guardada = cartillaPorDefecto();
        guardada.dosis[3] = "01/01/2010";
        const qint64 ana = f.anadir({{"Registro", "1"},
                                     {"Nombre", "Ana"},
                                     {"Apellidos", "Pérez"},
                                     {"TipoPaciente", "Cardiología"},
                                     {"Genero", "Mujer"},
                                     {"Campo6", EmpaquetarVacunas(guardada)}});
        auto w = edicion::abrirActiva(f);
        PanelVacunas &p = *w->PicVacunas;
        setBoxText(w->TxtDatos[caja::Nombre], QString());
        teclear(w->TxtDatos[caja::Apellidos], " Gil", Foco::Dar);
        setBoxText(p.TxtVacunas[7], "31/04/2010");
        setBoxText(p.TxtVacunas[20], "1/2/2003");

        QList<Vista> vistas;
        f.t.dialogs().setOnShown([&](const ScriptedDialogs::Shown &) {
            vistas << Vista{esVisible(w->PicResumen),    esVisible(w->PicVacunas),
                            esVisible(w->PicCalendario), w->PicCalendario->destino,
                            QApplication::focusWidget(), {boxText(p.TxtVacunas[7]), boxText(p.TxtVacunas[20])}};
        });
        f.t.dialogs()
            .expectMessage(kFechaIncorrecta.titulo, kFechaIncorrecta.texto)
            .expectMessage(kFechaIncorrecta.titulo, kFechaIncorrecta.texto)
            .expectMessage(kSinNombre.titulo, kSinNombre.texto);
        edicion::guardar(*w);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(vistas.size(), 3);
        // The first message, on the personal sheet, before anything changes.
        QVERIFY(!vistas[0].resumen && !vistas[0].panel);
        QCOMPARE(vistas[0].cajas, QStringList({"31/04/2010", "1/2/2003"}));
        // Then each box emptied and brought up with the calendar open for it.
        const int cajas[] = {7, 20};
        for (int i = 1; i <= 2; ++i) {
            const int b = cajas[i - 1];
            QVERIFY(vistas[i].resumen && vistas[i].panel && vistas[i].calendario);
            QCOMPARE(vistas[i].destino, (Destino{Destino::Caja::TxtVacunas, b}));
            QCOMPARE(vistas[i].foco, p.TxtVacunas[b]);
        }
        QCOMPARE(vistas[1].cajas, QStringList({"", "1/2/2003"}));
        QCOMPARE(vistas[2].cajas, QStringList({"", ""}));

        // Refused for the name: still editing, nothing stored.
        QVERIFY(esVisible(w->PicGuardar));
        QVERIFY(w->TxtDatos[caja::Nombre]->hasFocus());
        QCOMPARE(edicion::campoGuardado(f, ana, "Campo6"), EmpaquetarVacunas(guardada));

        f.t.dialogs().setOnShown({});
        setBoxText(w->TxtDatos[caja::Nombre], "Ana");
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(edicion::campoGuardado(f, ana, "Campo6"), EmpaquetarVacunas(guardada));
        QCOMPARE(*f.rs().Field("Apellidos"), QString("Pérez Gil"));
    }

    // --- Closing -----------------------------------------------------------------------------

    // The window goes, closed by the user or still open when the program ends, with the
    // panel open, a title red under the pointer, the enlarged view shown and the focus in
    // the free text: the controls' last events, sent while QWidget's destructor deletes
    // them, reach none of the window's handlers (the sanitizer build reports any that
    // reaches into the half-destroyed window).
    void theWindowGoesWithThePanelOpen_data()
    {
        QTest::addColumn<bool>("cerrar");
        QTest::newRow("closed") << true;
        QTest::newRow("deleted while shown") << false;
    }
    void theWindowGoesWithThePanelOpen()
    {
        QFETCH(bool, cerrar);
        PanelAbierto h;
        h.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
        moverRaton(h.titulo(2));
        QCOMPARE(foreColor(h.titulo(2)), QColor(255, 0, 0));
        setBoxText(h.w->TxtDatos[7], "Dolor abdominal");
        QTest::mousePress(static_cast<QPlainTextEdit *>(h.w->TxtDatos[7])->viewport(), Qt::LeftButton,
                          Qt::ShiftModifier, QPoint(5, 5));
        QVERIFY(esVisible(h.w->TxtLupa));
        QTest::mouseClick(h.otras()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(h.otras()->hasFocus());
        QVERIFY(esVisible(h.w->PicVacunas) && esVisible(h.w->TxtLupa));

        QSignalSpy cerrada(h.w.get(), &FrmPacientes::cerrada);
        QPointer<FrmPacientes> ventana = h.w.release();
        if (cerrar) {
            ventana->setAttribute(Qt::WA_DeleteOnClose);
            QVERIFY(ventana->close());
            QCOMPARE(cerrada.size(), 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            delete ventana.data();
        }
        QVERIFY(ventana.isNull());
        QVERIFY(h.dialogos().allUsed());
    }
};

NUBROVEL_TEST(TestVacunas)
#include "tst_Vacunas.moc"
