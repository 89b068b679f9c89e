#include "platform/ui/FixedWindows.h"

#include "platform/ui/DesignFont.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

void setUpFixedWindow(QWidget *window, const QString &name, const QString &caption, const QSize &size)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(designFont());
    window->setFixedSize(size);
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

QLabel *addBackgroundPicture(QWidget *window, const QImage &picture)
{
    auto *fondo = new QLabel(window);
    fondo->setObjectName(QStringLiteral("Fondo"));
    fondo->setGeometry(window->rect());
    fondo->setScaledContents(true);
    if (!picture.isNull())
        fondo->setPixmap(QPixmap::fromImage(picture));
    fondo->lower();
    return fondo;
}
