#pragma once
// The five predefined invoice concepts, a text and a price each, kept in the files
// "Datos/Concepto0.nvl" to "Datos/Concepto4.nvl" of the program folder. A file holds the
// text, one "|" and the price, nothing else ("Consulta|35,50"); the text may have line
// breaks (CR LF). Files are written whole in UTF-8 through a temporary file and a
// rename, and read as UTF-8, or Windows-1252 when they are not (textfile).
//
// Since "|" ends the text, the concept editor does not take one (quitarSeparador).
#include <QString>
#include <array>
#include <optional>

namespace facturas {

inline constexpr int NumConceptos = 5;
inline const QString ConceptoPorDefecto = QStringLiteral("Configure los conceptos predefinidos...");
inline const QString PrecioPorDefecto = QStringLiteral("0");

struct ConceptoPredef {
    QString TextoConcepto;
    QString PrecioConcepto; // as typed: digits with at most one comma, possibly empty
    bool operator==(const ConceptoPredef &) const = default;
};
using Conceptos = std::array<ConceptoPredef, NumConceptos>;

// RutaApp + "Datos/Concepto" + i + ".nvl", i from 0 to 4.
QString archivoConcepto(const QString &rutaApp, int i);

// A file's content as a concept: split at the first "|"; without one the whole content
// is the text and the price "0".
ConceptoPredef conceptoDeTexto(const QString &contenido);
// The content of a concept's file: text, "|", price.
QString textoDeConcepto(const ConceptoPredef &c);

// The default concept: ConceptoPorDefecto, price "0".
ConceptoPredef conceptoPorDefecto();
// "Concepto" + i + ".nvl", the file's name as the user knows it.
QString nombreConcepto(int i);
// Concept i from its file; a missing file gives the default concept. Nothing when the
// file is there but cannot be read: it must then not be written over. Writes nothing.
std::optional<ConceptoPredef> leerConcepto(const QString &rutaApp, int i);
// Writes concept i whole; false when it could not be written (the old file stays).
[[nodiscard]] bool escribirConcepto(const QString &rutaApp, int i, const ConceptoPredef &c);

// The text without the "|" that would end it early.
QString quitarSeparador(const QString &texto);

} // namespace facturas
