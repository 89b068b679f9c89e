#pragma once
// Disk failures for the tests, as SQLite tests itself: a file system over the default
// one that passes every operation through and counts the reads, writes, syncs and
// truncates of every database file and journal, and can make the Nth of them fail.
// While the object lives it is SQLite's default file system, so every database opened
// meanwhile (by the program's own code, unchanged) goes through it; connections opened
// before keep the file system they were opened with.
//
//   FallosDisco disco;
//   ... open the database ...
//   disco.contar();              // a clean run: how many steps does the save take?
//   ... save ...
//   const int pasos = disco.pasos();
//   disco.fallarEn(3);           // the third step from now fails
//   ... save again: the user must be told, the file must stay whole ...
//   disco.parar();
//
// A failed read gives an I/O error; a failed write "disk full" (SQLITE_FULL) on odd
// steps and an I/O error on even ones; a failed sync or truncate an I/O error.
#include "support/ArchivoBaseDatos.h"

#include <QString>
#include <QStringList>
#include <functional>

class ScriptedDialogs;

namespace testsupport {

class TempApp;

class FallosDisco {
public:
    FallosDisco(); // becomes the default file system
    ~FallosDisco(); // gives the default back to the one it replaced
    FallosDisco(const FallosDisco &) = delete;
    FallosDisco &operator=(const FallosDisco &) = delete;

    // Counts from zero, failing nothing.
    void contar();
    // Counts from zero; operation `n` (1-based) fails, and only it (0: none fails).
    void fallarEn(int n);
    // Neither counts nor fails any more.
    void parar();

    // The operations counted since contar() or fallarEn().
    int pasos() const;
    // True once the failing operation has been reached.
    bool fallado() const;
    // What the failed operation was ("escritura en DbfNubrovel.mdb-journal"), for
    // test messages; empty until one failed.
    QString queFallo() const;

    static const char *nombre(); // the name it is registered under
};

// Runs a scenario once clean, counting the steps of the disk that its operation takes,
// and then once for each of those steps with that step failing. The scenario puts its
// fixture back as it was each time (ArchivosGuardados, support/ArchivoBaseDatos.h),
// calls disco.fallarEn(paso) right before the operation, runs it, calls disco.parar()
// and checks what the user was told and what the files hold; `paso` is 0 for the clean
// run. Fails the test when a run never reached its failing step, or when the operation
// took no step at all.
void EnCadaPaso(const std::function<void(FallosDisco &disco, int paso)> &escenario);

// A read of a program's main database that fails: the database is opened again through
// the failing disk, so that none of its pages is in memory, and fallarLaProxima()
// makes the next read of the disk fail (a record not read since, or the long text of
// one, is read from the disk then).
//
//   LecturaQueFalla lectura(t);       // once the patients are stored
//   lectura.fallarLaProxima();
//   ... open the window on a patient ...
//   QVERIFY(lectura.fallo());
class LecturaQueFalla {
public:
    explicit LecturaQueFalla(TempApp &t);
    void fallarLaProxima();
    // True once that read has failed.
    bool fallo() const { return disco_.fallado(); }

private:
    FallosDisco disco_;
};

// What a scenario on a program does before each run: the main database closed, the
// files put back as they were, the database opened again, and the dialogs forgotten
// and answering whatever comes (what a run showed is checked afterwards).
void VolverAEmpezar(TempApp &t, const ArchivosGuardados &inicio);

// The messages a run showed, "title: text" each.
QStringList Mensajes(const ScriptedDialogs &dialogos);

} // namespace testsupport
