#pragma once
// The main database connection of the shared state: the password setting, and
// opening and closing DbfNubrovel.mdb with its four whole-table record sets.
#include "platform/db/Database.h"

class AppState;

// The password of the program's databases: the setting [BaseDatos] Clave of
// Nubrovel.ini, read with the built-in default. Never logged, shown or written.
QString ClaveBaseDatos(AppState &app);
// The default of that setting, the password the program's own database files are
// made with (resources tool, tests).
QString ClaveBaseDatosPredeterminada();

// The main database file, RutaApp + "DbfNubrovel.mdb".
QString ArchivoBaseDatos(const AppState &app);
// The invoice database of a month: RutaApp + "Datos/DbfActividad_" + four-digit year
// + "-" + two-digit month + ".mdb" (the start-up month's: arranque::ArchivoFacturasDelMes).
QString ArchivoActividad(const AppState &app, int anho, int mes);
// The name of a month's invoice database backup: "DbfActividad_" + four-digit year + "_"
// + two-digit month + ".nbk" ("DbfActividad_2011_12.nbk").
QString NombreCopiaActividad(int anho, int mes);

// Makes a database file from one of the program's empty ones when it is missing. The
// copy is never half written, and only its owner may read it. "" when done (or when the
// file exists), else what went wrong: `queFalta` when the empty file is missing,
// `queNoSeCrea` when the copy fails, each followed by the path concerned.
QString CrearDesdeVacia(const QString &vacia, const QString &destino, const QString &queFalta,
                        const QString &queNoSeCrea);
// When the invoice database of a month is missing, copies the empty template
// RutaApp + "DbfFacturas.mdb" to it (as every start does for its own month), making the
// folder "Datos" first when it is missing.
QString CrearArchivoActividad(const AppState &app, int anho, int mes);

// Opens RutaApp + "DbfNubrovel.mdb" exclusively with the password, checks its tables,
// then opens RsPacientes, RsAgenda, RsEnfermedades and RsVademecum in that order,
// each standing on its first row. On failure everything is closed again and the
// status says why (in Spanish). A read of the database that fails while it is open
// sets LecturaFallida.
DbStatus AbrirBaseDatos(AppState &app);
// Closes the four record sets and then the database. True when the file is closed.
bool CerrarBaseDatos(AppState &app);
