#include "platform/ui/PictureCache.h"

#include "platform/ui/PictureVariants.h"
#include "platform/ui/PictureFiles.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

PictureCache::Stamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

qint64 pixmapBytes(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

} // namespace

qint64 PictureCache::Entry::bytes() const
{
    return image.sizeInBytes() + pixmapBytes(pixmap);
}

qint64 PictureCache::Entry::ownBytes() const
{
    return (image.isDetached() ? image.sizeInBytes() : 0) + (pixmap.isDetached() ? pixmapBytes(pixmap) : 0);
}

PictureCache::Entry &PictureCache::entry(const QString &path, qreal ratio)
{
    const Stamp picture = stampOf(path);
    // Above a ratio of 1 the picture may come from its variant, which can change by itself.
    const Stamp variant = ratio > 1 ? stampOf(picturevariants::variant2x(path)) : Stamp();
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry &e = entries_.at(i);
        if (e.path != path || !qFuzzyCompare(e.ratio, ratio))
            continue;
        if (e.picture == picture && e.variant == variant) {
            entries_.move(i, 0);
            return entries_.first();
        }
        entries_.removeAt(i);
        break;
    }
    entries_.prepend({path, ratio, picture, variant, picture.exists ? loadPicture(path, ratio) : QImage(), QPixmap()});
    return entries_.first();
}

void PictureCache::keepWithin()
{
    if (entries_.isEmpty())
        return;
    // The picture just used, when bigger than the bound on its own, is not kept: it does
    // not push the others out.
    if (entries_.first().bytes() > maxBytes_) {
        entries_.removeFirst();
        return;
    }
    while (entries_.size() > capacity_)
        entries_.removeLast();
    // The picture just used counts whole, whoever takes it; of the others, only the ones
    // that nothing else holds free memory when let go.
    qint64 own = entries_.first().bytes();
    for (qsizetype i = 1; i < entries_.size(); ++i)
        own += entries_.at(i).ownBytes();
    for (qsizetype i = entries_.size() - 1; i > 0 && own > maxBytes_; --i) {
        if (const qint64 b = entries_.at(i).ownBytes(); b > 0) {
            own -= b;
            entries_.removeAt(i);
        }
    }
}

qint64 PictureCache::bytes() const
{
    qint64 total = 0;
    for (const Entry &e : entries_)
        total += e.ownBytes();
    return total;
}

QImage PictureCache::load(const QString &path, qreal ratio)
{
    const QImage image = entry(path, ratio).image;
    keepWithin();
    return image;
}

QPixmap PictureCache::pixmap(const QString &path, qreal ratio)
{
    Entry &e = entry(path, ratio);
    if (e.pixmap.isNull() && !e.image.isNull())
        e.pixmap = QPixmap::fromImage(e.image);
    const QPixmap pixmap = e.pixmap;
    keepWithin();
    return pixmap;
}

void PictureCache::clear()
{
    entries_.clear();
}
