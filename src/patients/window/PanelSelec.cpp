#include "patients/window/PanelSelec.h"

#include "patients/window/LayoutFichas.h"

PanelSelec::PanelSelec(QWidget *PicResumen) : PicturePanel(PicResumen)
{
    setObjectName(QStringLiteral("PicSelec"));
    fichas::LayoutResumen().place(this, "PicSelec");
    setBackColor(QColor(247, 249, 252));
    hide();
}
