#pragma once
// The summary blocks that the perinatal, psychomotor-development and personal-history
// editors write at the top of their boxes: "{", lines of a caption, one space and the
// value, separated by CR LF, then "}"; after the block come CR LF CR LF and the rest
// of the box's text.
//
// Braces typed into a value are turned into parentheses, so a block always ends at
// its own "}". A new block replaces an old one only when the box starts with "{" and
// holds a "}"; any other text is kept whole below the new block.
#include <QString>
#include <QStringList>

namespace resumen {

// Captions of the editors' boxes, in index order; the block lines use them as they stand.
const QStringList &etiquetasPerinatal(); // 5: gesta, weight, length, complication (screen only), cried
const QStringList &etiquetasDesarrollo(); // 10: psychomotor development
const QStringList &etiquetasPersonal(); // 7: personal history
const QStringList &opcionesEmbarazo(); // "A término", "Pretérmino", "Controlado", "No controlado"
QString etiquetaEmbarazo(); // "Datos sobre el embarazo:"

// The perinatal form's answers.
struct DatosPerinatal {
    QString gesta;
    QString peso;
    QString talla;
    QString complicacion; // written only when the baby did not cry
    bool aTermino = true; // "A término", else "Pretérmino"
    bool controlado = true; // "Controlado", else "No controlado"
    bool lloro = true; // "Si", else "No" and the complication line
};

QString bloquePerinatal(const DatosPerinatal &datos);

// A block of one line per caption with the value of the same index (a missing
// value counts as empty): the psychomotor and personal-history forms.
QString bloqueLineas(const QStringList &etiquetas, const QStringList &valores);

// The box's new text: the block, CR LF CR LF, then the box's text without its old block.
QString ponerBloque(const QString &caja, const QString &bloque);

} // namespace resumen
