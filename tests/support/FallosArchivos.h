#pragma once
// Disk failures of the plain files the program writes (settings file, text files,
// photos, copies, PDF printouts), as FallosDisco gives them to the databases: while
// the object lives, the C library's write, fsync, fdatasync, ftruncate and rename,
// whoever calls them (the program, Qt's file classes, the PDF writer), are counted on
// every file under one folder, and the Nth of them can be made to fail, or every write
// from now on, as a disk that has filled up; or the folder can be made read-only (the
// openings for writing fail too); and one file can be made unreadable. Database files
// and their journals are left alone (FallosDisco fails those).
//
//   FallosArchivos disco(t.ruta());
//   disco.contar();            // a clean run: how many steps does the save take?
//   ... save ...
//   disco.fallarEn(2);         // the second step from now fails
//   ... save again: the user must be told, the old file must be whole ...
//   disco.llenar();            // the disk is full: every write and rename fails
//   disco.soloLectura();       // no file can be made, opened for writing or renamed
//   disco.noSeLee(t.ruta("Pie.nvl")); // that file cannot be read
//   disco.parar();
//
// A failed write or rename says "no space left on the device" (ENOSPC), a failed sync
// or truncate an input/output error (EIO), as a full or failing disk does; in a
// read-only folder, "permission denied" (EACCES).
#include <QString>
#include <functional>

namespace testsupport {

// The step that stands for a full disk in fallarEn() and in the last run of
// EnCadaPasoDeArchivo(..., ConDiscoLleno).
inline constexpr int DiscoLleno = -1;

class FallosArchivos {
public:
    explicit FallosArchivos(const QString &carpeta);
    ~FallosArchivos();
    FallosArchivos(const FallosArchivos &) = delete;
    FallosArchivos &operator=(const FallosArchivos &) = delete;

    // Counts from zero, failing nothing.
    void contar();
    // Counts from zero; operation `n` (1-based) fails, and only it (0: none fails;
    // DiscoLleno: as llenar()).
    void fallarEn(int n);
    // Counts from zero; every write and rename fails from now on, and so does every sync.
    void llenar();
    // Counts from zero; the folder is read-only from now on, as for a user who may not
    // write in it: no file in it can be made or opened for writing, nor renamed into it
    // (EACCES). A file opened before is written as ever.
    void soloLectura();
    // Every read of this file fails from now on, with an input/output error, as a
    // damaged disk gives; it is counted as no step, and the file stays as it is.
    void noSeLee(const QString &archivo);
    // Neither counts nor fails any more (reads included).
    void parar();

    // The operations counted since contar(), fallarEn() or llenar().
    int pasos() const;
    // True once an operation has been made to fail.
    bool fallado() const;
    // What failed first ("escritura en Nubrovel.ini (paso 1)"), for test messages.
    QString queFallo() const;
};

// Runs a scenario once clean, counting the steps of the files that its operation
// takes, and then once for each of those steps with that step failing; `paso` is 0 for
// the clean run. The scenario puts its fixture back each time, calls
// disco.fallarEn(paso) right before the operation, runs it, calls disco.parar() and
// checks what the user was told and what the files hold. With ConDiscoLleno it runs
// once more with `paso` DiscoLleno, the disk full from the start of the operation. Fails
// the test when a run never reached its failing step, or when the operation wrote
// nothing at all.
enum class Lleno { SinDiscoLleno, ConDiscoLleno };
void EnCadaPasoDeArchivo(const QString &carpeta, const std::function<void(FallosArchivos &disco, int paso)> &escenario,
                         Lleno lleno = Lleno::SinDiscoLleno);

} // namespace testsupport
