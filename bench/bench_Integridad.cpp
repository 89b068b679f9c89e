// The checks of a database file (platform/db/Integridad.h) on the generated databases
// of 20,000 and 100,000 patients. The whole-file check, on every backup's and
// restore's copy: every page read and its authentication code checked, then SQLite's
// check of every table and index. The check of every page alone, at each start, in
// the background while the start-up window fades in and shows its loading steps
// (bench_Arranque.cpp measures the start itself).
#include "Generador.h"

#include "platform/db/Integridad.h"

#include <benchmark/benchmark.h>

namespace {

// ComprobarIntegridad or ComprobarPaginas, which take the same arguments.
using Comprobacion = decltype(&ComprobarIntegridad);

void BM_Comprobar(benchmark::State &state, Comprobacion comprobar)
{
    const QString archivo = generador::baseDatos(int(state.range(0)));
    for (auto _ : state) {
        QStringList problemas;
        if (const DbStatus s = comprobar(archivo, generador::kClave, schema::tablasPrincipales(), &problemas, nullptr);
            !s)
            state.SkipWithError(qPrintable(s.message + ' ' + problemas.join(' ')));
    }
}

BENCHMARK_CAPTURE(BM_Comprobar, Integridad, ComprobarIntegridad)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Comprobar, Paginas, ComprobarPaginas)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
