#include "invoices/ConceptosFactura.h"

#include "platform/text/TextFile.h"

#include <QFileInfo>

namespace facturas {

namespace {
const QChar Separador('|');
} // namespace

QString nombreConcepto(int i)
{
    return QStringLiteral("Concepto%1.nvl").arg(i);
}

QString archivoConcepto(const QString &rutaApp, int i)
{
    return rutaApp + QStringLiteral("Datos/") + nombreConcepto(i);
}

ConceptoPredef conceptoPorDefecto()
{
    return {ConceptoPorDefecto, PrecioPorDefecto};
}

ConceptoPredef conceptoDeTexto(const QString &contenido)
{
    const int barra = contenido.indexOf(Separador);
    if (barra < 0)
        return {contenido, PrecioPorDefecto};
    return {contenido.left(barra), contenido.mid(barra + 1)};
}

QString textoDeConcepto(const ConceptoPredef &c)
{
    return c.TextoConcepto + Separador + c.PrecioConcepto;
}

std::optional<ConceptoPredef> leerConcepto(const QString &rutaApp, int i)
{
    const QString archivo = archivoConcepto(rutaApp, i);
    if (const std::optional<QString> contenido = textfile::leer(archivo))
        return conceptoDeTexto(*contenido);
    if (QFileInfo::exists(archivo))
        return std::nullopt;
    return conceptoPorDefecto();
}

bool escribirConcepto(const QString &rutaApp, int i, const ConceptoPredef &c)
{
    return textfile::escribir(archivoConcepto(rutaApp, i), textoDeConcepto(c));
}

QString quitarSeparador(const QString &texto)
{
    return QString(texto).remove(Separador);
}

} // namespace facturas
