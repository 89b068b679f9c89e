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
// lock left by a program that has ended is taken over. The lock file is its owner's
// only (0600). Nothing when the lock is held: the message has been shown.
std::unique_ptr<QLockFile> TomarCandado(AppState &app);

// Removes the temporary copies of database files that a run killed in the middle of
// a copy left behind (platform/files/CopiaSegura.h): in the data folder, "Datos",
// "BackUp" and its folders of the day, the automatic backup folder and the folder of
// the last backup on record; and those of PDF printouts in "Informes". Run with the
// lock held, so no other Nubrovel is copying.
void LimpiarCopiasSinTerminar(AppState &app);

// --- A damaged main database --------------------------------------------------------------
// True when a failure to open or check the main database says that the file itself is
// damaged (or not opened by the password): a restore may bring the program back.
bool BaseDatosDanada(const DbStatus &fallo);

// Says that the main database is damaged (what is wrong, and the newest backups
// found), and offers to restore one: a Yes runs the restore of the options panel
// (RestaurarCopia, with its safety copy of the damaged file), opening on the newest
// backup; a restore that does not bring a main database back offers again. True once
// a main database backup has been restored (the connection is left closed); false
// when the user answers No: nothing has been changed, and the program must end.
bool OfrecerRestaurar(AppState &app, const DbStatus &fallo);

// The message of a start that cannot go on ("No se puede iniciar Nubrovel"): the
// text, then that Nubrovel closes.
void AvisarFallo(AppState &app, const QString &texto);
// The same for a main database that does not open; a database held by another
// program says that Nubrovel is already running.
void AvisarFalloBaseDatos(AppState &app, const DbStatus &status);

} // namespace arranque
