#include "platform/ui/MenuItems.h"

#include <QAction>

void setItemName(QAction *item, const QString &name)
{
    // A caption shows "&&" as one "&" and takes a single "&" as a shortcut's mark.
    item->setText(QString(name).replace(QChar('&'), QStringLiteral("&&")));
}

QString itemName(const QAction *item)
{
    return item->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}
