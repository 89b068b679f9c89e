// The pop-up panels of the patient window's sheets, in their layout tables: a panel
// that opens over a sheet covers each caption line whole or leaves it whole, never
// cutting through its text; a summary editor covers its pencil icons whole or not at
// all. (That no icon lies on a data box is the window's layout check.)
#include "patients/record/LayoutFichas.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <cstring>

using namespace fichas;

namespace {

QRect enTwips(const Place &p, int dx = 0, int dy = 0)
{
    return QRect(p.left + dx, p.top + dy, p.width, p.height);
}

bool es(const Place &p, std::initializer_list<const char *> nombres)
{
    for (const char *n : nombres)
        if (!std::strcmp(p.name, n))
            return true;
    return false;
}

QString nombre(const Place &p)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(p.name)).arg(p.index);
}

} // namespace

class TestPanelesFichas : public QObject {
    Q_OBJECT
private slots:
    void panelsOverThePersonalSheetCoverCaptionsWholeOrNotAtAll()
    {
        const Layout &principal = LayoutPrincipal();
        const Place &hoja = principal.at("PicPaciente");
        for (const char *panel : {"PicImprimir", "PicBuscar", "PicCrecimiento"}) {
            const QRect sobre = enTwips(principal.at(panel));
            for (const Place &p : LayoutPaciente().places()) {
                if (!es(p, {"LblDatos", "LblCmbDatos", "LblTitEdad", "LblEdad"}))
                    continue;
                const QRect rotulo = enTwips(p, hoja.left, hoja.top);
                if (rotulo.intersects(sobre))
                    QVERIFY2(rotulo.top() >= sobre.top() && rotulo.bottom() <= sobre.bottom(),
                             qPrintable(QString(panel) + " / " + nombre(p)));
            }
        }
    }

    void summaryEditorsCoverTheirPencilsWholeOrNotAtAll()
    {
        const Layout &familia = LayoutFamilia();
        for (int marco = 0; marco < 3; ++marco) {
            const QRect editor = enTwips(familia.at("FraEditar", marco));
            for (int lapiz = 0; lapiz < 3; ++lapiz) {
                const QRect icono = enTwips(familia.at("ImgEditar", lapiz));
                QVERIFY2(editor.contains(icono) || !editor.intersects(icono),
                         qPrintable(QStringLiteral("FraEditar(%1) / ImgEditar(%2)").arg(marco).arg(lapiz)));
            }
        }
    }
};

NUBROVEL_TEST(TestPanelesFichas)
#include "tst_PanelesFichas.moc"
