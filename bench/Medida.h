#pragma once
// How every case is measured and reported: the program's work and, where one exists,
// its raw baseline (the same database work done directly with the SQLCipher C API on
// the same file, Crudo.h), taken in turn in each iteration. The table shows the program's time (manual
// time, the mean) and the counters ms (the program's median), crudo_ms (the raw
// median), x (their ratio) and MB (the resident memory of the whole process).
#include "Crudo.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class ScriptedDialogs;

namespace medida {

// The sizes every case runs at: 20,000 and 100,000 patients, in milliseconds, timed
// by medir().
void tamanos(benchmark::internal::Benchmark *b);

// The median of some times (0 for none).
double mediana(std::vector<double> v);

// Resident memory of the process in MB.
double memoriaMB();

// Each iteration runs `programa`, timed, then `despues` untimed (what puts the window
// back for the next iteration), then `crudo` (when given), timed; register the case
// with ->UseManualTime(). A dialog that the case did not expect stops it with an
// error (dialogos()). The raw side's statements are let go at the end.
void medir(benchmark::State &state, const std::function<void()> &programa, const std::function<void()> &crudo = nullptr,
           const std::function<void()> &despues = nullptr);

// One side of a case measured on a first opening: `antes` (untimed: the database
// opened anew, as at the program's start, so that nothing of it is in memory yet), the
// timed `trabajo`, and `despues` (untimed: the file let go for the other side).
struct Lado {
    std::function<void()> antes, trabajo, despues;
};
void medir(benchmark::State &state, const Lado &programa, const Lado &crudo);

// The dialogs of a program under measure: they answer as the script says, and a
// dialog that nothing expected is a failure of the case running (fallido()).
std::unique_ptr<ScriptedDialogs> dialogos();
// True when a dialog that nothing expected appeared since the last look; the case is
// then stopped with an error that names it.
bool fallido(benchmark::State &state);

} // namespace medida
