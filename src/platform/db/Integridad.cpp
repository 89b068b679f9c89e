#include "platform/db/Integridad.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// --- A file system that keeps nothing ---------------------------------------------------
//
// Every page of the checked file is read by copying the whole file, with SQLite's
// backup, into a database of this file system, which throws what it is given away:
// the copy costs no disk and no more memory than a small page cache. (SQLite's
// integrity check reads only the pages in use; the free pages need this read.)

constexpr const char *kDescarte = "nubrovel-descarte";

struct ArchivoDescarte {
    sqlite3_file base; // first, as SQLite sees it
    sqlite3_int64 size;
};

ArchivoDescarte *descarte(sqlite3_file *f)
{
    return reinterpret_cast<ArchivoDescarte *>(f);
}

int dClose(sqlite3_file *)
{
    return SQLITE_OK;
}

int dRead(sqlite3_file *, void *buffer, int amount, sqlite3_int64)
{
    std::memset(buffer, 0, size_t(amount));
    return SQLITE_IOERR_SHORT_READ;
}

int dWrite(sqlite3_file *f, const void *, int amount, sqlite3_int64 offset)
{
    descarte(f)->size = std::max(descarte(f)->size, offset + amount);
    return SQLITE_OK;
}

int dTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    descarte(f)->size = std::min(descarte(f)->size, size);
    return SQLITE_OK;
}

int dSync(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int dFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    *size = descarte(f)->size;
    return SQLITE_OK;
}

int dLock(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int dCheckReservedLock(sqlite3_file *, int *out)
{
    *out = 0;
    return SQLITE_OK;
}

int dFileControl(sqlite3_file *, int, void *)
{
    return SQLITE_NOTFOUND;
}

int dSectorSize(sqlite3_file *)
{
    return 4096;
}

int dDeviceCharacteristics(sqlite3_file *)
{
    return 0;
}

const sqlite3_io_methods kMetodosDescarte = {
    .iVersion = 1,
    .xClose = dClose,
    .xRead = dRead,
    .xWrite = dWrite,
    .xTruncate = dTruncate,
    .xSync = dSync,
    .xFileSize = dFileSize,
    .xLock = dLock,
    .xUnlock = dLock,
    .xCheckReservedLock = dCheckReservedLock,
    .xFileControl = dFileControl,
    .xSectorSize = dSectorSize,
    .xDeviceCharacteristics = dDeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int vOpen(sqlite3_vfs *, const char *, sqlite3_file *f, int flags, int *outFlags)
{
    descarte(f)->base.pMethods = &kMetodosDescarte;
    descarte(f)->size = 0;
    if (outFlags)
        *outFlags = flags;
    return SQLITE_OK;
}

int vDelete(sqlite3_vfs *, const char *, int)
{
    return SQLITE_OK;
}

int vAccess(sqlite3_vfs *, const char *, int, int *out)
{
    *out = 0;
    return SQLITE_OK;
}

int vFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}

// Registered once, beside the default file system, whose clock, randomness and sleep
// it borrows.
const char *sistemaDescarte()
{
    static std::once_flag hecho;
    static sqlite3_vfs vfs;
    std::call_once(hecho, [] {
        vfs = *sqlite3_vfs_find(nullptr);
        vfs.iVersion = 1;
        vfs.szOsFile = int(sizeof(ArchivoDescarte));
        vfs.pNext = nullptr;
        vfs.zName = kDescarte;
        vfs.xOpen = vOpen;
        vfs.xDelete = vDelete;
        vfs.xAccess = vAccess;
        vfs.xFullPathname = vFullPathname;
        sqlite3_vfs_register(&vfs, 0);
    });
    return kDescarte;
}

// --- The check ---------------------------------------------------------------------------

struct Conexion {
    sqlite3 *db = nullptr;
    ~Conexion() { sqlite3_close_v2(db); }
};

int alCancelar(void *cancelar)
{
    return static_cast<const std::atomic_bool *>(cancelar)->load() ? 1 : 0;
}

DbStatus cancelada()
{
    return DbStatus::fail(DbError::Closed, QStringLiteral("La comprobación de la base de datos se ha interrumpido."));
}

// The copy itself, into a database of the file system that keeps nothing.
QString copiarADescarte(sqlite3 *origen, const std::atomic_bool *cancelar, bool &interrumpida)
{
    Conexion destino;
    if (sqlite3_open_v2("descarte", &destino.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, sistemaDescarte())
            != SQLITE_OK
        || sqlite3_exec(destino.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=16", nullptr,
                        nullptr, nullptr)
               != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(destino.db));
    sqlite3_backup *copia = sqlite3_backup_init(destino.db, "main", origen, "main");
    if (!copia)
        return QString::fromUtf8(sqlite3_errmsg(destino.db));
    int rc = SQLITE_OK;
    while ((rc = sqlite3_backup_step(copia, 1024)) == SQLITE_OK) {
        if (cancelar && cancelar->load()) {
            interrumpida = true;
            break;
        }
    }
    sqlite3_backup_finish(copia);
    if (rc == SQLITE_DONE || interrumpida)
        return QString();
    const QString error = QString::fromUtf8(sqlite3_errstr(rc));
    return error.isEmpty() ? QStringLiteral("error %1").arg(rc) : error;
}

// Reads every page of the file, in steps, through SQLCipher. An empty text when every
// page read, else SQLite's error.
//
// SQLCipher hands back a page whose authentication code does not match as a page of
// zeros and reports it only at the next page that the same read transaction asks
// for. So the pages are read inside a read transaction of ours, which asks for a page
// once more after the last one before it ends.
QString leerTodasLasPaginas(sqlite3 *origen, const std::atomic_bool *cancelar, bool &interrumpida)
{
    constexpr const char *kLeerEsquema = "SELECT count(*) FROM sqlite_master";
    if (sqlite3_exec(origen, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(origen, kLeerEsquema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(origen));
        sqlite3_exec(origen, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }
    QString error = copiarADescarte(origen, cancelar, interrumpida);
    if (error.isEmpty() && !interrumpida && sqlite3_exec(origen, kLeerEsquema, nullptr, nullptr, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(origen));
    sqlite3_exec(origen, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

// SQLite's integrity check: "ok", or up to 20 lines of what is wrong; an error of the
// check itself is one more line.
QStringList comprobarEstructura(sqlite3 *db)
{
    QStringList lineas;
    sqlite3_stmt *s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(20)", -1, &s, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            lineas << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE)
        lineas << QString::fromUtf8(sqlite3_errmsg(db));
    return lineas;
}

// Steps 1 to 3 always; step 4 when `estructura`.
DbStatus comprobar(const QString &archivo, const QString &clave, const std::vector<const schema::Table *> &tablas,
                   QStringList *problemas, const std::atomic_bool *cancelar, bool estructura)
{
    QStringList informe;
    const DbStatus status = [&]() -> DbStatus {
        const QFileInfo info(archivo);
        if (!info.isFile())
            return dbdetail::openFailure(DbError::FileMissing, archivo);
        if (info.size() == 0)
            return dbdetail::openFailure(DbError::NotADatabase, archivo);
        Conexion c;
        if (DbStatus abierta = dbdetail::openKeyed(archivo, clave, SQLITE_OPEN_READONLY, &c.db); !abierta)
            return abierta;
        if (DbStatus legible = dbdetail::checkKey(c.db, archivo); !legible) {
            informe << QString::fromUtf8(sqlite3_errmsg(c.db));
            return legible;
        }
        if (DbStatus tablasBien = dbdetail::checkTables(c.db, archivo, tablas); !tablasBien)
            return tablasBien;
        // The structure check rereads the pages in use: a cache of 8 MiB keeps the
        // upper levels of the trees. The page pass alone reads each page once.
        sqlite3_exec(c.db, estructura ? "PRAGMA cache_size=-8192" : "PRAGMA cache_size=64", nullptr, nullptr, nullptr);

        bool interrumpida = false;
        if (const QString error = leerTodasLasPaginas(c.db, cancelar, interrumpida); !error.isEmpty()) {
            informe << QStringLiteral("Lectura de las páginas: %1").arg(error);
            return dbdetail::openFailure(DbError::Damaged, archivo);
        }
        if (interrumpida)
            return cancelada();
        if (!estructura)
            return {};

        if (cancelar)
            sqlite3_progress_handler(c.db, 10000, alCancelar, const_cast<std::atomic_bool *>(cancelar));
        informe = comprobarEstructura(c.db);
        if (cancelar && cancelar->load())
            return cancelada();
        if (informe == QStringList{QStringLiteral("ok")})
            return {};
        return dbdetail::openFailure(DbError::Damaged, archivo);
    }();
    if (!status && status.error != DbError::Closed)
        qWarning("Comprobación de %s: %s", qPrintable(archivo), qPrintable(informe.join(QStringLiteral("; "))));
    if (problemas)
        *problemas = status ? QStringList() : informe;
    return status;
}

} // namespace

DbStatus ComprobarIntegridad(const QString &archivo, const QString &clave,
                             const std::vector<const schema::Table *> &tablas, QStringList *problemas,
                             const std::atomic_bool *cancelar)
{
    return comprobar(archivo, clave, tablas, problemas, cancelar, true);
}

DbStatus ComprobarPaginas(const QString &archivo, const QString &clave,
                          const std::vector<const schema::Table *> &tablas, QStringList *problemas,
                          const std::atomic_bool *cancelar)
{
    return comprobar(archivo, clave, tablas, problemas, cancelar, false);
}

ComprobacionEnSegundoPlano::~ComprobacionEnSegundoPlano()
{
    cancelar_ = true;
    if (futuro_.valid())
        futuro_.wait();
}

void ComprobacionEnSegundoPlano::empezar(const QString &archivo, const QString &clave,
                                         const std::vector<const schema::Table *> &tablas)
{
    cancelar_ = false;
    // A SQLite built without threads runs the check when the result is asked for.
    const auto modo = sqlite3_threadsafe() ? std::launch::async : std::launch::deferred;
    futuro_ = std::async(
        modo, [this, archivo, clave, tablas] { return ComprobarPaginas(archivo, clave, tablas, nullptr, &cancelar_); });
}

DbStatus ComprobacionEnSegundoPlano::resultado()
{
    return futuro_.valid() ? futuro_.get() : DbStatus();
}
