#pragma once
// The whole-file check of a database file: is every page of it readable and
// authentic, and is what its pages hold a sound database?
//
// The file is opened read-only with the password, with the program's own text
// functions registered so that the folded-key indexes can be checked, and then:
//   1. it must open with the password (WrongPassword or NotADatabase, as
//      Database::open says them);
//   2. when tables are given, it must hold them with exactly their columns
//      (NotADatabase);
//   3. every page of the file is read, free pages included, so that SQLCipher
//      decrypts it and checks its authentication code: a single byte changed
//      anywhere is found (Damaged);
//   4. SQLite's integrity check walks every table and index: pages in their right
//      place, rows and index entries that agree (Damaged).
//
//   QStringList problemas;
//   const DbStatus s = ComprobarIntegridad(archivo, clave, schema::tablasPrincipales(), &problemas);
//   if (!s) ... s.message names the file; problemas holds SQLite's own report ...
//
// Backups and restores check their copies whole. The start checks the main database
// with steps 1 to 3 alone (ComprobarPaginas), in the background while its window
// loads: step 4 decrypts every page in use a second time and works out every index
// key again with the program's folding and sort functions, which makes the whole
// check some five times as long as the reading of every page. SQLite's quick check
// would cost about as much as that reading but skips the free pages, whose damage
// would go unseen.
//
// A check opens a connection of its own and touches no other, so it may run in a
// thread of its own (ComprobacionEnSegundoPlano). A file with a journal of an
// unfinished transaction beside it cannot be checked read-only: open it first with
// Database::open, which rolls the transaction back.
#include "platform/db/Database.h"

#include <QStringList>
#include <atomic>
#include <future>
#include <vector>

// OK, or what is wrong, naming the file. `problemas`, when given, receives the lines
// of SQLite's report (or the error of the page that could not be read). `cancelar`,
// when given, stops the check as soon as it is set (the status is then Closed).
DbStatus ComprobarIntegridad(const QString &archivo, const QString &clave,
                             const std::vector<const schema::Table *> &tablas = {}, QStringList *problemas = nullptr,
                             const std::atomic_bool *cancelar = nullptr);

// Steps 1 to 3 alone: every page read once, in the order of the file, and
// authenticated, free pages included, so that any damaged page is found; what the
// pages hold is not checked against itself.
DbStatus ComprobarPaginas(const QString &archivo, const QString &clave,
                          const std::vector<const schema::Table *> &tablas = {}, QStringList *problemas = nullptr,
                          const std::atomic_bool *cancelar = nullptr);

// The start's check, ComprobarPaginas, in a thread of its own, so that a window goes on
// while a large file is read. The file must not be opened for writing before the
// result is taken.
//
//   ComprobacionEnSegundoPlano c;
//   c.empezar(archivo, clave, tablas);
//   ... meanwhile the window runs ...
//   const DbStatus s = c.resultado();   // waits for the end if need be
//
// Going out of scope stops a check still running and waits for its thread.
class ComprobacionEnSegundoPlano {
public:
    ComprobacionEnSegundoPlano() = default;
    ~ComprobacionEnSegundoPlano();
    ComprobacionEnSegundoPlano(const ComprobacionEnSegundoPlano &) = delete;
    ComprobacionEnSegundoPlano &operator=(const ComprobacionEnSegundoPlano &) = delete;

    void empezar(const QString &archivo, const QString &clave, const std::vector<const schema::Table *> &tablas);
    // True from empezar() until resultado() has been taken.
    bool empezada() const { return futuro_.valid(); }
    // The result; OK when no check was started.
    DbStatus resultado();

private:
    std::atomic_bool cancelar_{false};
    std::future<DbStatus> futuro_;
};
