/*
 * Reads the project's SVG drawings in two ways. textoDibujado pairs an element's XML text with the
 * rectangle that QSvgRenderer gives for it, mapped from the view box to pixels at a chosen size.
 * pixelesDibujados rewrites the drawing so it keeps only its definitions and one top-level
 * element, renders that, and returns the bounding box of the non-transparent pixels.
 */
#include "support/Dibujos.h"

#include "support/Fallo.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <optional>

namespace testsupport {

namespace {

// The text of the element with that id; nothing when there is none.
std::optional<QString> textoDeElemento(QFile &archivo, const QString &id)
{
    // Reads the file from its current position, which is the start, as the file has only just been
    // opened.
    QXmlStreamReader xml(&archivo);
    while (!xml.atEnd()) {
        // The first element whose id matches wins, at any depth.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QStringLiteral("id")) == id)
            return xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return std::nullopt;
}

// The drawing with only its definitions and the top-level element with that id; empty
// when it has no such element.
QByteArray soloElemento(QFile &archivo, const QString &id)
{
    // Copies the tokens it keeps into salida while it reads.
    QXmlStreamReader xml(&archivo);
    QByteArray salida;
    QXmlStreamWriter escritor(&salida);
    bool hallado = false;
    int profundidad = 0; // of the element being read: 1 is the root, 2 its children
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profundidad;
            // Only the root's direct children are filtered; "defs" is always kept so that
            // gradients still resolve.
            if (profundidad == 2 && xml.name() != QLatin1String("defs")) {
                if (xml.attributes().value(QStringLiteral("id")) != id) {
                    // skipCurrentElement consumes the child's whole subtree and its end tag, so
                    // nothing of it is written and the depth is lowered here instead.
                    xml.skipCurrentElement();
                    --profundidad;
                    continue;
                }
                hallado = true;
            }
        } else if (xml.isEndElement()) {
            --profundidad;
        }
        // Every kept token, from the document start and root onward, is copied exactly as it was
        // read.
        escritor.writeCurrentToken(xml);
    }
    // An empty result makes the QSvgRenderer below invalid, which is how a missing element is
    // reported.
    return hallado && !xml.hasError() ? salida : QByteArray();
}

} // namespace

TextoDibujado textoDibujado(const QString &dibujo, const QString &id, QSize tamano)
{
    // The path is built from NUBROVEL_PICTURES_SOURCE_DIR, given by the build.
    const QString ruta = QStringLiteral(NUBROVEL_PICTURES_SOURCE_DIR "/") + dibujo;
    QFile archivo(ruta);
    QSvgRenderer svg(ruta);
    // The renderer supplies the geometry and the open file supplies the XML text, so both must
    // succeed.
    if (!svg.isValid() || !archivo.open(QIODevice::ReadOnly)) {
        failTest(QStringLiteral("the drawing %1 cannot be read").arg(dibujo));
        return {};
    }
    const std::optional<QString> texto = textoDeElemento(archivo, id);
    // The id must be found both in the XML and by the renderer.
    if (!texto || !svg.elementExists(id)) {
        failTest(QStringLiteral("the drawing %1 has no element %2").arg(dibujo, id));
        return {};
    }
    // The element's own bounds, through the transforms of the groups it lies in, then
    // from the drawing's view box to the picture's pixels.
    const QRectF enDibujo = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
    const QRectF caja = svg.viewBoxF();
    QTransform aPicture;
    // Translate is applied first, then scale: with a view box starting at x=10 and 100 wide, shown
    // 200 pixels wide, x=60 maps to (60-10)*2=100.
    aPicture.scale(tamano.width() / caja.width(), tamano.height() / caja.height());
    aPicture.translate(-caja.left(), -caja.top());
    return {texto->simplified(), aPicture.mapRect(enDibujo)};
}

QRect pixelesDibujados(const QString &dibujo, const QString &id, QSize tamano)
{
    QFile archivo(QStringLiteral(NUBROVEL_PICTURES_SOURCE_DIR "/") + dibujo);
    if (!archivo.open(QIODevice::ReadOnly)) {
        failTest(QStringLiteral("the drawing %1 cannot be read").arg(dibujo));
        return {};
    }
    QSvgRenderer svg(soloElemento(archivo, id));
    if (!svg.isValid()) {
        failTest(QStringLiteral("the drawing %1 has no top-level element %2").arg(dibujo, id));
        return {};
    }
    // The image starts fully transparent, so any pixel with alpha above zero was painted by the
    // element.
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    {
        // The painter is scoped so that it finishes before the pixels are read.
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(tamano)));
    }
    QRect pintado;
    for (int y = 0; y < imagen.height(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            // Joining an empty QRect with a 1x1 rect gives that rect, so the first pixel found
            // starts the bounds.
            if (qAlpha(fila[x]) != 0)
                pintado |= QRect(x, y, 1, 1);
        }
    }
    return pintado;
}

} // namespace testsupport
