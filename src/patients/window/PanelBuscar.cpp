#include "patients/window/PanelBuscar.h"

#include "patients/window/LayoutFichas.h"

PanelBuscar::PanelBuscar(QWidget *PicMain) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicBuscar"));
    fichas::LayoutPrincipal().place(this, "PicBuscar");
    setBackColor(QColor(247, 249, 252));
    hide();
}
