// The catalogue window's controls: where they stand, how they look and which
// handler their events reach. The handlers themselves are in FrmCatalogo.cpp.
#include "catalogues/FrmCatalogo.h"

#include "core/AppState.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/KeyUps.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/TextBoxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace catalogo;

namespace {

// The controls both catalogues share, in twips on the 800 by 600 pixel window. The
// commands are hot areas over the icons that the background picture draws down its
// left side; the data boxes stand where each catalogue's description puts them.
const Layout kCatalogo = {
    {"Form", Layout::kNoIndex, 0, 0, 12000, 9000},
    {"TxtBuscar", Layout::kNoIndex, 3540, 330, 4500, 330},
    {"LstTodas", Layout::kNoIndex, 2940, 2040, 8640, 5940},
    {"ImgNoDatos", Layout::kNoIndex, 2760, 1140, 9000, 6960},
    {"CmdMenos", Layout::kNoIndex, 9000, 8340, 540, 420},
    {"LblTotal", Layout::kNoIndex, 9600, 8400, 1440, 300},
    {"CmdMas", Layout::kNoIndex, 11100, 8340, 540, 420},
    {"ImgSel", 0, 510, 1050, 1440, 1140},
    {"ImgSel", 1, 510, 2250, 1440, 1140},
    {"ImgSel", 2, 510, 3450, 1440, 1140},
    {"ImgSel", 6, 510, 4650, 1440, 1140},
    {"ImgSel", 3, 510, 5850, 1440, 1140},
    {"ImgSel", 4, 510, 7050, 1440, 1140},
    {"ImgSel", 5, 10740, 90, 840, 840},
    {"ShapeRojo", Layout::kNoIndex, 10665, 0, 990, 945},
};

// The names the background picture writes under each command's icon, by command.
const char *const kComandos[] = {"Nuevo - New",         "Eliminar - Delete", "Buscar - Search",
                                 "Guardar - Save",      "Cancelar - Cancel", nullptr,
                                 "Ver todos - List all"};

// Background of the search box, also used while it is placed and coloured in construir.
const QColor kFondoBuscar(224, 224, 224);
const QColor kRojoOscuro(192, 0, 0);

// Looks the control up by name and index (kNoIndex when it has none) and copies the four twip
// values into the TwipsRect that ImgSel.add and px() take.
TwipsRect lugar(const Layout &layout, const char *name, int index = Layout::kNoIndex)
{
    const Place &p = layout.at(name, index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

// Makes one of the two arrow buttons. With NoFocus, a click leaves focus in the box being typed
// in. The tooltip doubles as the accessible name. The button is placed by its own name, so that
// name must be an entry of kCatalogo.
QToolButton *botonFlecha(QWidget *parent, const char *name, const QString &tooltip, const QImage &flecha)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(QPixmap::fromImage(flecha));
    b->setIconSize(QSize(20, 20));
    kCatalogo.place(b, name);
    return b;
}

} // namespace

// The order matters: the data boxes come before the list and the no-data picture, so those two,
// created later, are drawn above the boxes they overlap. conectar runs last because it connects to
// every control made before it.
void FrmCatalogo::construir()
{
    setUpFixedWindow(this, d_.formulario, d_.titulo, kCatalogo.rect("Form").size());
    QLabel *fondo = addBackgroundPicture(this, windowPicture(app_.RutaApp, QStringLiteral("fcatalogo.png")));

    TxtBuscar = new QLineEdit(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    kCatalogo.place(TxtBuscar, "TxtBuscar");
    setBoxColor(TxtBuscar, kFondoBuscar);

    construirDatos();

    LstTodas = new SortedList(this);
    LstTodas->setObjectName(QStringLiteral("LstTodas"));
    kCatalogo.place(LstTodas, "LstTodas");
    LstTodas->hide();

    ImgNoDatos = new QLabel(this);
    ImgNoDatos->setObjectName(QStringLiteral("ImgNoDatos"));
    kCatalogo.place(ImgNoDatos, "ImgNoDatos");
    ImgNoDatos->setPixmap(windowPixmap(app_.RutaApp, QStringLiteral("nodatos.png")));
    ImgNoDatos->setScaledContents(true);
    ImgNoDatos->setAccessibleName(QStringLiteral("No hay datos - No data"));
    ImgNoDatos->hide();

    const QImage flecha = windowPicture(app_.RutaApp, QStringLiteral("flecha.png"));
    // The previous arrow is the same picture flipped left to right.
    CmdMenos = botonFlecha(this, "CmdMenos", d_.anterior, flecha.mirrored(true, false));
    CmdMas = botonFlecha(this, "CmdMas", d_.siguiente, flecha);
    LblTotal = new QLabel(this);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    LblTotal->setAlignment(Qt::AlignCenter);
    kCatalogo.place(LblTotal, "LblTotal");

    construirComandos();
    ImgSel.addBackground(fondo);
    ImgSel.addBackground(ImgNoDatos);
    conectar();
    // Tab leads from the search box to the first data box, the name.
    setTabOrder(TxtBuscar, TxtDatos[0]);
    TxtBuscar->setFocus();
}

// Creates one label and one box per field, placed by the description's own layout under LblDatos
// and TxtDatos with the field's index. Field 0 gets a single-line box. Every other field gets a
// multi-line box whose scroll bar is always shown and where Tab moves focus instead of typing.
// With five fields that gives one line box and four multi-line boxes.
void FrmCatalogo::construirDatos()
{
    for (int i = 0; i < int(d_.campos.size()); ++i) {
        auto *etiqueta = LblDatos.add(i, newLabel(this, designFont(true), QColor(), d_.campos[i].etiqueta));
        d_.disposicion->place(etiqueta, "LblDatos", i);

        QWidget *caja;
        if (i == 0) {
            caja = new QLineEdit(this);
        } else {
            auto *varias = new QPlainTextEdit(this);
            varias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            varias->setTabChangesFocus(true);
            caja = varias;
        }
        caja->setAccessibleName(d_.campos[i].etiqueta);
        d_.disposicion->place(caja, "TxtDatos", i);
        setEditColor(caja, false);
        selectAllOnDoubleClick(caja);
        TxtDatos.add(i, caja);
    }
}

void FrmCatalogo::construirComandos()
{
    for (int i = kNuevo; i <= kVerTodos; ++i) {
        // The select command's tooltip comes from the description, so kComandos needs no name at
        // that command.
        const QString tooltip = i == kSeleccionar ? d_.seleccionar : QString::fromUtf8(kComandos[i]);
        ImgSel.add(i, this, lugar(kCatalogo, "ImgSel", i), tooltip);
    }
    // Shows the catalogue's own select picture and starts hidden.
    ImgSel[kSeleccionar]->setPicture(windowPixmap(app_.RutaApp, d_.imagenSeleccionar));
    ImgSel[kSeleccionar]->hide();

    // A dark red hover frame near the select command, stacked under that command's frame so the
    // hot area stays on top and keeps its clicks.
    ShapeRojo = new HoverFrame(kRojoOscuro, this);
    ShapeRojo->setObjectName(QStringLiteral("ShapeRojo"));
    ShapeRojo->setGeometry(lugar(kCatalogo, "ShapeRojo").px());
    ShapeRojo->stackUnder(ImgSel.frame(kSeleccionar));
}

void FrmCatalogo::conectar()
{
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmCatalogo::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmCatalogo::ImgSel_DblClick);
    connect(CmdMas, &QToolButton::clicked, this, &FrmCatalogo::CmdMas_Click);
    connect(CmdMenos, &QToolButton::clicked, this, &FrmCatalogo::CmdMenos_Click);

    selectAllOnFocus(TxtBuscar);
    selectAllOnDoubleClick(TxtBuscar);
    // Enter in the search box runs the Search command.
    onEnter(TxtBuscar, [this] { ImgSel_Click(kBuscar); });

    connect(LstTodas, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &linea) { LstTodas_DblClick(linea.row()); });
    // Enter in the list acts as a double click on the current row.
    onEnter(LstTodas, [this] { LstTodas_DblClick(LstTodas->currentRow()); });

    for (auto [i, caja] : TxtDatos) {
        // A plain int copy for the lambdas to capture by value; a structured binding cannot be
        // captured before C++20.
        const int indice = i;
        // Any key typed in a data box starts editing; Esc belongs to the close path.
        onKeyUp(caja, [this, indice](const QKeyEvent &k) {
            if (k.key() != Qt::Key_Escape)
                TxtDatos_KeyUp(indice);
        });
        // A text changed with the mouse alone (pasted, dropped) starts editing too, so
        // it cannot be lost by browsing on.
        const auto cambio = [this, indice] {
            // mostrando_ is raised by ponerTexto, so text written by the program does not start
            // editing.
            if (!mostrando_)
                TxtDatos_KeyUp(indice);
        };
        // A line box signals textEdited only for the user's changes. A multi-line box has only
        // textChanged, which program writes fire as well, hence the flag.
        if (auto *linea = qobject_cast<QLineEdit *>(caja))
            connect(linea, &QLineEdit::textEdited, this, cambio);
        else
            connect(static_cast<QPlainTextEdit *>(caja), &QPlainTextEdit::textChanged, this, cambio);
    }
}

// Reads box Index whatever its kind; multi-line boxes go through boxText.
QString FrmCatalogo::texto(int Index) const
{
    QWidget *caja = TxtDatos[Index];
    if (auto *linea = qobject_cast<QLineEdit *>(caja))
        return linea->text();
    return boxText(static_cast<QPlainTextEdit *>(caja));
}

void FrmCatalogo::ponerTexto(int Index, const QString &valor)
{
    // The flag covers the whole write, so the change signals it fires reach cambio while it is
    // raised.
    mostrando_ = true;
    QWidget *caja = TxtDatos[Index];
    if (auto *linea = qobject_cast<QLineEdit *>(caja))
        linea->setText(valor);
    else
        setBoxText(static_cast<QPlainTextEdit *>(caja), valor);
    mostrando_ = false;
}
