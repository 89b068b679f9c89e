/*
 * Reads and sets palette colours: the Base role is a box's background and, compared with
 * kEditColor, marks edit mode, while the text roles give its foreground. Also measures contrast by
 * the WCAG luminance formula to choose a readable ink. setEditColor and hasEditColor both rest on
 * the Base role, so they must keep using the same one.
 */
#include "platform/ui/EditColors.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

QColor boxColor(const QWidget *box)
{
    return box->palette().color(QPalette::Base);
}

void setBoxColor(QWidget *box, const QColor &color)
{
    // When Base and the background role already have the colour, the palette is left untouched.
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
    // All three text roles are set, so one call covers boxes, labels and buttons, along with the
    // control's own foreground role should it be another.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, control->foregroundRole()})
        pal.setColor(role, color);
    control->setPalette(pal);
}

namespace {

// The relative luminance of a colour: its sRGB channels made linear and weighted.
double luminance(const QColor &c)
{
    // Worked: white has all channels at 1.0 and so luminance 1, black 0, giving a contrast of (1 +
    // 0.05) / (0 + 0.05) = 21.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableInk(const QColor &background)
{
    static const QColor kDark(0x0d, 0x17, 0x22);
    static const QColor kWhite(0xff, 0xff, 0xff);
    // On equal contrast the dark ink is chosen.
    return contrastRatio(background, kDark) >= contrastRatio(background, kWhite) ? kDark : kWhite;
}
