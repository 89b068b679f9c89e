#include "patients/window/PanelCalendario.h"

#include "patients/window/LayoutFichas.h"

PanelCalendario::PanelCalendario(QWidget *PicMain) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicCalendario"));
    fichas::LayoutPrincipal().place(this, "PicCalendario");
    setBackColor(QColor(247, 249, 252));
    hide();
}
