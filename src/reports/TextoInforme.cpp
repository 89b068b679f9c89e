#include "reports/TextoInforme.h"

#include "platform/files/NombreArchivo.h"

namespace informe {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

// A title, its value and an empty line.
QString seccion(int tituloIndice, const QString &valor)
{
    return titulo(tituloIndice) + kFinLinea + valor + kFinLinea + kFinLinea;
}

} // namespace

QString textoInforme(const Contenido &c)
{
    QString texto = c.valores[kTipo] + kFinLinea + kFinLinea;
    for (int i = kFecha; i <= kContacto; ++i)
        texto += seccion(i, c.valores[i]);
    if (c.historial) {
        // The history (title 7, box 0) and the treatment (title 8, box 1).
        for (int i = 7; i <= 8; ++i)
            texto += seccion(i, c.textos[i - 7]);
    } else {
        // The behaviour texts: titles 9 to 13 over boxes 2 to 6.
        for (int i = 9; i <= 13; ++i)
            texto += seccion(i, c.textos[i - 7]);
    }
    return texto;
}

QString nombrePropuesto(const QDate &hoy, const QString &paciente)
{
    return nombreArchivoSeguro(hoy.toString(QStringLiteral("dd_MM_yyyy")) + QChar('_') + paciente);
}

} // namespace informe
