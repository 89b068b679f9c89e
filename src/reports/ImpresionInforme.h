#pragma once
// The printed report, without widgets: its lines, piece by piece, each with the control
// of the window whose look (font name, size, bold, colour) it takes on paper, and where
// the photo and the first line go. FrmInformes puts the pieces on the printer.
//
// The page is portrait: the photo in its frame at the top left, then from 2000 twips
// below the frame's top the patient type, the record number, the seven data pairs, the
// telephone, and the history or the five behaviour sections; on request the letterhead
// and footer texts after them. Every piece ends its line; long texts are not wrapped and
// run on over as many pages as they need.
#include "reports/VistaInforme.h"

#include <QList>
#include <QString>

namespace informe {

// The photo frame on paper, in twips from the top left of the printable area: the photo
// is scaled into it keeping its proportions.
inline constexpr double kFotoX = 120;
inline constexpr double kFotoY = 120;
inline constexpr double kFotoLado = 1380;
// Where the first line of the report goes.
inline constexpr double kPrimeraLinea = kFotoY + 2000;

// The control whose look a piece takes.
enum class Aspecto {
    Titulo, // LblTitDatos(indice)
    Valor, // LblDatos(indice)
    Texto, // TxtDatos(indice)
    Membrete, // the letterhead and footer texts: the boxes' font, bold, dark blue
};

struct PiezaInforme {
    Aspecto aspecto;
    int indice; // the control's index; -1 for Membrete
    QString texto; // printed as one text: its line breaks start new lines

    bool operator==(const PiezaInforme &) const = default;
};

// The report body, up to the last history or behaviour section.
QList<PiezaInforme> cuerpoInforme(const Contenido &c);

// After the body, when the user asks for them: the heading "Datos del doctor, clínica,
// etc.:" and two empty lines, the letterhead text, two empty lines, the footer text.
QList<PiezaInforme> membreteInforme(const QString &encabezado, const QString &pie);

} // namespace informe
