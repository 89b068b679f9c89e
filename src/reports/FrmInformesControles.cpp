// The report window's controls: built from the layout table, named as the window's
// code and tests know them, with their fonts and colours, and connected to their
// handlers.
#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Labels.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/TextBoxes.h"
#include "reports/ComandosInformes.h"
#include "reports/DisenoInformes.h"
#include "reports/FrmInformes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace informe;

namespace {

// The labels, the search box and the list are 9.75 points; the text boxes and the
// position label keep the design font (8.25).
constexpr double kPuntosEtiqueta = 9.75;

const QColor kRojoOscuro(128, 0, 0); // titles
const QColor kAzulOscuro(0, 0, 128); // the patient's name
const QColor kGris(64, 64, 64); // the position label and the photo's frame
const QColor kRojoClaro(255, 192, 192); // the search box and list
const QColor kMarco(128, 0, 0); // the hover frames

QToolButton *boton(QWidget *parent, const char *name, const QString &tooltip, const QPixmap &icono)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(icono);
    disenoInformes().place(b, name);
    b->setIconSize(b->size() - QSize(4, 4));
    return b;
}

} // namespace

void FrmInformes::construirControles()
{
    const Layout &d = disenoInformes();
    setUpFixedWindow(this, QStringLiteral("FrmInformes"), QStringLiteral("Informes - Reports"), d.rect("Form").size());
    centreOnScreenWhenShown(this);
    const QImage fondo = windowPicture(app_.RutaApp, QLatin1String(kFondo));
    QLabel *superficie = addBackgroundPicture(this, fondo);
    camara_ = windowPicture(app_.RutaApp, QLatin1String(kCamara));

    // The photo in its frame.
    ShapeFoto = new QLabel(this);
    ShapeFoto->setObjectName(QStringLiteral("ShapeFoto"));
    ShapeFoto->setFrameShape(QFrame::Box);
    setForeColor(ShapeFoto, kGris);
    d.place(ShapeFoto, "ShapeFoto");
    ImgFoto = new QLabel(ShapeFoto);
    ImgFoto->setObjectName(QStringLiteral("ImgFoto"));
    ImgFoto->setAlignment(Qt::AlignCenter);
    ImgFoto->setAccessibleName(QStringLiteral("Fotografía"));
    d.place(ImgFoto, "ImgFoto");

    // Titles and values of the upper area.
    for (int i : {0, 15, 1, 4, 2, 5, 3, 6, 14}) {
        QLabel *l = LblTitDatos.add(i, newLabel(this, designFont(false, kPuntosEtiqueta), kRojoOscuro, titulo(i)));
        d.place(l, "LblTitDatos", i);
    }
    for (int i = 0; i < kValores; ++i) {
        const QColor color = i == kPaciente ? kAzulOscuro : QColor(Qt::black);
        const Qt::Alignment alineado = i == kGenero || i == kEdad ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        QLabel *l = LblDatos.add(i,
                                 newLabel(this, designFont(i != kFecha, kPuntosEtiqueta), color, QString(), alineado));
        d.place(l, "LblDatos", i);
    }
    LblDatos[kPaciente]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    construirPaneles(fondo);

    // Position, stepping and search.
    LblTotal = newLabel(this, designFont(), kGris, QStringLiteral("Total: 0"), Qt::AlignCenter);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    d.place(LblTotal, "LblTotal");
    CmdBuscar = boton(this, "CmdBuscar", QStringLiteral("Buscar - Search"), windowPixmap(app_.RutaApp, kBuscar));
    CmdMenos = boton(this, "CmdMenos", QStringLiteral("Paciente anterior"), windowPixmap(app_.RutaApp, kAnterior));
    CmdMas = boton(this, "CmdMas", QStringLiteral("Paciente siguiente"), windowPixmap(app_.RutaApp, kSiguiente));
    CmdCancelar = boton(this, "CmdCancelar", QStringLiteral("Cancelar - Cancel"),
                        windowPixmap(app_.RutaApp, kCancelar));
    CmdCancelar->hide();

    TxtBuscar = new QLineEdit(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    TxtBuscar->setFont(designFont(false, kPuntosEtiqueta));
    setBoxColor(TxtBuscar, kRojoClaro);
    d.place(TxtBuscar, "TxtBuscar");
    TxtBuscar->hide();
    selectAllOnFocus(TxtBuscar);
    onEnter(TxtBuscar, [this] { CmdBuscar_Click(); });

    LstTodos = new SortedList(this);
    LstTodos->setObjectName(QStringLiteral("LstTodos"));
    LstTodos->setFont(designFont(true, kPuntosEtiqueta));
    setBoxColor(LstTodos, kRojoClaro);
    LstTodos->setSelectionMode(QAbstractItemView::SingleSelection);
    d.place(LstTodos, "LstTodos");
    LstTodos->hide();
    connect(LstTodos, &QAbstractItemView::doubleClicked, this, [this] { LstTodos_DblClick(); });
    onEnter(LstTodos, [this] { LstTodos_DblClick(); });

    connect(CmdMas, &QToolButton::clicked, this, &FrmInformes::CmdMas_Click);
    connect(CmdMenos, &QToolButton::clicked, this, &FrmInformes::CmdMenos_Click);
    connect(CmdBuscar, &QToolButton::clicked, this, &FrmInformes::CmdBuscar_Click);
    connect(CmdCancelar, &QToolButton::clicked, this, &FrmInformes::CmdCancelar_Click);

    // The commands: hot areas over the printer and the disk of the window's picture.
    ImgSel.setFrameColor(kMarco);
    ImgSel.add(kImprimir, this, lugar("ImgSel", kImprimir), QStringLiteral("Imprimir - Print"));
    ImgSel.add(kGuardar, this, lugar("ImgSel", kGuardar), QStringLiteral("Guardar - Save"));
    ImgSel.setFrameRect(kImprimir, lugar("ShapeSel", kImprimir));
    ImgSel.setFrameRect(kGuardar, lugar("ShapeSel", kGuardar));
    ImgSel.addBackground(superficie); // only the window's own surface hides a frame
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmInformes::ImgSel_Click);
}

// The two data panels, one over the other, each with the faded page of the window's
// picture behind it: the history, and the five behaviour texts of "Orientación".
void FrmInformes::construirPaneles(const QImage &fondo)
{
    const Layout &d = disenoInformes();
    // The window's picture at the window's size, in its own pixels (twice as many on a
    // high-density screen), and the panel's place cut out of it.
    const qreal ratio = fondo.devicePixelRatio();
    QImage pagina = fondo.scaled(d.rect("Form").size() * ratio);
    pagina.setDevicePixelRatio(1);
    QImage detras = pagina.copy(pixelRect(d.rect("PicDatos", 0), ratio));
    detras.setDevicePixelRatio(ratio);
    for (int p = 0; p < 2; ++p) {
        auto *panel = PicDatos.add(p, new PicturePanel(this));
        d.place(panel, "PicDatos", p);
        if (!fondo.isNull())
            panel->setPicture(detras);
    }
    PicDatos[1]->hide();

    const auto texto = [&](QWidget *panel, int i) {
        auto *caja = TxtDatos.add(i, new QPlainTextEdit(panel));
        caja->setFont(designFont(true));
        caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        caja->setTabChangesFocus(true);
        caja->setAccessibleName(titulo(i + 7));
        d.place(caja, "TxtDatos", i);
    };
    const auto tituloEn = [&](QWidget *panel, int i) {
        QLabel *l = LblTitDatos.add(i, newLabel(panel, designFont(false, kPuntosEtiqueta), kRojoOscuro, titulo(i)));
        d.place(l, "LblTitDatos", i);
    };
    tituloEn(PicDatos[0], 7);
    texto(PicDatos[0], 0);
    for (int i = 9; i <= 13; ++i) {
        tituloEn(PicDatos[1], i);
        texto(PicDatos[1], i - 7);
    }
}
