#pragma once
// The letterhead and footer files in the program folder. Each holds exactly the text of
// its box, lines separated by CR LF, no final line break unless the text ends with one;
// a file of 0 bytes is a valid empty text. Written whole in UTF-8 through a temporary
// file and a rename, so a failed write keeps the old text; read as UTF-8, or as
// Windows-1252 when the bytes are not UTF-8 (files of older programs).
#include <QString>
#include <optional>

namespace membrete {

enum class Texto { Encabezado, Pie };

// "Encabezado.nvl" and "Pie.nvl".
QString nombreArchivo(Texto texto);
// rutaApp (ending in "/") followed by the file name.
QString rutaArchivo(const QString &rutaApp, Texto texto);

// For a window that edits the text: the file's text as stored (CR LF), or the default
// when the file is missing; nothing when the file is there but cannot be read (it must
// then not be written over). An empty file gives an empty text. No file is written here.
std::optional<QString> cargarTexto(const QString &rutaApp, Texto texto, const QString &porDefecto);

// For a printout that only uses the text: the file's text, or nothing when the file is
// missing or cannot be read. Creates nothing.
std::optional<QString> leerTexto(const QString &rutaApp, Texto texto);

// Writes the whole text; false when it could not be written (the old file stays).
[[nodiscard]] bool guardarTexto(const QString &rutaApp, Texto texto, const QString &contenido);

} // namespace membrete
