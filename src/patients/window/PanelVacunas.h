#pragma once
// The vaccination panel PicVacunas of the patient window: it opens over the clinical
// history sheet and shows the patient's vaccination card, 13 renamable rows of four
// dose dates and a free text. Loading a patient fills it from the stored card;
// saving reads the card back from it.
//
//   LblVacunas(4r)       the title of row r (r = 0..12); LblVacunas(52) "OTRAS:"
//   TxtVacunas(4r + c)   the dates of row r: c = 0..2 first to third dose, 3 booster
//   TxtVacunas(52)       the other vaccinations, free text of several lines
#include "patients/record/CartillaVacunas.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

class ImageButton;
class QLabel;

class PanelVacunas : public PicturePanel {
public:
    // Placed on the clinical history sheet `PicResumen`, hidden; `rutaApp` gives its picture.
    PanelVacunas(QWidget *PicResumen, const QString &rutaApp);

    ControlArray<QLabel> LblVacunas{"LblVacunas"};
    ControlArray<QWidget> TxtVacunas{"TxtVacunas"}; // 0..51 QLineEdit, 52 QPlainTextEdit
    ImageButton *ImgVolver = nullptr; // the window's ImgVolver(2): closes the panel

    // The card the panel shows, and showing one.
    ficha::CartillaVacunas cartilla() const;
    void mostrar(const ficha::CartillaVacunas &cartilla);
    ficha::TitulosVacunas titulos() const;
    void ponerTitulos(const ficha::TitulosVacunas &titulos);
    // The view look: every box emptied, even rows and the free text white, odd rows
    // light grey. The titles stay.
    void limpiar();
};
