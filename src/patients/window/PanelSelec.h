#pragma once
// The catalogue picker PicSelec of the patient window: a list of the diseases or the
// medicines of a catalogue, opened over the clinical history sheet, in which the user
// selects any number of entries (each click selects or deselects one). The window's
// handlers (FrmPacientesSelec.cpp) fill it, accept it and close it; the side menu and
// the record commands close it (CmdCancelar_Click) before they act.
//
//   ImgModo      the picture of the button that opened the panel
//   LblSelec     "Total:" and, on the next line, the number of entries of the catalogue
//   LstSelec     the names, sorted; each line keeps the row id of its entry
//   LblCargando  "Cargando datos, por favor espere...", under the list
//   TmrCargando  2000 ms: blinks LblCargando
//   CmdAceptar, CmdCancelar, CmdNuevo  accept, close, open the catalogue window
#include "platform/ui/PicturePanel.h"

#include <QPixmap>

class ImageButton;
class QLabel;
class QTimer;
class QToolButton;
class SortedList;

class PanelSelec : public PicturePanel {
public:
    // Which catalogue the panel lists.
    enum class Modo { Enfermedades, Medicinas };

    // Placed on the clinical history sheet `PicResumen`, hidden; `rutaApp` gives its pictures.
    PanelSelec(QWidget *PicResumen, const QString &rutaApp);

    ImageButton *ImgModo = nullptr;
    QLabel *LblSelec = nullptr;
    SortedList *LstSelec = nullptr;
    QLabel *LblCargando = nullptr;
    QTimer *TmrCargando = nullptr;
    QToolButton *CmdAceptar = nullptr;
    QToolButton *CmdCancelar = nullptr;
    QToolButton *CmdNuevo = nullptr;

    // The panel's mode goes with the picture of the button that opened it: ImgModo
    // shows that picture, and the mode is kept beside it (two pictures that failed to
    // load would look the same).
    void ponerModo(Modo modo, const QPixmap &imagen);
    Modo modo() const { return modo_; }

    // "Total:", a line break and the number.
    void ponerTotal(int total);

    // Inverts the visibility of LblCargando.
    void TmrCargando_Timer();

private:
    Modo modo_ = Modo::Enfermedades;
};
