// The patient window's layout tables: every field has its place on its sheet, no two
// of a sheet's captions and boxes overlap, every caption fits its label, and the
// laboratory sheets keep the places the patient-file printout reproduces.
#include "PacientesFixture.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "platform/ui/PicturePanel.h"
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
    void fieldsAndCaptionsDoNotOverlap()
    {
        std::map<Hoja, std::vector<std::pair<QString, QRect>>> porHoja;
        for (const CampoPaciente &campo : camposPaciente()) {
            if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
                continue;
            const bool txt = campo.control == Control::TxtDatos;
            const Layout &l = LayoutHoja(campo.hoja);
            for (const char *n : {txt ? "TxtDatos" : "CmbDatos", txt ? "LblDatos" : "LblCmbDatos"}) {
                const Place *p = l.find(n, campo.indice);
                QVERIFY2(p, qPrintable(QString("%1(%2)").arg(n).arg(campo.indice)));
                porHoja[campo.hoja].push_back(
                    {QString("%1(%2)").arg(n).arg(campo.indice), QRect(p->left, p->top, p->width, p->height)});
            }
        }
        for (const auto &[hoja, rects] : porHoja) {
            for (size_t i = 0; i < rects.size(); ++i) {
                for (size_t j = i + 1; j < rects.size(); ++j)
                    QVERIFY2(!rects[i].second.intersects(rects[j].second),
                             qPrintable(rects[i].first + " / " + rects[j].first));
            }
        }
    }

    void everythingLiesWithinItsSheetOrPanel()
    {
        const Layout &principal = LayoutPrincipal();
        const auto dentro = [](const Layout &l, const Place &marco) {
            const QRect r(0, 0, marco.width, marco.height);
            for (const Place &p : l.places())
                QVERIFY2(r.contains(QRect(p.left, p.top, p.width, p.height)),
                         qPrintable(QString("%1(%2)").arg(p.name).arg(p.index)));
        };
        dentro(LayoutPaciente(), principal.at("PicPaciente"));
        dentro(LayoutFamilia(), principal.at("PicFamilia"));
        dentro(LayoutResumen(), principal.at("PicResumen"));
        dentro(LayoutOrientacion(), principal.at("PicOrientacion"));
        dentro(LayoutHematologia(), principal.at("PicHematologia"));
        dentro(LayoutQuimica(), principal.at("PicQuimica"));
        dentro(LayoutCrecimiento(), principal.at("PicCrecimiento"));
        dentro(LayoutVacunas(), LayoutResumen().at("PicVacunas"));
        dentro(LayoutGuardar(), principal.at("PicGuardar"));
        dentro(LayoutBuscar(), principal.at("PicBuscar"));
        dentro(LayoutImprimir(), principal.at("PicImprimir"));
        Place ventana = principal.at("FrmPacientes");
        for (const char *n : {"PicMain", "PicReloj"}) {
            const Place &p = principal.at(n);
            QVERIFY(QRect(0, 0, ventana.width, ventana.height).contains(QRect(p.left, p.top, p.width, p.height)));
        }
        const Place &main = principal.at("PicMain");
        for (const Place &p : principal.places()) {
            if (std::strcmp(p.name, "FrmPacientes") && std::strcmp(p.name, "PicMain")
                && std::strcmp(p.name, "PicReloj"))
                QVERIFY2(QRect(0, 0, main.width, main.height).contains(QRect(p.left, p.top, p.width, p.height)),
                         qPrintable(QString("%1(%2)").arg(p.name).arg(p.index)));
        }
    }

    void printoutPlacesOfTheLaboratorySheets()
    {
        const Layout &h = LayoutHematologia();
        const Layout &q = LayoutQuimica();
        const auto en = [](const Place &p) { return QPoint(p.left, p.top); };
        QCOMPARE(en(h.at("LblDatos", 57)), QPoint(2280, 240));
        QCOMPARE(en(h.at("TxtDatos", 57)), QPoint(2280, 480));
        QCOMPARE(en(h.at("TxtDatos", 64)), QPoint(2280, 6360));
        QCOMPARE(en(h.at("LblCmbDatos", 4)), QPoint(6120, 5280));
        QCOMPARE(en(h.at("CmbDatos", 12)), QPoint(9720, 5520));
        QCOMPARE(en(h.at("TxtDatos", 69)), QPoint(9720, 6360));
        QCOMPARE(en(h.at("LblDatos", 68)), QPoint(4800, 3600));
        QCOMPARE(en(q.at("TxtDatos", 70)), QPoint(2520, 600));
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
                const bool caja = !std::strcmp(p.name, "TxtDatos") || !std::strcmp(p.name, "CmbDatos");
                if (caja)
                    QCOMPARE(l->at(p.name[0] == 'T' ? "LblDatos" : "LblCmbDatos", p.index).top, p.top - 240);
            }
        }
    }

    void controlsStandWhereTheTablesSayAndCaptionsFit()
    {
        PacientesFixture f;
        FrmPacientes w(f.app());
        for (const CampoPaciente &campo : camposPaciente()) {
            if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
                continue;
            const bool txt = campo.control == Control::TxtDatos;
            QWidget *box = txt ? w.TxtDatos[campo.indice] : static_cast<QWidget *>(w.CmbDatos[campo.indice]);
            QLabel *label = txt ? w.LblDatos[campo.indice] : w.LblCmbDatos[campo.indice];
            const Layout &l = LayoutHoja(campo.hoja);
            QCOMPARE(box->geometry(), l.rect(txt ? "TxtDatos" : "CmbDatos", campo.indice));
            QCOMPARE(label->parentWidget(), box->parentWidget());
            QCOMPARE(label->text(), campo.titulo());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QCOMPARE(box->objectName(), QString("%1(%2)").arg(txt ? "TxtDatos" : "CmbDatos").arg(campo.indice));
        }
        QCOMPARE(w.TxtDatos[32]->parentWidget(), static_cast<QWidget *>(w.PicCrecimiento));
        QCOMPARE(w.TxtDatos[105]->parentWidget(), w.PicOrientacion);
        QCOMPARE(w.findChild<QWidget *>("TxtDatos(57)"), w.TxtDatos[57]);
    }
};

NUBROVEL_TEST(TestLayoutFichas)
#include "tst_LayoutFichas.moc"
