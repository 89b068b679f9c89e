// The patient window on generated databases: loading the next patient (plain, and with
// a full vaccination card, a photo and a long history), selecting a specialty
// (counting its patients and loading the first), counting alone, saving the patient
// shown through the save command, and the search panel's substring search and list of
// every patient.
#include "Aplicacion.h"
#include "Generador.h"
#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelBuscar.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

using generador::exigir;

namespace {

// A vaccination card with every box filled.
QString cartillaLlena()
{
    ficha::CartillaVacunas c = ficha::cartillaPorDefecto();
    for (QString &dosis : c.dosis)
        dosis = QStringLiteral("02/07/1992");
    c.otras = QStringLiteral("Gripe 2010\r\nGripe 2011\r\nTétanos 2012");
    return ficha::EmpaquetarVacunas(c);
}

// A program folder whose database holds `n` patients with every field filled, in three
// specialties taken in turn. One patient in 500 belongs to a fourth specialty,
// "Neumología", and has a full vaccination card, a photo of its own (800 × 600) and a
// history of about 20 kB.
struct Programa {
    QTemporaryDir dir;
    AppState app{std::make_unique<FixedClock>(), std::make_unique<UserStore>(dir.filePath("usuario.ini"))};

    explicit Programa(int n)
    {
        banco::aplicacion();
        app.setDialogs(std::make_unique<ScriptedDialogs>());
        if (!CargarRutas(app, dir.filePath("Nubrovel")).isEmpty())
            qFatal("No se puede preparar la carpeta del programa");
        app.TomarFechaHoy();
        const QStringList especialidades{"Cardiología", "Orientación", "Pediatría", "Neumología"};
        for (int i = 0; i < especialidades.size(); ++i)
            app.EscribirIni("TipoPaciente", QStringLiteral("T%1").arg(i), especialidades[i]);
        app.EscribirIni("Doctor", "Especialidad", especialidades[0]);
        QFile::copy(app.RutaApp + "DBFOriginal.mdb", app.RutaApp + "DbfNubrovel.mdb");
        if (!AbrirBaseDatos(app))
            qFatal("No se puede abrir la base de datos");

        RecordSet &rs = *app.RsPacientes;
        exigir(app.BdPrincipal.begin());
        for (int i = 1; i <= n; ++i) {
            exigir(rs.AddNew());
            for (const ficha::CampoPaciente &campo : ficha::camposPaciente())
                exigir(rs.SetField(campo.campo(), campo.campo() + QString::number(i)));
            exigir(rs.SetField("Registro", QString::number(i)));
            exigir(rs.SetField("TipoPaciente", especialidades[i % 3]));
            for (const char *fecha : {"FNac", "FIngreso", "FCitaControl", "HFAnalisis"})
                exigir(rs.SetField(QLatin1String(fecha), "02/07/1992"));
            exigir(rs.SetField("Genero", i % 2 ? "Hombre" : "Mujer"));
            exigir(rs.SetField("Fotografia", ""));
            exigir(rs.SetField("Campo6", ""));
            if (i % 500 == 0)
                completar(rs, i);
            exigir(rs.Update());
        }
        exigir(app.BdPrincipal.commit());
    }

    void completar(RecordSet &rs, int i)
    {
        const QString carpeta = app.RutaApp + QStringLiteral("Fotografias/%1/").arg(i, 10, 10, QChar('0'));
        QDir().mkpath(carpeta);
        QImage foto(800, 600, QImage::Format_RGB32);
        foto.fill(QColor::fromHsv(i % 360, 120, 200));
        foto.save(carpeta + "foto.jpg", "JPG");
        exigir(rs.SetField("TipoPaciente", "Neumología"));
        exigir(rs.SetField("Fotografia", carpeta + "foto.jpg"));
        exigir(rs.SetField("Campo6", cartillaLlena()));
        QString historial;
        while (historial.size() < 20000)
            historial += QStringLiteral(
                "Modificado el: jueves, 15 de marzo de 2012\r\n\r\nSÍNTOMAS: \r\nTos y fiebre.\r\n\r\n");
        exigir(rs.SetField("Historial", historial));
    }
};

void BM_PacienteSiguiente(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    for (auto _ : state)
        w.CmdMas_Click();
}

// Patients with a full card, a photo and a long history, one after the other.
void BM_PacienteCompletoSiguiente(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(3);
    for (auto _ : state)
        w.CmdMas_Click();
    state.counters["pacientes"] = w.TotalPacientes;
}

// The save command on the patient shown, unchanged: its checks, the duplicate searches,
// the write of every field, the count of its specialty and loading it again.
void BM_GuardarPaciente(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    FrmPacientes w(p.app);
    w.mnuTipoPaciente_Click(3);
    for (auto _ : state) {
        w.ActivarEdicion();
        w.ImgSel_DblClick(12);
    }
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
    const Criteria cardiologia = Criteria::eq(QStringLiteral("TipoPaciente"), QStringLiteral("Cardiología"));
    for (auto _ : state)
        w.ContarPacientes(cardiologia);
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
BENCHMARK(BM_PacienteCompletoSiguiente)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarPaciente)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElegirEspecialidad)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContarEspecialidad)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscarApellidos)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListarTodos)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
