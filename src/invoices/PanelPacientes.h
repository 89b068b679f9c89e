#pragma once
// The invoice window's patient picker (PicBuscar): every patient as "surnames, first
// name" in alphabetical order, each line keeping its patient's row, with accept and
// cancel buttons and the busy label. The list is made once per opening of the window.
#include "platform/db/DbStatus.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/SortedList.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

class RecordSet;

namespace facturas {

class PanelPacientes : public PicturePanel {
public:
    // `fondo`: the window's sheet with its icons faded; `rutaApp` for the buttons' pictures.
    PanelPacientes(const QImage &fondo, const QString &rutaApp, QWidget *parent);

    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // 4: the title; 5: the busy label
    QPushButton *CmdAceptar;
    QPushButton *CmdCancelar;
    SortedList *LstPacientes;
    QTimer *TmrCargando;

    // Fills the list with every patient of the record set, without moving it, while the
    // busy label's timer runs; the label is hidden afterwards. Patients who cannot be
    // read leave the list empty and give the failure.
    DbStatus llenar(RecordSet &pacientes);
    // Each tick shows the busy label when hidden and hides it when shown.
    void TmrCargando_Timer();
};

} // namespace facturas
