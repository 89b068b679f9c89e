// The patient window on the generated databases (Programa.h): opening it, the next
// patient (plain, and complete: a full vaccination card, a photo and a long history),
// selecting a specialty (counting it and showing its last patient), the save command on
// the patient shown, and the search panel's surname search and list of every patient.
// Each case with its raw baseline on the window's own connection.
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelBuscar.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/IdList.h"
#include "platform/ui/SortedList.h"

#include <QLineEdit>
#include <memory>

using medida::consulta;
using medida::plegado;
using medida::todosLosCampos;

namespace {

int indiceEspecialidad(const QString &nombre)
{
    return int(generador::especialidades().indexOf(nombre));
}

// The patient after row `id` in a specialty, every field.
void siguienteCrudo(sqlite3 *db, const QString &especialidad, qint64 id)
{
    static const QByteArray sql = todosLosCampos()
                                  + "WHERE nub_fold(\"TipoPaciente\") = ? AND \"_Id\" > ? ORDER BY \"_Id\" LIMIT 1";
    consulta(db, sql.constData(), {plegado(especialidad), id});
}

// The count of a specialty and its last patient, every field.
void especialidadCruda(sqlite3 *db, const QString &especialidad)
{
    static const QByteArray ultimo = todosLosCampos()
                                     + "WHERE nub_fold(\"TipoPaciente\") = ? ORDER BY \"_Id\" DESC LIMIT 1";
    const QByteArray plegada = plegado(especialidad);
    consulta(db, "SELECT COUNT(*) FROM \"TblPacientes\" WHERE nub_fold(\"TipoPaciente\") = ?", {plegada});
    consulta(db, ultimo.constData(), {plegada});
}

// The window as the main window opens it: built, loaded on the default specialty (its
// count and its last patient shown), shown with its first activation and painted, and
// closed. Raw: the count and the read of the last patient.
void BM_AbrirPacientes(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    medida::medir(
        state,
        [&] {
            FrmPacientes w(p.app);
            w.Mostrar();
            QCoreApplication::processEvents(); // the first paint
        },
        [&] { especialidadCruda(p.app.BdPrincipal.handle(), generador::especialidades().at(0)); });
}

void BM_PacienteSiguiente(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(0);
    const QString especialidad = generador::especialidades().at(0);
    medida::medir(
        state, [&] { w.CmdMas_Click(); },
        [&] { siguienteCrudo(p.app.BdPrincipal.handle(), especialidad, p.app.RsPacientes->Bookmark()); });
}

void BM_PacienteCompletoSiguiente(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(indiceEspecialidad(kEspecialidadCompleta));
    w.CmdMenos_Click(); // the first complete patient comes next
    medida::medir(
        state, [&] { w.CmdMas_Click(); },
        [&] { siguienteCrudo(p.app.BdPrincipal.handle(), kEspecialidadCompleta, p.app.RsPacientes->Bookmark()); });
}

void BM_ElegirEspecialidad(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    FrmPacientes w(p.app);
    int i = 0, j = 0;
    medida::medir(
        state, [&] { w.mnuTipoPaciente_Click(i++ % 3); },
        [&] { especialidadCruda(p.app.BdPrincipal.handle(), generador::especialidades().at(j++ % 3)); });
}

// The save command on the patient shown, unchanged: its checks, the read of the stored
// row that the typed number and names are compared with (unchanged, they need no
// duplicate search), the write of every field, the count of its specialty and loading
// it again. Raw: the read, the write of every field, the count and the read again.
void BM_GuardarPaciente(benchmark::State &state)
{
    Programa &p = programa(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(indiceEspecialidad(kEspecialidadCompleta));
    QList<QByteArray> asignaciones;
    for (const QString &f : schema::TblPacientes().fields)
        asignaciones << schema::quoted(f) + " = " + schema::quoted(f);
    const QByteArray escribir = "UPDATE \"TblPacientes\" SET " + asignaciones.join(", ") + " WHERE \"_Id\" = ?";
    const QByteArray leer = todosLosCampos() + "WHERE \"_Id\" = ?";
    medida::medir(
        state,
        [&] {
            w.ActivarEdicion();
            w.ImgSel_DblClick(menu::kGuardar);
        },
        [&] {
            RecordSet &rs = *p.app.RsPacientes;
            const qint64 id = rs.Bookmark();
            sqlite3 *db = p.app.BdPrincipal.handle();
            consulta(db, leer.constData(), {id});
            consulta(db, escribir.constData(), {id});
            consulta(db, "SELECT COUNT(*) FROM \"TblPacientes\" WHERE nub_fold(\"TipoPaciente\") = ?",
                     {plegado(kEspecialidadCompleta)});
            consulta(db, leer.constData(), {id});
        });
}

// "ez" is in most Spanish surnames: about 47,000 lines at 100,000 patients. Raw: the
// program's query.
void apellidosCrudos(sqlite3 *db)
{
    consulta(db,
             "SELECT \"_Id\", \"Registro\", \"Apellidos\", \"Nombre\" FROM \"TblPacientes\" "
             "WHERE nub_instr(\"Apellidos\", ?) ORDER BY \"_Id\"",
             {QByteArray("ez")});
}

// Every patient, "surnames, first name", in Spanish order; raw: the program's query,
// in the order of the index on the lines' sort key.
void todosCrudos(sqlite3 *db)
{
    consulta(db, "SELECT \"_Id\", \"Apellidos\" || ', ' || \"Nombre\" FROM \"TblPacientes\" "
                 "ORDER BY nub_orden(\"Apellidos\" || ', ' || \"Nombre\"), \"_Id\"");
}

// A command of the search panel, open with "ez" in the surnames box, that fills one of
// its lists; raw, `crudo`.
struct ComandoBuscar {
    int comando;
    const IdList *(*lista)(const PanelBuscar &);
    void (*crudo)(sqlite3 *);
};
const ComandoBuscar kApellidos{menu::kBuscarAhora, [](const PanelBuscar &b) -> const IdList * { return b.LstBuscar; },
                               apellidosCrudos};
const ComandoBuscar kTodos{menu::kListarTodos, [](const PanelBuscar &b) -> const IdList * { return b.LstTodos; },
                           todosCrudos};

std::unique_ptr<FrmPacientes> panelBuscar(Programa &p)
{
    auto w = std::make_unique<FrmPacientes>(p.app);
    w->ImgSel_Click(menu::kBuscar);
    w->PicBuscar->TxtBuscar[1]->setText(QStringLiteral("ez"));
    return w;
}

int lineas(const FrmPacientes &w, const ComandoBuscar &c)
{
    return c.lista(*w.PicBuscar)->count();
}

void BM_Buscar(benchmark::State &state, const ComandoBuscar &c)
{
    Programa &p = programa(int(state.range(0)));
    const auto w = panelBuscar(p);
    medida::medir(
        state, [&] { w->ImgSel_Click(c.comando); }, [&] { c.crudo(p.app.BdPrincipal.handle()); });
    state.counters["lineas"] = lineas(*w, c);
}

// The same on the first opening of a run (medirPrimeraVez).
void BM_BuscarPrimeraVez(benchmark::State &state, const ComandoBuscar &c)
{
    Programa &p = programa(int(state.range(0)));
    std::unique_ptr<FrmPacientes> w;
    int n = 0;
    medirPrimeraVez(
        state, p, [&] { w = panelBuscar(p); }, [&] { w->ImgSel_Click(c.comando); },
        [&] {
            n = lineas(*w, c);
            w.reset();
        },
        c.crudo);
    state.counters["lineas"] = n;
}

} // namespace

BENCHMARK(BM_AbrirPacientes)->Apply(medida::tamanos);
BENCHMARK(BM_PacienteSiguiente)->Apply(medida::tamanos);
BENCHMARK(BM_PacienteCompletoSiguiente)->Apply(medida::tamanos)->Iterations(100);
BENCHMARK(BM_ElegirEspecialidad)->Apply(medida::tamanos);
BENCHMARK(BM_GuardarPaciente)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_Buscar, Apellidos, kApellidos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_Buscar, Todos, kTodos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_BuscarPrimeraVez, Apellidos, kApellidos)->Apply(medida::tamanos);
BENCHMARK_CAPTURE(BM_BuscarPrimeraVez, Todos, kTodos)->Apply(medida::tamanos);
