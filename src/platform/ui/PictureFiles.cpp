/*
 * Reads pictures by their content, within byte and pixel limits. For a ratio above 1 it prefers
 * the high-density variant whose stored fingerprint matches the picture's own bytes, and brings
 * that variant to the ratio asked for.
 */
#include "platform/ui/PictureFiles.h"

#include "platform/ui/PictureVariants.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

QImage loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // reader.size() reads only the header, so a picture over kMaxPicturePixels is refused before
    // its pixels are decoded.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

QString textoImagenesNoLeidas(const QStringList &rutas, const QString &enSuLugar)
{
    // Lines are joined with a lone CR: the heading line, one path per line, then enSuLugar.
    return QStringLiteral("No se ha podido leer la imagen:\r") + rutas.join(QChar('\r')) + QChar('\r') + enSuLugar;
}

namespace {

// The high-density variant of the picture file, when it was made from these very bytes.
QString matchingVariant(const QString &path)
{
    const QString variant = picturevariants::variant2x(path);
    if (!QFileInfo(variant).isFile())
        return QString();
    QImageReader reader(variant);
    reader.setDecideFormatFromContent(true);
    QFile picture(path);
    // The picture's own bytes are what is hashed; a picture that is missing, unreadable or over
    // kMaxPictureBytes means no variant.
    if (!picture.open(QIODevice::ReadOnly) || picture.size() > kMaxPictureBytes)
        return QString();
    const QString made = reader.text(QString::fromLatin1(picturevariants::kFingerprintKey));
    // A variant with no fingerprint text never matches.
    return !made.isEmpty() && made == picturevariants::fingerprint(picture.readAll()) ? variant : QString();
}

} // namespace

QImage loadPicture(const QString &path, qreal ratio)
{
    if (ratio <= 1)
        return loadPicture(path);
    const QString variant = matchingVariant(path);
    const QImage doble = variant.isEmpty() ? QImage() : loadPicture(variant);
    if (doble.isNull())
        return loadPicture(path);
    // At exactly 2 the variant is used unscaled. At 1.5, a 200 by 100 variant is scaled to 150 by
    // 75 and tagged 1.5, so it draws at 100 by 50.
    if (qFuzzyCompare(ratio, 2.0)) {
        QImage exacta = doble;
        exacta.setDevicePixelRatio(2);
        return exacta;
    }
    const QSize size = (QSizeF(doble.size()) * (ratio / 2)).toSize();
    QImage scaled = doble.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

qreal screenPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1;
}

QRect pixelRect(const QRect &design, qreal ratio)
{
    return QRect(qRound(design.x() * ratio), qRound(design.y() * ratio), qRound(design.width() * ratio),
                 qRound(design.height() * ratio));
}
