#pragma once
// The appointments of the day on the main window: the month calendar Calendario,
// the date label LblHoy ("Hoy es: " and the start-up date) and the day's panel
// PicCitas, which lies over the calendar and is hidden until a day is listed.
// PicCitas has the same top-left corner as this area.
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QWidget>

class PanelCitas : public QWidget {
public:
    explicit PanelCitas(QWidget *parent = nullptr);

    QCalendarWidget *Calendario = nullptr;
    QLabel *LblHoy = nullptr;
    QFrame *PicCitas = nullptr;
};
