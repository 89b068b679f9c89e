#pragma once
// Copies of database files that are checked before they take the place of another:
// the copy must open with the database password and hold the tables of its kind.
//
//   QString error = CopiarBaseDatos(origen, destino, clave, schema::tablasPrincipales(),
//                                   QStringLiteral("una base de datos principal de Nubrovel"));
//
// Every error is a text in Spanish for the user: what failed, then the path on the
// next line.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

// Opens the file with the password, checks that it holds these tables and closes it
// again.
DbStatus ComprobarBaseDatos(const QString &archivo, const QString &clave,
                            const std::vector<const schema::Table *> &tablas);

// The text of a failed check of a copy: what is wrong with it, and its path. `tipo`
// names what it should have been ("una base de datos principal de Nubrovel").
QString TextoComprobacion(const DbStatus &status, const QString &archivo, const QString &tipo);

// Copies a database file to a destination through a CopiaSegura (platform/files) that
// must pass ComprobarBaseDatos before it is placed; a refusal names the destination.
// "" when done, or what failed; on failure the destination is as it was.
QString CopiarBaseDatos(const QString &origen, const QString &destino, const QString &clave,
                        const std::vector<const schema::Table *> &tablas, const QString &tipo);
