#pragma once
// Backups and restore of the program's databases.
//
// A backup is a whole copy of a closed database file with the extension ".nbk": the
// main database as "DbfNubrovel_" mm "_" yyyy ".nbk" and the start-up month's invoice
// database, when it exists, as "DbfActividad_" yyyy "_" mm ".nbk", both named after the
// start-up month. A restore copies such a file back over the database it came from,
// after keeping the database it replaces as a safety copy in the folder "BackUp".
//
// Every copy goes through a temporary file beside its destination that must pass the
// whole-file check (open with the database password, hold the tables of its kind, every
// page readable and authentic, every table and index sound) before it is renamed over
// the destination, so a failed copy leaves the old file as it was and a damaged
// database never replaces a good backup. (The safety copy of a database being replaced
// by a restore is kept as it is, damaged or not, and never replaces another safety
// copy: each restore keeps its own, so no restore removes a way back.) A database is
// never copied or replaced with a journal of an unfinished transaction beside it: the
// transaction is rolled back first. A backup whose invoice copy fails still places and
// records the main database's one. The main database connection is closed for the copy
// and always opened again.
//
// Each operation shows its own dialogs through app.dialogs() (the folder picker, the
// file dialog, its question and its result message) and stores its record in the
// settings section [BackUp] (date and file in one write); the record, with the texts for
// the options panel's backup history, is handed to the caller as soon as it is stored,
// before the result message. A record that cannot be written is not handed over, and
// the result message says that the copy or restore is done but not recorded:
//
//   GenerarCopia(app, [&](const ResultadoCopia &r) { LblDtBkUp[0]->setText(r.fecha); ... });
#include <QString>
#include <QStringList>

#include <functional>

class AppState;

struct ResultadoCopia {
    enum Estado {
        Hecha, // done (with `error` set when only the invoice copy failed), and recorded unless `anotada` is false
        Cancelada, // the user cancelled or answered No: nothing changed
        Rechazada, // the chosen backup was refused before anything changed
        Fallida, // it failed: the old files are in place and nothing was recorded
    };
    Estado estado = Cancelada;
    QString fecha; // the long date recorded (FBkUp or FResBkUp)
    QString archivo; // the main database backup written, or the backup restored
    QString antes; // the safety copy that a restore kept of the database it replaced ("" when none)
    QString error; // what failed or why the backup was refused, in Spanish
    // The record was stored in [BackUp]. A copy or restore that is done stays done when
    // only its record could not be written; the result message says so, and the
    // caller is not handed the record.
    bool anotada = false;

    bool hecha() const { return estado == Hecha; }
};

// --- Names ---------------------------------------------------------------------------
// For a start-up date of 15 March 2012: "DbfNubrovel_03_2012.nbk",
// "DbfActividad_2012_03.nbk" and "Antes_de_restaurar_15032012.nbk".
QString NombreCopiaPrincipal(const AppState &app);
QString NombreCopiaActividad(const AppState &app);
QString NombreCopiaAntes(const AppState &app);
// The day's first safety copy of a main database, RutaApp + "BackUp/" + NombreCopiaAntes.
// A later restore on the same day keeps its safety copy beside it under the first free
// name: "Antes_de_restaurar_15032012 (2).nbk", "(3)"...
QString CopiaAntesDeRestaurar(const AppState &app);
// The day's first safety copy of a month's invoice database replaced by a restore. It
// keeps the name of a monthly backup so that it can be restored like one, in a folder
// of the day under "BackUp": "BackUp/Antes_de_restaurar_15032012/DbfActividad_2011_12.nbk".
// A later restore of that month on the same day keeps its safety copy under the same
// name in the first free folder: "BackUp/Antes_de_restaurar_15032012 (2)/"...
QString CopiaActividadAntesDeRestaurar(const AppState &app, int anho, int mes);

// A monthly invoice database backup is named exactly "DbfActividad_" + four-digit year
// + "_" + two-digit month 01 to 12 + ".nbk". Gives year and month, or false.
bool LeerNombreCopiaActividad(const QString &nombre, int &anho, int &mes);

// --- [BackUp] keys ----------------------------------------------------------------------
// FBkUp and CarpUltBkUp: the date and main database file of the last backup;
// FResBkUp and CarpUltResBkUp: the date and file of the last restore.
inline constexpr const char *kSeccionCopias = "BackUp";

// --- Operations -------------------------------------------------------------------------
// Receives a backup or restore once it is done and recorded.
using AlRegistrar = std::function<void(const ResultadoCopia &)>;

// The automatic monthly backup at program end: copies the databases into the folder
// (the connection is closed first, when it is still open) and records it. A failure
// is shown in a message before the program ends; nothing is recorded unless the main
// database's backup was made. When a read of the main database failed during the run
// (LecturaFallida) no backup is made at all, and the message says why.
ResultadoCopia CopiaAutomatica(AppState &app, const QString &carpeta);
// The same into the automatic backup folder on record, [BackUp] CarpAuto.
ResultadoCopia CopiaAutomatica(AppState &app);

// The manual backup: asks for the folder in the folder picker, closes the connection,
// copies, records, opens the connection again and shows the result.
ResultadoCopia GenerarCopia(AppState &app, const AlRegistrar &alRegistrar = {});

// The restore: asks for a backup file, checks it whole (it must exist, open with the
// password, hold the tables of its kind and pass the whole-file check, and a monthly
// backup must be named as above), asks for confirmation, keeps a safety copy of the
// database it replaces (as it is, even damaged, under a name that no other safety copy
// or journal has, with the database's journal when its transaction cannot be rolled
// back), puts the backup in place and shows the result. A main database restore closes
// an open connection and opens it again (on the previous database, put back, if
// anything fails); run with the connection closed (a start whose database is damaged)
// it leaves it closed. A monthly one leaves the connection alone. `propuesta`, when
// given, is the backup the file dialog opens on; otherwise it opens on the folder
// "BackUp".
ResultadoCopia RestaurarCopia(AppState &app, const AlRegistrar &alRegistrar = {}, const QString &propuesta = QString());

// The folders that backups go to: the automatic backup folder on record, when one is
// chosen ([BackUp] CarpAuto holds a path, not "Ninguna"), and the program's "BackUp".
QStringList CarpetasCopias(AppState &app);

// The main database backups found, newest first (by the time they were written), at
// most `cuantas`: "DbfNubrovel_*.nbk" and the safety copies "Antes_de_restaurar_*.nbk"
// in the automatic backup folder on record and in "BackUp", and the last backup on
// record ([BackUp] CarpUltBkUp) wherever it is.
QStringList CopiasPrincipalesRecientes(AppState &app, int cuantas);

// True when a backup's file name says it is a monthly invoice database backup (it
// contains "DbfActividad"); a restore then replaces a month's invoice database, not
// the main one.
bool EsCopiaActividad(const QString &archivo);
