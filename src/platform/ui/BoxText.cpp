#include "platform/ui/BoxText.h"

#include <QRegularExpression>

namespace {
const QRegularExpression &lineBreak()
{
    static const QRegularExpression re(QStringLiteral("\r\n|\r|\n"));
    return re;
}
} // namespace

QString toBoxText(const QString &stored)
{
    return QString(stored).replace(lineBreak(), QStringLiteral("\n"));
}

QString fromBoxText(const QString &shown)
{
    return QString(shown).replace(lineBreak(), QStringLiteral("\r\n"));
}
