#include "platform/ui/MultiLineText.h"

#include <QPlainTextEdit>

QString toBoxText(const QString &stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString fromBoxText(const QString &shown)
{
    QString text = shown;
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text;
}

void setBoxText(QPlainTextEdit *box, const QString &stored)
{
    box->setPlainText(toBoxText(stored));
}

QString boxText(const QPlainTextEdit *box)
{
    return fromBoxText(box->toPlainText());
}
