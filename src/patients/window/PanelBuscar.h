#pragma once
// The search panel PicBuscar of the patient window. It opens over the sheets with the
// side menu's "Buscar - Find" and holds the window's commands 14 (search), 15 (close)
// and 17 (all patients); while it is open the side menu refuses every other command,
// and closing the window closes the panel first.
#include "platform/ui/PicturePanel.h"

class PanelBuscar : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden.
    explicit PanelBuscar(QWidget *PicMain);
};
