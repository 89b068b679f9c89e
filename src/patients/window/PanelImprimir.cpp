#include "patients/window/PanelImprimir.h"

#include "patients/window/LayoutFichas.h"

PanelImprimir::PanelImprimir(QWidget *PicMain) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicImprimir"));
    fichas::LayoutPrincipal().place(this, "PicImprimir");
    setBackColor(QColor(247, 249, 252));
    hide();
}
