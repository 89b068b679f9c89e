#pragma once
// A file name that the program proposes to the user (in a save dialog) built from
// record data: it must stay one plain name in the folder the dialog shows.
//
//   dialogs.saveFile({titulo, filtro, carpeta, nombreArchivoSeguro(fecha + "_" + paciente)});
//
// Every "/", "\" and control character (a line break of a split name, a tab) becomes
// "_", and so do the dots a name starts with (no hidden file, no "." or ".."). Anything
// else stays as it is, accents included. An empty name stays empty.
#include <QString>

QString nombreArchivoSeguro(const QString &nombre);
