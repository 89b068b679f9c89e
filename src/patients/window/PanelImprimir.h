#pragma once
// The print panel PicImprimir of the patient window: the sections of the patient file
// to print, the print command (the window's ImgSel(16)) and its back button
// ImgVolver(1). Opened by the side menu's "Imprimir - Print"; every other side-menu
// command, the next and previous buttons and the growth and more-data buttons close it.
#include "platform/ui/PicturePanel.h"

class PanelImprimir : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden.
    explicit PanelImprimir(QWidget *PicMain);
};
