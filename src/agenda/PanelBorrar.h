#pragma once
// The purge panel of the agenda (PicBorrar): the list of old appointments, each
// entry keeping the row it stands for, the count, the buttons that select all or
// none of them and the busy text. Its close and delete commands are the window's
// image buttons 6 and 7, which the window places on it.
#include "agenda/TablaAgenda.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/SortedList.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace agenda {

class PanelBorrar : public QWidget {
    Q_OBJECT
public:
    // `fondo`: the panel's background picture (a null one leaves it plain).
    PanelBorrar(const QImage &fondo, QWidget *parent);

    SortedList *LstBorrar;
    QLabel *LblBorrar;
    QLabel *LblSeleccionar;
    ControlArray<QPushButton> CmdSeleccionar{"CmdSeleccionar"};
    QTimer *TmrBorrar;

    // Shows the panel with an empty list while the busy text runs.
    void abrir();
    // Hides the panel and empties its list, which holds nothing while it is closed.
    void cerrar();
    // Lists the old appointments, which come in the list's order (citasAntiguas), stops
    // the busy text, shows the count ("T: n") and selects every entry.
    void llenar(ListLines citas);
    // The rows of the selected entries, from the first entry to the last.
    QList<qint64> seleccionadas() const;

    // 0 selects every entry, 1 none.
    void CmdSeleccionar_Click(int Index);
    void TmrBorrar_Timer();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap fondo_;
};

} // namespace agenda
