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
#include <QString>

struct sqlite3_vfs;

namespace testsupport {

class FallosDisco {
public:
    FallosDisco(); // becomes the default file system
    ~FallosDisco(); // gives the default back to the one it replaced
    FallosDisco(const FallosDisco &) = delete;
    FallosDisco &operator=(const FallosDisco &) = delete;

    // Counts from zero, failing nothing.
    void contar();
    // Counts from zero; operation `n` (1-based) fails, and only it.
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

} // namespace testsupport
