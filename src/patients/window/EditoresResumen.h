#pragma once
// The controls of the three summary editors of the family sheet, built inside the
// frames FraEditar(0) perinatal, (1) psychomotor development and (2) personal history.
// Each form's answers become one braced block at the top of its box (BloquesResumen.h).
//
//   TxtPerinatal(0..3)  gesta, weight, length, complication; LblPerinatal(0..4)
//   OptEmbarazo(0..3)   "A término"/"Pretérmino" and "Controlado"/"No controlado", two
//                       groups inside FraEmbarazo; OptSi/OptNo inside FraLloro
//   TxtDPsico(0..9), LblDPsico(0..9); TxtPersonal(0..6), LblPersonal(0..6)
//   CmdEditar(i) accepts the form i, CmdNoEditar(i) closes it
#include "patients/window/BloquesResumen.h"
#include "platform/ui/ControlArray.h"

class ImageButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

struct EditoresResumen {
    ControlArray<QLabel> LblPerinatal{"LblPerinatal"};
    ControlArray<QLineEdit> TxtPerinatal{"TxtPerinatal"};
    QGroupBox *FraEmbarazo = nullptr;
    ControlArray<QRadioButton> OptEmbarazo{"OptEmbarazo"};
    QGroupBox *FraLloro = nullptr;
    QRadioButton *OptSi = nullptr;
    QRadioButton *OptNo = nullptr;
    ControlArray<QLabel> LblDPsico{"LblDPsico"};
    ControlArray<QLineEdit> TxtDPsico{"TxtDPsico"};
    ControlArray<QLabel> LblPersonal{"LblPersonal"};
    ControlArray<QLineEdit> TxtPersonal{"TxtPersonal"};
    ControlArray<ImageButton> CmdEditar{"CmdEditar"};
    ControlArray<ImageButton> CmdNoEditar{"CmdNoEditar"};

    // Builds the controls inside the three frames; `rutaApp` gives the buttons' pictures.
    void construir(const ControlArray<QGroupBox> &FraEditar, const QString &rutaApp);

    // The boxes of form i (0 perinatal, 1 psychomotor, 2 personal), in index order.
    const ControlArray<QLineEdit> &cajas(int i) const;
    // Form i as it opens: every box empty; the perinatal choices "A término",
    // "Controlado" and "Si".
    void vaciar(int i);
    // The block that form i writes now.
    QString bloque(int i) const;
};
