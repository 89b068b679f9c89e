// The agenda window's controls: built from the layout table, named as the window's
// code and tests know them, with their fonts and colours.
#include "agenda/CargaDiaria.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/DisenoAgenda.h"
#include "agenda/EtiquetaSemana.h"
#include "agenda/FrmAgenda.h"
#include "agenda/ImpresionCita.h"
#include "agenda/MesAgenda.h"
#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/KeyUps.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace agenda;

namespace {

const QColor Tinta(0x2c, 0x3e, 0x50); // captions and titles
const QColor TintaClara(0xe4, 0xec, 0xf4); // the weekday header on its dark band

QLabel *cuadro(QWidget *parent, const char *name, Carga carga)
{
    auto *s = new QLabel(parent);
    s->setObjectName(QLatin1String(name));
    s->setFrameShape(QFrame::Box);
    // The palette's Window colour only paints when the label fills its own background; without
    // this the square would stay see-through.
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, colorCarga(carga));
    s->setPalette(pal);
    setForeColor(s, QColor(0x3d, 0x4f, 0x63)); // the frame's colour
    disenoAgenda().place(s, name);
    return s;
}

} // namespace

// Creates every control of the window in a fixed order. PicBorrar must exist before the image
// buttons, because two of them are placed on it and it is also registered as a hover background.
// The tab order at the end needs every box already added to TxtDatos.
void FrmAgenda::construirControles()
{
    const Layout &d = disenoAgenda();
    setWindowTitle(QStringLiteral("Agenda - Shedule"));
    setFixedSize(twips::toPx(AnchoAgenda), twips::toPx(AltoAgenda));
    setFont(designFont(false, 9));
    fondo_ = windowPixmap(app.RutaApp, FondoAgenda);

    // The date leaf.
    LblFecha.add(1, newLabel(this, designFont(true, 40), QColor(0xb0, 0x2a, 0x2a), QString(), Qt::AlignCenter));
    LblFecha.add(2, newLabel(this, designFont(false, 15), Tinta));
    LblFecha.add(0, newLabel(this, designFont(true, 11), Qt::black));
    for (auto [i, l] : LblFecha)
        d.place(l, "LblFecha", i);
    // Tracking sends MouseMove without a pressed button, so LblFecha_MouseMove can show the link
    // look while the pointer only hovers.
    LblFecha[0]->setMouseTracking(true);
    LblFecha[0]->setCursor(Qt::PointingHandCursor);
    // The filter returns false, so each label still handles the event itself. Only a left-button
    // release counts as a click.
    LblFecha.onEvent([this](int index, QEvent *e) {
        if (e->type() == QEvent::MouseMove)
            LblFecha_MouseMove(index);
        else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            LblFecha_Click(index);
        return false;
    });

    // The appointment's boxes.
    for (int i = 0; i < 5; ++i) {
        // The loop's five boxes match the five captions of etiquetasCita, which gives each caption
        // by the same index.
        d.place(LblDatos.add(i, newLabel(this, designFont(true, 9), Tinta, etiquetasCita()[i])), "LblDatos", i);
        QWidget *caja = nullptr;
        // Boxes 0..3 are single-line; box 4 gets the multi-line editor.
        if (i < 4) {
            caja = new QLineEdit(this);
        } else {
            auto *varias = new QPlainTextEdit(this);
            varias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab moves on to the next control instead of being typed into the text.
            varias->setTabChangesFocus(true);
            // A QPlainTextEdit receives its mouse events on its viewport, so the window filters
            // the viewport rather than the editor.
            varias->viewport()->installEventFilter(this);
            caja = varias;
        }
        caja->setFont(designFont(false, 10));
        d.place(caja, "TxtDatos", i);
        // Every box starts without the edit colour. enEdicion reads this colour on box 0, so the
        // colour itself holds whether the window is in edit mode.
        setEditColor(caja, false);
        TxtDatos.add(i, caja);
        // Each key release in any box calls TxtDatos_KeyUp with that box's index.
        onKeyUp(caja, [this, i](const QKeyEvent &) { TxtDatos_KeyUp(i); });
    }
    // A double click on boxes 0..3 selects the whole text and is consumed (true), so the editor's
    // own word selection does not follow. Box 4 keeps its default double click.
    TxtDatos.onEvent([this](int index, QEvent *e) {
        if (e->type() == QEvent::MouseButtonDblClick && index < 4) {
            TxtDatos_DblClick(index);
            return true;
        }
        return false;
    });

    // The banners over the detail area.
    ImgNoDatos = new QLabel(this);
    ImgNoDatos->setObjectName(QStringLiteral("ImgNoDatos"));
    ImgNoDatos->setPixmap(windowPixmap(app.RutaApp, BannerNoDatos));
    d.place(ImgNoDatos, "ImgNoDatos");
    ImgNoDatos->hide();
    ImgNoCitas = new QLabel(this);
    ImgNoCitas->setObjectName(QStringLiteral("ImgNoCitas"));
    ImgNoCitas->setPixmap(windowPixmap(app.RutaApp, BannerNoCitas));
    // The second banner has no entry of its own in the layout table. It takes ImgNoDatos's width
    // and height, sits 40 units higher and is placed at the left edge.
    const Place &noDatos = d.at("ImgNoDatos");
    twips::place(ImgNoCitas, 0, noDatos.top - 40, noDatos.width, noDatos.height);
    ImgNoCitas->hide();

    // The month grid.
    CmdMenos = new QToolButton(this);
    CmdMas = new QToolButton(this);
    const std::pair<QToolButton *, const char *> flechas[] = {{CmdMenos, "CmdMenos"}, {CmdMas, "CmdMas"}};
    for (auto [boton, name] : flechas) {
        boton->setObjectName(QLatin1String(name));
        boton->setAutoRaise(true);
        // With no focus, a click on a month arrow leaves focus in the box being edited.
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setCursor(Qt::PointingHandCursor);
        d.place(boton, name);
        // The size comes from the layout, so this must follow place(). For example, a 24 x 24
        // button gets an 18 x 18 icon.
        boton->setIconSize(boton->size() - QSize(6, 6));
    }
    CmdMenos->setIcon(windowPixmap(app.RutaApp, FlechaMenos));
    CmdMenos->setToolTip(QStringLiteral("Mes anterior"));
    CmdMas->setIcon(windowPixmap(app.RutaApp, FlechaMas));
    CmdMas->setToolTip(QStringLiteral("Mes siguiente"));
    connect(CmdMas, &QToolButton::clicked, this, &FrmAgenda::CmdMas_Click);
    connect(CmdMenos, &QToolButton::clicked, this, &FrmAgenda::CmdMenos_Click);

    LblMes = newLabel(this, designFont(true, 16), Tinta, QString(), Qt::AlignRight | Qt::AlignVCenter);
    LblMes->setObjectName(QStringLiteral("LblMes"));
    d.place(LblMes, "LblMes");
    LblAnho = newLabel(this, designFont(false, 16), Tinta);
    LblAnho->setObjectName(QStringLiteral("LblAnho"));
    d.place(LblAnho, "LblAnho");
    LblSemana = new EtiquetaSemana(QStringLiteral("Lun   Mar   Mie   Jue   Vie   Sab   Dom"), this);
    LblSemana->setObjectName(QStringLiteral("LblSemana"));
    LblSemana->setFont(designFont(true, 9));
    setForeColor(LblSemana, TintaClara);
    d.place(LblSemana, "LblSemana");
    // The 37 cells take their geometry from lugarCelda rather than the layout table. Each one
    // starts in the free-day colour.
    for (int i = 0; i < CeldasMes; ++i) {
        auto *celda = LblDias.add(i, new CeldaDia(this));
        celda->setFont(designFont(false, 12));
        setForeColor(celda, colorCarga(Carga::Libre));
        celda->setGeometry(lugarCelda(i).px());
        celda->setCursor(Qt::PointingHandCursor);
    }
    // Clicks on cells outside the month also reach LblDias_Click; diaDeCelda gives 0 for those
    // cells.
    LblDias.onEvent([this](int index, QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            LblDias_Click(index);
        return false;
    });

    // The legend.
    Shape1 = cuadro(this, "Shape1", Carga::Libre);
    Shape3 = cuadro(this, "Shape3", Carga::Parcial);
    Shape2 = cuadro(this, "Shape2", Carga::Llena);
    for (int i = 0; i < 3; ++i) {
        d.place(LblLeyenda.add(i, newLabel(this, designFont(false, 9), Tinta)), "LblLeyenda", i);
    }
    // Only legend 0 gets its text here.
    LblLeyenda[0]->setText(leyendaLibre());

    // The day's appointments.
    LstCitas = new SortedList(this);
    LstCitas->setObjectName(QStringLiteral("LstCitas"));
    LstCitas->setFont(designFont(false, 10));
    LstCitas->setSelectionMode(QAbstractItemView::SingleSelection);
    d.place(LstCitas, "LstCitas");
    // The signal also fires with -1 when the list loses its current row, for example when it is
    // emptied; that case is ignored.
    connect(LstCitas, &IdList::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            LstCitas_Click();
    });
    LblTotal = newLabel(this, designFont(true, 9), Tinta);
    LblTotal->setObjectName(QStringLiteral("LblTotal"));
    d.place(LblTotal, "LblTotal");

    // The purge panel, over the detail area when shown.
    PicBorrar = new PanelBorrar(windowPicture(app.RutaApp, FondoBorrar), this);

    // The image buttons: hot areas over the icons and captions of the pictures.
    ImgSel.setFrameColor(QColor(0x1f, 0x6f, 0xb2));
    const std::pair<Comando, const char *> botones[] = {
        {kGuardar, "Guardar - Save"},
        {kCancelar, "Cancelar - Cancel"},
        {kImprimir, "Imprimir - Print"},
        {kNuevaCita, "Nueva cita - New appointment"},
        {kEliminarCita, "Eliminar cita - Erase appointment"},
        {kBorrarAntiguas, "Borrar citas antiguas - Erase old appointments"},
        {kCerrarBorrar, "Cerrar - Close"},
        {kEliminarAntiguas, "Eliminar citas antiguas - Erase old appointments"},
    };
    for (auto [i, ayuda] : botones) {
        // The purge panel's close and delete commands are placed on PicBorrar; every other command
        // sits on the window. Each hot area comes from lugarBoton.
        const bool enBorrar = i == kCerrarBorrar || i == kEliminarAntiguas;
        QWidget *sobre = enBorrar ? static_cast<QWidget *>(PicBorrar) : this;
        ImgSel.add(i, sobre, lugarBoton(i), QString::fromUtf8(ayuda));
    }
    ImgSel.addBackground(this);
    ImgSel.addBackground(PicBorrar);
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmAgenda::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmAgenda::ImgSel_DblClick);
    // Only hovering the window's own background counts. It drops the date leaf's link look;
    // hovering the purge panel does nothing.
    connect(&ImgSel, &ImageButtons::backgroundHovered, this, [this](QWidget *fondo) {
        if (fondo == this)
            Form_MouseMove();
    });

    // The keyboard starts on the day list, then goes through the boxes.
    QWidget *anterior = LstCitas;
    for (auto [i, caja] : TxtDatos) {
        QWidget::setTabOrder(anterior, caja);
        anterior = caja;
    }
}
