#include "platform/ui/Pictures.h"

#include <QCoreApplication>

PictureCache &windowPictures()
{
    // Enough entries for every picture of every window: the bytes are the bound that counts.
    // Never destroyed: its pictures are let go when the application ends, while pixmaps can
    // still be released, and a static destroyed before the application would be cleared
    // after its end.
    static PictureCache *const memoria = [] {
        qAddPostRoutine([] { windowPictures().clear(); });
        return new PictureCache(1024, kWindowPictureBytes);
    }();
    return *memoria;
}

QImage windowPictureAt(const QString &path)
{
    return windowPictures().load(path, screenPixelRatio());
}

QImage windowPicture(const QString &rutaApp, const QString &name)
{
    return windowPictureAt(rutaApp + QStringLiteral("Imagenes/") + name);
}

QPixmap windowPixmap(const QString &rutaApp, const QString &name)
{
    return windowPictures().pixmap(rutaApp + QStringLiteral("Imagenes/") + name, screenPixelRatio());
}
