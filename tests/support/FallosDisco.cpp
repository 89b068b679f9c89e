/*
 * Installs an SQLite VFS shim as the process default. Every file that the replaced default VFS
 * opens is wrapped: reads, writes, truncates and syncs are counted through PasosDeDisco, and the
 * chosen step fails with an SQLite I/O error. All other calls pass straight through. The
 * FallosDisco constructor registers the shim and the destructor puts the real default back;
 * because a connection picks its VFS when it opens, the helpers here reopen the database after the
 * shim exists. EnCadaPaso drives a scenario through every counted step.
 */
#include "support/FallosDisco.h"

#include "core/BaseDatos.h"
#include "support/CadaPaso.h"
#include "support/Fallo.h"
#include "support/TempApp.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QtGlobal>
#include <QtTest>

#include <cstring>

namespace testsupport {

namespace {

// The state of the one shim: a process has one default file system.
struct Estado {
    PasosDeDisco pasos;
    // Saved when the shim is registered; every pass-through call and every real file goes through
    // it.
    sqlite3_vfs *real = nullptr; // the default it replaced
};

Estado &estado()
{
    static Estado e;
    return e;
}

// A file of the shim: SQLite's header, then the real file's own structure.
struct Archivo {
    // Must stay first: SQLite hands back this header's address, which archivo() casts to the whole
    // Archivo.
    sqlite3_file base;
    sqlite3_file *real;
    // Only the last path component, cut to 63 characters plus the terminator, for failure
    // messages.
    char nombre[64];
};

Archivo *archivo(sqlite3_file *f)
{
    return reinterpret_cast<Archivo *>(f);
}

// Counts one operation; the error it must fail with, or SQLITE_OK to let it through.
int contar(sqlite3_file *f, const char *que, int error)
{
    PasosDeDisco &pasos = estado().pasos;
    // While counting is stopped, nothing is counted and every operation passes.
    return pasos.activo() && pasos.contar(que, archivo(f)->nombre) ? error : SQLITE_OK;
}

int xClose(sqlite3_file *f)
{
    // Frees the real file's structure, which was allocated in xOpen.
    const int rc = archivo(f)->real->pMethods ? archivo(f)->real->pMethods->xClose(archivo(f)->real) : SQLITE_OK;
    sqlite3_free(archivo(f)->real);
    return rc;
}

int xRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    if (const int rc = contar(f, "lectura", SQLITE_IOERR_READ))
        return rc;
    return archivo(f)->real->pMethods->xRead(archivo(f)->real, buffer, amount, offset);
}

int xWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    // The error is picked from the count before this write: an even count gives SQLITE_FULL and an
    // odd one SQLITE_IOERR_WRITE, so failing writes at successive counts alternate between the two
    // codes.
    const int error = estado().pasos.pasos() % 2 == 0 ? SQLITE_FULL
                                                      : SQLITE_IOERR_WRITE; // the step is odd when counted
    if (const int rc = contar(f, "escritura", error))
        return rc;
    return archivo(f)->real->pMethods->xWrite(archivo(f)->real, buffer, amount, offset);
}

int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (const int rc = contar(f, "truncado", SQLITE_IOERR_TRUNCATE))
        return rc;
    return archivo(f)->real->pMethods->xTruncate(archivo(f)->real, size);
}

int xSync(sqlite3_file *f, int flags)
{
    if (const int rc = contar(f, "sincronización", SQLITE_IOERR_FSYNC))
        return rc;
    return archivo(f)->real->pMethods->xSync(archivo(f)->real, flags);
}

// The rest pass straight through.
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return archivo(f)->real->pMethods->xFileSize(archivo(f)->real, size);
}
int xLock(sqlite3_file *f, int lock)
{
    return archivo(f)->real->pMethods->xLock(archivo(f)->real, lock);
}
int xUnlock(sqlite3_file *f, int lock)
{
    return archivo(f)->real->pMethods->xUnlock(archivo(f)->real, lock);
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return archivo(f)->real->pMethods->xCheckReservedLock(archivo(f)->real, out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return archivo(f)->real->pMethods->xFileControl(archivo(f)->real, op, arg);
}
int xSectorSize(sqlite3_file *f)
{
    return archivo(f)->real->pMethods->xSectorSize(archivo(f)->real);
}
int xDeviceCharacteristics(sqlite3_file *f)
{
    return archivo(f)->real->pMethods->xDeviceCharacteristics(archivo(f)->real);
}

// Version 1 only: no shared memory (journals are never WAL here) and no memory maps,
// so every read goes through xRead.
const sqlite3_io_methods kMetodos = {
    .iVersion = 1,
    .xClose = xClose,
    .xRead = xRead,
    .xWrite = xWrite,
    .xTruncate = xTruncate,
    .xSync = xSync,
    .xFileSize = xFileSize,
    .xLock = xLock,
    .xUnlock = xUnlock,
    .xCheckReservedLock = xCheckReservedLock,
    .xFileControl = xFileControl,
    .xSectorSize = xSectorSize,
    .xDeviceCharacteristics = xDeviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int xOpen(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags)
{
    sqlite3_vfs *real = estado().real;
    Archivo *a = archivo(f);
    // Cleared first so that a failed open leaves no methods, and SQLite then never calls xClose on
    // this half-built file.
    a->base.pMethods = nullptr;
    // The real VFS gets its own zeroed structure of its own size, apart from the header that
    // SQLite allocated.
    a->real = static_cast<sqlite3_file *>(sqlite3_malloc(real->szOsFile));
    if (!a->real)
        return SQLITE_NOMEM;
    std::memset(a->real, 0, size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, a->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        sqlite3_free(a->real);
        return rc;
    }
    // SQLite passes a null name for its unnamed temporary files; otherwise only the file name is
    // kept, e.g. "/tmp/x/Agenda.mdb" gives "Agenda.mdb".
    const QByteArray corto = name ? QFileInfo(QString::fromUtf8(name)).fileName().toUtf8() : QByteArray("(temporal)");
    qstrncpy(a->nombre, corto.constData(), sizeof a->nombre);
    a->base.pMethods = &kMetodos;
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return estado().real->xDelete(estado().real, name, syncDir);
}

int xAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return estado().real->xAccess(estado().real, name, flags, out);
}

int xFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return estado().real->xFullPathname(estado().real, name, size, out);
}

int xRandomness(sqlite3_vfs *, int size, char *out)
{
    return estado().real->xRandomness(estado().real, size, out);
}

int xSleep(sqlite3_vfs *, int micro)
{
    return estado().real->xSleep(estado().real, micro);
}

int xCurrentTime(sqlite3_vfs *, double *now)
{
    return estado().real->xCurrentTime(estado().real, now);
}

int xGetLastError(sqlite3_vfs *, int size, char *out)
{
    // A VFS may leave this method out; 0 then.
    return estado().real->xGetLastError ? estado().real->xGetLastError(estado().real, size, out) : 0;
}

sqlite3_vfs &vfs()
{
    // Built once. Version 1 keeps SQLite from calling the version 2 and 3 methods, which stay zero
    // here.
    static sqlite3_vfs v = [] {
        sqlite3_vfs s{};
        s.iVersion = 1;
        // SQLite allocates this many bytes per open file, enough for the wrapper header only.
        s.szOsFile = int(sizeof(Archivo));
        s.mxPathname = 512;
        s.zName = FallosDisco::nombre();
        s.xOpen = xOpen;
        s.xDelete = xDelete;
        s.xAccess = xAccess;
        s.xFullPathname = xFullPathname;
        s.xRandomness = xRandomness;
        s.xSleep = xSleep;
        s.xCurrentTime = xCurrentTime;
        s.xGetLastError = xGetLastError;
        return s;
    }();
    return v;
}

} // namespace

const char *FallosDisco::nombre()
{
    return "nubrovel-fallos";
}

FallosDisco::FallosDisco()
{
    Estado &e = estado();
    e.real = sqlite3_vfs_find(nullptr);
    // Paths are as long as the real VFS allows, overriding the 512 set when the shim was built.
    vfs().mxPathname = e.real->mxPathname;
    // Registered as the default, so connections opened from now on use the shim.
    sqlite3_vfs_register(&vfs(), 1);
    // Starts neither counting nor failing.
    parar();
}

FallosDisco::~FallosDisco()
{
    parar();
    sqlite3_vfs_unregister(&vfs());
    // The saved VFS becomes the default again for connections opened after this point.
    sqlite3_vfs_register(estado().real, 1);
}

void FallosDisco::contar()
{
    fallarEn(0);
}

void FallosDisco::fallarEn(int n)
{
    estado().pasos.empezar(n);
}

void FallosDisco::parar()
{
    estado().pasos.parar();
}

int FallosDisco::pasos() const
{
    return estado().pasos.pasos();
}

bool FallosDisco::fallado() const
{
    return estado().pasos.fallado();
}

QString FallosDisco::queFallo() const
{
    return estado().pasos.queFallo();
}

void EnCadaPaso(const std::function<void(FallosDisco &disco, int paso)> &escenario)
{
    FallosDisco disco;
    RecorrerPasos(disco, escenario, QStringLiteral("La operación no ha usado el disco"));
}

LecturaQueFalla::LecturaQueFalla(TempApp &t)
{
    // Reopened so that the connection is opened through the default VFS registered at this moment.
    CerrarBaseDatos(t.app());
    if (const DbStatus abierta = AbrirBaseDatos(t.app()); !abierta)
        failTest(abierta.message);
}

void LecturaQueFalla::fallarLaProxima()
{
    // Step 1 counted from now fails, whether it is a read, a write, a truncate or a sync.
    disco_.fallarEn(1);
}

void VolverAEmpezar(TempApp &t, const ArchivosGuardados &inicio)
{
    CerrarBaseDatos(t.app());
    // The saved files are put back only while the database is closed, and the database is opened
    // again afterwards.
    inicio.devolver();
    if (const DbStatus abierta = AbrirBaseDatos(t.app()); !abierta)
        failTest(abierta.message);
    t.dialogs().clear();
    // Dialog failures are handed to a handler that ignores them.
    t.dialogs().setFailureHandler([](const QString &) {});
}

QStringList Mensajes(const ScriptedDialogs &dialogos)
{
    QStringList mensajes;
    // Only message boxes are kept, each as "title: text".
    for (const ScriptedDialogs::Shown &d : dialogos.shown())
        if (d.kind == ScriptedDialogs::Kind::Message)
            mensajes << d.title + QStringLiteral(": ") + d.text;
    return mensajes;
}

} // namespace testsupport
