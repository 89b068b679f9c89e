#pragma once
// What a start makes sure of before the program can run, and how it says that it
// cannot go on.
//
// The files and folders, in the start-up window's load order: the main database
// made from its pristine copy on a first start, the folder "Datos", the start-up
// month's invoice database made from the empty template, and the folders
// "Fotografias", "BackUp" and "Informes". Each step looks first and touches nothing
// that exists. A step that cannot be done gives a message in Spanish saying what is
// wrong; "" when done.
#include "platform/db/Database.h"

#include <QLockFile>
#include <QString>
#include <memory>

class AppState;

namespace arranque {

// When DbfNubrovel.mdb is missing: copies DBFOriginal.mdb to it, then deletes
// DBFOriginal.mdb. When it exists, neither file is touched.
QString CrearBaseDatosPrincipal(AppState &app);
// Creates RutaApp + name (owner-only) when it does not exist.
QString CrearCarpeta(AppState &app, const QString &nombre);
// When the start-up month's invoice database is missing, copies DbfFacturas.mdb to it.
QString CrearFacturasDelMes(AppState &app);
// RutaApp + "Datos/DbfActividad_" + AnhoHoy + "-" + MesHoy + ".mdb".
QString ArchivoFacturasDelMes(const AppState &app);

// Opens the main database with its four record sets and closes it again at once: a
// file that is missing, damaged, opened by a wrong password or held by another
// running Nubrovel is found before the user is asked for anything.
DbStatus ProbarBaseDatos(AppState &app);

// Takes the data folder's lock file "Nubrovel.lock" for this run, so that a second
// Nubrovel started meanwhile stops at once, whatever window the first one shows. A
// lock left by a program that has ended is taken over. Nothing when the lock is
// held: the message has been shown.
std::unique_ptr<QLockFile> TomarCandado(AppState &app);

// The message of a start that cannot go on ("No se puede iniciar Nubrovel"): the
// text, then that Nubrovel closes.
void AvisarFallo(AppState &app, const QString &texto);
// The same for a main database that does not open; a database held by another
// program says that Nubrovel is already running.
void AvisarFalloBaseDatos(AppState &app, const DbStatus &status);

} // namespace arranque
