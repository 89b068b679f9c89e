/*
 * Times the benchmark cases and reports their counters. medir() runs the program side and, when
 * there is one, the raw side in each iteration, keeps both lists of times and turns them into
 * medians once the loop ends. Dialogs that nothing expected are gathered in one shared list
 * through the failure handler that dialogos() installs. fallido() checks that list after each
 * iteration and stops the case with an error.
 */
#include "Medida.h"

#include "platform/doubles/ScriptedDialogs.h"

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace medida {
namespace {

double segundos(const std::function<void()> &trabajo)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

} // namespace

// v is taken by value, so sorting leaves the caller's list alone. For an even count the upper
// middle is taken: {3,1,4,2} sorts to {1,2,3,4}, and index 2 gives 3.
double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void tamanos(benchmark::internal::Benchmark *b)
{
    b->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

double memoriaMB()
{
    // The second field of statm is resident pages. For example, 25,600 pages × 4,096 bytes is 100
    // MB. If the file cannot be read, both fields stay 0 and 0 is reported.
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

namespace {

// The list is shared by every ScriptedDialogs made by dialogos() and by fallido(). It is a
// function-local static, so it is built at first use.
QStringList &inesperados()
{
    static QStringList problemas;
    return problemas;
}

} // namespace

std::unique_ptr<ScriptedDialogs> dialogos()
{
    auto d = std::make_unique<ScriptedDialogs>();
    d->setFailureHandler([](const QString &problema) { inesperados() << problema; });
    return d;
}

bool fallido(benchmark::State &state)
{
    if (inesperados().isEmpty())
        return false;
    state.SkipWithError(qPrintable(QStringLiteral("Diálogo inesperado: ") + inesperados().join(QStringLiteral("; "))));
    // The list is emptied after the error is reported, so the next case starts with no problems.
    inesperados().clear();
    return true;
}

void medir(benchmark::State &state, const std::function<void()> &programa, const std::function<void()> &crudo,
           const std::function<void()> &despues)
{
    // The same as the two-Lado form with no untimed opening step on either side.
    medir(state, Lado{nullptr, programa, despues}, Lado{nullptr, crudo, nullptr});
}

void medir(benchmark::State &state, const Lado &programa, const Lado &crudo)
{
    const auto lado = [](const Lado &l) {
        if (l.antes)
            l.antes();
        const double t = segundos(l.trabajo);
        if (l.despues)
            l.despues();
        return t;
    };
    // Clearing first stops a dialog left over from an earlier case from failing this one.
    inesperados().clear();
    std::vector<double> tiempos, crudos;
    for (auto _ : state) {
        const double t = lado(programa);
        // Only the program side sets the manual iteration time. Raw times go only into the
        // crudo_ms median.
        state.SetIterationTime(t);
        tiempos.push_back(t);
        if (crudo.trabajo)
            crudos.push_back(lado(crudo));
        // The check comes after both sides, so a dialog raised by either one ends the loop at this
        // iteration.
        if (fallido(state))
            break;
    }
    olvidarSentencias();
    state.counters["ms"] = mediana(tiempos) * 1000;
    if (crudo.trabajo) {
        state.counters["crudo_ms"] = mediana(crudos) * 1000;
        // The floor of 1e-9 s keeps the ratio finite when the raw median is 0.
        state.counters["x"] = mediana(tiempos) / std::max(mediana(crudos), 1e-9);
    }
    state.counters["MB"] = memoriaMB();
}

} // namespace medida
