#pragma once
// Generated patient databases for the benchmarks: realistic Spanish patients (names
// with accents and apostrophes, 20 specialties, clinical histories of a few
// kilobytes), appointments and catalogue rows. Kept in a cache folder, never in the
// repository, and made again only when missing.
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace generador {

// A database step that a benchmark needs done: a failure stops the program.
inline void exigir(const DbStatus &status)
{
    if (!status)
        qFatal("%s", qPrintable(status.message));
}

inline const QString kClave = QStringLiteral("banco de pruebas");

// The folder of the generated files: $NUBROVEL_BENCH_DIR, or nubrovel-bench in the
// user's cache folder.
QString carpeta();

// The path of a database with `pacientes` patients, made first when missing.
QString baseDatos(int pacientes);

// The 20 specialties, and the name pair and record number the generator gives
// patient i (0-based).
const QStringList &especialidades();
QString nombre(int i);
QString apellidos(int i);
QString registro(int i);

} // namespace generador
