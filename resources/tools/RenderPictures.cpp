// Renders one of the project's SVG drawings into a picture file, at build time:
//
//   render_pictures SOURCE.svg OUTPUT WIDTH HEIGHT FORMAT
//
// FORMAT is "png" (keeps transparency) or "jpg" (drawn on white). The output's name
// may have any extension: the sheet backgrounds ".nvl" are JPEG files.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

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

    QSvgRenderer svg(source);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(source));
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(format == "png" ? Qt::transparent : Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, width, height));
    }

    QDir().mkpath(QFileInfo(output).absolutePath());
    QImageWriter writer(output, format == "png" ? "png" : "jpeg");
    if (format == "jpg") {
        writer.setQuality(92);
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (!writer.write(image)) {
        std::fprintf(stderr, "render_pictures: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
