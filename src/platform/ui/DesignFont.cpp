/*
 * Builds the designs' font at the given weight and size.
 */
#include "platform/ui/DesignFont.h"

QFont designFont(bool bold, double points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
