/*
 * Builds the brace-delimited summary blocks and splices them into a box's text. Each value passes
 * through sinLlaves, bloque joins the caption-and-value lines, and ponerBloque swaps a leading old
 * block for the new one, with sinSeparador trimming the blank lines that followed the old block.
 * The caption and option lists are function-local statics built on the first call and returned by
 * reference, so callers can index them directly.
 */
#include "patients/window/BloquesResumen.h"

#include <utility>

namespace resumen {

namespace {

const QString FinLinea = QStringLiteral("\r\n");

// A typed value with its braces turned into parentheses.
QString sinLlaves(QString valor)
{
    // A typed "}" would otherwise end the block early, because ponerBloque takes the first "}" in
    // the box as the old block's end.
    valor.replace(QChar('{'), QChar('('));
    valor.replace(QChar('}'), QChar(')'));
    return valor;
}

// Joins caption-and-value lines whose values are already free of braces.
QString bloque(const QList<std::pair<QString, QString>> &lineas)
{
    QStringList texto;
    for (const auto &[etiqueta, valor] : lineas)
        texto << etiqueta + QChar(' ') + valor;
    // Example: the lines ("Gesta:", "2") and ("Caminó:", "12 meses") give "{Gesta: 2\r\nCaminó: 12
    // meses}".
    return QChar('{') + texto.join(FinLinea) + QChar('}');
}

// Drops the empty lines that the editor writes after a block (CR LF CR LF, or the
// same with bare line feeds), never any other character.
QString sinSeparador(QString resto)
{
    // At most two line breaks are dropped, and a CR LF pair counts as one: "\r\n\r\nNotas" loses
    // both, while "\n\n\nNotas" keeps one "\n".
    for (int i = 0; i < 2; ++i) {
        if (resto.startsWith(FinLinea))
            resto.remove(0, 2);
        else if (resto.startsWith(QChar('\n')) || resto.startsWith(QChar('\r')))
            resto.remove(0, 1);
    }
    return resto;
}

} // namespace

const QStringList &etiquetasPerinatal()
{
    static const QStringList e{"Gesta:", "Peso al nacer en gramos:", "Talla al nacer en centrímetros:",
                               "Si no lloró, complicado con:", "¿Lloró y respiró al nacer?:"};
    return e;
}

const QStringList &etiquetasDesarrollo()
{
    static const QStringList e{"Sostén cefálico:",         "Sonrisa social:",    "Se sentó:",
                               "Primeros dientes:",        "Primeras palabras:", "Caminó:",
                               "Inicio escolar:",          "Frases cortas:",     "Control de esfinter vesical:",
                               "Control de esfinter anal:"};
    return e;
}

const QStringList &etiquetasPersonal()
{
    static const QStringList e{
        "Eruptivas:", "Respiratorias altas:", "Respiratorias bajas:", "Digestivas:", "Neurológicas:", "Piel:",
        "Otras:"};
    return e;
}

const QStringList &opcionesEmbarazo()
{
    static const QStringList o{"A término", "Pretérmino", "Controlado", "No controlado"};
    return o;
}

QString etiquetaEmbarazo()
{
    return QStringLiteral("Datos sobre el embarazo:");
}

QString bloquePerinatal(const DatosPerinatal &d)
{
    const QStringList &e = etiquetasPerinatal();
    const QStringList &o = opcionesEmbarazo();
    // When the baby did not cry, the answer spans two lines: "No", then "Complicado con: " and the
    // complication.
    const QString respuesta = d.lloro ? QStringLiteral("Si")
                                      : QStringLiteral("No") + FinLinea + QStringLiteral("Complicado con: ")
                                            + sinLlaves(d.complicacion);
    // The pregnancy caption is written twice, once for term and once for control. e[3] is not
    // written; the complication rides inside the cry answer instead.
    return bloque({{e[0], sinLlaves(d.gesta)},
                   {etiquetaEmbarazo(), d.aTermino ? o[0] : o[1]},
                   {etiquetaEmbarazo(), d.controlado ? o[2] : o[3]},
                   {e[1], sinLlaves(d.peso)},
                   {e[2], sinLlaves(d.talla)},
                   {e[4], respuesta}});
}

QString bloqueLineas(const QStringList &etiquetas, const QStringList &valores)
{
    QList<std::pair<QString, QString>> lineas;
    // value(i) gives an empty string past the end, so a short value list still yields one line per
    // caption; surplus values are ignored.
    for (int i = 0; i < etiquetas.size(); ++i)
        lineas.append({etiquetas[i], sinLlaves(valores.value(i))});
    return bloque(lineas);
}

QString ponerBloque(const QString &caja, const QString &nuevo)
{
    QString resto = caja;
    // The old block is dropped only when the box also starts with "{". Example: box
    // "{A}\r\n\r\nNotas" with new "{B}" gives "{B}\r\n\r\nNotas", while "Notas" alone gives
    // "{B}\r\n\r\nNotas" too.
    const int fin = caja.indexOf(QChar('}'));
    if (caja.startsWith(QChar('{')) && fin >= 0)
        resto = sinSeparador(caja.mid(fin + 1));
    return nuevo + FinLinea + FinLinea + resto;
}

} // namespace resumen
