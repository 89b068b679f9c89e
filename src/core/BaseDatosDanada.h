#pragma once
// What the program says of a damaged database: a part of the file that cannot be
// read or has changed, found by the whole-file check (platform/db/Integridad.h) or by
// a read while the program runs. Every such message names the file; those of the main
// database, and a window's that could not read (AvisarLecturaFallida), whatever its
// file, have the title kTituloBaseDatosDanada.
#include <QString>

class AppState;

inline const QString kTituloBaseDatosDanada = QStringLiteral("Base de datos dañada");

// "La base de datos está dañada: alguna de sus partes no se puede leer o ha cambiado:"
// and the file on the next line.
QString TextoBaseDatosDanada(const QString &archivo);

// What to do about it: restore a good backup from the options.
QString ConsejoBaseDatosDanada();

// A month's invoice database `archivo` that is damaged or is not one of the program's:
// says so, names the file, and says to restore that month's backup (named by
// NombreCopiaActividad) from the options.
QString TextoFacturasDanadas(const QString &archivo, int anho, int mes);

// The message of a window that could not read what it was to show (`queNoSeLee`,
// "los datos de este paciente"): the main database (or the database file `archivo`)
// is damaged, nothing of it is shown or saved, and what to do.
void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee);
void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee, const QString &archivo);
