#pragma once
// The appointment printout's text, piece by piece, with the control whose look each
// piece takes on paper. The printing code sets the printer's font from that control,
// prints the piece as one text (the printer then moves to the next line) and ends
// the document after the last piece.
#include <QList>
#include <QString>
#include <QStringList>

namespace agenda {

// The captions of the appointment's five boxes, in index order: first name,
// surnames, contact person, telephone, remarks.
const QStringList &etiquetasCita();

enum class EstiloPieza {
    // Font name and size of the date leaf's long date only: bold and colour stay
    // as the printer holds them from the text printed before.
    NombreDoctor,
    Fecha, // the date leaf's long date: its bold and colour (name and size already set)
    Etiqueta, // font name, size, bold and colour of the caption of box `campo`
    Valor, // font name, size, bold and colour of box `campo`
};

struct PiezaImpresion {
    EstiloPieza estilo;
    int campo; // 0..4 for Etiqueta and Valor, else -1
    QString texto;

    bool operator==(const PiezaImpresion &) const = default;
};

// One copy of the printout: the user's name and an empty line, the appointment's
// long date (as the date leaf shows it) and an empty line, then for each box its
// caption, and its value followed by two empty lines. Line breaks inside a value
// become CR LF.
QList<PiezaImpresion> impresionCita(const QString &nombreDoctor, const QString &fechaLarga, const QStringList &valores);

} // namespace agenda
