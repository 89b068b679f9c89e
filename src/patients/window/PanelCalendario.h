#pragma once
// The calendar pop-up PicCalendario of the patient window, 3780 × 3780 twips on the
// main panel: it fills a date box with a picked date. The window's first activation
// puts it at the left edge, centred in height; every side-menu command but the
// personal sheet closes it.
#include "platform/ui/PicturePanel.h"

class PanelCalendario : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden.
    explicit PanelCalendario(QWidget *PicMain);
};
