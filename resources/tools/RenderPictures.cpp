// Renders one of the project's SVG drawings into a picture file, at build time, and
// again at twice the size into its high-density variant (platform/ui/PictureVariants.h):
//
//   render_pictures SOURCE.svg OUTPUT WIDTH HEIGHT FORMAT
//
// writes OUTPUT at WIDTH × HEIGHT and OUTPUT's "@2x" variant at twice that, holding the
// fingerprint of OUTPUT. FORMAT is "png" (keeps transparency) or "jpg" (drawn on
// white). The output's name may have any extension: the sheet backgrounds ".nvl" are
// JPEG files.
#include "platform/ui/PictureVariants.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage drawingAtSize(QSvgRenderer &svg, int width, int height, bool jpeg)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, width, height));
    }
    return jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// The image encoded as the file will hold it; empty when it cannot be.
QByteArray encodedPicture(const QImage &image, bool jpeg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
    if (jpeg)
        writer.setQuality(92);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

bool writePictureFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: render_pictures SOURCE.svg OUTPUT WIDTH HEIGHT png|jpg\n");
        return 2;
    }
    const QString source = args.at(1);
    const QString output = args.at(2);
    bool okW = false, okH = false;
    const int width = args.at(3).toInt(&okW);
    const int height = args.at(4).toInt(&okH);
    const QByteArray format = args.at(5).toLatin1().toLower();
    if (!okW || !okH || width <= 0 || height <= 0 || (format != "png" && format != "jpg")) {
        std::fprintf(stderr, "render_pictures: bad size or format for %s\n", qPrintable(output));
        return 2;
    }
    const bool jpeg = format == "jpg";

    QSvgRenderer svg(source);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(source));
        return 1;
    }
    const QByteArray picture = encodedPicture(drawingAtSize(svg, width, height, jpeg), jpeg);
    QImage doble = drawingAtSize(svg, 2 * width, 2 * height, jpeg);
    doble.setText(QString::fromLatin1(picturevariants::kFingerprintKey), picturevariants::fingerprint(picture));
    const QString variant = picturevariants::variant2x(output);
    for (const auto &[path, bytes] : {std::pair{output, picture}, std::pair{variant, encodedPicture(doble, jpeg)}}) {
        if (!writePictureFile(path, bytes)) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
