#include "support/Dibujos.h"

#include "support/Fallo.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <optional>

namespace testsupport {

namespace {

// The text of the element with that id; nothing when there is none.
std::optional<QString> textoDeElemento(QFile &archivo, const QString &id)
{
    QXmlStreamReader xml(&archivo);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QStringLiteral("id")) == id)
            return xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return std::nullopt;
}

} // namespace

TextoDibujado textoDibujado(const QString &dibujo, const QString &id, QSize tamano)
{
    const QString ruta = QStringLiteral(NUBROVEL_PICTURES_SOURCE_DIR "/") + dibujo;
    QFile archivo(ruta);
    QSvgRenderer svg(ruta);
    if (!svg.isValid() || !archivo.open(QIODevice::ReadOnly)) {
        failTest(QStringLiteral("the drawing %1 cannot be read").arg(dibujo));
        return {};
    }
    const std::optional<QString> texto = textoDeElemento(archivo, id);
    if (!texto || !svg.elementExists(id)) {
        failTest(QStringLiteral("the drawing %1 has no element %2").arg(dibujo, id));
        return {};
    }
    // The element's own bounds, through the transforms of the groups it lies in, then
    // from the drawing's view box to the picture's pixels.
    const QRectF enDibujo = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
    const QRectF caja = svg.viewBoxF();
    QTransform aPicture;
    aPicture.scale(tamano.width() / caja.width(), tamano.height() / caja.height());
    aPicture.translate(-caja.left(), -caja.top());
    return {texto->simplified(), aPicture.mapRect(enDibujo)};
}

} // namespace testsupport
