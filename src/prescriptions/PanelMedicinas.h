#pragma once
// The medicine search panel of the prescription window (PicBuscar): the catalogue's
// medicines in alphabetical order, each with a check box, the accept and cancel
// buttons and the busy label. The list is filled once per window; each entry keeps its
// catalogue row.
#include "platform/db/DbStatus.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

#include <QList>

class QLabel;
class QPushButton;
class QTimer;
class RecordSet;
class SortedList;

namespace recetas {

class PanelMedicinas : public PicturePanel {
    Q_OBJECT
public:
    // The panel, hidden, with its pictures from the program folder.
    PanelMedicinas(const QString &rutaApp, QWidget *parent);

    bool vacia() const;
    // Fills the list with every medicine of the catalogue, with the busy label's timer
    // running meanwhile; the catalogue's current record is not moved. A catalogue that
    // cannot be read leaves the list empty and gives the failure.
    DbStatus llenar(RecordSet &vademecum);
    // Unticks every entry.
    void desmarcar();
    // The catalogue rows of the ticked entries, from the first entry to the last.
    QList<qint64> marcados() const;

signals:
    void aceptar();
    void cancelar();

private:
    void TmrCargando_Timer();

    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // 4: title, 5: busy label
    SortedList *LstMedicinas = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QTimer *TmrCargando = nullptr;
};

} // namespace recetas
