#pragma once
// The main window's about panel PicAutor: the program's title, its version and the
// user's name, over the menu panel's place; hidden until the menu shows it. The title
// and the captions "Version:" and "Usuario:" are painted on its picture.
// LblVer(1) and LblUser(1) are the light grey shadows of LblVer(0) and LblUser(0),
// 2 pixels right of and below them.
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

#include <QLabel>

class PanelAutor : public PicturePanel {
public:
    explicit PanelAutor(QWidget *parent = nullptr);

    // Shows the first 33 characters of the user's name, and its shadow.
    void MostrarUsuario(const QString &nombre);

    ControlArray<QLabel> LblVer{"LblVer"};
    ControlArray<QLabel> LblUser{"LblUser"};
};
