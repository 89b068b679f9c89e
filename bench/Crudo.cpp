/*
 * Runs the raw side of each case directly on the SQLite C API. abrir keys and sets up a connection
 * the way the program does, then checks it; consulta runs statements on it through one map of
 * prepared statements keyed by connection and SQL text, so each text is prepared once per
 * connection. Those statements must be finalized through olvidarSentencias or cerrar before their
 * connection closes.
 */
#include "Crudo.h"

#include "platform/db/Collation.h"
#include "platform/db/DerivedKeys.h"
#include "platform/db/Schema.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace medida {
namespace {

std::map<std::pair<sqlite3 *, QByteArray>, sqlite3_stmt *> &sentencias()
{
    // One cache shared by every connection, keyed by the connection and a copy of the SQL text.
    static std::map<std::pair<sqlite3 *, QByteArray>, sqlite3_stmt *> s;
    return s;
}

sqlite3_stmt *preparada(sqlite3 *db, const char *sql)
{
    // operator[] inserts a null entry the first time a pair is used, and preparing fills it in
    // place; a failed prepare stops the program, so later calls reuse the statement.
    sqlite3_stmt *&st = sentencias()[{db, QByteArray(sql)}];
    if (!st && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
    return st;
}

void ejecutar(sqlite3 *db, const QByteArray &sql)
{
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("%s: %s", sql.constData(), sqlite3_errmsg(db));
}

int entero(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    int valor = 0;
    // Gives 0 when the statement does not prepare or yields no row.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        valor = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return valor;
}

// The names read as the program reads them (its table check and its index check).
QStringList nombres(sqlite3 *db, const QByteArray &sql, int columna)
{
    QStringList out;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, columna)),
                                     sqlite3_column_bytes(st, columna));
    sqlite3_finalize(st);
    return out;
}

} // namespace

int consulta(sqlite3 *db, const char *sql, std::initializer_list<Valor> valores)
{
    return consulta(db, sql, std::vector<Valor>(valores));
}

int consulta(sqlite3 *db, const char *sql, const std::vector<Valor> &valores)
{
    sqlite3_stmt *st = preparada(db, sql);
    int i = 1;
    for (const Valor &v : valores) {
        if (const auto *n = std::get_if<qint64>(&v))
            sqlite3_bind_int64(st, i++, *n);
        else {
            const QByteArray &texto = std::get<QByteArray>(v);
            // SQLITE_TRANSIENT makes SQLite copy the bytes; parameters are numbered from 1 in the
            // order given.
            sqlite3_bind_text(st, i++, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        }
    }
    int filas = 0;
    qint64 leido = 0;
    int rc;
    const int columnas = sqlite3_column_count(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++filas;
        for (int c = 0; c < columnas; ++c) {
            // Every column is really fetched, its integer or byte length summed into leido; asking
            // for the text first makes the byte count that of the text form.
            if (sqlite3_column_type(st, c) == SQLITE_INTEGER) {
                leido += sqlite3_column_int64(st, c);
            } else {
                sqlite3_column_text(st, c);
                leido += sqlite3_column_bytes(st, c);
            }
        }
    }
    if (rc != SQLITE_DONE)
        qFatal("%s: %s", sql, sqlite3_errmsg(db));
    // Reset and cleared, so the cached statement starts the next call with no values left from
    // this one.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    benchmark::DoNotOptimize(leido);
    return filas;
}

QByteArray plegado(const QString &texto)
{
    return collation::fold(texto).toUtf8();
}

QByteArray todosLosCampos()
{
    QList<QByteArray> campos;
    for (const QString &f : schema::TblPacientes().fields)
        campos << schema::quoted(f);
    return "SELECT " + campos.join(", ") + " FROM \"TblPacientes\" ";
}

void olvidarSentencias(sqlite3 *db)
{
    auto &s = sentencias();
    for (auto it = s.begin(); it != s.end();) {
        if (it->first.first == db) {
            sqlite3_finalize(it->second);
            it = s.erase(it);
        } else {
            ++it;
        }
    }
}

void olvidarSentencias()
{
    for (const auto &[clave, st] : sentencias())
        sqlite3_finalize(st);
    sentencias().clear();
}

sqlite3 *abrir(const QString &ruta, const QString &clave, const std::vector<const schema::Table *> &tablas)
{
    const QString canonica = QFileInfo(ruta).canonicalFilePath();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(canonica).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("No se abre %s", qPrintable(ruta));
    // The key spec comes from the canonical path, so one file gets one spec whatever path names
    // it; it is set before any read.
    const QByteArray llave = dbdetail::keySpec(canonica, clave);
    sqlite3_key(db, llave.constData(), int(llave.size()));
    ejecutar(db, "PRAGMA cipher_page_size = 4096");
    collation::registerFunctions(db);
    // The key's check, the lock, how it is written, its cache.
    ejecutar(db, "SELECT count(*) FROM sqlite_master");
    if (sqlite3_db_readonly(db, "main") != 0)
        qFatal("Solo lectura: %s", qPrintable(ruta));
    ejecutar(db, "PRAGMA locking_mode=EXCLUSIVE");
    ejecutar(db, "PRAGMA journal_mode=DELETE");
    ejecutar(db, "PRAGMA synchronous=FULL");
    ejecutar(db, "PRAGMA cache_size=-32768");
    // In exclusive locking mode this empty exclusive transaction takes the write lock now, and the
    // connection keeps it until it closes.
    ejecutar(db, "BEGIN EXCLUSIVE");
    ejecutar(db, "COMMIT");
    if (entero(db, "PRAGMA user_version") != collation::version())
        qFatal("Índices de otra versión: %s", qPrintable(ruta));
    // The index check: every index of the schema's tables that the file has.
    QByteArray indices = "BEGIN;";
    // Only tables both in the file and known to the schema; all their index statements run in one
    // transaction.
    for (const QString &tabla : nombres(db, "SELECT name FROM sqlite_master WHERE type = 'table'", 0))
        if (const schema::Table *t = schema::tabla(tabla))
            for (const QString &indice : t->indexes)
                indices += indice.toUtf8() + ';';
    ejecutar(db, indices + "COMMIT;");
    // The record sets: each table's columns checked, its row ids read.
    for (const schema::Table *t : tablas) {
        // The column names (column 1 of table_info) must equal the schema's, in the same order.
        if (nombres(db, "PRAGMA table_info(" + schema::quoted(t->name) + ")", 1) != t->columns())
            qFatal("Tabla %s distinta", qPrintable(t->name));
        consulta(db, ("SELECT " + schema::quoted(t->idColumn) + " FROM " + schema::quoted(t->name)).constData());
    }
    return db;
}

void cerrar(sqlite3 *db)
{
    // First, since sqlite3_close will not close a connection that still has unfinalized
    // statements.
    olvidarSentencias(db);
    sqlite3_close(db);
}

} // namespace medida
