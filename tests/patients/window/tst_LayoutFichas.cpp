// The patient window's layout: no two of its controls overlap but where it means them
// to, every control lies inside its sheet or panel, every field stands where its
// sheet's table says and its caption fits its label, and the laboratory sheets keep
// the places the patient-file printout reproduces.
#include "PacientesFixture.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "platform/ui/PicturePanel.h"
#include "support/Diseno.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <cstring>

using namespace ficha;
using namespace fichas;

class TestLayoutFichas : public QObject {
    Q_OBJECT
private slots:
    // Every control inside the sheet, panel or window that holds it, none over another
    // but where the window puts one in another's place. Checked on a shown patient.
    void layout()
    {
        // A fixture with one patient whose long names, phone and dates fill the sheets, so the
        // layout is checked with real values in the boxes.
        PacientesFixture f;
        f.anadir({{"Registro", "1"},
                  {"Nombre", "María José"},
                  {"Apellidos", "Fernández de la Peña"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"FNac", "02/07/1992"},
                  {"Telefono", "600 111 222"},
                  {"FCitaControl", "20/04/2012"}});
        const auto w = f.abrir();
        // Each sheet and the no-data picture are listed as both sides of the first exemption, so
        // any of them may overlap any other.
        const QStringList hojas{"PicPaciente",    "PicFamilia", "PicResumen", "PicOrientacion",
                                "PicHematologia", "PicQuimica", "ImgNoDatos"};
        // The panels may lie over one another and over every sheet, since their allowed list is
        // hojas + paneles.
        const QStringList paneles{"PicCrecimiento", "PicImprimir", "PicBuscar", "TxtLupa"};
        // Each entry names some controls, the controls they may overlap, and the reason. As the
        // reasons read, "*" stands for any control and "(*)" for any index of an array.
        testsupport::comprobarDiseno(
            *w,
            {{hojas, hojas, "the sheets and the no-data picture share one place; one shows at a time"},
             {paneles, hojas + paneles,
              "the growth, print and search panels and the enlarged view open over the sheets"},
             {{"PicCalendario"}, {"*"}, "the calendar pops up beside the date icon it serves, over what lies there"},
             {{"PicBuscar"},
              {"ImgSel(0)", "ImgSel(1)", "ImgSel(2)", "ImgSel(3)", "ImgSel(4)"},
              "kept from the design: the search panel starts 30 twips left of the sheets, on the side buttons' edge"},
             {{"ImgOrientIco"}, {"ImgSel(2)"}, "the mark of a behaviour sheet on its side button"},
             {{"LblDatosPaciente(*)"}, {"PicGuardar"}, "the save bar shows while the header lines are empty"},
             {{"ImgCamara", "ImgFoto"}, {"ImgFoto"}, "the camera stands in the photo's frame while there is none"},
             {{"CmdEliminarFoto"}, {"ImgCamara", "ImgFoto"}, "the remove button on the photo's corner"},
             {{"ImgGenero(0)"},
              {"ImgGenero(1)"},
              "while a patient is shown only their gender's picture shows, in one place"},
             {{"FraEditar(*)"}, {"*"}, "the summary editors open over the family sheet"},
             {{"ImgEditar(0)", "ImgEditar(1)", "ImgEditar(2)"},
              {"LblDatos(33)", "LblDatos(42)", "LblDatos(34)"},
              "each pencil stands at the end of its box's caption line"},
             {{"PicVacunas", "PicSelec"},
              {"*"},
              "the vaccination panel and the catalogue picker open over the history sheet"},
             {{"LblCargando"}, {"LstSelec"}, "the loading note stands in the list's place while the list fills"},
             {{"LstBuscar"}, {"LstTodos"}, "the patients found and the whole list share one place"}});
    }

    // Pins the exact places the printout copies, then checks the caption-above-box rule over every
    // place on both laboratory sheets.
    void printoutPlacesOfTheLaboratorySheets()
    {
        const Layout &h = LayoutHematologia();
        const Layout &q = LayoutQuimica();
        // Keeps only the top-left corner, so these checks ignore size. Only TxtDatos(100) below
        // has its full rectangle checked.
        const auto en = [](const Place &p) { return QPoint(p.left, p.top); };
        QCOMPARE(en(h.at("LblDatos", 57)), QPoint(2280, 240));
        QCOMPARE(en(h.at("TxtDatos", 57)), QPoint(2280, 480));
        QCOMPARE(en(h.at("TxtDatos", 64)), QPoint(2280, 6360));
        QCOMPARE(en(h.at("LblCmbDatos", 4)), QPoint(6120, 5280));
        QCOMPARE(en(h.at("CmbDatos", 12)), QPoint(9720, 5520));
        QCOMPARE(en(h.at("TxtDatos", 69)), QPoint(9720, 6360));
        QCOMPARE(en(h.at("LblDatos", 68)), QPoint(4800, 3600));
        QCOMPARE(en(q.at("TxtDatos", 70)), QPoint(2520, 600));
        // Only the top of this caption is pinned; its left is left free.
        QCOMPARE(q.at("LblDatos", 85).top, 6240);
        QCOMPARE(en(q.at("LblDatos", 92)), QPoint(6960, 5400));
        QCOMPARE(en(q.at("LblDatos", 93)), QPoint(8640, 5400));
        QCOMPARE(en(q.at("CmbDatos", 13)), QPoint(10440, 4800));
        QCOMPARE(en(q.at("TxtDatos", 99)), QPoint(10440, 5640));
        const Place &funcional = q.at("TxtDatos", 100);
        QCOMPARE(QRect(funcional.left, funcional.top, funcional.width, funcional.height), QRect(6960, 6360, 4935, 885));
        // Each caption stands 240 twips above its box.
        for (const Layout *l : {&h, &q}) {
            for (const Place &p : l->places()) {
                // Place::name is a C string, so it is compared with strcmp, where 0 means equal.
                // Only text boxes and combo boxes have captions to check.
                const bool caja = !std::strcmp(p.name, "TxtDatos") || !std::strcmp(p.name, "CmbDatos");
                // The caption's table name is picked by the box name's first letter, 'T' for
                // LblDatos and otherwise LblCmbDatos, with the same index. For example, TxtDatos
                // 57 has top 480, so LblDatos 57 must have top 480 - 240 = 240, as pinned above.
                if (caja)
                    QCOMPARE(l->at(p.name[0] == 'T' ? "LblDatos" : "LblCmbDatos", p.index).top, p.top - 240);
            }
        }
    }

    // Builds the window straight from the application without opening a patient, then walks every
    // field in the field table.
    void controlsStandWhereTheTablesSayAndCaptionsFit()
    {
        PacientesFixture f;
        FrmPacientes w(f.app());
        for (const CampoPaciente &campo : camposPaciente()) {
            // Fields on other kinds of control have no caption in these arrays and are skipped.
            if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
                continue;
            const bool txt = campo.control == Control::TxtDatos;
            // The cast gives both branches of the conditional one type, since the combo array
            // holds another widget class.
            QWidget *box = txt ? w.TxtDatos[campo.indice] : static_cast<QWidget *>(w.CmbDatos[campo.indice]);
            QLabel *label = txt ? w.LblDatos[campo.indice] : w.LblCmbDatos[campo.indice];
            const Layout &l = LayoutHoja(campo.hoja);
            // Each box's geometry must equal the rectangle its sheet's table gives for that name
            // and index.
            QCOMPARE(box->geometry(), l.rect(txt ? "TxtDatos" : "CmbDatos", campo.indice));
            QCOMPARE(label->parentWidget(), box->parentWidget());
            QCOMPARE(label->text(), campo.titulo());
            // The caption's width in its own font must fit the label. On failure, the message
            // names the caption.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            // Names take the form "TxtDatos(57)", the same form the layout test's exemptions use.
            QCOMPARE(box->objectName(), QString("%1(%2)").arg(txt ? "TxtDatos" : "CmbDatos").arg(campo.indice));
        }
        // Field 32 sits on the growth panel rather than on a sheet.
        QCOMPARE(w.TxtDatos[32]->parentWidget(), static_cast<QWidget *>(w.PicCrecimiento));
        QCOMPARE(w.TxtDatos[105]->parentWidget(), w.PicOrientacion);
        // Looking the widget up by its name finds the same widget the array holds.
        QCOMPARE(w.findChild<QWidget *>("TxtDatos(57)"), w.TxtDatos[57]);
    }
};

NUBROVEL_TEST(TestLayoutFichas)
#include "tst_LayoutFichas.moc"
