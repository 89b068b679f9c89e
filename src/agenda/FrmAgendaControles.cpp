// The agenda window's controls: built from the layout table, named as the window's
// code and tests know them, with their fonts and colours.
#include "agenda/CargaDiaria.h"
#include "agenda/DisenoAgenda.h"
#include "agenda/EtiquetaSemana.h"
#include "agenda/FrmAgenda.h"
#include "agenda/ImpresionCita.h"
#include "agenda/MesAgenda.h"
#include "core/AppState.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace agenda;

namespace {

const QString Fuente = QStringLiteral("MS Sans Serif");
const QColor Tinta(0x2c, 0x3e, 0x50); // captions and titles
const QColor TintaClara(0xe4, 0xec, 0xf4); // the weekday header on its dark band

QString nombre(const char *control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

QFont fuente(double puntos, bool negrita = false)
{
    QFont f(Fuente);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QLabel *etiqueta(QWidget *parent, const QString &name, const QFont &font, const QColor &color,
                 Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(alineacion);
    setForeColor(l, color);
    return l;
}

QLabel *cuadro(QWidget *parent, const char *name, Carga carga)
{
    auto *s = new QLabel(parent);
    s->setObjectName(QLatin1String(name));
    s->setFrameShape(QFrame::Box);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, colorCarga(carga));
    pal.setColor(QPalette::WindowText, QColor(0x3d, 0x4f, 0x63));
    s->setPalette(pal);
    disenoAgenda().place(s, name);
    return s;
}

QPixmap dibujo(AppState &app, const char *archivo)
{
    return QPixmap::fromImage(loadPicture(app.RutaApp + QLatin1String(archivo)));
}

} // namespace

void FrmAgenda::construirControles()
{
    const Layout &d = disenoAgenda();
    setWindowTitle(QStringLiteral("Agenda - Shedule"));
    setFixedSize(twips::toPx(AnchoAgenda), twips::toPx(AltoAgenda));
    setFont(fuente(9));
    fondo_ = dibujo(app, FondoAgenda);

    // The date leaf.
    LblFecha.add(1, etiqueta(this, nombre("LblFecha", 1), fuente(40, true), QColor(0xb0, 0x2a, 0x2a), Qt::AlignCenter));
    LblFecha.add(2, etiqueta(this, nombre("LblFecha", 2), fuente(15), Tinta));
    LblFecha.add(0, etiqueta(this, nombre("LblFecha", 0), fuente(11, true), Qt::black));
    for (auto [i, l] : LblFecha)
        d.place(l, "LblFecha", i);
    LblFecha[0]->setMouseTracking(true);
    LblFecha[0]->setCursor(Qt::PointingHandCursor);
    LblFecha.onEvent([this](int index, QEvent *e) {
        if (e->type() == QEvent::MouseMove)
            LblFecha_MouseMove(index);
        else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            LblFecha_Click(index);
        return false;
    });

    // The appointment's boxes.
    for (int i = 0; i < 5; ++i) {
        LblDatos.add(i, etiqueta(this, nombre("LblDatos", i), fuente(9, true), Tinta));
        LblDatos[i]->setText(etiquetasCita()[i]);
        d.place(LblDatos[i], "LblDatos", i);
        QWidget *caja = nullptr;
        if (i < 4) {
            caja = new QLineEdit(this);
        } else {
            auto *varias = new QPlainTextEdit(this);
            varias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            varias->setTabChangesFocus(true);
            varias->viewport()->installEventFilter(this);
            caja = varias;
        }
        caja->setObjectName(nombre("TxtDatos", i));
        caja->setFont(fuente(10));
        d.place(caja, "TxtDatos", i);
        setEditColor(caja, false);
        TxtDatos.add(i, caja);
    }
    TxtDatos.onEvent([this](int index, QEvent *e) {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(e)->isAutoRepeat())
            TxtDatos_KeyUp(index);
        else if (e->type() == QEvent::MouseButtonDblClick && index < 4) {
            TxtDatos_DblClick(index);
            return true;
        }
        return false;
    });

    // The banners over the detail area.
    ImgNoDatos = new QLabel(this);
    ImgNoDatos->setObjectName(QStringLiteral("ImgNoDatos"));
    ImgNoDatos->setPixmap(dibujo(app, BannerNoDatos));
    d.place(ImgNoDatos, "ImgNoDatos");
    ImgNoDatos->hide();
    ImgNoCitas = new QLabel(this);
    ImgNoCitas->setObjectName(QStringLiteral("ImgNoCitas"));
    ImgNoCitas->setPixmap(dibujo(app, BannerNoCitas));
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
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setCursor(Qt::PointingHandCursor);
        d.place(boton, name);
        boton->setIconSize(boton->size() - QSize(6, 6));
    }
    CmdMenos->setIcon(dibujo(app, FlechaMenos));
    CmdMenos->setToolTip(QStringLiteral("Mes anterior"));
    CmdMas->setIcon(dibujo(app, FlechaMas));
    CmdMas->setToolTip(QStringLiteral("Mes siguiente"));
    connect(CmdMas, &QToolButton::clicked, this, &FrmAgenda::CmdMas_Click);
    connect(CmdMenos, &QToolButton::clicked, this, &FrmAgenda::CmdMenos_Click);

    LblMes = etiqueta(this, QStringLiteral("LblMes"), fuente(16, true), Tinta, Qt::AlignRight | Qt::AlignVCenter);
    d.place(LblMes, "LblMes");
    LblAnho = etiqueta(this, QStringLiteral("LblAnho"), fuente(16), Tinta);
    d.place(LblAnho, "LblAnho");
    LblSemana = new EtiquetaSemana(QStringLiteral("Lun   Mar   Mie   Jue   Vie   Sab   Dom"), this);
    LblSemana->setObjectName(QStringLiteral("LblSemana"));
    LblSemana->setFont(fuente(9, true));
    setForeColor(LblSemana, TintaClara);
    d.place(LblSemana, "LblSemana");
    for (int i = 0; i < CeldasMes; ++i) {
        auto *celda = LblDias.add(
            i, etiqueta(this, nombre("LblDias", i), fuente(12), colorCarga(Carga::Libre), Qt::AlignCenter));
        celda->setGeometry(lugarCelda(i).px());
        celda->setCursor(Qt::PointingHandCursor);
    }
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
        LblLeyenda.add(i, etiqueta(this, nombre("LblLeyenda", i), fuente(9), Tinta));
        d.place(LblLeyenda[i], "LblLeyenda", i);
    }
    LblLeyenda[0]->setText(leyendaLibre());

    // The day's appointments.
    LstCitas = new SortedList(this);
    LstCitas->setObjectName(QStringLiteral("LstCitas"));
    LstCitas->setFont(fuente(10));
    LstCitas->setSelectionMode(QAbstractItemView::SingleSelection);
    d.place(LstCitas, "LstCitas");
    connect(LstCitas, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0)
            LstCitas_Click();
    });
    LblTotal = etiqueta(this, QStringLiteral("LblTotal"), fuente(9, true), Tinta);
    d.place(LblTotal, "LblTotal");

    // The purge panel, over the detail area when shown.
    PicBorrar = new PanelBorrar(loadPicture(app.RutaApp + QLatin1String(FondoBorrar)), this);

    // The image buttons: hot areas over the icons and captions of the pictures.
    ImgSel.setFrameColor(QColor(0x1f, 0x6f, 0xb2));
    const std::pair<int, const char *> botones[] = {
        {0, "Guardar - Save"},
        {1, "Cancelar - Cancel"},
        {2, "Imprimir - Print"},
        {3, "Nueva cita - New appointment"},
        {4, "Eliminar cita - Erase appointment"},
        {5, "Borrar citas antiguas - Erase old appointments"},
        {6, "Cerrar - Close"},
        {7, "Eliminar citas antiguas - Erase old appointments"},
    };
    for (auto [i, ayuda] : botones) {
        QWidget *sobre = i >= 6 ? static_cast<QWidget *>(PicBorrar) : this;
        ImgSel.add(i, sobre, lugarBoton(i), QString::fromUtf8(ayuda))->setObjectName(nombre("ImgSel", i));
    }
    ImgSel.addBackground(this);
    ImgSel.addBackground(PicBorrar);
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmAgenda::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmAgenda::ImgSel_DblClick);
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
