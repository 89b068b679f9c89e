#include "invoices/ConceptosFactura.h"

#include "platform/text/TextFile.h"

namespace facturas {

namespace {
const QChar Separador('|');
} // namespace

QString archivoConcepto(const QString &rutaApp, int i)
{
    return rutaApp + QStringLiteral("Datos/Concepto%1.nvl").arg(i);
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

ConceptoPredef leerConcepto(const QString &rutaApp, int i)
{
    const std::optional<QString> contenido = textfile::leer(archivoConcepto(rutaApp, i));
    if (!contenido)
        return {ConceptoPorDefecto, PrecioPorDefecto};
    return conceptoDeTexto(*contenido);
}

Conceptos leerConceptos(const QString &rutaApp)
{
    Conceptos c;
    for (int i = 0; i < NumConceptos; ++i)
        c[i] = leerConcepto(rutaApp, i);
    return c;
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
