// The database operations a doctor waits for, on generated databases of 1,000,
// 20,000 and 100,000 patients (bench/Generador.h): opening the database with its four
// record sets, counting a specialty, finding a patient by name or record number, a
// substring search on surnames, reading a whole patient, saving a whole patient and
// adding one. Each size runs on a fresh working copy of its generated database.
#include "Generador.h"

#include "platform/db/RecordSet.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <fstream>
#include <unistd.h>

using generador::exigir;

namespace {

// Resident memory of the process in MB.
double memoriaMB()
{
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return double(residentes) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The open working copy of one size, with the program's four record sets.
struct Sesion {
    int pacientes = 0;
    Database db;
    std::unique_ptr<RecordSet> pacientesRs, agenda, enfermedades, vademecum;

    void cerrar()
    {
        pacientesRs.reset();
        agenda.reset();
        enfermedades.reset();
        vademecum.reset();
        db.close();
        pacientes = 0;
    }

    bool abrir(const QString &ruta)
    {
        DbStatus st;
        db = Database::open(ruta, generador::kClave, st);
        if (st)
            pacientesRs = RecordSet::open(db, "TblPacientes", st);
        if (st)
            agenda = RecordSet::open(db, "TblAgenda", st);
        if (st)
            enfermedades = RecordSet::open(db, "TblEnfermedades", st);
        if (st)
            vademecum = RecordSet::open(db, "TblVademecum", st);
        return st.ok();
    }
};

Sesion &sesion()
{
    static Sesion s;
    return s;
}

QString copiaDeTrabajo(int pacientes)
{
    return generador::carpeta() + QStringLiteral("/trabajo-%1.mdb").arg(pacientes);
}

// The working copy of this size, open; copied from the generated database the first
// time this run asks for the size.
Sesion &abierta(int pacientes)
{
    Sesion &s = sesion();
    if (s.pacientes == pacientes)
        return s;
    s.cerrar();
    static QSet<int> copiadas;
    const QString copia = copiaDeTrabajo(pacientes);
    if (!copiadas.contains(pacientes)) {
        const QString original = generador::baseDatos(pacientes);
        // A journal left by an interrupted run belongs to the old copy: rolled back into
        // the new one it would corrupt it, so it goes first, with the copy.
        QFile::remove(copia + QStringLiteral("-journal"));
        QFile::remove(copia);
        if (!QFile::copy(original, copia))
            qFatal("No se puede copiar %s", qPrintable(original));
        copiadas.insert(pacientes);
    }
    if (!s.abrir(copia))
        qFatal("No se puede abrir %s", qPrintable(copia));
    s.pacientes = pacientes;
    return s;
}

void informar(benchmark::State &state)
{
    state.counters["MB"] = memoriaMB();
}

void BM_AbrirBaseDatos(benchmark::State &state)
{
    const int n = int(state.range(0));
    abierta(n);
    sesion().cerrar(); // the file must not be held, or opening it would only share it
    Sesion s;
    for (auto _ : state) {
        if (!s.abrir(copiaDeTrabajo(n)))
            state.SkipWithError("no se abre");
        s.cerrar();
    }
    informar(state);
}

// As the patient window counts its specialty: FindFirst, then FindNext until none.
void BM_ContarEspecialidad(benchmark::State &state)
{
    RecordSet &rs = *abierta(int(state.range(0))).pacientesRs;
    const Criteria c = Criteria::eq("TipoPaciente", "Pediatría");
    int total = 0;
    for (auto _ : state) {
        total = 0;
        rs.MoveFirst();
        for (bool ok = rs.FindFirst(c); ok; ok = rs.FindNext(c))
            ++total;
    }
    state.counters["encontrados"] = total;
    informar(state);
}

void BM_BuscarNombre(benchmark::State &state)
{
    const int n = int(state.range(0));
    RecordSet &rs = *abierta(n).pacientesRs;
    int i = 0;
    for (auto _ : state) {
        const int p = n - 1 - (i++ % 50) * (n / 50); // spread over the table, the last one first
        const Criteria c = Criteria::eq("Nombre", generador::nombre(p))
                           && Criteria::eq("Apellidos", generador::apellidos(p));
        if (!rs.FindFirst(c))
            state.SkipWithError("no encontrado");
    }
    informar(state);
}

void BM_BuscarRegistro(benchmark::State &state)
{
    const int n = int(state.range(0));
    RecordSet &rs = *abierta(n).pacientesRs;
    int i = 0;
    for (auto _ : state) {
        const int p = n - 1 - (i++ % 50) * (n / 50);
        if (!rs.FindFirst(Criteria::eq("Registro", generador::registro(p))))
            state.SkipWithError("no encontrado");
    }
    informar(state);
}

// As the patient search lists every patient whose surnames contain a text, with the
// fields of its result line.
void BM_BuscarInStrApellidos(benchmark::State &state)
{
    RecordSet &rs = *abierta(int(state.range(0))).pacientesRs;
    const Criteria c = Criteria::instr("Apellidos", "o'd");
    int total = 0;
    QStringList lista;
    for (auto _ : state) {
        total = 0;
        lista.clear();
        for (bool ok = rs.FindFirst(c); ok; ok = rs.FindNext(c), ++total)
            lista << rs.Field("Registro") + ' ' + rs.Field("Apellidos") + ", " + rs.Field("Nombre");
    }
    state.counters["encontrados"] = total;
    informar(state);
}

void BM_LeerFicha(benchmark::State &state)
{
    const int n = int(state.range(0));
    RecordSet &rs = *abierta(n).pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    int i = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        exigir(rs.SetAbsolutePosition((i++ * 7919) % n));
        for (const QString &campo : campos)
            bytes += rs.Field(campo).size();
    }
    benchmark::DoNotOptimize(bytes);
    informar(state);
}

void BM_GuardarFicha(benchmark::State &state)
{
    const int n = int(state.range(0));
    RecordSet &rs = *abierta(n).pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    int i = 0;
    for (auto _ : state) {
        exigir(rs.SetAbsolutePosition((i++ * 7919) % n));
        exigir(rs.Edit());
        for (const QString &campo : campos)
            exigir(rs.SetField(campo,
                               rs.Field(campo) + (campo == "Historial" ? QStringLiteral(" Revisado.") : QString())));
        if (!rs.Update())
            state.SkipWithError("no se guarda");
    }
    informar(state);
}

void BM_AddNew(benchmark::State &state)
{
    const int n = int(state.range(0));
    RecordSet &rs = *abierta(n).pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    exigir(rs.SetAbsolutePosition(n / 2));
    std::vector<QString> modelo;
    for (const QString &campo : campos)
        modelo.push_back(rs.Field(campo));
    int i = 0;
    for (auto _ : state) {
        exigir(rs.AddNew());
        for (int c = 0; c < campos.size(); ++c)
            exigir(rs.SetField(campos[c], modelo[c]));
        exigir(rs.SetField("Registro", QString::number(10000000 + i)));
        exigir(rs.SetField("Nombre", QStringLiteral("Nuevo %1").arg(i++)));
        if (!rs.Update())
            state.SkipWithError("no se añade");
    }
    informar(state);
}

void tamanos(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AbrirBaseDatos)->Apply(tamanos);
BENCHMARK(BM_ContarEspecialidad)->Apply(tamanos);
BENCHMARK(BM_BuscarNombre)->Apply(tamanos);
BENCHMARK(BM_BuscarRegistro)->Apply(tamanos);
BENCHMARK(BM_BuscarInStrApellidos)->Apply(tamanos);
BENCHMARK(BM_LeerFicha)->Apply(tamanos);
BENCHMARK(BM_GuardarFicha)->Apply(tamanos);
BENCHMARK(BM_AddNew)->Apply(tamanos);

} // namespace

BENCHMARK_MAIN();
