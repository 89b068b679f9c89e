/*
 * Builds the print panel's six section tick boxes with their captions and the summary-only box
 * with its two-line caption, all placed from the print layout. The toggled handlers make the
 * summary box and the section boxes exclude each other, whether a box changes by a click or by
 * code. A caption click only flips its box, and opciones reads the ticks into the options the
 * printout takes.
 */
#include "patients/window/PanelImprimir.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ControlesFicha.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Each title serves as both the accessible name and the caption of the box with the same index,
// and the number of titles sets how many ChkImprimir boxes are built.
const char *const kSecciones[] = {
    "Datos de la ficha -Paciente-",
    "Datos de -Crecimiento- del paciente",
    "Datos de la ficha -Familia-",
    "Datos guardados en la ficha -Historial-",
    "Datos del análisis de sangre -Hematología-",
    "Datos incluidos en la ficha -Química-",
};
// Captions 0..5 belong to ChkImprimir; LblImprimir_Click maps index 6 and above to ChkImpSolo.
constexpr int kSolo = 6; // LblImprimir(6), the caption of ChkImpSolo

} // namespace

PanelImprimir::PanelImprimir(QWidget *PicMain, const QString &rutaApp) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicImprimir"));
    fichas::LayoutPrincipal().place(this, "PicImprimir");
    setBackColor(QColor(247, 249, 252));
    setPicture(windowPicture(rutaApp, "Pacientes/fondo_imprimir.png"));
    const Layout &l = fichas::LayoutImprimir();

    const auto rotulo = [&](int i, const QString &texto) {
        auto *lbl = LblImprimir.add(i, newLabel(this, designFont(true), kAzulOscuro, texto));
        lbl->setCursor(Qt::PointingHandCursor);
        l.place(lbl, "LblImprimir", i);
        return lbl;
    };
    for (int i = 0; i < int(std::size(kSecciones)); ++i) {
        auto *chk = ChkImprimir.add(i, new QCheckBox(this));
        chk->setAccessibleName(QString::fromUtf8(kSecciones[i]));
        l.place(chk, "ChkImprimir", i);
        rotulo(i, QString::fromUtf8(kSecciones[i]));
    }
    ChkImpSolo = new QCheckBox(this);
    ChkImpSolo->setObjectName(QStringLiteral("ChkImpSolo"));
    ChkImpSolo->setAccessibleName(QStringLiteral("Sólo los datos del paciente y su historial clínico acumulativo"));
    l.place(ChkImpSolo, "ChkImpSolo");
    // Two lines, as the caption is written: "...y su", CR, "historial ...".
    rotulo(kSolo, toBoxText(QStringLiteral("Sólo los datos del paciente y su\r"
                                           "historial clínico acumulativo (resumen)")));

    // This tick is set before the toggled handlers are connected, so no exclusion runs for it.
    ChkImprimir[0]->setChecked(true);

    ChkImprimir.on(&QCheckBox::toggled, [this](int i, bool) { ChkImprimir_Click(i); });
    connect(ChkImpSolo, &QCheckBox::toggled, this, [this] { ChkImpSolo_Click(); });
    LblImprimir.onEvent([this](int i, QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            LblImprimir_Click(i);
        return false;
    });
    hide();
}

void PanelImprimir::ChkImprimir_Click(int Index)
{
    // Only a section becoming ticked clears ChkImpSolo. For example, ticking history while the
    // summary is ticked unticks the summary, and its handler then returns at once because it is
    // now unticked.
    if (ChkImprimir[Index]->isChecked() && ChkImpSolo->isChecked())
        ChkImpSolo->setChecked(false);
}

void PanelImprimir::ChkImpSolo_Click()
{
    if (!ChkImpSolo->isChecked())
        return;
    // Each setChecked(false) fires ChkImprimir_Click, which does nothing for an unticked box, so
    // the two handlers never call each other in a loop.
    for (auto [i, chk] : ChkImprimir)
        chk->setChecked(false);
}

void PanelImprimir::LblImprimir_Click(int Index)
{
    QCheckBox *chk = Index < kSolo ? ChkImprimir[Index] : ChkImpSolo;
    // The change emits toggled, so the exclusion handlers run just as for a direct click on the
    // box.
    chk->setChecked(!chk->isChecked());
}

impresion::OpcionesImpresion PanelImprimir::opciones() const
{
    impresion::OpcionesImpresion o;
    // Each section box writes the entry of its own index, and the summary flag is read separately
    // below.
    for (auto [i, chk] : ChkImprimir)
        o.secciones[i] = chk->isChecked();
    o.soloResumen = ChkImpSolo->isChecked();
    return o;
}
