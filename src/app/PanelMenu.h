#pragma once
// The main window's menu panel PicMenu (800 × 500 pixels), always shown inside the
// menu picture PicMain. Its icons and captions are painted on its background
// picture; the commands are the main window's ImgSel hot areas laid over them.
#include "platform/ui/PicturePanel.h"

class PanelMenu : public PicturePanel {
public:
    explicit PanelMenu(QWidget *parent = nullptr);
};
