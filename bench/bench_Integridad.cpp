// The whole-file check of a database (platform/db/Integridad.h) on the generated
// databases of 20,000 and 100,000 patients: every page read and its authentication
// code checked, then SQLite's check of every table and index. It runs on every
// backup's copy before the copy is placed, and at each start, in the background while
// the start-up window fades in and shows its five loading steps (about 3 s): the
// second case measures what a doctor waits beyond those steps.
#include "Generador.h"

#include "platform/db/Integridad.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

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

// The check begun with the start-up window's load step; the fade (52 ticks of 10 ms)
// and the five loading steps (500 ms each) go by; the time measured is the wait for
// the result at the sixth loading tick.
void BM_EsperaAlArrancar(benchmark::State &state)
{
    using namespace std::chrono;
    const QString archivo = generador::baseDatos(int(state.range(0)));
    for (auto _ : state) {
        ComprobacionEnSegundoPlano comprobacion;
        comprobacion.empezar(archivo, generador::kClave, schema::tablasPrincipales());
        std::this_thread::sleep_for(milliseconds(520 + 5 * 500));
        const auto antes = steady_clock::now();
        if (!comprobacion.resultado())
            state.SkipWithError("dañada");
        state.SetIterationTime(duration<double>(steady_clock::now() - antes).count());
    }
}

BENCHMARK(BM_ComprobarIntegridad)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EsperaAlArrancar)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace
