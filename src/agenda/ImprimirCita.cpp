/*
 * Walks the pieces in order and sets the printer's font for each from its control before printing
 * it. A NombreDoctor piece only changes the font name and size, and the Fecha piece that follows
 * supplies the date's bold and colour.
 */
#include "agenda/ImprimirCita.h"

#include "platform/print/PrinterDevice.h"
#include "platform/ui/EditColors.h"

#include <QWidget>

namespace agenda {

void imprimirCita(PrinterDevice &impresora, const QList<PiezaImpresion> &piezas, const AspectoImpresion &aspecto)
{
    // The date's font is read once and used by both header pieces.
    const QFont fuenteFecha = aspecto.fecha->font();
    for (const PiezaImpresion &pieza : piezas) {
        switch (pieza.estilo) {
        case EstiloPieza::NombreDoctor:
            // Only the name and size: bold and colour stay as the printer holds them.
            impresora.setFontName(fuenteFecha.family());
            impresora.setFontSize(fuenteFecha.pointSizeF());
            break;
        case EstiloPieza::Fecha:
            impresora.setFontBold(fuenteFecha.bold());
            impresora.setForeColor(foreColor(aspecto.fecha));
            break;
        case EstiloPieza::Etiqueta: impresora.copyFont(*aspecto.etiquetas.at(pieza.campo)); break;
        case EstiloPieza::Valor: impresora.copyFont(*aspecto.valores.at(pieza.campo)); break;
        }
        impresora.print(pieza.texto);
    }
}

} // namespace agenda
