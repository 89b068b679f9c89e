#include "platform/ui/Pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

QImage loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

QImage windowPicture(const QString &rutaApp, const QString &name)
{
    return loadPicture(rutaApp + QStringLiteral("Imagenes/") + name);
}

QPixmap windowPixmap(const QString &rutaApp, const QString &name)
{
    return QPixmap::fromImage(windowPicture(rutaApp, name));
}

QImage PictureCache::load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QImage();
    const qint64 size = info.size();
    const qint64 changed = info.lastModified().toMSecsSinceEpoch();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry &e = entries_.at(i);
        if (e.path == path && e.size == size && e.changed == changed) {
            entries_.move(i, 0);
            return entries_.first().image;
        }
    }
    QImage image = loadPicture(path);
    if (image.isNull())
        return image;
    entries_.prepend({path, size, changed, image});
    while (entries_.size() > capacity_)
        entries_.removeLast();
    return image;
}
