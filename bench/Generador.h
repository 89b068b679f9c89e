#pragma once
// Generated patient databases for the benchmarks: realistic Spanish patients (names
// with accents and apostrophes, 20 specialties, clinical histories of a few
// kilobytes), appointments and catalogues of a real size. Kept in a cache folder,
// never in the repository, and made again only when missing.
//
// The agenda holds one old appointment for every two patients (before 13/02/2012, so
// old on the benchmarks' day, 15/03/2012) and a full March 2012: 40 appointments on
// each of its days. The disease catalogue holds 15,000 entries, the medicine
// catalogue 30,000 (a national formulary is that large).
#include "platform/db/Database.h"
#include "platform/db/DbRead.h"

#include <QString>
#include <QStringList>

namespace generador {

// A database step that a benchmark needs done: a failure stops the program.
inline void exigir(const DbStatus &status)
{
    if (!status)
        qFatal("%s", qPrintable(status.message));
}
// The value of a read that must not fail.
template <typename T>
T exigido(DbRead<T> leido)
{
    exigir(leido.status());
    return std::move(leido).value();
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

inline constexpr int kEnfermedades = 15000;
inline constexpr int kMedicamentos = 30000;
inline constexpr int kCitasPorDia = 40;
inline constexpr int kDiasMesLleno = 31; // March 2012
// The old appointments of a database of `pacientes` patients.
int citasAntiguas(int pacientes);

} // namespace generador
