#pragma once
// A memory of decoded pictures: a file asked for again while it is unchanged (the same
// size and time of change, and the same for its high-density variant when one is asked
// for a pixel ratio above 1) gives the picture decoded before, sharing its pixels, and
// is not read again. A file replaced, changed or removed on disk is read again on the
// next request. A file that could not be read is remembered as "no picture" only while
// it stays as it was: once it appears or changes, it is read again.
//
// The pictures used least recently are let go once there are more than `capacity` of
// them, or once the pixels that only this memory holds take more than `maxBytes`: a
// picture that a window shows (sharing its pixels) costs nothing of its own and stays. A
// picture bigger than that on its own is given but not kept.
//
//   PictureCache fotos;                      // a window's own memory (patient photos)
//   ImgFoto->setPicture(QPixmap::fromImage(fotos.load(ruta)));
//
//   windowPictures().pixmap(ruta, screenPixelRatio());  // the process-wide one (Pictures.h)
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <limits>

class PictureCache {
public:
    explicit PictureCache(int capacity = 16, qint64 maxBytes = std::numeric_limits<qint64>::max())
            : capacity_(capacity), maxBytes_(maxBytes)
    { }

    // loadPicture(path, ratio) (PictureFiles.h), decoded once while the file is unchanged.
    QImage load(const QString &path, qreal ratio = 1);
    // The same picture made a pixmap once and kept with it (for the GUI thread).
    QPixmap pixmap(const QString &path, qreal ratio = 1);

    // Lets every picture go.
    void clear();
    // The bytes of the pixels (images and pixmaps) that only this memory holds.
    qint64 bytes() const;

    // The size and time of change of a file, or nothing for a missing one.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 changed = 0;
        bool operator==(const Stamp &) const = default;
    };

private:
    struct Entry {
        QString path;
        qreal ratio = 1;
        Stamp picture;
        Stamp variant; // the high-density variant's, above a ratio of 1
        QImage image;
        QPixmap pixmap;
        qint64 bytes() const;
        qint64 ownBytes() const; // those that nothing else holds
    };
    Entry &entry(const QString &path, qreal ratio);
    void keepWithin();

    int capacity_;
    qint64 maxBytes_;
    QList<Entry> entries_; // most recently used first
};
