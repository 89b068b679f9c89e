#pragma once
// Text files read whole and written whole (letterhead, footer, concepts, reports,
// settings). Written in UTF-8 through a temporary file and a rename, so a failed
// write never loses the old text; read as UTF-8, or as Windows-1252 when the bytes
// are not valid UTF-8 (files written by older programs, or a line edited by hand in one). Line breaks are kept as
// they are: CR LF stays CR LF.
#include <QByteArray>
#include <QString>
#include <optional>

namespace textfile {

// The whole text, or nothing when the file is missing or cannot be read whole.
std::optional<QString> leer(const QString &path);
// The whole text; `siFalta` when there is no file; nothing when the file is there but
// cannot be read whole, so that what stands in for it is never written over it.
std::optional<QString> leerSiHay(const QString &path, const QString &siFalta);

// Writes the whole text; false when it could not be written (the old file is kept,
// byte for byte).
[[nodiscard]] bool escribir(const QString &path, const QString &text);

// Decodes bytes as UTF-8, falling back to Windows-1252 for each line that is not valid
// UTF-8. A UTF-8 byte-order mark is dropped.
QString decodificar(const QByteArray &bytes);

// Writes bytes through a temporary file (every write and its sync checked) and a
// rename, owner-only readable; false when any step failed, and then the old file is
// as it was and no temporary file is left.
[[nodiscard]] bool escribirBytes(const QString &path, const QByteArray &bytes);

} // namespace textfile
