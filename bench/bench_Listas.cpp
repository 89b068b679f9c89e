// The program's lists on their own: filling a sorted list of 50,000 lines at once and
// adding one line to it, filling a list in the order given; and, at each size, the
// resident memory with every big list of the program shown at once.
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/FrmAgenda.h"
#include "catalogues/FrmVademecum.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelBuscar.h"
#include "platform/ui/SortedList.h"

#include <QLineEdit>
#include <functional>

namespace {

constexpr int kLineas = 50000;

std::vector<IdList::Line> lineas()
{
    std::vector<IdList::Line> l;
    for (int i = 0; i < kLineas; ++i)
        l.push_back({generador::apellidos(i) + QStringLiteral(", ") + generador::nombre(i), i + 1});
    return l;
}

// A list shown, filled with 50,000 lines by `rellenar` and painted.
template <typename Lista>
void llenar(benchmark::State &state, const std::function<void(Lista &)> &rellenar)
{
    aplicacion();
    Lista lista;
    lista.show();
    medida::medir(state, [&] {
        rellenar(lista);
        lista.viewport()->repaint();
    });
}

void BM_LlenarListaOrdenada(benchmark::State &state)
{
    const std::vector<IdList::Line> l = lineas();
    llenar<SortedList>(state, [&](SortedList &lista) { lista.setAll(l); });
}

// The lines as a query hands them, already in the list's storage (a copy each time).
void BM_LlenarLista(benchmark::State &state)
{
    ListLines guardadas;
    for (const IdList::Line &linea : lineas())
        guardadas.append(linea.id, linea.text);
    llenar<IdList>(state, [&](IdList &lista) { lista.setLines(guardadas); });
}

void BM_AnadirALista(benchmark::State &state)
{
    aplicacion();
    SortedList lista;
    lista.show();
    lista.setAll(lineas());
    int i = 0;
    medida::medir(state, [&] {
        ++i;
        lista.add(QStringLiteral("Núñez %1").arg(i), i);
    });
}

// Every big list at once: every patient, the surname search, the medicine picker, the
// medicine catalogue's "Ver todos" and the purge panel. The time is that of opening
// them all; MB is the process with all of them shown.
void BM_TodasLasListas(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    std::unique_ptr<FrmPacientes> pacientes, historia;
    std::unique_ptr<FrmVademecum> vademecum;
    std::unique_ptr<FrmAgenda> agenda;
    medida::medir(state, [&] {
        pacientes = std::make_unique<FrmPacientes>(p.app);
        pacientes->ImgSel_Click(menu::kBuscar);
        pacientes->PicBuscar->TxtBuscar[1]->setText(QStringLiteral("ez"));
        pacientes->ImgSel_Click(menu::kBuscarAhora);
        pacientes->ImgSel_Click(menu::kListarTodos);
        historia = std::make_unique<FrmPacientes>(p.app);
        historia->mnuTipoPaciente_Click(0);
        historia->ImgMedicinas_Click();
        vademecum = std::make_unique<FrmVademecum>(p.app, catalogo::Modo::General);
        vademecum->ImgSel_Click(catalogo::kVerTodos);
        agenda = std::make_unique<FrmAgenda>(p.app);
        agenda->ImgSel_Click(agenda::kBorrarAntiguas);
    });
    state.counters["lineas"] = pacientes->PicBuscar->LstTodos->count() + pacientes->PicBuscar->LstBuscar->count()
                               + vademecum->LstTodas->count()
                               + agenda->findChild<SortedList *>(QStringLiteral("LstBorrar"))->count();
}

void unaVez(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_LlenarListaOrdenada)->Apply(unaVez);
BENCHMARK(BM_AnadirALista)->Apply(unaVez);
BENCHMARK(BM_LlenarLista)->Apply(unaVez);
BENCHMARK(BM_TodasLasListas)->Apply(medida::tamanos)->Iterations(1);
