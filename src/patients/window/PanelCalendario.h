#pragma once
// The calendar pop-up PicCalendario of the patient window, 3780 × 3780 twips on the
// main panel: a month calendar whose picked day goes into one date box, and a close
// button "X". The window's first activation puts it at the left edge, centred in
// height; every side-menu command but the personal sheet closes it.
//
// The box a picked day goes into is kept here as an explicit value, `destino`: a date
// icon names its record box, a click or double click on a vaccination box names that
// box. The window writes the day (FrmPacientesCalendario.cpp).
#include "platform/ui/PicturePanel.h"

class QCalendarWidget;
class QPushButton;

class PanelCalendario : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden. The calendar first shows `hoy`.
    PanelCalendario(QWidget *PicMain, const QDate &hoy);

    QCalendarWidget *Calendario = nullptr;
    QPushButton *CmdCerrarCal = nullptr;

    // Where a picked day is written.
    struct Destino {
        enum class Caja {
            Ninguna,
            TxtDatos, // a date box of the record: 3, 6 or 57
            TxtVacunas, // a vaccination box, 0..52
        };
        Caja caja = Caja::Ninguna;
        int indice = -1;

        bool operator==(const Destino &) const = default;
    };
    Destino destino;

protected:
    void paintEvent(QPaintEvent *e) override;
};
