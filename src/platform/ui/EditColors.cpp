#include "platform/ui/EditColors.h"

#include <QWidget>

QColor boxColor(const QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

void setBoxColor(QWidget *box, const QColor &color)
{
    if (boxColor(box) == color && box->palette().color(box->backgroundRole()) == color)
        return;
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, color);
    // Labels and panels show their Window colour, combo boxes their Button colour.
    if (box->backgroundRole() != QPalette::Base)
        pal.setColor(box->backgroundRole(), color);
    box->setPalette(pal);
}

void setEditColor(QWidget *box, bool editing)
{
    setBoxColor(box, editing ? kEditColor : kViewColor);
}

bool hasEditColor(const QWidget *box)
{
    return boxColor(box) == kEditColor;
}

QColor foreColor(const QWidget *control)
{
    return control->palette().color(control->foregroundRole());
}

void setForeColor(QWidget *control, const QColor &color)
{
    QPalette pal = control->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, control->foregroundRole()})
        pal.setColor(role, color);
    control->setPalette(pal);
}
