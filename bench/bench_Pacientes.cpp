// The patient window on generated databases: loading the next patient, selecting a
// specialty (counting its patients and loading the first), counting alone, and the
// search panel's substring search and list of every patient.
#include "app/AppState.h"
#include "app/BaseDatos.h"
#include "app/Rutas.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelBuscar.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Toolkit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

QApplication &aplicacion()
{
    static int argc = 1;
    static char nombre[] = "nubrovel_bench";
    static char *argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static const bool preparada = (setUpToolkit(app), true);
    Q_UNUSED(preparada);
    return app;
}

// A program folder whose database holds `n` patients with every field filled, in three
// specialties taken in turn.
struct Programa {
    QTemporaryDir dir;
    AppState app{std::make_unique<FixedClock>(), std::make_unique<UserStore>(dir.filePath("usuario.ini"))};

    explicit Programa(int n)
    {
        aplicacion();
        app.setDialogs(std::make_unique<ScriptedDialogs>());
        if (!CargarRutas(app, dir.filePath("Nubrovel")).isEmpty())
            qFatal("No se puede preparar la carpeta del programa");
        app.TomarFechaHoy();
        const QStringList especialidades{"Cardiología", "Orientación", "Pediatría"};
        for (int i = 0; i < especialidades.size(); ++i)
            app.EscribirIni("TipoPaciente", QStringLiteral("T%1").arg(i), especialidades[i]);
        app.EscribirIni("Doctor", "Especialidad", especialidades[0]);
        QFile::copy(app.RutaApp + "DBFOriginal.mdb", app.RutaApp + "DbfNubrovel.mdb");
        if (!AbrirBaseDatos(app))
            qFatal("No se puede abrir la base de datos");

        RecordSet &rs = *app.RsPacientes;
        app.BdPrincipal.begin();
        for (int i = 1; i <= n; ++i) {
            rs.AddNew();
            for (const ficha::CampoPaciente &campo : ficha::camposPaciente())
                rs.SetField(campo.campo(), campo.campo() + QString::number(i));
            rs.SetField("Registro", QString::number(i));
            rs.SetField("TipoPaciente", especialidades[i % especialidades.size()]);
            rs.SetField("FNac", "02/07/1992");
            rs.SetField("Genero", i % 2 ? "Hombre" : "Mujer");
            rs.SetField("Fotografia", "");
            rs.SetField("Campo6", "");
            rs.Update();
        }
        app.BdPrincipal.commit();
    }
};

void BM_PacienteSiguiente(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    for (auto _ : state)
        w.CmdMas_Click();
}

void BM_ElegirEspecialidad(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    int i = 0;
    for (auto _ : state)
        w.mnuTipoPaciente_Click(i++ % 3);
}

void BM_ContarEspecialidad(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    for (auto _ : state)
        w.ContarPacientes();
}

// "Apellidos1" is in 1 patient of 10, of 100, of 1,000...: 11,111 lines at 20,000 patients.
void BM_BuscarApellidos(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    w.ImgSel_Click(6);
    w.PicBuscar->TxtBuscar[1]->setText(QStringLiteral("Apellidos1"));
    for (auto _ : state)
        w.ImgSel_Click(14);
    state.counters["lineas"] = w.PicBuscar->LstBuscar->count();
}

void BM_ListarTodos(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    w.ImgSel_Click(6);
    for (auto _ : state)
        w.ImgSel_Click(17);
}

} // namespace

BENCHMARK(BM_PacienteSiguiente)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElegirEspecialidad)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContarEspecialidad)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscarApellidos)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListarTodos)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
