#pragma once
// Copies of database files that are checked before they take the place of another:
// the copy must pass the whole-file check (platform/db/Integridad.h): open with the
// database password, hold the tables of its kind, and be whole and sound.
//
//   QString error = CopiarBaseDatos(origen, destino, clave, schema::tablasPrincipales(),
//                                   QStringLiteral("una base de datos principal de Nubrovel"));
//
// Every error is a text in Spanish for the user: what failed, then the path on the
// next line.
#include "platform/db/Integridad.h"

#include <QString>
#include <vector>

// The text of a failed check of a copy: what is wrong with it, and its path. `tipo`
// names what it should have been ("una base de datos principal de Nubrovel").
QString TextoComprobacion(const DbStatus &status, const QString &archivo, const QString &tipo);

// Copies a database file to a destination through a CopiaSegura (platform/files) that
// must pass ComprobarIntegridad before it is placed; a refusal names the destination.
// A transaction left unfinished beside the source is rolled back first
// (DeshacerTransaccionPendiente), and one that cannot be refuses the copy. "" when
// done, or what failed; on failure the destination is as it was. `comprobacion`,
// when given, receives the status of the check (or of the source's journal) that
// refused the copy, OK otherwise.
QString CopiarBaseDatos(const QString &origen, const QString &destino, const QString &clave,
                        const std::vector<const schema::Table *> &tablas, const QString &tipo,
                        DbStatus *comprobacion = nullptr);

// --- Journals ----------------------------------------------------------------------------
// A database file with a journal beside it (its name + "-journal") has a transaction
// that was never finished: the file alone is half written, and the journal must be
// rolled back into it, and into no other file. So a database file is never copied,
// replaced or restored with such a journal beside it.

// The journal of a database file, and whether one that SQLite would roll back lies
// beside it: one that begins with a journal's header. (While a file is open in this
// program, and after a run that ended without closing it, an emptied journal with its
// header zeroed may lie beside it: it holds nothing to roll back.)
QString DiarioDe(const QString &archivo);
bool TieneDiarioPendiente(const QString &archivo);

// When a journal lies beside the file, opens the file, which rolls the transaction
// back, and closes it again. OK when no journal is left; else Damaged, naming the
// file (it cannot be opened to roll back). The file must not be open in this program.
DbStatus DeshacerTransaccionPendiente(const QString &archivo, const QString &clave);

// Moves the journal of `de`, when there is one, to be the journal of `a`, so that it
// stays with the copy of `de` made under that name. "" when done or none, or what failed.
QString MoverDiario(const QString &de, const QString &a);
