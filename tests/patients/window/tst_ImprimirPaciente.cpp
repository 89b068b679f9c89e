// The patient window's print panel and print command: the tick boxes and their
// captions, the refusal with nothing ticked, the print dialog and its copies, and the
// patient file printed from what the window shows.
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/EdicionVentana.h"
#include "patients/window/PanelImprimir.h"
#include "platform/ui/BoxText.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

using Op = RecordingPrinterDevice::Op;

namespace {

QList<bool> marcas(const PanelImprimir &panel)
{
    QList<bool> m;
    for (auto [i, chk] : panel.ChkImprimir)
        m << chk->isChecked();
    m << panel.ChkImpSolo->isChecked();
    return m;
}

// Clicks a control where a user would: a tick box on its box, a caption on its text.
void clic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// A patient with something on every kind of sheet.
void anadirAna(PacientesFixture &f)
{
    f.anadir({{"Registro", "12"},
              {"Nombre", "Ana"},
              {"Apellidos", "García López"},
              {"TipoPaciente", "Cardiología"},
              {"Genero", "Mujer"},
              {"FNac", "10/01/2005"},
              {"Doctor", "Dra. Ruiz"},
              {"TipoContacto", "Madre"},
              {"Historial", "Asma leve.\r\nControl anual."},
              {"HLeucocitos", "7500"},
              {"QFuncional", "Función renal conservada."}});
}

} // namespace

class TestImprimirPaciente : public QObject {
    Q_OBJECT
private slots:
    void ticksExcludeTheSummaryOnlyBox()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Cardiología");
        auto w = f.abrir();
        PanelImprimir &p = *w->PicImprimir;
        w->ImgSel_Click(menu::kImprimir);
        QVERIFY(esVisible(&p));
        // As the window loads: the personal section only.
        QCOMPARE(marcas(p), QList<bool>({true, false, false, false, false, false, false}));

        clic(p.ChkImprimir[3]);
        clic(p.ChkImprimir[5]);
        QCOMPARE(marcas(p), QList<bool>({true, false, false, true, false, true, false}));
        // The summary-only box clears the six.
        clic(p.ChkImpSolo);
        QCOMPARE(marcas(p), QList<bool>({false, false, false, false, false, false, true}));
        // A section's caption ticks its box, which clears the summary-only box.
        clic(p.LblImprimir[2]);
        QCOMPARE(marcas(p), QList<bool>({false, false, true, false, false, false, false}));
        // Unticking changes nothing else.
        clic(p.ChkImprimir[2]);
        QCOMPARE(marcas(p), QList<bool>({false, false, false, false, false, false, false}));
        // The summary caption toggles its box both ways.
        clic(p.LblImprimir[6]);
        clic(p.LblImprimir[6]);
        QCOMPARE(marcas(p), QList<bool>({false, false, false, false, false, false, false}));
        QCOMPARE(p.LblImprimir[6]->text(),
                 QString("Sólo los datos del paciente y su\nhistorial clínico acumulativo (resumen)"));

        // Nothing ticked: refused, no print dialog; the panel stays open.
        f.t.dialogs().expectMessage("No se puede imprimir", "Seleccione qué datos desea imprimir.");
        w->ImgSel_Click(menu::kImprimirFicha);
        QVERIFY(esVisible(&p));

        // Next patient: the panel closes and keeps its ticks.
        clic(p.LblImprimir[4]);
        clic(w->CmdMas);
        QVERIFY(!esVisible(&p));
        QCOMPARE(w->TxtDatos[1]->property("text").toString(), QString("Nombre2"));
        w->ImgSel_Click(menu::kImprimir);
        QCOMPARE(marcas(p), QList<bool>({false, false, false, false, true, false, false}));
        QCOMPARE(f.t.printer().ops().size(), 0);
    }

    void printsTheShownPatient()
    {
        PacientesFixture f;
        anadirAna(f);
        auto w = f.abrir();
        w->ImgSel_Click(menu::kImprimir);
        // The date of printing, not the start-up date.
        f.t.clock().fijar(QDateTime(QDate(2012, 3, 20), QTime(9, 0)));

        f.t.dialogs().expectPrint(1);
        w->ImgSel_Click(menu::kImprimirFicha);
        QVERIFY(!esVisible(w->PicImprimir));
        RecordingPrinterDevice &p = f.t.printer();
        QCOMPARE(p.documents(), 1);
        QCOMPARE(f.t.dialogs().last().file.fileName, f.t.ruta("Informes/Ficha - García López, Ana - 20-03-2012.pdf"));
        const QStringList lineas = p.lines(1);
        QCOMPARE(lineas.mid(0, 17),
                 QStringList({"Fecha (date): martes, 20 de marzo de 2012", "", "Tipo de paciente - Especialidad:",
                              "Cardiología", "", "Registro - No. Historial:", "0000000012", "",
                              "Apellidos, Nombre del paciente:", "García López, Ana", "", "Edad:", w->LblEdad->text(),
                              "", "Género (sex):", "Mujer (Female)", ""}));
        QCOMPARE(lineas.mid(17),
                 QStringList({"Doctor (a) del paciente:", "Dra. Ruiz", "", "Fecha de nacimiento:", "10/01/2005", "",
                              "Parentesco:", "Madre", "", "Historial clínico acumulativo - resumen:", "Asma leve.",
                              "Control anual.", ""}));
        // The header in the window's looks: captions dark red, values bold black, the
        // specialty dark blue.
        const QList<Op> t = p.texts(1);
        QCOMPARE(t[2].font.color, QColor(128, 0, 0));
        QVERIFY(!t[2].font.bold);
        QCOMPARE(t[3].font.color, QColor(0, 0, 128));
        QVERIFY(t[0].font.bold && t[6].font.bold && t[15].font.bold);
        QCOMPARE(t[6].font.color, QColor(Qt::black));
        QCOMPARE(t[6].font.name, QString("MS Sans Serif"));
        QCOMPARE(t[6].font.size, 8.25);
        // The picture in the photo frame, at the top right of the first page.
        QCOMPARE(p.pictures(1).size(), 1);
        QCOMPARE(p.pictures(1)[0].w, 1380.0);
    }

    void copiesAndCancel()
    {
        PacientesFixture f;
        anadirAna(f);
        auto w = f.abrir();
        w->ImgSel_Click(menu::kImprimir);
        clic(w->PicImprimir->ChkImprimir[4]);
        RecordingPrinterDevice &p = f.t.printer();

        // Cancel: nothing printed, nothing said, the panel still open.
        f.t.dialogs().expectPrint(std::nullopt);
        w->ImgSel_Click(menu::kImprimirFicha);
        QVERIFY(p.ops().isEmpty());
        QVERIFY(esVisible(w->PicImprimir));

        // Three copies: three whole documents, each with its haematology page.
        f.t.dialogs().expectPrint(3);
        w->ImgSel_Click(menu::kImprimirFicha);
        QCOMPARE(p.documents(), 3);
        for (int d = 1; d <= 3; ++d) {
            QCOMPARE(p.pages(d), 2);
            QCOMPARE(p.lines(d), p.lines(1));
            QVERIFY(p.lines(d).contains("Leucocitos:"));
        }
    }

    void printerThatCannotStart()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        auto w = f.abrir();
        w->ImgSel_Click(menu::kImprimir);
        f.t.printer().failNextDocument();
        f.t.dialogs().expectPrint(2).expectMessage("Imposible imprimir");
        w->ImgSel_Click(menu::kImprimirFicha);
        QCOMPARE(f.t.printer().documents(), 0);
        QVERIFY(esVisible(w->PicImprimir));
    }

    // Printed right after a save: the values as stored, the gender of the patient shown
    // though another window moved the shared record set to a woman.
    void printsWhatWasJustSaved()
    {
        PacientesFixture f;
        anadirAna(f);
        f.paciente(13, "Cardiología", "Mujer");
        auto w = edicion::abrirActiva(f);
        testsupport::teclear(w->TxtDatos[ficha::caja::Nombre], " María", testsupport::Foco::Dar);
        setBoxText(w->TxtDatos[ficha::caja::Doctor], "Dr. Gil");
        setBoxText(w->TxtDatos[45], "Fiebre");
        QTest::mouseClick(w->ImgGenero[1], Qt::LeftButton);
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        f.rs().MoveLast();

        QTest::mouseClick(w->ImgSel[menu::kImprimir], Qt::LeftButton);
        f.t.dialogs().expectPrint(1);
        QTest::mouseClick(w->ImgSel[menu::kImprimirFicha], Qt::LeftButton);
        QVERIFY(f.t.dialogs().allUsed());
        QCOMPARE(f.t.printer().lines(1), QStringList({"Fecha (date): jueves, 15 de marzo de 2012",
                                                      "",
                                                      "Tipo de paciente - Especialidad:",
                                                      "Cardiología",
                                                      "",
                                                      "Registro - No. Historial:",
                                                      "0000000012",
                                                      "",
                                                      "Apellidos, Nombre del paciente:",
                                                      "García López, Ana María",
                                                      "",
                                                      "Edad:",
                                                      "7",
                                                      "",
                                                      "Género (sex):",
                                                      "Hombre (Male)",
                                                      "",
                                                      "Doctor (a) del paciente:",
                                                      "Dr. Gil",
                                                      "",
                                                      "Fecha de nacimiento:",
                                                      "10/01/2005",
                                                      "",
                                                      "Parentesco:",
                                                      "Madre",
                                                      "",
                                                      "Historial clínico acumulativo - resumen:",
                                                      "Modificado el: jueves, 15 de marzo de 2012",
                                                      "",
                                                      "ENFERMEDAD ACTUAL (EA), examen general: ",
                                                      "Fiebre",
                                                      "",
                                                      QString(115, '-'),
                                                      "",
                                                      "Asma leve.",
                                                      "Control anual.",
                                                      ""}));
    }
};

NUBROVEL_TEST(TestImprimirPaciente)
#include "tst_ImprimirPaciente.moc"
