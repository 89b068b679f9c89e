#pragma once
// The save bar PicGuardar of the patient window, in the header over the patient's
// lines. It is visible exactly while a record is being edited or entered: every
// guard of the window tests esVisible(PicGuardar). It holds the window's commands
// ImgSel(12) (save) and ImgSel(13) (cancel), which act on a double click.
#include "platform/ui/PicturePanel.h"

class BarraGuardar : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden; `rutaApp` gives its picture.
    BarraGuardar(QWidget *PicMain, const QString &rutaApp);
};
