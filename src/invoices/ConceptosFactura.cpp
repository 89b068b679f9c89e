/*
 * Maps each concept index to its file under Datos. Converts between a file's content and
 * ConceptoPredef by splitting at the first "|". Reads or writes the whole file through textfile.
 */
#include "invoices/ConceptosFactura.h"

#include "platform/text/TextFile.h"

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
    // "Consulta|35,50" gives "Consulta" and "35,50"; later bars stay in the price, so "a|b|c"
    // gives "a" and "b|c".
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
    // The default content is passed to leerSiHay and goes through the same split. Nothing from it
    // means the file could not be read, and that is passed on.
    const std::optional<QString> contenido =
        textfile::leerSiHay(archivoConcepto(rutaApp, i), textoDeConcepto(conceptoPorDefecto()));
    if (!contenido)
        return std::nullopt;
    return conceptoDeTexto(*contenido);
}

bool escribirConcepto(const QString &rutaApp, int i, const ConceptoPredef &c)
{
    return textfile::escribir(archivoConcepto(rutaApp, i), textoDeConcepto(c));
}

QString quitarSeparador(const QString &texto)
{
    // The copy is needed because remove changes the string in place.
    return QString(texto).remove(Separador);
}

} // namespace facturas
