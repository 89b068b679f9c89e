#pragma once
// How every case is measured and reported: the program's work and, where one exists,
// its raw baseline (the same work done directly with the SQLCipher C API on the same
// file), taken in turn in each iteration. The table shows the program's time (manual
// time, the mean) and the counters ms (the program's median), crudo_ms (the raw
// median), x (their ratio) and MB (the resident memory of the whole process).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <functional>
#include <initializer_list>
#include <variant>
#include <vector>

struct sqlite3;

namespace medida {

// The sizes every case runs at: 20,000 and 100,000 patients, in milliseconds, timed
// by medir().
void tamanos(benchmark::internal::Benchmark *b);

// The median of some times (0 for none).
double mediana(std::vector<double> v);

// Resident memory of the process in MB.
double memoriaMB();

// Each iteration runs `programa` and then `crudo` (when given), timing each, and then
// `despues` untimed (what puts the window back for the next iteration); register the
// case with ->UseManualTime().
void medir(benchmark::State &state, const std::function<void()> &programa, const std::function<void()> &crudo = nullptr,
           const std::function<void()> &despues = nullptr);

// The raw side: a statement prepared, bound, stepped to the end reading every column
// of every row, and finalized, on the connection given. Gives the rows read; a
// statement that fails stops the program.
using Valor = std::variant<qint64, QByteArray>;
int consulta(sqlite3 *db, const char *sql, std::initializer_list<Valor> valores = {});
int consulta(sqlite3 *db, const char *sql, const std::vector<Valor> &valores);

} // namespace medida
