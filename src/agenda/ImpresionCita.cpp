#include "agenda/ImpresionCita.h"

#include "platform/text/Formats.h"

#include <QRegularExpression>

namespace agenda {

namespace {

const QString FinLinea = QStringLiteral("\r\n");

QString conFinesCrLf(QString texto)
{
    static const QRegularExpression fin(QStringLiteral("\r\n|\r|\n"));
    return texto.replace(fin, FinLinea);
}

} // namespace

const QStringList &etiquetasCita()
{
    static const QStringList e{"Nombre del paciente:", "Apellidos:", "Persona de contacto:", "Teléfono:",
                               "Observaciones:"};
    return e;
}

QList<PiezaImpresion> impresionCita(const QString &nombreDoctor, const QDate &dia, const QStringList &valores)
{
    QList<PiezaImpresion> piezas{{EstiloPieza::NombreDoctor, -1, nombreDoctor + FinLinea},
                                 {EstiloPieza::Fecha, -1, formats::fechaLarga(dia) + FinLinea}};
    for (int i = 0; i < etiquetasCita().size(); ++i) {
        piezas.append({EstiloPieza::Etiqueta, i, etiquetasCita()[i]});
        piezas.append({EstiloPieza::Valor, i, conFinesCrLf(valores.value(i)) + FinLinea + FinLinea});
    }
    return piezas;
}

} // namespace agenda
