/*
 * Builds the menu panel as a white picture panel named PicMenu.
 */
#include "app/PanelMenu.h"

PanelMenu::PanelMenu(QWidget *parent) : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PicMenu"));
    setBackColor(Qt::white);
}
