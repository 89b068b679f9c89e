/*
 * Converts line breaks between the CR LF that stored texts keep and the "\n" a multi-line box
 * works with, in both directions.
 */
#include "platform/ui/MultiLineText.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {
const QRegularExpression &lineBreak()
{
    // CR LF is tried first, so it counts as one break: "a\r\nb" gives "a\nb", not "a\n\nb".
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

void setBoxText(QPlainTextEdit *box, const QString &stored)
{
    box->setPlainText(toBoxText(stored));
}

QString boxText(const QPlainTextEdit *box)
{
    return fromBoxText(box->toPlainText());
}
