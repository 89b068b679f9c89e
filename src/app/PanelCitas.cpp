// Building the appointments of the day: the calendar with its month buttons, the
// date label and the day's panel.
#include "app/PanelCitas.h"

#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MonthCalendars.h"
#include "platform/ui/Pictures.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Places inside the area, and inside the panel PicCitas for its controls.
const Layout kDiseno = {
    {"Calendario", Layout::kNoIndex, 0, 0, 4800, 1920},
    {"LblHoy", Layout::kNoIndex, 4950, 1560, 4800, 300},
    {"PicCitas", Layout::kNoIndex, 0, 0, 4800, 1920},
    {"LblFecha", Layout::kNoIndex, 0, 0, 4800, 330},
    {"LstCitas", Layout::kNoIndex, 60, 390, 4680, 1125},
    {"LblTCitas", Layout::kNoIndex, 90, 1575, 3000, 285},
    {"CmdVolver", Layout::kNoIndex, 4320, 1530, 420, 360},
    // The month buttons stand in the calendar's title bar when it has one.
    {"CmdMes", 0, 30, 15, 330, 300},
    {"CmdMes", 1, 4440, 15, 330, 300},
};

} // namespace

// LblHoy starts light, as the calendar starts on today; oscurecerHoy turns it dark.
const QColor PanelCitas::kHoyClaro(192, 192, 192);
const QColor PanelCitas::kHoyOscuro(64, 64, 64);

PanelCitas::PanelCitas(AppState &app, QCheckBox *ChkMCitas, QWidget *parent)
        : QWidget(parent), app_(app), ChkMCitas_(ChkMCitas)
{
    setObjectName(QStringLiteral("PanelCitas"));
    // The calendar comes first: construirPanel takes the day label's header colour from its
    // palette.
    construirCalendario();

    LblHoy = newLabel(this, designFont(true), kHoyClaro);
    LblHoy->setObjectName(QStringLiteral("LblHoy"));
    LblHoy->setCursor(Qt::PointingHandCursor);
    LblHoy->installEventFilter(this);
    kDiseno.place(LblHoy, "LblHoy");

    construirPanel();

    TmrCitas = new QTimer(this);
    TmrCitas->setInterval(500);
    connect(TmrCitas, &QTimer::timeout, this, &PanelCitas::TmrCitas_Timer);
    // Neither timer starts here; each starts only when a listing needs it.
    TmrVolver = new QTimer(this);
    TmrVolver->setInterval(8000);
    connect(TmrVolver, &QTimer::timeout, this, &PanelCitas::TmrVolver_Timer);
}

void PanelCitas::construirCalendario()
{
    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    setUpMonthCalendar(Calendario);
    Calendario->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    Calendario->setFont(designFont(false, 7.5));
    kDiseno.place(Calendario, "Calendario");
    connect(Calendario, &QCalendarWidget::clicked, this, [this] { Calendario_Click(); });

    // The month buttons take the place of the calendar's own arrows, which only turn
    // the page and would leave the picked date behind.
    QWidget *titulo = Calendario->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    // These are Qt's own object names for the title bar and its arrows; when either is not found,
    // filas or propia is null and the buttons take their design places instead.
    auto *filas = titulo ? qobject_cast<QHBoxLayout *>(titulo->layout()) : nullptr;
    const char *const flechas[] = {"qt_calendar_prevmonth", "qt_calendar_nextmonth"};
    const char *const nombres[] = {"Mes anterior", "Mes siguiente"};
    for (int i : {0, 1}) {
        auto *propia = Calendario->findChild<QToolButton *>(QLatin1String(flechas[i]));
        auto *boton = CmdMes.add(i, new QToolButton(this));
        boton->setAccessibleName(QString::fromUtf8(nombres[i]));
        boton->setAutoRaise(true);
        boton->setFocusPolicy(Qt::NoFocus);
        // The own arrow is swapped only when it really sits in the title bar's row, and the new
        // button copies its icon, icon size and size policy to look the same.
        if (propia && filas && filas->indexOf(propia) >= 0) {
            boton->setIcon(propia->icon());
            boton->setIconSize(propia->iconSize());
            boton->setSizePolicy(propia->sizePolicy());
            // replaceWidget hands back the layout item that held the old arrow; deleting it frees
            // the item only, and the arrow is hidden but stays with the calendar.
            delete filas->replaceWidget(propia, boton);
            propia->hide();
        } else {
            // The fallback buttons are drawn arrows at their design places, 30 and 4440 twips from
            // the calendar's left.
            boton->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
            kDiseno.place(boton, "CmdMes", i);
        }
    }
    CmdMes.on(&QToolButton::clicked, [this](int index, bool) { CmdMes_Click(index); });

    // The title's own month menu and year box turn the page too: the picked date follows
    // it to the same day of the page shown (or that month's last day).
    connect(Calendario, &QCalendarWidget::currentPageChanged, this, [this](int anho, int mes) {
        const QDate d = Calendario->selectedDate();
        // For example, 31 January 2024 with the page turned to 2024/2 gives addMonths(1), which
        // QDate clamps to 29 February 2024; once the date is on the shown page, the check stops
        // any further change.
        if (d.year() != anho || d.month() != mes)
            Calendario->setSelectedDate(d.addMonths((anho - d.year()) * 12 + mes - d.month()));
    });
}

void PanelCitas::construirPanel()
{
    PicCitas = new QFrame(this);
    PicCitas->setObjectName(QStringLiteral("PicCitas"));
    PicCitas->setFrameShape(QFrame::Box);
    // The frame fills its own white background, so the calendar does not show through it.
    PicCitas->setAutoFillBackground(true);
    QPalette blanco = PicCitas->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    PicCitas->setPalette(blanco);
    kDiseno.place(PicCitas, "PicCitas");

    LblFecha = newLabel(PicCitas, designFont(true), Qt::white, QString(), Qt::AlignCenter);
    LblFecha->setObjectName(QStringLiteral("LblFecha"));
    LblFecha->setAutoFillBackground(true);
    QPalette cabecera = LblFecha->palette();
    // The day label uses the calendar's highlight colour as its header.
    cabecera.setColor(QPalette::Window, Calendario->palette().color(QPalette::Highlight));
    LblFecha->setPalette(cabecera);
    kDiseno.place(LblFecha, "LblFecha");

    LstCitas = new QListWidget(PicCitas);
    LstCitas->setObjectName(QStringLiteral("LstCitas"));
    LstCitas->setFrameShape(QFrame::NoFrame);
    LstCitas->setCursor(Qt::PointingHandCursor);
    kDiseno.place(LstCitas, "LstCitas");
    connect(LstCitas, &QListWidget::itemClicked, this, [this] { LstCitas_Click(); });

    LblTCitas = newLabel(PicCitas, designFont(true));
    LblTCitas->setObjectName(QStringLiteral("LblTCitas"));
    kDiseno.place(LblTCitas, "LblTCitas");

    CmdVolver = new QToolButton(PicCitas);
    CmdVolver->setObjectName(QStringLiteral("CmdVolver"));
    CmdVolver->setToolTip(QStringLiteral("Mostrar calendario - Show calendar"));
    CmdVolver->setAccessibleName(QStringLiteral("Mostrar calendario"));
    CmdVolver->setAutoRaise(true);
    CmdVolver->setCursor(Qt::PointingHandCursor);
    CmdVolver->setIcon(windowPixmap(app_.RutaApp, QStringLiteral("mostrarcalendario.png")));
    kDiseno.place(CmdVolver, "CmdVolver");
    // The icon is 4 pixels smaller than the button each way, so it fits inside the raised frame;
    // the button must be placed first for its size.
    CmdVolver->setIconSize(CmdVolver->size() - QSize(4, 4));
    connect(CmdVolver, &QToolButton::clicked, this, &PanelCitas::CmdVolver_Click);

    // The panel stays hidden until a day is listed.
    PicCitas->hide();
}
