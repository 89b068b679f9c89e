/*
 * Builds the printout's pieces as data. Two header pieces come first: the name and the long date,
 * each ending in CR LF. Each box then adds its caption and its value, the value ending in two CR
 * LFs, so five boxes give 12 pieces.
 */
#include "agenda/ImpresionCita.h"

#include "platform/ui/BoxText.h"

namespace agenda {

namespace {
const QString FinLinea = QStringLiteral("\r\n");
} // namespace

const QStringList &etiquetasCita()
{
    static const QStringList e{
        "Nombre del paciente:", "Apellidos:", "Persona de contacto:", "Teléfono:", "Observaciones:"};
    return e;
}

QList<PiezaImpresion> impresionCita(const QString &nombreDoctor, const QString &fechaLarga, const QStringList &valores)
{
    QList<PiezaImpresion> piezas{{EstiloPieza::NombreDoctor, -1, nombreDoctor + FinLinea},
                                 {EstiloPieza::Fecha, -1, fechaLarga + FinLinea}};
    for (int i = 0; i < etiquetasCita().size(); ++i) {
        piezas.append({EstiloPieza::Etiqueta, i, etiquetasCita()[i]});
        // A missing value reads as an empty text, so a shorter list still yields a piece for every
        // caption.
        piezas.append({EstiloPieza::Valor, i, fromBoxText(valores.value(i)) + FinLinea + FinLinea});
    }
    return piezas;
}

} // namespace agenda
