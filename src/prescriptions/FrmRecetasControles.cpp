// The prescription window's controls: built from the layout table, named as the
// window's code and tests know them, with their fonts and colours.
#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Labels.h"
#include "platform/ui/MouseClicks.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/TypedKeys.h"
#include "prescriptions/ComandosRecetas.h"
#include "prescriptions/CuerpoReceta.h"
#include "prescriptions/DisenoRecetas.h"
#include "prescriptions/FrmRecetas.h"
#include "prescriptions/PanelImagenes.h"
#include "prescriptions/PanelMedicinas.h"
#include "prescriptions/TextosRecetas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

using namespace recetas;

namespace {

// Dark red is used for the four titles and for the hover frame drawn around the command icons;
// navy is the letterhead's ink.
const QColor kRojoOscuro(128, 0, 0);
const QColor kAzulMarino(0, 0, 128);

// A multi-line box of the window: white, with its vertical scroll bar (the box wraps at
// the same width whether the bar shows or not), Tab moving on.
QPlainTextEdit *cajaVariasLineas(QWidget *parent, const QFont &fuente, const QColor &tinta, bool centrada)
{
    // The box is a child of parent, so Qt deletes it with the window.
    auto *caja = new QPlainTextEdit(parent);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no horizontal bar, long lines wrap inside the box instead of scrolling sideways.
    caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus rather than typing a tab, so the tab order set at the end of
    // construirControles applies inside the boxes too.
    caja->setTabChangesFocus(true);
    caja->setFont(fuente);
    setForeColor(caja, tinta);
    setEditColor(caja, false);
    if (centrada) {
        // Centring goes through the document's default text option, so every paragraph is centred,
        // both those loaded from file and those typed later.
        QTextOption opcion = caja->document()->defaultTextOption();
        opcion.setAlignment(Qt::AlignHCenter);
        caja->document()->setDefaultTextOption(opcion);
    }
    return caja;
}

} // namespace

// Called from the constructor before Form_Load, which needs TxtDatos, TxtPaciente, Membrete and
// PicCfg to exist. The background label is made first because the command buttons are attached to
// it further down.
void FrmRecetas::construirControles()
{
    const Layout &d = disenoRecetas();
    setUpFixedWindow(this, QStringLiteral("FrmRecetas"), QStringLiteral("Recetas - Recipes"),
                     twips::rect(0, 0, AnchoRecetas, AltoRecetas).size());
    centreOnScreenWhenShown(this);
    // fondo is kept so it can be given to ImgSel, which lays the hot areas over the icons painted
    // in this picture.
    QLabel *fondo = addBackgroundPicture(this, windowPicture(app.RutaApp, QLatin1String(FondoRecetas)));

    // Titles.
    const QString titulos[] = {QStringLiteral("Membrete (nombre del doctor, especialidad, etc.):"),
                               QStringLiteral("Paciente:"), QStringLiteral("Medicación recetada y posología:"),
                               QStringLiteral("Pié de página (en la receta médica):")};
    for (int i = 0; i < 4; ++i)
        d.place(LblTitDatos.add(i, newLabel(this, designFont(false, 9.75), kRojoOscuro, titulos[i])), "LblTitDatos", i);

    // The three boxes: letterhead, body, footer.
    TxtDatos.add(0, cajaVariasLineas(this, designFont(true), kAzulMarino, true));
    TxtDatos.add(1, cajaVariasLineas(this, designFont(false, 12), Qt::black, false));
    TxtDatos.add(2, cajaVariasLineas(this, designFont(), Qt::black, true));
    for (auto [i, caja] : TxtDatos)
        d.place(caja, "TxtDatos", i);
    // The letterhead and footer boxes go to Membrete once they exist. Form_Load fills them from
    // file through it, and Form_Unload saves them through it.
    Membrete = std::make_unique<membrete::CajasMembrete>(TxtDatos[0], TxtDatos[2]);
    // « and » mark the posology: the body takes them only from its own commands.
    filterTypedKeys(TxtDatos[1], [](QChar c) -> std::optional<QChar> {
        // Returning nullopt drops the key. Any other character passes through unchanged.
        if (c == kAbrePosologia || c == kCierraPosologia)
            return std::nullopt;
        return c;
    });

    // The patient line.
    LblPaciente = newLabel(this, designFont(true, 9.75), Qt::black);
    LblPaciente->setObjectName(QStringLiteral("LblPaciente"));
    d.place(LblPaciente, "LblPaciente");
    TxtPaciente = new QLineEdit(this);
    TxtPaciente->setObjectName(QStringLiteral("TxtPaciente"));
    TxtPaciente->setFont(designFont(true));
    TxtPaciente->setFrame(false);
    selectAllOnFocus(TxtPaciente);
    d.place(TxtPaciente, "TxtPaciente");
    ChkAdulto = new QCheckBox(QStringLiteral("Adulto"), this);
    ChkAdulto->setObjectName(QStringLiteral("ChkAdulto"));
    ChkAdulto->setToolTip(QStringLiteral("Mayores de 16 años"));
    d.place(ChkAdulto, "ChkAdulto");
    // Bound to a mouse click, which runs ChkAdulto_MouseUp to show or hide the gender options.
    onMouseClick(ChkAdulto, [this] { ChkAdulto_MouseUp(); });
    const QString generos[] = {QStringLiteral("H"), QStringLiteral("M")};
    const QString ayudaGenero[] = {QStringLiteral("Hombre"), QStringLiteral("Mujer")};
    for (int i = 0; i < 2; ++i) {
        auto *opcion = OptGenero.add(i, new QRadioButton(generos[i], this));
        opcion->setToolTip(ayudaGenero[i]);
        d.place(opcion, "OptGenero", i);
    }
    // "H" starts selected, so an untouched typed patient counts as a man or boy for the automatic
    // picture.
    OptGenero[0]->setChecked(true);
    // These controls start hidden. Form_Load shows them only in typed-patient mode, and
    // modoTecleado reads that mode from TxtPaciente's visibility.
    for (QWidget *w : {static_cast<QWidget *>(TxtPaciente), static_cast<QWidget *>(ChkAdulto),
                       static_cast<QWidget *>(OptGenero[0]), static_cast<QWidget *>(OptGenero[1])}) {
        if (w != TxtPaciente)
            w->setCursor(Qt::PointingHandCursor);
        w->hide();
    }

    // The composing buttons above the body.
    CmdAngulitos = new QPushButton(QStringLiteral("« »"), this);
    CmdAngulitos->setObjectName(QStringLiteral("CmdAngulitos"));
    // The button's text also holds the toggle state, which CmdQPosologia_Click compares with
    // kQuitarPosologia.
    CmdQPosologia = new QPushButton(kQuitarPosologia, this);
    CmdQPosologia->setObjectName(QStringLiteral("CmdQPosologia"));
    for (QPushButton *b : {CmdAngulitos, CmdQPosologia}) {
        // Not auto-default, so Enter in the dialog does not press these buttons.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        // The object name doubles as the button's key in the layout table.
        d.place(b, qPrintable(b->objectName()));
    }
    connect(CmdAngulitos, &QPushButton::clicked, this, [this] { CmdAngulitos_Click(); });
    connect(CmdQPosologia, &QPushButton::clicked, this, [this] { CmdQPosologia_Click(); });

    // The commands: hot areas over the icons of the window's picture.
    ImgSel.setFrameColor(kRojoOscuro);
    // Each Comando value becomes the button index that ImgSel_Click switches on.
    const std::pair<Comando, const char *> botones[] = {
        {kImprimir, "Imprimir - Print"},
        {kBuscar, "Buscar - Search"},
        {kConfiguracion, "Configuración- Config"},
    };
    for (auto [i, ayuda] : botones) {
        ImgSel.add(i, this, lugar("ImgSel", i), QString::fromUtf8(ayuda));
        ImgSel.setFrameRect(i, lugarMarco(i));
    }
    ImgSel.addBackground(fondo);
    connect(&ImgSel, &ImageButtons::clicked, this, [this](int i) { ImgSel_Click(i); });

    // The panels, over the window when shown.
    PicBuscar = new PanelMedicinas(app.RutaApp, this);
    connect(PicBuscar, &PanelMedicinas::aceptar, this, [this] { CmdAceptar_Click(); });
    connect(PicBuscar, &PanelMedicinas::cancelar, this, [this] { CmdCancelar_Click(); });
    PicCfg = new PanelImagenes(app, this);
    connect(PicCfg, &PanelImagenes::aceptado, this, [this](bool conImagen) { CfgAceptada(conImagen); });

    // The order is letterhead, typed name, body, footer. The name box is skipped while it is
    // hidden.
    setTabOrder(TxtDatos[0], TxtPaciente);
    setTabOrder(TxtPaciente, TxtDatos[1]);
    setTabOrder(TxtDatos[1], TxtDatos[2]);
}
