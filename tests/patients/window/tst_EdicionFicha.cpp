// Edit mode of the patient window driven through its boxes: the triggers that start
// it, the key filters, the date checks, the body-mass index and the genetic target
// height worked out as the boxes are left, and picking the gender.
#include "EdicionVentana.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/FrmAgenda.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/FechasPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelCalendario.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Twips.h"
#include "support/Controles.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace ficha;
using namespace edicion;
using testsupport::dobleClic;
using testsupport::Foco;
using testsupport::salirConTab;
using testsupport::teclear;

namespace {

// A shown stored patient (Cardiología, record 7) of the given gender.
struct Abierta {
    // Declared before the window so it is built first and, members being destroyed in reverse
    // order, outlives the window that reads its patients.
    PacientesFixture f;
    std::unique_ptr<FrmPacientes> w;
    // Two Cardiología patients, records 3 and 7, are stored. Only record 7 takes the given gender
    // and a birth date of 01/01/2000, so any test needing a known gender or date works on that
    // record.
    explicit Abierta(const QString &genero = QStringLiteral("Hombre"))
    {
        f.paciente(3, "Cardiología");
        f.paciente(7, "Cardiología", genero, "01/01/2000");
        w = abrirActiva(f);
        w->CmdMas_Click(); // the second patient, not the current record at opening
    }
    // Edit mode is read as the save bar PicGuardar being visible. Each test checks this rather
    // than any flag inside the window.
    bool editando() const { return esVisible(w->PicGuardar); }
};

} // namespace

// Each private slot is a Qt Test case, and each slot ending in _data supplies the rows for the
// case of the same name. Every case opens its own window, so no state carries from one case to the
// next.
class TestEdicionFicha : public QObject {
    Q_OBJECT
private slots:
    // --- Key filters and triggers ------------------------------------------------------------------

    void keysAndTriggers_data()
    {
        // Per row, caja indexes TxtDatos, antes is the box text before typing, teclas the keys
        // typed in order, modificadores the held modifiers as an int, despues the expected text
        // and edicion the expected edit mode.
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<bool>("edicion");
        // The modifiers are kept as an int so they fit the int column, and are cast back to
        // Qt::KeyboardModifiers when the keys are sent.
        const int nada = int(Qt::NoModifier);
        // Letters and dashes are dropped while digits and slashes are kept: 1,2,/,1,a dropped,2,-
        // dropped,/,2,0,1,2,x dropped gives 12/12/2012.
        QTest::newRow("date digits and slashes") << 6 << ""
                                                 << "12/1a2-/2012x" << nada << "12/12/2012" << true;
        // The box already holds ten characters with all of them selected, yet typing 1/ leaves it
        // unchanged rather than replacing the selection.
        QTest::newRow("date full") << 3 << "12/12/2012"
                                   << "1/" << nada << "12/12/2012" << true;
        // Return leaves the text as it is but still counts as an edit.
        QTest::newRow("date enter") << 56 << "1"
                                    << "\r" << nada << "1" << true;
        // A number box keeps digits only, so 12a3/4 becomes 1234.
        QTest::newRow("number digits only") << 4 << ""
                                            << "12a3/4" << nada << "1234" << true;
        // Fifteen digits are all taken, so the key filter cuts nothing at that length.
        QTest::newRow("number fifteen digits") << 4 << ""
                                               << "123456789012345" << nada << "123456789012345" << true;
        // A typed dot is written as a comma, the decimal separator the boxes show.
        QTest::newRow("decimal dot becomes comma") << 19 << ""
                                                   << "1.84" << nada << "1,84" << true;
        // With 74 already in the box, the comma and the 3 are kept. The later dot and comma would
        // be a second separator, so they are dropped like the x, giving 74,3.
        QTest::newRow("decimal one comma") << 20 << "74"
                                           << ",3.,x" << nada << "74,3" << true;
        // The minus sign is dropped, so no negative value can be typed, and the dot becomes a
        // comma.
        QTest::newRow("decimal parents") << 38 << ""
                                         << "-1.8" << nada << "1,8" << true;
        // Box 5 filters nothing: letters, dots, slashes and commas all stay.
        QTest::newRow("free text") << 5 << ""
                                   << "a./,b" << nada << "a./,b" << true;
        // The Ctrl+Shift+Home chord changes no text but still starts edit mode.
        QTest::newRow("ctrl and shift edit") << 1 << "Ana"
                                             << "\x01" << int(Qt::ShiftModifier | Qt::ControlModifier) << "Ana" << true;
    }
    void keysAndTriggers()
    {
        QFETCH(int, caja);
        QFETCH(QString, antes);
        QFETCH(QString, teclas);
        QFETCH(int, modificadores);
        QFETCH(QString, despues);
        QFETCH(bool, edicion);
        Abierta a;
        // TxtDatos is indexed by the row's box number, and the widget is used as a QLineEdit
        // below.
        QWidget *box = a.w->TxtDatos[caja];
        setBoxText(box, antes);
        // Focus is needed so the key clicks below reach this box through normal event delivery.
        box->setFocus();
        // A full date box stays full even with its whole text selected.
        if (antes.size() == 10)
            static_cast<QLineEdit *>(box)->selectAll();
        else
            static_cast<QLineEdit *>(box)->end(false);
        // In teclas, QChar(1) marks the Ctrl+Shift+Home chord and \r marks Return. Every other
        // character is sent as its Latin-1 key with the row's modifiers.
        for (const QChar c : teclas) {
            if (c == QChar(1)) // Ctrl+Shift+Home
                QTest::keyClick(box, Qt::Key_Home, Qt::KeyboardModifiers(modificadores));
            else if (c == QChar('\r'))
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::keyClick(box, c.toLatin1(), Qt::KeyboardModifiers(modificadores));
        }
        QCOMPARE(boxText(box), despues);
        QCOMPARE(a.editando(), edicion);
        // The edit colour is checked on box 0, which no row types into, so starting edit mode is
        // expected to recolour boxes other than the one typed in.
        QCOMPARE(hasEditColor(a.w->TxtDatos[0]), edicion);
    }

    // A key released while Shift alone is held does not start editing. Any other modifier state
    // does, including Shift together with Alt.
    void keyReleasedWithShiftAloneHeldChangesNothing()
    {
        // The key pressed and released in the box, with the modifiers of its release.
        const auto tecla = [](QWidget *box, int key, Qt::KeyboardModifiers modificadores) {
            // Press and release are sent straight to the box with the same modifiers. Because no
            // real key state is involved, the release's modifiers are exactly the ones given.
            QKeyEvent pulsada(QEvent::KeyPress, key, modificadores);
            QCoreApplication::sendEvent(box, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, key, modificadores);
            QCoreApplication::sendEvent(box, &soltada);
        };
        Abierta a;
        QWidget *box = a.w->TxtDatos[1];
        tecla(box, Qt::Key_Right, Qt::ShiftModifier);
        tecla(box, Qt::Key_Right, Qt::ShiftModifier | Qt::AltModifier);
        QVERIFY(a.editando()); // Shift with Alt is not Shift alone
        // A second window is used so that its first Shift-only release is checked without any
        // earlier release having started editing.
        Abierta b;
        tecla(b.w->TxtDatos[1], Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(!b.editando());
        // Releasing the Shift key itself is a key released without Shift (the event of
        // that release carries the state from before it).
        tecla(b.w->TxtDatos[1], Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(b.editando());
    }

    void clipboardShortcutsAreDroppedInFilteredBoxes()
    {
        Abierta a;
        // The clipboard is given letters so that a paste into the filtered box would show.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QWidget *registro = a.w->TxtDatos[caja::Registro];
        // The box is emptied first, so any pasted text would be plain to see in the comparison
        // below.
        setBoxText(registro, QString());
        registro->setFocus();
        QTest::keyClick(registro, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxText(registro), QString());
        // Box 5 is the free-text box, and the same shortcut pastes normally there.
        QWidget *libre = a.w->TxtDatos[5];
        libre->setFocus();
        QTest::keyClick(libre, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxText(libre), QString("abc"));
    }

    void navigationKeysDoubleClicksAndListsStartEditing()
    {
        {
            Abierta a;
            // An arrow key alone, with no text changed, is enough to start editing.
            QTest::keyClick(a.w->TxtDatos[12], Qt::Key_Right);
            QVERIFY(a.editando());
            QCOMPARE(a.w->PosicionGuardada, 1); // the shown patient's place in RsPacientes
        }
        {
            // Box 57 only selects its text; box 6 also starts editing.
            Abierta a;
            // Box 57 is given a date so its double-click selection can be compared.
            auto *analisis = static_cast<QLineEdit *>(a.w->TxtDatos[57]);
            analisis->setText("01/02/2003");
            dobleClic(analisis);
            QCOMPARE(analisis->selectedText(), QString("01/02/2003"));
            QVERIFY(!a.editando());
            dobleClic(a.w->TxtDatos[caja::FNac]);
            QVERIFY(a.editando());
            // The double-clicked birth-date box selects the 01/01/2000 stored by Abierta.
            QCOMPARE(static_cast<QLineEdit *>(a.w->TxtDatos[caja::FNac])->selectedText(), QString("01/01/2000"));
        }
        {
            Abierta a;
            // Opening and closing the list without choosing anything still starts editing.
            a.w->CmbDatos[1]->showPopup();
            a.w->CmbDatos[1]->hidePopup();
            QVERIFY(a.editando());
        }
        {
            // Text typed into a combo that takes typed text is not lost either.
            Abierta a;
            a.w->CmbDatos[2]->setFocus();
            QTest::keyClicks(a.w->CmbDatos[2], "FP");
            QVERIFY(a.editando());
            QCOMPARE(a.w->CmbDatos[2]->currentText(), QString("FP"));
        }
        {
            // Nor a value chosen with the keys without opening the list.
            Abierta a;
            a.w->CmbDatos[1]->setFocus();
            QTest::keyClick(a.w->CmbDatos[1], Qt::Key_Down);
            QVERIFY(a.editando());
            // Down on the closed list moves to the next entry, which is expected to be Padre.
            QCOMPARE(a.w->CmbDatos[1]->currentText(), QString("Padre"));
        }
    }

    void nothingIsEditedWithoutAShownPatient()
    {
        PacientesFixture f;
        f.paciente(1, "Orientación");
        auto w = abrirActiva(f); // Cardiología has no patients: the no-data state
        QVERIFY(esVisible(w->ImgNoDatos));
        // Neither typing nor a direct call of the double-click handler may start editing while the
        // no-data picture is shown.
        QTest::keyClicks(w->TxtDatos[5], "x");
        w->TxtDatos_DblClick(6);
        QVERIFY(!esVisible(w->PicGuardar));
    }

    // --- Date checks ---------------------------------------------------------------------------------

    void dateChecks_data()
    {
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<bool>("aceptada");
        QTest::newRow("valid") << "15/03/2010" << true;
        // An empty box is accepted, so a date can be cleared without a message.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("30 April") << "30/04/2010" << true;
        // April has 30 days, so the 31st is rejected.
        QTest::newRow("31 April") << "31/04/2010" << false;
        // 2011 is not a leap year, so 29 February is rejected, while 2012 is a leap year and it is
        // accepted.
        QTest::newRow("29 February 2011") << "29/02/2011" << false;
        QTest::newRow("29 February 2012") << "29/02/2012" << true;
        QTest::newRow("day 00") << "00/05/2010" << false;
        QTest::newRow("month 00") << "12/00/2010" << false;
        QTest::newRow("month 13") << "15/13/2010" << false;
        QTest::newRow("dashes") << "31-12-2010" << false;
        QTest::newRow("letters for the year") << "01/01/abcd" << false;
        // Only the full dd/mm/aaaa form of ten characters is accepted. 1/2/2003 is rejected even
        // though it names a real day.
        QTest::newRow("incomplete") << "1/2/2003" << false;
        QTest::newRow("11 characters") << "01/02/20031" << false;
    }
    void dateChecks()
    {
        QFETCH(QString, fecha);
        QFETCH(bool, aceptada);
        Abierta a;
        // Every box listed in kCajasFecha gets the same text and the same check. A rejected text
        // must raise the Fecha incorrecta message exactly once per box.
        for (int caja : kCajasFecha) {
            if (!aceptada)
                a.f.t.dialogs().expectMessage("Fecha incorrecta",
                                              "Ha escrito una fecha no válida.\rEl formato es: dd/mm/aaaa");
            pegarYSalir(a.w->TxtDatos[caja], fecha);
            // The box number is passed as the failure text, so a failing row shows which date box
            // did not raise its message.
            QVERIFY2(a.f.t.dialogs().allUsed(), qPrintable(QString::number(caja)));
            // An accepted date stays as typed, while a rejected one empties the box.
            QCOMPARE(boxText(a.w->TxtDatos[caja]), aceptada ? fecha : QString());
        }
    }

    // While the calendar shows, and while the next check-up is being booked in the
    // agenda, an incomplete date is emptied without a message; a complete but false date
    // still has its message.
    void incompleteDateEmptiedSilentlyWithTheCalendarOrANewAppointment()
    {
        Abierta a;
        // With the calendar panel shown, no message is expected, so the incomplete date must be
        // emptied silently.
        a.w->PicCalendario->show();
        pegarYSalir(a.w->TxtDatos[caja::FNac], "1/2/2003");
        QCOMPARE(boxText(a.w->TxtDatos[caja::FNac]), QString());
        a.w->PicCalendario->hide();

        setBoxText(a.w->TxtDatos[caja::Nombre], "Ana");
        setBoxText(a.w->TxtDatos[caja::Apellidos], "Gil");
        QString durante, falsa;
        // The lambda runs while the agenda is shown modally. It leaves the admission-date box
        // twice, once with an incomplete date and once with a false one, then cancels the agenda
        // so the modal wait ends.
        testsupport::EnVentanaModal<FrmAgenda> agenda([&](FrmAgenda &v) {
            setBoxText(a.w->TxtDatos[caja::FIngreso], "1/2/2003");
            a.w->TxtDatos_LostFocus(caja::FIngreso);
            durante = boxText(a.w->TxtDatos[caja::FIngreso]);
            // Only the false date is expected to raise the message during the booking.
            a.f.t.dialogs().expectMessage("Fecha incorrecta");
            setBoxText(a.w->TxtDatos[caja::FIngreso], "31/04/2012");
            a.w->TxtDatos_LostFocus(caja::FIngreso);
            falsa = boxText(a.w->TxtDatos[caja::FIngreso]);
            dobleClic(testsupport::control(&v, "ImgSel", agenda::kCancelar));
        });
        // Clicking the third date picture is what opens the agenda and runs the lambda above.
        QTest::mouseClick(a.w->ImgFecha[2], Qt::LeftButton);
        QVERIFY(agenda.abierta());
        QCOMPARE(durante, QString());
        QCOMPARE(falsa, QString());
        QVERIFY(a.f.t.dialogs().allUsed());
        // Exactly one message in all: the one for the false date.
        QCOMPARE(a.f.t.dialogs().shown().size(), 1);

        // The booking over, an incomplete date has its message again.
        a.f.t.dialogs().expectMessage("Fecha incorrecta");
        setBoxText(a.w->TxtDatos[caja::FIngreso], "1/2/2003");
        a.w->TxtDatos_LostFocus(caja::FIngreso);
        QVERIFY(a.f.t.dialogs().allUsed());
    }

    // --- Body-mass index and genetic target height ------------------------------------------------

    void bodyMassIndex_data()
    {
        QTest::addColumn<QString>("talla");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("tallaDespues");
        // For example, 1,84 and 74,3 give 74,3 / 3,3856 = 21,9459, shown as 21,95.
        QTest::addColumn<QString>("imc"); // "x": left as it was (the value before)
        QTest::newRow("exact, rounded once") << "1,84"
                                             << "74,3"
                                             << "1,84"
                                             << "21,95";
        // A leading comma is read as 0,5 and written back as 0,5, and 20 / 0,25 gives 80,00.
        QTest::newRow("leading comma") << ",5"
                                       << "20"
                                       << "0,5"
                                       << "80,00";
        // A zero height gives 0,00 instead of a division by zero.
        QTest::newRow("zero height") << "0"
                                     << "20"
                                     << "0"
                                     << "0,00";
        QTest::newRow("zero weight") << "1,70"
                                     << "0,0"
                                     << "1,70"
                                     << "0,00";
        // An empty height leaves the index box untouched, so its preset x remains.
        QTest::newRow("empty height") << ""
                                      << "20"
                                      << ""
                                      << "x";
        // A blank height, unlike an empty one, is treated as zero and gives 0,00, and its spaces
        // are kept.
        QTest::newRow("blank height") << "   "
                                      << "20"
                                      << "   "
                                      << "0,00";
        // Pasted dots are left in the height box, yet they are still read as decimal separators,
        // giving the same 21,95 as commas do.
        QTest::newRow("pasted with dots") << "1.84"
                                          << "74.3"
                                          << "1.84"
                                          << "21,95";
        QTest::newRow("pasted text") << "abc"
                                     << "70"
                                     << "abc"
                                     << "0,00";
        // Forty nines, like text, give 0,00, while the height box keeps what was pasted.
        QTest::newRow("pasted huge") << QString(40, '9') << "70" << QString(40, '9') << "0,00";
    }
    void bodyMassIndex()
    {
        QFETCH(QString, talla);
        QFETCH(QString, peso);
        QFETCH(QString, tallaDespues);
        QFETCH(QString, imc);
        Abierta a;
        // The index is only worked out while the growth sheet is open, as the next case shows.
        a.w->ImgCrecimiento_Click();
        // The index box is preset to x, so that a box left untouched can be told apart from one
        // that was recomputed.
        setBoxText(a.w->TxtDatos[caja::IMC], "x");
        setBoxText(a.w->TxtDatos[caja::Talla], talla);
        setBoxText(a.w->TxtDatos[caja::Peso], peso);
        salirConTab(a.w->TxtDatos[18]); // any box of the sheet
        QCOMPARE(boxText(a.w->TxtDatos[caja::Talla]), tallaDespues);
        QCOMPARE(boxText(a.w->TxtDatos[caja::IMC]), imc);
    }

    void indexTypedAndOnlyOnTheGrowthSheet()
    {
        Abierta a;
        // Dots are typed here rather than pasted, so they go through the key filter that turns
        // them into commas.
        teclear(a.w->TxtDatos[caja::Talla], "1.84", Foco::Dar);
        teclear(a.w->TxtDatos[caja::Peso], "74.3", Foco::Dar);
        salirConTab(a.w->TxtDatos[caja::Peso]);
        QCOMPARE(boxText(a.w->TxtDatos[caja::IMC]), QString()); // growth sheet closed
        a.w->ImgCrecimiento_Click();
        salirConTab(a.w->TxtDatos[caja::Peso]);
        // Leaving the weight box again once the sheet is open gives the index.
        QCOMPARE(boxText(a.w->TxtDatos[caja::IMC]), QString("21,95"));
    }

    void targetHeight_data()
    {
        QTest::addColumn<QString>("genero");
        QTest::addColumn<int>("elegido"); // gender picture clicked during the edit, -1 none
        QTest::addColumn<QString>("padre");
        QTest::addColumn<QString>("madre");
        QTest::addColumn<QString>("potencial");
        QTest::addColumn<QString>("limite");
        // The parents' heights of 1,80 and 1,65 have a mean of 1,725. The man's row expects 1,79
        // above that mean and the woman's row expects 1,66 below it.
        QTest::newRow("man") << "Hombre" << -1 << "1,80"
                             << "1,65"
                             << "1,79"
                             << "Límite H: ±10 cm";
        QTest::newRow("woman") << "Mujer" << -1 << "1,80"
                               << "1,65"
                               << "1,66"
                               << "Límite M: ±9 cm";
        // Picture 1, the man's picture, is picked on a woman's record during the edit, yet the
        // woman's result and limit are still expected.
        QTest::newRow("picked counts once saved") << "Mujer" << 1 << "1,80"
                                                  << "1,65"
                                                  << "1,66"
                                                  << "Límite M: ±9 cm";
        // Leading commas are read as 0,9 for both parents.
        QTest::newRow("leading comma") << "Hombre" << -1 << ",9"
                                       << ",9"
                                       << "0,96"
                                       << "Límite H: ±10 cm";
        // A zero, empty or text height leaves the preset x in place, and the empty limit means the
        // label is not checked.
        QTest::newRow("zero") << "Hombre" << -1 << "0"
                              << "1,65"
                              << "x"
                              << "";
        QTest::newRow("empty") << "Hombre" << -1 << ""
                               << "1,65"
                               << "x"
                               << "";
        QTest::newRow("pasted text") << "Mujer" << -1 << "1,80"
                                     << "alta"
                                     << "x"
                                     << "";
    }
    void targetHeight()
    {
        QFETCH(QString, genero);
        QFETCH(int, elegido);
        QFETCH(QString, padre);
        QFETCH(QString, madre);
        QFETCH(QString, potencial);
        QFETCH(QString, limite);
        Abierta a(genero);
        // The genetic target height boxes are on the family sheet.
        QTest::mouseClick(a.w->ImgSel[menu::kFamilia], Qt::LeftButton); // family sheet
        setBoxText(a.w->TxtDatos[caja::PotencialGen], "x");
        teclear(a.w->TxtDatos[44], "b", Foco::Dar); // edit mode: the limit label is emptied
        if (elegido >= 0)
            QTest::mouseClick(a.w->ImgGenero[elegido], Qt::LeftButton);
        // The father's height is pasted and left, then the mother's height is set and left with
        // Tab, so the result is worked out when the mother's box is left.
        pegarYSalir(a.w->TxtDatos[caja::EstaturaPadre], padre);
        setBoxText(a.w->TxtDatos[caja::EstaturaMadre], madre);
        salirConTab(a.w->TxtDatos[caja::EstaturaMadre]);
        QCOMPARE(boxText(a.w->TxtDatos[caja::PotencialGen]), potencial);
        if (!limite.isEmpty())
            QCOMPARE(a.w->LblLimite->text(), limite);
    }

    void newPatientTargetHeightWaitsForTheGender()
    {
        Abierta a;
        // A new record has no gender yet, so neither the height nor the limit can be worked out.
        dobleClic(a.w->ImgSel[menu::kNuevo]);
        QTest::mouseClick(a.w->ImgSel[menu::kFamilia], Qt::LeftButton);
        setBoxText(a.w->TxtDatos[caja::EstaturaPadre], "1,80");
        setBoxText(a.w->TxtDatos[caja::EstaturaMadre], "1,65");
        salirConTab(a.w->TxtDatos[caja::EstaturaMadre]);
        QCOMPARE(boxText(a.w->TxtDatos[caja::PotencialGen]), QString());
        QCOMPARE(a.w->LblLimite->text(), QString());
        QTest::mouseClick(a.w->ImgGenero[1], Qt::LeftButton);
        // Picking the gender sets the label's prefix at once, but the centimetres only come when a
        // box is left again.
        QCOMPARE(a.w->LblLimite->text(), QString("Límite H: ±"));
        salirConTab(a.w->TxtDatos[caja::EstaturaMadre]);
        QCOMPARE(boxText(a.w->TxtDatos[caja::PotencialGen]), QString("1,79"));
        QCOMPARE(a.w->LblLimite->text(), QString("Límite H: ±10 cm"));
    }

    // --- Gender pictures ---------------------------------------------------------------------------

    void genderPicturesPickOnlyInEditMode()
    {
        Abierta a("Mujer");
        QTest::mouseClick(a.w->ImgGenero[0], Qt::LeftButton); // view mode: disabled, nothing happens
        // Calling the handler directly in view mode changes nothing either: the woman's picture 0
        // stays shown and picture 1 hidden.
        a.w->ImgGenero_Click(1);
        QVERIFY(esVisible(a.w->ImgGenero[0]) && !esVisible(a.w->ImgGenero[1]));

        teclear(a.w->TxtDatos[5], "x", Foco::Dar);
        // In edit mode both pictures are shown so one can be picked.
        QVERIFY(esVisible(a.w->ImgGenero[0]) && esVisible(a.w->ImgGenero[1]));
        QCOMPARE(a.w->ImgGenero[0]->x(), twips::toPx(10320));
        QTest::mouseClick(a.w->ImgGenero[1], Qt::LeftButton);
        QVERIFY(!esVisible(a.w->ImgGenero[0]) && esVisible(a.w->ImgGenero[1]));
        // Once picked, only the chosen picture is shown, and picture 0 is expected at 11160 twips
        // instead of 10320.
        QCOMPARE(a.w->ImgGenero[0]->x(), twips::toPx(11160));
        QCOMPARE(a.w->LblLimite->text(), QString("Límite H: ±"));
        // The first click decides.
        QTest::mouseClick(a.w->ImgGenero[1], Qt::LeftButton);
        QVERIFY(!esVisible(a.w->ImgGenero[0]) && esVisible(a.w->ImgGenero[1]));
    }
};

NUBROVEL_TEST(TestEdicionFicha)
#include "tst_EdicionFicha.moc"
