#include "app/PanelMenu.h"

PanelMenu::PanelMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicMenu"));
}
