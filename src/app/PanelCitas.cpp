#include "app/PanelCitas.h"

#include "platform/ui/Layout.h"
#include "platform/ui/MonthCalendars.h"

namespace {
const Layout kDiseno = {
    {"Calendario", Layout::kNoIndex, 0, 0, 4800, 1920},
    {"LblHoy", Layout::kNoIndex, 4950, 1560, 4800, 300},
    {"PicCitas", Layout::kNoIndex, 0, 0, 4800, 1920},
};
} // namespace

PanelCitas::PanelCitas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelCitas"));

    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    setUpMonthCalendar(Calendario);
    Calendario->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    QFont pequena = Calendario->font();
    pequena.setPointSizeF(7.5);
    Calendario->setFont(pequena);
    kDiseno.place(Calendario, "Calendario");

    LblHoy = new QLabel(this);
    LblHoy->setObjectName(QStringLiteral("LblHoy"));
    QPalette gris = LblHoy->palette();
    gris.setColor(QPalette::WindowText, QColor(192, 192, 192));
    LblHoy->setPalette(gris);
    QFont negrita = LblHoy->font();
    negrita.setBold(true);
    LblHoy->setFont(negrita);
    kDiseno.place(LblHoy, "LblHoy");

    PicCitas = new QFrame(this);
    PicCitas->setObjectName(QStringLiteral("PicCitas"));
    PicCitas->setFrameShape(QFrame::Box);
    PicCitas->setAutoFillBackground(true);
    kDiseno.place(PicCitas, "PicCitas");
    PicCitas->hide();
}
