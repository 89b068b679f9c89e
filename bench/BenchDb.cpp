// The database operations under the windows, on generated databases of 20,000 and
// 100,000 patients (bench/Generador.h): opening the database with its four record
// sets, finding a patient by name or record number, reading a whole patient, saving a
// whole patient, adding one, and the next record number. Each size runs on a fresh
// working copy of its generated database; each case with its raw baseline (Medida.h).
#include "Generador.h"
#include "Medida.h"

#include "platform/db/RecordSet.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <functional>
#include <limits>

using generador::exigido;
using generador::exigir;
using medida::consulta;
using medida::plegado;

namespace {

// The open working copy of one size, with the program's four record sets.
struct Sesion {
    int pacientes = 0;
    Database db;
    std::unique_ptr<RecordSet> pacientesRs, agenda, enfermedades, vademecum;

    void cerrar()
    {
        medida::olvidarSentencias(db.handle());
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

// Raw: the file opened as the program opens it, with the row ids of the four tables
// read (Crudo.h), and closed.
void abrirCrudo(const QString &ruta)
{
    medida::cerrar(medida::abrir(ruta, generador::kClave, schema::tablasPrincipales()));
}

// The first row after none that matches, as the program's finds ask for it.
constexpr qint64 kAntesDeTodas = std::numeric_limits<qint64>::min();

// Values to bind, as the raw side binds texts.
std::vector<medida::Valor> enUtf8(const std::vector<QString> &textos)
{
    std::vector<medida::Valor> v;
    for (const QString &t : textos)
        v.emplace_back(t.toUtf8());
    return v;
}

void BM_AbrirBaseDatos(benchmark::State &state)
{
    const int n = int(state.range(0));
    abierta(n);
    sesion().cerrar(); // the file must not be held, or opening it would only share it
    Sesion s;
    medida::medir(
        state,
        [&] {
            if (!s.abrir(copiaDeTrabajo(n)))
                state.SkipWithError("no se abre");
            s.cerrar();
        },
        [&] { abrirCrudo(copiaDeTrabajo(n)); });
}

// A find of 50 patients spread over the table, the last one first, one per iteration:
// `encontrar` finds patient p through the program, `crudo` directly.
void buscarRepartidos(benchmark::State &state, const std::function<bool(RecordSet &, int)> &encontrar,
                      const std::function<void(sqlite3 *, int)> &crudo)
{
    const int n = int(state.range(0));
    Sesion &s = abierta(n);
    int i = 0, j = 0;
    const auto paciente = [n](int k) { return n - 1 - (k % 50) * (n / 50); };
    medida::medir(
        state,
        [&] {
            if (!encontrar(*s.pacientesRs, paciente(i++)))
                state.SkipWithError("no encontrado");
        },
        [&] { crudo(s.db.handle(), paciente(j++)); });
}

void BM_BuscarNombre(benchmark::State &state)
{
    buscarRepartidos(
        state,
        [](RecordSet &rs, int p) {
            return rs.FindFirst(Criteria::eq("Nombre", generador::nombre(p))
                                && Criteria::eq("Apellidos", generador::apellidos(p)));
        },
        [](sqlite3 *db, int p) {
            consulta(db,
                     "SELECT \"_Id\" FROM \"TblPacientes\" WHERE (nub_fold(\"Nombre\") = ? AND "
                     "nub_fold(\"Apellidos\") = ?) AND \"_Id\" > ? ORDER BY \"_Id\" LIMIT 1",
                     {plegado(generador::nombre(p)), plegado(generador::apellidos(p)), kAntesDeTodas});
        });
}

void BM_BuscarRegistro(benchmark::State &state)
{
    buscarRepartidos(
        state, [](RecordSet &rs, int p) { return rs.FindFirst(Criteria::eq("Registro", generador::registro(p))); },
        [](sqlite3 *db, int p) {
            consulta(db,
                     "SELECT \"_Id\" FROM \"TblPacientes\" WHERE (nub_fold(\"Registro\") = ?) AND \"_Id\" > ? "
                     "ORDER BY \"_Id\" LIMIT 1",
                     {plegado(generador::registro(p)), kAntesDeTodas});
        });
}

void BM_LeerFicha(benchmark::State &state)
{
    const int n = int(state.range(0));
    Sesion &s = abierta(n);
    RecordSet &rs = *s.pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    const QByteArray leer = medida::todosLosCampos() + "WHERE \"_Id\" = ?";
    int i = 0;
    qsizetype bytes = 0;
    medida::medir(
        state,
        [&] {
            exigir(rs.SetAbsolutePosition((i++ * 7919) % n));
            const RecordSet::Row fila = exigido(rs.CurrentRow());
            for (const QString &campo : campos)
                bytes += fila.field(campo).size();
        },
        [&] { consulta(s.db.handle(), leer.constData(), {rs.Bookmark()}); });
    benchmark::DoNotOptimize(bytes);
}

void BM_GuardarFicha(benchmark::State &state)
{
    const int n = int(state.range(0));
    Sesion &s = abierta(n);
    RecordSet &rs = *s.pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    QList<QByteArray> asignaciones;
    for (const QString &campo : campos)
        asignaciones << schema::quoted(campo) + " = ?";
    const QByteArray escribir = "UPDATE \"TblPacientes\" SET " + asignaciones.join(", ") + " WHERE \"_Id\" = ?";
    int i = 0;
    std::vector<QString> valores;
    medida::medir(
        state,
        [&] {
            exigir(rs.SetAbsolutePosition((i++ * 7919) % n));
            exigir(rs.Edit());
            valores.clear();
            for (const QString &campo : campos) {
                valores.push_back(exigido(rs.Field(campo))
                                  + (campo == "Historial" ? QStringLiteral(" Revisado.") : QString()));
                exigir(rs.SetField(campo, valores.back()));
            }
            if (!rs.Update())
                state.SkipWithError("no se guarda");
        },
        [&] {
            // The same row again, with the values just stored.
            std::vector<medida::Valor> v = enUtf8(valores);
            v.emplace_back(rs.Bookmark());
            consulta(s.db.handle(), escribir.constData(), v);
        });
}

void BM_AddNew(benchmark::State &state)
{
    const int n = int(state.range(0));
    Sesion &s = abierta(n);
    RecordSet &rs = *s.pacientesRs;
    const QStringList &campos = schema::TblPacientes().fields;
    exigir(rs.SetAbsolutePosition(n / 2));
    std::vector<QString> modelo;
    QList<QByteArray> nombres, marcas;
    for (const QString &campo : campos) {
        modelo.push_back(exigido(rs.Field(campo)));
        nombres << schema::quoted(campo);
        marcas << "?";
    }
    const QByteArray insertar = "INSERT INTO \"TblPacientes\" (" + nombres.join(", ") + ") VALUES (" + marcas.join(", ")
                                + ")";
    int i = 0;
    medida::medir(
        state,
        [&] {
            exigir(rs.AddNew());
            for (int c = 0; c < campos.size(); ++c)
                exigir(rs.SetField(campos[c], modelo[c]));
            exigir(rs.SetField("Registro", QString::number(10000000 + i)));
            exigir(rs.SetField("Nombre", QStringLiteral("Nuevo %1").arg(i++)));
            if (!rs.Update())
                state.SkipWithError("no se añade");
        },
        [&] { consulta(s.db.handle(), insertar.constData(), enUtf8(modelo)); });
}

// The next record number when the last patient's is not a number (a row added with an
// empty one): the highest number plus one, in one query; raw, the same query.
void BM_SiguienteRegistro(benchmark::State &state)
{
    Sesion &s = abierta(int(state.range(0)));
    RecordSet &rs = *s.pacientesRs;
    exigir(rs.AddNew());
    exigir(rs.SetField("Nombre", QStringLiteral("Sin número")));
    exigir(rs.Update());
    qint64 siguiente = 0;
    medida::medir(
        state, [&] { siguiente = exigido(rs.NextNumber("Registro", 9999999999)); },
        [&] {
            consulta(s.db.handle(),
                     "WITH numbers(n) AS (SELECT nub_digits(\"Registro\") FROM \"TblPacientes\" WHERE "
                     "nub_digits(\"Registro\") BETWEEN 1 AND ?1), last(n) AS (SELECT nub_digits(\"Registro\") FROM "
                     "\"TblPacientes\" ORDER BY \"_Id\" DESC LIMIT 1), highest(n) AS (SELECT MAX(n) FROM numbers) "
                     "SELECT CASE WHEN (SELECT n FROM last) BETWEEN 1 AND ?1 - 1 THEN (SELECT n FROM last) + 1 "
                     "WHEN (SELECT n FROM highest) IS NULL THEN 1 "
                     "WHEN (SELECT n FROM highest) < ?1 THEN (SELECT n FROM highest) + 1 "
                     "ELSE (SELECT MIN(c) FROM (SELECT 1 AS c UNION ALL SELECT n + 1 FROM numbers) "
                     "WHERE c NOT IN (SELECT n FROM numbers)) END",
                     {qint64(9999999999)});
        });
    state.counters["siguiente"] = double(siguiente);
}

BENCHMARK(BM_AbrirBaseDatos)->Apply(medida::tamanos);
BENCHMARK(BM_BuscarNombre)->Apply(medida::tamanos);
BENCHMARK(BM_BuscarRegistro)->Apply(medida::tamanos);
BENCHMARK(BM_LeerFicha)->Apply(medida::tamanos);
BENCHMARK(BM_GuardarFicha)->Apply(medida::tamanos);
BENCHMARK(BM_AddNew)->Apply(medida::tamanos);
BENCHMARK(BM_SiguienteRegistro)->Apply(medida::tamanos);

} // namespace
