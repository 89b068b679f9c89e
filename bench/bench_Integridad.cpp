// The whole-file check of a database (platform/db/Integridad.h) on the generated
// databases of 20,000 and 100,000 patients: every page read and its authentication
// code checked, then SQLite's check of every table and index. It runs at each start
// during the loading steps, and on every backup's copy before it is placed.
#include "Generador.h"

#include "platform/db/Integridad.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComprobarIntegridad(benchmark::State &state)
{
    const QString archivo = generador::baseDatos(int(state.range(0)));
    for (auto _ : state) {
        QStringList problemas;
        if (const DbStatus s = ComprobarIntegridad(archivo, generador::kClave, schema::tablasPrincipales(), &problemas);
            !s)
            state.SkipWithError(qPrintable(s.message + ' ' + problemas.join(' ')));
    }
}

BENCHMARK(BM_ComprobarIntegridad)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
