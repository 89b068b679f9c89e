#pragma once
// The print panel PicImprimir of the patient window: the sections of the patient file
// to print, the print command (the window's ImgSel(16)) and its back button
// ImgVolver(1). Opened by the side menu's "Imprimir - Print"; every other side-menu
// command, the next and previous buttons and the growth and more-data buttons close it.
//
// Seven tick boxes, each with a caption that toggles it when clicked:
//   ChkImprimir(0..5)  personal, growth, family, history, haematology, chemistry;
//                      they combine freely
//   ChkImpSolo         only the header and the cumulative history; ticking it clears
//                      the six, and ticking any of the six clears it
// The personal box is ticked when the window loads; the ticks then stay as the user
// leaves them while the window is open.
#include "patients/printout/FichaImpresa.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

class QCheckBox;
class QLabel;

class PanelImprimir : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden; `rutaApp` gives its picture.
    PanelImprimir(QWidget *PicMain, const QString &rutaApp);

    ControlArray<QCheckBox> ChkImprimir{"ChkImprimir"};
    QCheckBox *ChkImpSolo = nullptr;
    ControlArray<QLabel> LblImprimir{"LblImprimir"}; // 0..5 the sections' captions, 6 ChkImpSolo's

    // A box's value has changed, by a click or by code.
    void ChkImprimir_Click(int Index);
    void ChkImpSolo_Click();
    // A click on a caption toggles its box.
    void LblImprimir_Click(int Index);

    // What the ticks ask for.
    impresion::OpcionesImpresion opciones() const;
};
