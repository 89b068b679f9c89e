/*
 * Print steps that set the printer's font from a control's look before each text, so a caption and
 * its value may differ in font and colour.
 */
#include "patients/printout/PasosImpresion.h"

#include "platform/ui/Layout.h"

namespace impresion {

void copiarFuente(PrinterDevice &impresora, const Texto &origen)
{
    impresora.copyFont(origen.aspecto);
}

void impresionRotulada(PrinterDevice &impresora, const Texto &etiqueta, const QString &textoEtiqueta,
                       const Texto &valor, const QString &textoValor)
{
    // Each text takes its own look, so the font left on the printer afterwards is the value's.
    copiarFuente(impresora, etiqueta);
    impresora.print(textoEtiqueta);
    copiarFuente(impresora, valor);
    impresora.print(textoValor + QStringLiteral("\r\n"));
}

void impresionRotulada(PrinterDevice &impresora, const Par &par)
{
    impresionRotulada(impresora, par.etiqueta, par.etiqueta.texto, par.valor, par.valor.texto);
}

void impresionSiLlena(PrinterDevice &impresora, const Par &par)
{
    if (!par.valor.texto.isEmpty())
        impresionRotulada(impresora, par);
}

void impresionSituada(PrinterDevice &impresora, const Par &par, const Layout &hoja, const char *nombreEtiqueta,
                      const char *nombreValor, int indice)
{
    const Place &etiqueta = hoja.at(nombreEtiqueta, indice);
    impresora.setCurrentX(etiqueta.left);
    impresora.setCurrentY(etiqueta.top);
    copiarFuente(impresora, par.etiqueta);
    impresora.print(par.etiqueta.texto);
    // The value's place is set explicitly, so where the caption's text ended has no effect on it.
    const Place &valor = hoja.at(nombreValor, indice);
    impresora.setCurrentX(valor.left);
    impresora.setCurrentY(valor.top);
    copiarFuente(impresora, par.valor);
    // The closing CR LF leaves currentY below the value. HojaSituada reads that as the lowest
    // point reached.
    impresora.print(par.valor.texto + QStringLiteral("\r\n"));
}

} // namespace impresion
