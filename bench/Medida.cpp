#include "Medida.h"

#include <sqlite3.h>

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
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void medir(benchmark::State &state, const std::function<void()> &programa, const std::function<void()> &crudo,
           const std::function<void()> &despues)
{
    std::vector<double> tiempos, crudos;
    for (auto _ : state) {
        const double t = segundos(programa);
        state.SetIterationTime(t);
        tiempos.push_back(t);
        if (crudo)
            crudos.push_back(segundos(crudo));
        if (despues)
            despues();
    }
    state.counters["ms"] = mediana(tiempos) * 1000;
    if (crudo) {
        state.counters["crudo_ms"] = mediana(crudos) * 1000;
        state.counters["x"] = mediana(tiempos) / std::max(mediana(crudos), 1e-9);
    }
    state.counters["MB"] = memoriaMB();
}

int consulta(sqlite3 *db, const char *sql, std::initializer_list<Valor> valores)
{
    return consulta(db, sql, std::vector<Valor>(valores));
}

int consulta(sqlite3 *db, const char *sql, const std::vector<Valor> &valores)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
    int i = 1;
    for (const Valor &v : valores) {
        if (const auto *n = std::get_if<qint64>(&v))
            sqlite3_bind_int64(st, i++, *n);
        else {
            const QByteArray &texto = std::get<QByteArray>(v);
            sqlite3_bind_text(st, i++, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        }
    }
    int filas = 0;
    qint64 bytes = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++filas;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
    }
    if (rc != SQLITE_DONE)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    return filas;
}

} // namespace medida
