// The agenda window on the generated databases (Programa.h, today 15/03/2012): opening
// it on a month with 40 appointments every day, and its purge panel with 10,000 (at
// 20,000 patients) or 50,000 (at 100,000) old appointments: opening it, "Ninguna" and
// "Todas".
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/FrmAgenda.h"
#include "agenda/PanelBorrar.h"
#include "platform/text/Formats.h"

#include <memory>

using medida::consulta;

namespace {

agenda::PanelBorrar *panelBorrar(const FrmAgenda &w)
{
    return w.findChild<agenda::PanelBorrar *>(QStringLiteral("PicBorrar"));
}

// The day's list and the count of every day of the month.
void abrirAgendaCruda(sqlite3 *db)
{
    consulta(db, "SELECT \"_Id\", \"Paciente\" FROM \"TblAgenda\" WHERE nub_fold(\"FCita\") = ? ORDER BY \"_Id\"",
             {QByteArray("15/03/2012")});
    for (int dia = 1; dia <= 31; ++dia)
        consulta(db, "SELECT COUNT(*) FROM \"TblAgenda\" WHERE nub_fold(\"FCita\") = ?",
                 {formats::fecha(QDate(2012, 3, dia)).toUtf8()});
}

void BM_AbrirAgenda(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    medida::medir(
        state, [&] { FrmAgenda w(p.app); }, [&] { abrirAgendaCruda(p.app.BdPrincipal.handle()); });
}

// Opening the panel lists the old appointments; raw: the program's query, every
// appointment's entry and day, which the old ones are picked from, in the order of the
// index on the entries. Closing the panel (untimed) empties its list.
void borrarCrudo(sqlite3 *db)
{
    consulta(db, "SELECT \"_Id\", \"FCita\" || ' - ' || \"Paciente\", \"FCita\" FROM \"TblAgenda\" "
                 "ORDER BY nub_orden(\"FCita\" || ' - ' || \"Paciente\"), \"_Id\"");
}

void BM_AbrirBorrar(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    FrmAgenda w(p.app);
    int lineas = 0;
    medida::medir(
        state,
        [&] {
            w.ImgSel_Click(agenda::kBorrarAntiguas);
            lineas = panelBorrar(w)->LstBorrar->count();
        },
        [&] { borrarCrudo(p.app.BdPrincipal.handle()); }, [&] { w.ImgSel_Click(agenda::kCerrarBorrar); });
    state.counters["lineas"] = lineas;
}

// The same on the first opening of a run (medirPrimeraVez).
void BM_AbrirBorrarPrimeraVez(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    std::unique_ptr<FrmAgenda> w;
    int lineas = 0;
    medirPrimeraVez(
        state, p, [&] { w = std::make_unique<FrmAgenda>(p.app); }, [&] { w->ImgSel_Click(agenda::kBorrarAntiguas); },
        [&] {
            lineas = panelBorrar(*w)->LstBorrar->count();
            w.reset();
        },
        borrarCrudo);
    state.counters["lineas"] = lineas;
}

// "Ninguna" (1) and "Todas" (0) on the open panel; no database work.
void seleccionar(benchmark::State &state, int comando)
{
    Programa &p = programa(int(state.range(0)));
    FrmAgenda w(p.app);
    w.ImgSel_Click(agenda::kBorrarAntiguas);
    panelBorrar(w)->CmdSeleccionar_Click(1 - comando);
    medida::medir(
        state, [&] { panelBorrar(w)->CmdSeleccionar_Click(comando); }, nullptr,
        [&] { panelBorrar(w)->CmdSeleccionar_Click(1 - comando); });
    state.counters["lineas"] = panelBorrar(w)->LstBorrar->count();
}

void BM_BorrarNinguna(benchmark::State &state)
{
    seleccionar(state, 1);
}

void BM_BorrarTodas(benchmark::State &state)
{
    seleccionar(state, 0);
}

} // namespace

BENCHMARK(BM_AbrirAgenda)->Apply(medida::tamanos);
BENCHMARK(BM_AbrirBorrar)->Apply(medida::tamanos);
BENCHMARK(BM_AbrirBorrarPrimeraVez)->Apply(medida::tamanos);
// "Ninguna" takes microseconds while "Todas", untimed, puts the selection back in a
// millisecond: left to itself the benchmark would run it for minutes to gather time.
BENCHMARK(BM_BorrarNinguna)->Apply(medida::tamanos)->Iterations(1000);
BENCHMARK(BM_BorrarTodas)->Apply(medida::tamanos);
