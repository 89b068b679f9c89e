#include "platform/ui/PictureCache.h"

#include "platform/ui/PictureVariants.h"
#include "platform/ui/Pictures.h"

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
        bytes_ -= e.cost;
        entries_.removeAt(i);
        break;
    }
    Entry e{path, ratio, picture, variant, picture.exists ? loadPicture(path, ratio) : QImage(), QPixmap(), 0};
    e.cost = e.image.sizeInBytes();
    bytes_ += e.cost;
    entries_.prepend(std::move(e));
    return entries_.first();
}

void PictureCache::keepWithin()
{
    // The picture just used, when bigger than the bound on its own, is not kept: it does
    // not push the others out.
    if (!entries_.isEmpty() && entries_.first().cost > maxBytes_) {
        bytes_ -= entries_.first().cost;
        entries_.removeFirst();
    }
    while (!entries_.isEmpty() && (entries_.size() > capacity_ || bytes_ > maxBytes_)) {
        bytes_ -= entries_.last().cost;
        entries_.removeLast();
    }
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
    if (e.pixmap.isNull() && !e.image.isNull()) {
        e.pixmap = QPixmap::fromImage(e.image);
        e.cost += pixmapBytes(e.pixmap);
        bytes_ += pixmapBytes(e.pixmap);
    }
    const QPixmap pixmap = e.pixmap;
    keepWithin();
    return pixmap;
}

void PictureCache::clear()
{
    entries_.clear();
    bytes_ = 0;
}
