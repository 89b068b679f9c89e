/*
 * Builds the calendar pop-up, hidden, on the main panel. It holds a month calendar that first
 * selects today and a close button, both placed from the pop-up's own layout, and it draws a frame
 * over the panel's background when painted.
 */
#include "patients/window/PanelCalendario.h"

#include "patients/record/LayoutFichas.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MonthCalendars.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPainter>
#include <QPushButton>

namespace {

// Places within the pop-up.
const Layout kDiseno = {
    {"CmdCerrarCal", Layout::kNoIndex, 3390, 60, 330, 300},
    {"Calendario", Layout::kNoIndex, 60, 420, 3660, 3300},
};

const QColor kFondo(247, 249, 252);
const QColor kBorde(120, 144, 168); // the frame that sets it off the sheet under it

} // namespace

PanelCalendario::PanelCalendario(QWidget *PicMain, const QDate &hoy) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicCalendario"));
    fichas::LayoutPrincipal().place(this, "PicCalendario");
    setBackColor(kFondo);

    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    setUpMonthCalendar(Calendario);
    Calendario->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendario->setFont(designFont(false, 8));
    Calendario->setSelectedDate(hoy);
    kDiseno.place(Calendario, "Calendario");

    CmdCerrarCal = new QPushButton(QStringLiteral("X"), this);
    CmdCerrarCal->setObjectName(QStringLiteral("CmdCerrarCal"));
    CmdCerrarCal->setAccessibleName(QStringLiteral("Cerrar el calendario"));
    CmdCerrarCal->setFont(designFont(true));
    // With no focus policy, clicking "X" leaves the focus in the date box being filled.
    CmdCerrarCal->setFocusPolicy(Qt::NoFocus);
    CmdCerrarCal->setCursor(Qt::PointingHandCursor);
    CmdCerrarCal->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(255, 192, 192); border: 1px solid rgb(160, 90, 90); padding: 0; }"));
    kDiseno.place(CmdCerrarCal, "CmdCerrarCal");

    hide();
}

void PanelCalendario::paintEvent(QPaintEvent *e)
{
    // The base paint runs first so the frame is drawn over the background and picture.
    PicturePanel::paintEvent(e);
    QPainter p(this);
    p.setPen(kBorde);
    // Shrinking by one pixel keeps the right and bottom lines of the one-pixel pen inside the
    // widget; rect() alone would draw them just outside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
