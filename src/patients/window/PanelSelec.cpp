/*
 * Builds the catalogue picker panel on the clinical history sheet: a background picture, an image
 * showing the mode, a total label, a multiple-selection sorted list with a loading label beneath
 * it, a blink timer and three tool buttons. Every control is positioned by name from kSelec, and
 * boton gives the three commands a common look. The panel starts hidden with a total of 0.
 * ponerModo and ponerTotal change what the header shows, and TmrCargando_Timer makes the loading
 * label blink.
 */
#include "patients/window/PanelSelec.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ControlesFicha.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// The controls inside the panel (5400 by 6720 twips): the mode and the total in the
// header band of the panel's picture, the list below them, the commands in its footer.
const Layout kSelec = {
    {"ImgModo", Layout::kNoIndex, 150, 120, 600, 600},       {"LblSelec", Layout::kNoIndex, 930, 150, 3000, 540},
    {"LstSelec", Layout::kNoIndex, 150, 960, 5100, 4860},    {"LblCargando", Layout::kNoIndex, 150, 960, 5100, 4860},
    {"CmdNuevo", Layout::kNoIndex, 150, 5985, 600, 600},     {"CmdAceptar", Layout::kNoIndex, 3930, 5985, 600, 600},
    {"CmdCancelar", Layout::kNoIndex, 4650, 5985, 600, 600},
};

// Creates an auto-raised tool button named `nombre` on the panel, using the tooltip as its
// accessible name as well.
QToolButton *boton(QWidget *panel, const char *nombre, const QString &tooltip, const QPixmap &imagen)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nombre));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(QIcon(imagen));
    // Placing comes before the icon size because the icon size is worked out from the size that
    // kSelec gives the button.
    kSelec.place(b, nombre);
    // The icon is 4 pixels narrower and shorter than the button, so a 40 by 40 button gets a 36 by
    // 36 icon.
    b->setIconSize(b->size() - QSize(4, 4));
    return b;
}

} // namespace

PanelSelec::PanelSelec(QWidget *PicResumen, const QString &rutaApp) : PicturePanel(PicResumen)
{
    setObjectName(QStringLiteral("PicSelec"));
    fichas::LayoutResumen().place(this, "PicSelec");
    setBackColor(QColor(247, 249, 252));
    setPicture(windowPicture(rutaApp, "Pacientes/fondo_selec.png"));

    ImgModo = new ImageButton(0, this);
    ImgModo->setObjectName(QStringLiteral("ImgModo"));
    // The mode image only shows which catalogue is open, so clicks on it pass through to the panel
    // behind.
    ImgModo->setAttribute(Qt::WA_TransparentForMouseEvents);
    kSelec.place(ImgModo, "ImgModo");

    LblSelec = newLabel(this, designFont(true), kAzulOscuro);
    LblSelec->setObjectName(QStringLiteral("LblSelec"));
    kSelec.place(LblSelec, "LblSelec");

    // The loading label lies under the list and shows while the list is hidden.
    LblCargando = newLabel(this, designFont(true), kRojoOscuro, QStringLiteral("Cargando datos, por favor espere..."),
                           Qt::AlignCenter);
    LblCargando->setObjectName(QStringLiteral("LblCargando"));
    kSelec.place(LblCargando, "LblCargando");

    LstSelec = new SortedList(this);
    LstSelec->setObjectName(QStringLiteral("LstSelec"));
    // In MultiSelection a click toggles the clicked item and leaves the others as they are, so
    // several entries can be picked without a modifier key.
    LstSelec->setSelectionMode(QAbstractItemView::MultiSelection);
    LstSelec->setFont(designFont());
    setBoxColor(LstSelec, kEditColor);
    kSelec.place(LstSelec, "LstSelec");

    TmrCargando = new QTimer(this);
    TmrCargando->setObjectName(QStringLiteral("TmrCargando"));
    // The timer is only set up here and does not start; each 2000 ms tick flips the loading label.
    TmrCargando->setInterval(2000);
    connect(TmrCargando, &QTimer::timeout, this, [this] { TmrCargando_Timer(); });

    CmdAceptar = boton(this, "CmdAceptar", QStringLiteral("Aceptar"),
                       windowPixmap(rutaApp, QStringLiteral("Pacientes/selec_aceptar.png")));
    CmdCancelar = boton(this, "CmdCancelar", QStringLiteral("Cancelar"),
                        windowPixmap(rutaApp, QStringLiteral("Pacientes/selec_cancelar.png")));
    CmdNuevo = boton(this, "CmdNuevo", QStringLiteral("Añadir nuevo - Add new"),
                     windowPixmap(rutaApp, QStringLiteral("Pacientes/selec_nuevo.png")));

    // Shows "Total:" over 0 until a list is counted.
    ponerTotal(0);
    hide();
}

void PanelSelec::ponerModo(Modo modo, const QPixmap &imagen)
{
    // Keeps the mode and shows its image. The accessible name is "Patologías" for Enfermedades and
    // "Medicamentos" for any other mode.
    modo_ = modo;
    ImgModo->setPicture(imagen);
    ImgModo->setAccessibleName(modo == Modo::Enfermedades ? QStringLiteral("Patologías")
                                                          : QStringLiteral("Medicamentos"));
}

void PanelSelec::ponerTotal(int total)
{
    // The line break of "Total:" and the number: a label breaks its lines at LF.
    LblSelec->setText(QStringLiteral("Total:\n%1").arg(total));
}

void PanelSelec::TmrCargando_Timer()
{
    // Each tick inverts the label's visibility, so while the timer runs the label is shown for 2
    // seconds and then hidden for 2.
    LblCargando->setVisible(LblCargando->isHidden());
}
