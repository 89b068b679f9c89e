// The catalogues at a real size (15,000 diseases, 30,000 medicines; Generador.h):
// opening each catalogue window, "Ver todos", a search, and the pickers of the patient
// window's history sheet; each with its raw baseline.
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelSelec.h"
#include "platform/ui/SortedList.h"

#include <QLineEdit>
#include <memory>

using medida::consulta;

namespace {

struct Catalogo {
    const char *tabla;
    const char *nombre; // the name column
    QString buscado; // a search that finds about 1 in 18
    std::function<std::unique_ptr<FrmCatalogo>(AppState &)> ventana;
};

const Catalogo kEnfermedades{"TblEnfermedades", "Enfermedad", QStringLiteral("asma"),
                             [](AppState &a) { return std::make_unique<FrmPatologias>(a, catalogo::Modo::General); }};
const Catalogo kMedicamentos{"TblVademecum", "Medicamento", QStringLiteral("amoxi"),
                             [](AppState &a) { return std::make_unique<FrmVademecum>(a, catalogo::Modo::General); }};

// The statement with TABLA and NOMBRE put in.
QByteArray sql(const Catalogo &c, const char *plantilla)
{
    return QByteArray(plantilla).replace("TABLA", c.tabla).replace("NOMBRE", c.nombre);
}

// The names in Spanish order (the index on their sort key), with their row ids;
// `donde` narrows them.
void nombresCrudos(sqlite3 *db, const Catalogo &c, const char *donde = "", std::initializer_list<medida::Valor> v = {})
{
    const QByteArray s = sql(c, "SELECT \"_Id\", \"NOMBRE\" FROM \"TABLA\" ") + donde
                         + sql(c, " ORDER BY nub_orden(\"NOMBRE\"), \"_Id\"");
    consulta(db, s.constData(), v);
}

// The window with its first entry shown; raw: the count and the first entry.
void BM_AbrirCatalogo(benchmark::State &state, const Catalogo &c)
{
    Programa &p = programa(int(state.range(0)));
    medida::medir(
        state, [&] { c.ventana(p.app); },
        [&] {
            sqlite3 *db = p.app.BdPrincipal.handle();
            consulta(db, sql(c, "SELECT COUNT(*) FROM \"TABLA\"").constData());
            consulta(db, sql(c, "SELECT * FROM \"TABLA\" ORDER BY \"_Id\" LIMIT 1").constData());
        });
}

void BM_VerTodos(benchmark::State &state, const Catalogo &c)
{
    Programa &p = programa(int(state.range(0)));
    const auto w = c.ventana(p.app);
    medida::medir(
        state, [&] { w->ImgSel_Click(catalogo::kVerTodos); }, [&] { nombresCrudos(p.app.BdPrincipal.handle(), c); });
    state.counters["lineas"] = w->LstTodas->count();
}

void BM_BuscarCatalogo(benchmark::State &state, const Catalogo &c)
{
    Programa &p = programa(int(state.range(0)));
    const auto w = c.ventana(p.app);
    w->TxtBuscar->setText(c.buscado);
    medida::medir(
        state, [&] { w->ImgSel_Click(catalogo::kBuscar); },
        [&] {
            nombresCrudos(p.app.BdPrincipal.handle(), c, sql(c, "WHERE nub_instr(\"NOMBRE\", ?)").constData(),
                          {c.buscado.toUtf8()});
        });
    state.counters["lineas"] = w->LstTodas->count();
}

// The picker of the history sheet, over a patient shown; closed again untimed.
void BM_Selector(benchmark::State &state, const Catalogo &c)
{
    Programa &p = programa(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(0);
    const bool enfermedades = &c == &kEnfermedades;
    medida::medir(
        state, [&] { enfermedades ? w.ImgPatologia_Click() : w.ImgMedicinas_Click(); },
        [&] { nombresCrudos(p.app.BdPrincipal.handle(), c); }, [&] { w.CmdCancelar_Click(); });
    state.counters["lineas"] = w.PicSelec->LstSelec->count();
}

} // namespace

BENCHMARK_CAPTURE(BM_AbrirCatalogo, enfermedades, kEnfermedades)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_AbrirCatalogo, medicamentos, kMedicamentos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_VerTodos, enfermedades, kEnfermedades)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_VerTodos, medicamentos, kMedicamentos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_BuscarCatalogo, enfermedades, kEnfermedades)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_BuscarCatalogo, medicamentos, kMedicamentos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_Selector, enfermedades, kEnfermedades)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_Selector, medicamentos, kMedicamentos)->Apply(medida::tamanos);
