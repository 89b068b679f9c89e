#pragma once
// The database refusing writes to one table, as a full disk or a locked file would,
// for as long as the guard lives:
//
//   {
//       EscrituraRechazada lleno(app.BdPrincipal, "TblAgenda", {Escritura::Update});
//       ... the save fails with "disco lleno" in its message ...
//   }   // the table takes writes again
//
// The refusal is a temporary trigger of the database's connection
// (BEFORE ... RAISE(ABORT, motivo)): it never reaches the file, and it goes with the
// connection if the program closes the database meanwhile.
#include <QString>
#include <QStringList>
#include <initializer_list>

class Database;

namespace testsupport {

enum class Escritura { Insert, Update, Delete };

class EscrituraRechazada {
public:
    // Fails the running test when the database does not take the trigger.
    EscrituraRechazada(const Database &db, const QString &tabla, std::initializer_list<Escritura> escrituras,
                       const QString &motivo = QStringLiteral("disco lleno"));
    ~EscrituraRechazada();
    EscrituraRechazada(const EscrituraRechazada &) = delete;
    EscrituraRechazada &operator=(const EscrituraRechazada &) = delete;

private:
    const Database &db_;
    QStringList disparadores_;
};

} // namespace testsupport
