// The summary editors of the family sheet, driven through their buttons: the braced block
// each one writes at the top of its box, byte for byte, with and without an old block.
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/EdicionVentana.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/TitledFrame.h"
#include "platform/ui/Twips.h"
#include "support/TestRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

// The block written when only the three number boxes are filled and the default choices are kept.
// Each line ends in \r\n, the closing brace follows the last value directly, and no complication
// line appears while OptSi is checked.
const QString kPerinatalPorDefecto = QStringLiteral("{Gesta: 2\r\n"
                                                    "Datos sobre el embarazo: A término\r\n"
                                                    "Datos sobre el embarazo: Controlado\r\n"
                                                    "Peso al nacer en gramos: 3200\r\n"
                                                    "Talla al nacer en centrímetros: 50\r\n"
                                                    "¿Lloró y respiró al nacer?: Si}");

// The window on a patient whose three summary boxes hold these texts, in edit mode, on
// the family sheet.
std::unique_ptr<FrmPacientes> editando(PacientesFixture &f, const QString &perinatal = QString(),
                                       const QString &desarrollo = QString(), const QString &personal = QString())
{
    // Summaries that are not given are stored as empty text, so a test only names the boxes it
    // needs.
    f.anadir({{"Registro", "1"},
              {"TipoPaciente", "Cardiología"},
              {"Perinatal", perinatal},
              {"DesarrolloPsicomotor", desarrollo},
              {"Personal", personal}});
    auto w = f.abrir();
    // Editing starts before the sheet is changed, so the summary buttons are used in edit mode.
    w->ActivarEdicion();
    w->ImgSel_Click(menu::kFamilia);
    return w;
}

// Boxes are filled in index order, from box 0 up to the number of values given, so there must be
// no more values than boxes.
void escribir(const ControlArray<QLineEdit> &cajas, const QStringList &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        cajas[i]->setText(valores[i]);
}

} // namespace

class TestEditoresResumen : public QObject {
    Q_OBJECT
private slots:
    void perinatalBlockOnAnEmptyBox()
    {
        PacientesFixture f;
        auto w = editando(f);
        EditoresResumen &e = w->Editores;
        // The first button opens only the perinatal form.
        QTest::mouseClick(w->ImgEditar[0], Qt::LeftButton);
        QVERIFY(esVisible(w->FraEditar[0]) && !esVisible(w->FraEditar[1]) && !esVisible(w->FraEditar[2]));
        // The defaults are options 0 and 2 together with OptSi. Clicking 1 and 3 later unchecks 0
        // and 2, so the options form two pairs of choices.
        QVERIFY(e.OptEmbarazo[0]->isChecked() && e.OptEmbarazo[2]->isChecked() && e.OptSi->isChecked());

        QTest::keyClicks(e.TxtPerinatal[0], "2");
        QTest::keyClicks(e.TxtPerinatal[1], "3200");
        QTest::keyClicks(e.TxtPerinatal[2], "50");
        // This fourth box is not written while OptSi is checked, as the default block shows.
        QTest::keyClicks(e.TxtPerinatal[3], "not written while the baby cried");
        QTest::mouseClick(e.CmdEditar[0], Qt::LeftButton);
        QVERIFY(!esVisible(w->FraEditar[0]));
        // On an empty box the block is followed by a blank line and nothing else.
        QCOMPARE(boxText(w->TxtDatos[33]), kPerinatalPorDefecto + "\r\n\r\n");

        // Opening again starts from empty boxes and the default choices.
        e.OptNo->setChecked(true);
        QTest::mouseClick(w->ImgEditar[0], Qt::LeftButton);
        QVERIFY(e.TxtPerinatal[0]->text().isEmpty() && e.TxtPerinatal[3]->text().isEmpty());
        QVERIFY(e.OptSi->isChecked() && !e.OptNo->isChecked());

        // The other choices, and the complication line; the new block replaces the old one.
        escribir(e.TxtPerinatal, {"1", "2100", "44", "hipoxia"});
        QTest::mouseClick(e.OptEmbarazo[1], Qt::LeftButton);
        QTest::mouseClick(e.OptEmbarazo[3], Qt::LeftButton);
        QTest::mouseClick(e.OptNo, Qt::LeftButton);
        QVERIFY(!e.OptEmbarazo[0]->isChecked() && !e.OptEmbarazo[2]->isChecked());
        QTest::mouseClick(e.CmdEditar[0], Qt::LeftButton);
        // The old block is replaced, not stacked, and the complication line is added only with
        // OptNo.
        QCOMPARE(boxText(w->TxtDatos[33]), QString("{Gesta: 1\r\n"
                                                   "Datos sobre el embarazo: Pretérmino\r\n"
                                                   "Datos sobre el embarazo: No controlado\r\n"
                                                   "Peso al nacer en gramos: 2100\r\n"
                                                   "Talla al nacer en centrímetros: 44\r\n"
                                                   "¿Lloró y respiró al nacer?: No\r\n"
                                                   "Complicado con: hipoxia}\r\n\r\n"));
    }

    void oldBlockReplacedTextBelowKept()
    {
        PacientesFixture f;
        // The old block is followed by one blank line, then free notes and a second braced group
        // that does not start the box.
        auto w = editando(f, QString(),
                          "{Sostén cefálico: 3 meses\r\nSonrisa social: }\r\n\r\nNotas libres\r\n{segunda}");
        QTest::mouseClick(w->ImgEditar[1], Qt::LeftButton);
        QVERIFY(!esVisible(w->FraEditar[0]) && esVisible(w->FraEditar[1]));
        // Only the first two of the ten lines get values. The other eight are written with empty
        // values.
        escribir(w->Editores.TxtDPsico, {"2m", "6 sem"});
        QTest::mouseClick(w->Editores.CmdEditar[1], Qt::LeftButton);
        // The blank line after the block appears once, not doubled, and the notes and the second
        // braced group stay byte for byte.
        QCOMPARE(boxText(w->TxtDatos[42]), QString("{Sostén cefálico: 2m\r\n"
                                                   "Sonrisa social: 6 sem\r\n"
                                                   "Se sentó: \r\n"
                                                   "Primeros dientes: \r\n"
                                                   "Primeras palabras: \r\n"
                                                   "Caminó: \r\n"
                                                   "Inicio escolar: \r\n"
                                                   "Frases cortas: \r\n"
                                                   "Control de esfinter vesical: \r\n"
                                                   "Control de esfinter anal: }\r\n"
                                                   "\r\n"
                                                   "Notas libres\r\n{segunda}"));
    }

    void textWithoutABlockStaysWhole_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("free text") << "Varicela a los 4 años.";
        // None of these texts starts with a whole braced block, so each is kept entire after the
        // new block.
        QTest::newRow("an opening brace, no closing one") << "Notas {sin cierre\r\nfin";
        QTest::newRow("a closing brace, no opening one") << "asma } leve";
        QTest::newRow("a block that does not start the box") << "Antes\r\n{Eruptivas: x}\r\n\r\nDespués";
    }
    void textWithoutABlockStaysWhole()
    {
        QFETCH(QString, texto);
        PacientesFixture f;
        auto w = editando(f, QString(), QString(), texto);
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        QTest::mouseClick(w->Editores.CmdEditar[2], Qt::LeftButton);
        // The personal-history form writes seven lines, with a blank line before the old text.
        QCOMPARE(boxText(w->TxtDatos[34]), QString("{Eruptivas: \r\n"
                                                   "Respiratorias altas: \r\n"
                                                   "Respiratorias bajas: \r\n"
                                                   "Digestivas: \r\n"
                                                   "Neurológicas: \r\n"
                                                   "Piel: \r\n"
                                                   "Otras: }\r\n\r\n")
                                               + texto);
    }

    void bracesInAValueLeaveTheBlockWhole()
    {
        PacientesFixture f;
        auto w = editando(f, QString(), QString(), "Alergia a la penicilina.");
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        // Braces inside a value are written as parentheses, so the block keeps one opening and one
        // closing brace.
        w->Editores.TxtPersonal[6]->setText("ver {nota} }");
        QTest::mouseClick(w->Editores.CmdEditar[2], Qt::LeftButton);
        const QString primero = boxText(w->TxtDatos[34]);
        // ver {nota} } is written as ver (nota) ), with the block's closing brace right after it.
        QVERIFY(primero.contains("Otras: ver (nota) )}\r\n\r\nAlergia a la penicilina."));

        // The next block replaces the whole of this one.
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        w->Editores.TxtPersonal[0]->setText("sarampión");
        QTest::mouseClick(w->Editores.CmdEditar[2], Qt::LeftButton);
        const QString segundo = boxText(w->TxtDatos[34]);
        QVERIFY(segundo.startsWith("{Eruptivas: sarampión\r\n"));
        QVERIFY(segundo.endsWith("Otras: }\r\n\r\nAlergia a la penicilina."));
        // A single opening brace confirms that the whole first block, inner parentheses included,
        // was replaced.
        QCOMPARE(segundo.count('{'), 1);
    }

    void cancelWritesNothing()
    {
        PacientesFixture f;
        // The perinatal box starts with text, so the check below would show any write.
        auto w = editando(f, "Sin datos.");
        QTest::mouseClick(w->ImgEditar[0], Qt::LeftButton);
        QTest::keyClicks(w->Editores.TxtPerinatal[0], "3");
        // Opening another form closes this one.
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        QVERIFY(!esVisible(w->FraEditar[0]) && esVisible(w->FraEditar[2]));
        QTest::mouseClick(w->Editores.CmdNoEditar[2], Qt::LeftButton);
        QVERIFY(!esVisible(w->FraEditar[2]));
        QCOMPARE(boxText(w->TxtDatos[33]), QString("Sin datos."));
        QCOMPARE(boxText(w->TxtDatos[34]), QString());
    }

    // --- Through the record's save --------------------------------------------------------------

    // Blocks written by the forms are stored as the boxes show them and come back byte
    // for byte; a cancel closes any form left open, the personal-history one included.
    void blocksAreSavedAndCancelClosesTheForms()
    {
        PacientesFixture f;
        const qint64 ana = f.anadir({{"Registro", "1"},
                                     {"Nombre", "Ana"},
                                     {"Apellidos", "Ruiz"},
                                     {"TipoPaciente", "Cardiología"},
                                     {"Genero", "Mujer"},
                                     {"Perinatal", "Parto normal.\r\n"},
                                     {"Personal", "{Eruptivas: x}\r\n\r\nAlergias:\r\n- polen"}});
        auto w = edicion::abrirActiva(f);
        // The family sheet is opened, then End is pressed in box 35, a key release that starts
        // editing.
        const auto empezar = [&] {
            QTest::mouseClick(w->ImgSel[menu::kFamilia], Qt::LeftButton);
            QTest::keyClick(w->TxtDatos[35], Qt::Key_End); // any key released in a box edits
            QVERIFY(esVisible(w->PicGuardar));
        };
        empezar();
        EditoresResumen &e = w->Editores;
        QTest::mouseClick(w->ImgEditar[0], Qt::LeftButton);
        escribir(e.TxtPerinatal, {"2", "3200", "50", "hipoxia"});
        QTest::mouseClick(e.OptNo, Qt::LeftButton);
        QTest::mouseClick(e.CmdEditar[0], Qt::LeftButton);
        QTest::mouseClick(w->ImgEditar[2], Qt::LeftButton);
        e.TxtPersonal[0]->setText("sarampión");
        e.TxtPersonal[6]->setText("ver {nota}");
        QTest::mouseClick(e.CmdEditar[2], Qt::LeftButton);
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));

        // The old perinatal text has no block at its top, so it is kept whole after the new block.
        const QString perinatal = "{Gesta: 2\r\n"
                                  "Datos sobre el embarazo: A término\r\n"
                                  "Datos sobre el embarazo: Controlado\r\n"
                                  "Peso al nacer en gramos: 3200\r\n"
                                  "Talla al nacer en centrímetros: 50\r\n"
                                  "¿Lloró y respiró al nacer?: No\r\n"
                                  "Complicado con: hipoxia}\r\n\r\n"
                                  "Parto normal.\r\n";
        // The old Eruptivas block is replaced, the braces typed in Otras are stored as
        // parentheses, and the allergy notes are kept.
        const QString personal = "{Eruptivas: sarampión\r\n"
                                 "Respiratorias altas: \r\n"
                                 "Respiratorias bajas: \r\n"
                                 "Digestivas: \r\n"
                                 "Neurológicas: \r\n"
                                 "Piel: \r\n"
                                 "Otras: ver (nota)}\r\n\r\n"
                                 "Alergias:\r\n- polen";
        QCOMPARE(edicion::campoGuardado(f, ana, "Perinatal"), perinatal);
        // The stored field is read a second way, through the recordset's current row.
        QCOMPARE(*f.rs().Field("Personal"), personal);
        // After reopening, the boxes show the stored bytes unchanged.
        edicion::reabrir(f, w);
        QCOMPARE(boxText(w->TxtDatos[33]), perinatal);
        QCOMPARE(boxText(w->TxtDatos[34]), personal);

        // For each of the three forms: start editing, open the form, half-fill its first box, then
        // cancel the record's edit. No form frame and no edit button may stay visible afterwards.
        for (int i = 0; i < 3; ++i) {
            empezar();
            QTest::mouseClick(w->ImgEditar[i], Qt::LeftButton);
            w->Editores.cajas(i)[0]->setText("a medias");
            edicion::cancelar(*w);
            for (auto [j, marco] : w->FraEditar)
                QVERIFY2(!esVisible(marco), qPrintable(QString("form %1 after cancelling form %2").arg(j).arg(i)));
            for (auto [j, icono] : w->ImgEditar)
                QVERIFY(!esVisible(icono));
        }
        // Cancelling leaves the saved personal history as it was.
        QCOMPARE(boxText(w->TxtDatos[34]), personal);
    }

    // Each form has the look of the program's panels: its title in a tinted band across
    // the top of a bordered card, and every control of the form below the band, clear
    // of the card's edges.
    void formsLookLikeThePanels()
    {
        PacientesFixture f;
        auto w = editando(f);
        // The title band height is given in twips and converted to pixels for the geometry checks.
        const int banda = twips::toPx(TitledFrame::bandHeight());
        constexpr int kMargen = 12; // pixels
        for (auto [i, marco] : w->FraEditar) {
            QTest::mouseClick(w->ImgEditar[i], Qt::LeftButton);
            auto *panel = qobject_cast<TitledFrame *>(marco);
            QVERIFY(panel);
            QVERIFY(panel->title().startsWith("Datos a añadir en el cuadro "));
            // The inner area leaves the margin at the sides and the bottom, and at the top the
            // band plus half a margin.
            const QRect dentro = marco->rect().adjusted(kMargen, banda + kMargen / 2, -kMargen, -kMargen);
            // Only direct children are checked, because nested widgets are positioned relative to
            // their own parents.
            for (QWidget *control : marco->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                QVERIFY2(dentro.contains(control->geometry()), qPrintable(control->objectName()));

            const QImage vista = marco->grab().toImage();
            // Both colours are sampled 20 pixels in from the right edge, one halfway down the band
            // and one 8 pixels below it.
            const QColor fondoBanda = vista.pixelColor(vista.width() - 20, banda / 2);
            const QColor fondoForma = vista.pixelColor(vista.width() - 20, banda + 8);
            QVERIFY2(fondoBanda.lightness() < fondoForma.lightness() - 10, qPrintable(fondoBanda.name()));
            QVERIFY2(fondoBanda.blue() > fondoBanda.red(), qPrintable(fondoBanda.name())); // a blue tint
            // A dark pixel at the left edge, halfway down, is taken as the card's border.
            QVERIFY(vista.pixelColor(0, vista.height() / 2).lightness() < 128); // the border
        }
    }
};

NUBROVEL_TEST(TestEditoresResumen)
#include "tst_EditoresResumen.moc"
