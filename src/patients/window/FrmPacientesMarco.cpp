// Building the patient window's frame: the main panel, the side menu, the header with
// the patient's lines and the counter, the clock, the specialty menu and the panels
// that open over the sheets. The sheets themselves: ConstruirFicha.cpp.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "patients/record/LayoutFichas.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ConstruirFicha.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelImprimir.h"
#include "patients/window/PanelSelec.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Labels.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace fichas;

namespace {

// The window's colour around the main panel.
const QColor kFondoVentana(220, 228, 236);
// Hover frames: light over the dark side menu, dark blue over the light panels.
const QColor kMarcoMenu(255, 255, 255);
const QColor kMarcoPanel(22, 64, 106);

// One button of the ImgSel group; indice is both its number in ImgSel, which ImgSel_Click
// receives, and the index of its "ImgSel" place in whatever layout it is put in.
struct Boton {
    int indice;
    const char *tooltip; // the command's tooltip; "" for none
    const char *nombre; // its accessible name when it has no tooltip
    const char *imagen; // its picture, under Imagenes/; "" for a hot area over the background's drawing
};

// Side menu: 0..4 the sheets (tabs painted on the backgrounds), 5..11 commands.
const Boton kMenu[] = {
    {0, "", "Ficha del paciente", ""},
    {1, "", "Familia", ""},
    {2, "", "Historial clínico", ""},
    {3, "", "Hematología", ""},
    {4, "", "Química", ""},
    {5, "", "Especialidad", "Pacientes/menu_especialidad.png"},
    {6, "Buscar - Find", "", "Pacientes/menu_buscar.png"},
    {7, "Imprimir - Print", "", "Pacientes/menu_imprimir.png"},
    {8, "Informe - Report", "", "Pacientes/menu_informe.png"},
    {9, "Recetas - Recipes", "", "Pacientes/menu_recetas.png"},
    {10, "", "Nuevo paciente", "Pacientes/menu_nuevo.png"},
    {11, "Doble clic - Double click", "", "Pacientes/menu_eliminar.png"},
};

// Adds button b to ImgSel on parent, sized from the layout's "ImgSel" place for b.indice, with or
// without the hover frame, and returns it so a caller can narrow its picture area, as the save
// bar's tiles do.
ImageButton *anadirBoton(ImageButtons &ImgSel, const Boton &b, QWidget *parent, const Layout &layout,
                         const QString &rutaApp, bool conMarco)
{
    const Place &p = layout.at("ImgSel", b.indice);
    const TwipsRect rect{double(p.left), double(p.top), double(p.width), double(p.height)};
    const QString tooltip = QString::fromUtf8(b.tooltip);
    ImageButton *boton = conMarco ? ImgSel.add(b.indice, parent, rect, tooltip)
                                  : ImgSel.addWithoutFrame(b.indice, parent, rect, tooltip);
    // A command with a tooltip is announced by it; only the others, such as {10, "", "Nuevo
    // paciente", ...}, get the accessible name.
    if (tooltip.isEmpty())
        boton->setAccessibleName(QString::fromUtf8(b.nombre));
    // An empty imagen string fails this test on its first character, so the button gets no picture
    // and works as a hot area over what its parent already paints.
    if (*b.imagen)
        boton->setPicture(windowPixmap(rutaApp, QString::fromLatin1(b.imagen)));
    return boton;
}

} // namespace

void FrmPacientes::ConstruirMarco()
{
    const Layout &l = LayoutPrincipal();
    l.place(this, "FrmPacientes");
    // The kFondoVentana colour set in the palette below is painted only because the background is
    // auto-filled.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFondoVentana);
    setPalette(pal);
    setMouseTracking(true);

    PicMain = new PicturePanel(this);
    PicMain->setObjectName(QStringLiteral("PicMain"));
    PicMain->setBackColor(Qt::white);
    l.place(PicMain, "PicMain");

    PicReloj = new PictureBox(this);
    PicReloj->setObjectName(QStringLiteral("PicReloj"));
    PicReloj->setBackColor(kFondoVentana);
    PicReloj->setForeColor(kAzulOscuro);
    l.place(PicReloj, "PicReloj");
    TmrReloj = new QTimer(this);
    TmrReloj->setObjectName(QStringLiteral("TmrReloj"));
    // Fires every 900 ms once started; nothing starts it here, and ConectarEventos connects its
    // timeout to TmrReloj_Timer.
    TmrReloj->setInterval(900);

    // Children of PicMain created after this call, such as ImgNoDatos, the menu buttons and the
    // header labels, stack above the ones created before it, since Qt draws later siblings on top.
    ConstruirFicha(*this, PicMain, app_.RutaApp);

    ImgNoDatos = new ImageButton(0, PicMain);
    ImgNoDatos->setObjectName(QStringLiteral("ImgNoDatos"));
    ImgNoDatos->setCursor(Qt::ArrowCursor);
    ImgNoDatos->setPicture(windowPixmap(app_.RutaApp, QStringLiteral("Pacientes/nodatos.png")));
    l.place(ImgNoDatos, "ImgNoDatos");
    ImgNoDatos->hide();

    // The frame colour is switched between additions: the kMenu buttons are added under the light
    // colour, and the invoice button and every panel button in ConstruirPaneles under the dark
    // one.
    ImgSel.setFrameColor(kMarcoMenu);
    for (const Boton &b : kMenu)
        anadirBoton(ImgSel, b, PicMain, l, app_.RutaApp, b.indice >= 6);
    ImgSel.setFrameColor(kMarcoPanel);
    // Button 18 goes on PicPaciente and is placed by LayoutPaciente's "ImgSel" place 18, not by
    // the main layout.
    anadirBoton(ImgSel, {18, "Factura - Invoice", "", "Pacientes/factura.png"}, PicPaciente, LayoutPaciente(),
                app_.RutaApp, true);
    // Index 6 is the search entry of kMenu.
    ImgSel.setHighlighted(6);

    ImgOrientIco = new ImageButton(0, PicMain);
    ImgOrientIco->setObjectName(QStringLiteral("ImgOrientIco"));
    // Mouse events pass through the orientation icon to the widgets beneath it.
    ImgOrientIco->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgOrientIco->setAccessibleName(QStringLiteral("Orientación"));
    ImgOrientIco->setPicture(windowPixmap(app_.RutaApp, QStringLiteral("Pacientes/orientacion.png")));
    l.place(ImgOrientIco, "ImgOrientIco");
    ImgOrientIco->hide();

    for (int i = 0; i < 6; ++i) {
        l.place(LblDatosPaciente.add(i, newLabel(PicMain, designFont(true), kAzulOscuro)), "LblDatosPaciente", i);
    }
    LblDatosPaciente[5]->setCursor(Qt::PointingHandCursor);
    LblDatosPaciente[5]->setToolTip(QStringLiteral("Crear nueva cita - Add new date"));

    LblTotal = newLabel(PicMain, designFont(true, 9), kAzulOscuro, QStringLiteral("Total: 0"), Qt::AlignCenter);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    l.place(LblTotal, "LblTotal");
    // Builds one arrow button; it is placed before its icon size is set because size() holds the
    // layout's size only after place, and the icon stays 4 pixels smaller each way, e.g. a 24×20
    // button gets a 20×16 icon.
    const auto flecha = [&](const char *nombre, const char *tooltip, const char *imagen) {
        auto *b = new QToolButton(PicMain);
        b->setObjectName(QLatin1String(nombre));
        b->setToolTip(QString::fromUtf8(tooltip));
        b->setAccessibleName(b->toolTip());
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setIcon(QIcon(windowPixmap(app_.RutaApp, QString::fromLatin1(imagen))));
        l.place(b, nombre);
        b->setIconSize(b->size() - QSize(4, 4));
        return b;
    };
    CmdMenos = flecha("CmdMenos", "Paciente anterior", "Pacientes/anterior.png");
    CmdMas = flecha("CmdMas", "Paciente siguiente", "Pacientes/siguiente.png");

    ConstruirMenuEspecialidades();
    ConstruirPaneles();
}

// One checkable action per mnuTipoPaciente slot, each titled "Vacio" here; MostrarGuardado matches
// the saved specialty against these action names, and the separator keeps the manage command apart
// from them.
void FrmPacientes::ConstruirMenuEspecialidades()
{
    mnuMenu = new QMenu(QStringLiteral("Menu"), this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i) {
        QAction *item = mnuMenu->addAction(QStringLiteral("Vacio"));
        item->setObjectName(controlName("mnuTipoPaciente", i));
        item->setCheckable(true);
        mnuTipoPaciente[i] = item;
    }
    mnuMenu->addSeparator()->setObjectName(QStringLiteral("sep"));
    mnuEspecialidad = mnuMenu->addAction(QStringLiteral("Gestionar especialidades"));
    mnuEspecialidad->setObjectName(QStringLiteral("mnuEspecialidad"));
}

// The panels go over the sheets; their back buttons join ImgVolver under fixed indices, 2 for
// vaccinations and 1 for print, and ConectarEventos routes each to ImgVolver_Click with that
// index.
void FrmPacientes::ConstruirPaneles()
{
    PicVacunas = new PanelVacunas(PicResumen, app_.RutaApp);
    ImgVolver.add(2, PicVacunas->ImgVolver);
    PicSelec = new PanelSelec(PicResumen, app_.RutaApp);

    // Each command is its whole tile: the icon and the caption beside it.
    PicGuardar = new BarraGuardar(PicMain, app_.RutaApp);
    // Both save-bar buttons cover their tile from LayoutGuardar, while their picture is drawn only
    // in the shared "Icono" rectangle.
    const QRect icono = LayoutGuardar().rect("Icono");
    anadirBoton(ImgSel, {12, "", "Guardar", "Pacientes/guardar.png"}, PicGuardar, LayoutGuardar(), app_.RutaApp, true)
        ->setPictureArea(icono);
    anadirBoton(ImgSel, {13, "Doble clic - Double click", "", "Pacientes/cancelar.png"}, PicGuardar, LayoutGuardar(),
                app_.RutaApp, true)
        ->setPictureArea(icono);

    PicImprimir = new PanelImprimir(PicMain, app_.RutaApp);
    // With an empty imagen the print command is a hot area over the panel's own drawing, as are
    // the search panel's buttons 14, 15 and 17.
    anadirBoton(ImgSel, {16, "Imprimir - Print", "", ""}, PicImprimir, LayoutImprimir(), app_.RutaApp, true);
    // Built directly rather than through ImgSel, so its clicks reach ImgVolver_Click(1), not
    // ImgSel_Click.
    auto *volver = new ImageButton(1, PicImprimir);
    volver->setToolTip(QStringLiteral("Volver - Back"));
    volver->setAccessibleName(volver->toolTip());
    volver->setPicture(windowPixmap(app_.RutaApp, QStringLiteral("Pacientes/volver.png")));
    LayoutImprimir().place(volver, "ImgVolver", 1);
    ImgVolver.add(1, volver);

    PicBuscar = new PanelBuscar(PicMain, app_.RutaApp);
    anadirBoton(ImgSel, {14, "Buscar - Search", "", ""}, PicBuscar, LayoutBuscar(), app_.RutaApp, true);
    anadirBoton(ImgSel, {15, "", "Cerrar la búsqueda", ""}, PicBuscar, LayoutBuscar(), app_.RutaApp, true);
    anadirBoton(ImgSel, {17, "", "Todos los pacientes", ""}, PicBuscar, LayoutBuscar(), app_.RutaApp, true);

    // The calendar gets today's date from the application clock once, at construction.
    PicCalendario = new PanelCalendario(PicMain, app_.clock().hoy());

    Editores.construir(FraEditar, app_.RutaApp);

    PicImgInfo = new ImageButton(0, PicMain);
    PicImgInfo->setObjectName(QStringLiteral("PicImgInfo"));
    PicImgInfo->setAccessibleName(QStringLiteral("Ver texto con letras de mayor tamaño"));
    PicImgInfo->setPicture(windowPixmap(app_.RutaApp, QStringLiteral("Pacientes/info.png")));
    LayoutPrincipal().place(PicImgInfo, "PicImgInfo");
    PicImgInfo->hide();

    TxtLupa = new QPlainTextEdit(PicMain);
    TxtLupa->setObjectName(QStringLiteral("TxtLupa"));
    TxtLupa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtLupa->setFont(designFont(true, 12));
    setBoxColor(TxtLupa, QColor(255, 255, 192));
    LayoutPrincipal().place(TxtLupa, "TxtLupa");
    TxtLupa->hide();

    // The casts give the braced list one element type, QWidget *; of these five backgrounds, the
    // hover handler in ConectarEventos acts only for PicMain.
    for (QWidget *fondo : {static_cast<QWidget *>(PicMain), PicPaciente, static_cast<QWidget *>(PicBuscar),
                           static_cast<QWidget *>(PicImprimir), static_cast<QWidget *>(PicGuardar)})
        ImgSel.addBackground(fondo);
}

void FrmPacientes::ConectarEventos()
{
    // Every ImgSel button, from the sheet tabs to the invoice button 18, reaches ImgSel_Click with
    // its index.
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmPacientes::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::backgroundHovered, this, [this](QWidget *fondo) {
        if (fondo != PicMain)
            return;
        QLabel *enlace = LblDatosPaciente[5];
        if (enlace->palette().color(QPalette::WindowText) != kAzulOscuro)
            setForeColor(enlace, kAzulOscuro);
        if (esVisible(TxtLupa))
            TxtLupa->hide();
    });
    for (auto [i, volver] : ImgVolver)
        connect(volver, &ImageButton::clicked, this, [this, i = i] { ImgVolver_Click(i); });
    connect(ImgCrecimiento, &ImageButton::clicked, this, &FrmPacientes::ImgCrecimiento_Click);
    connect(ImgMasDatos, &ImageButton::clicked, this, &FrmPacientes::ImgMasDatos_Click);
    CmbDatos.on(&QComboBox::currentIndexChanged, [this](int i, int) { CmbDatos_Click(i); });
    // The editable combo boxes select their whole text when they get the focus.
    for (auto [j, box] : CmbDatos) {
        // Combo boxes 0 and 1 are left out; from index 2 on, each box selects all its text when it
        // gets the focus.
        if (j >= 2)
            selectAllOnFocus(box);
    }
    connect(CmdMas, &QToolButton::clicked, this, &FrmPacientes::CmdMas_Click);
    connect(CmdMenos, &QToolButton::clicked, this, &FrmPacientes::CmdMenos_Click);
    // Each action calls mnuTipoPaciente_Click with its own slot index, the same call
    // MostrarGuardado makes after a save.
    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i)
        connect(mnuTipoPaciente[i], &QAction::triggered, this, [this, i] { mnuTipoPaciente_Click(i); });
    connect(mnuEspecialidad, &QAction::triggered, this, &FrmPacientes::mnuEspecialidad_Click);
    connect(TmrReloj, &QTimer::timeout, this, &FrmPacientes::TmrReloj_Timer);
    ConectarSelec();
    ConectarCalendario();
    ConectarVacunas();
    ConectarEdicion();

    // Search panel, summary editors, photo and hints.
    ConectarBusqueda();
    ConectarResumen();
    // Clicking the photo frame links a picture file through the file dialog; the delete command
    // puts the camera placeholder back.
    ConectarFoto();
    ConectarAyuda();
}
