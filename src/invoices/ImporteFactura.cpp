/*
 * Filters the keys typed into amount boxes and turns a typed or stored amount into whole cents and
 * into the fixed money form. More than two decimals are rounded through a text with a dot as its
 * decimal mark.
 */
#include "invoices/ImporteFactura.h"

#include "platform/text/Formats.h"
#include "platform/ui/TypedKeys.h"

namespace facturas {

std::optional<QChar> teclaImporte(QChar tecla, const QString &queda)
{
    // A comma is refused only when the text that stays already has one, so a comma that replaces a
    // selected comma passes.
    if (tecla == QChar(',') && queda.contains(QChar(',')))
        return std::nullopt;
    if ((tecla >= QChar('0') && tecla <= QChar('9')) || tecla == QChar(',') || tecla == kBackspaceChar
        || tecla == kSelectAllChar)
        return tecla;
    return std::nullopt;
}

std::optional<qint64> centimos(const QString &texto)
{
    const std::optional<formats::Cifras> cifras = formats::leerCifras(texto, formats::FormaDecimal::Moneda);
    if (!cifras)
        return std::nullopt;
    if (cifras->fraccion.size() <= 2)
        return formats::leerCentimos(texto);
    // More decimals than cents: rounded to two, then read as money.
    const QString puntos = (cifras->negativo ? QStringLiteral("-") : QString()) + cifras->entero + QChar('.')
                           + cifras->fraccion;
    // The amount is rebuilt with a dot so redondearTexto can round it to two decimals; the dot
    // then turns back into a comma for leerCentimos.
    const std::optional<QString> redondeado = formats::redondearTexto(puntos, 2);
    if (!redondeado)
        return std::nullopt;
    return formats::leerCentimos(QString(*redondeado).replace(QChar('.'), QChar(',')));
}

QString textoImporte(const QString &texto)
{
    // A box left with nothing but its comma holds no amount, as an empty one.
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || limpio == QLatin1String(","))
        return QString();
    const std::optional<qint64> c = centimos(texto);
    // A text that is not an amount comes back unchanged rather than emptied, so nothing the user
    // typed is lost on leaving the box.
    return c ? formats::moneda(*c) : texto;
}

} // namespace facturas
