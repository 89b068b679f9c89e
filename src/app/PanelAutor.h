#pragma once
// The main window's about panel PicAutor: the program's title, its version and the
// user's name, over the menu panel's place; hidden until the menu shows it.
// LblVer(1) is the light grey shadow of LblVer(0), 2 pixels right of and below it.
#include "platform/ui/ControlArray.h"

#include <QLabel>
#include <QWidget>

class PanelAutor : public QWidget {
public:
    explicit PanelAutor(QWidget *parent = nullptr);

    ControlArray<QLabel> LblVer;
};
