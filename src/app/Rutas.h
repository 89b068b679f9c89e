#pragma once
// The program's folders. RutaApp is the per-user data folder "Nubrovel" (owner-only);
// the read-only files that the program ships (pristine and template databases,
// pictures, help) live in a resources folder beside the executable and are copied
// into RutaApp when they are missing there.
#include "platform/files/CopiaSegura.h" // CrearCarpetaPrivada

#include <QString>

class AppState;

// The resources folder beside the executable ("resources"), or the installed share
// folder ("../share/nubrovel") when there is none beside it.
QString CarpetaRecursos();

// Sets RutaApp (ending in "/"), ArchivoIni and ArchivoAyuda, creates the data folder
// with owner-only permissions and copies in every missing read-only file;
// DBFOriginal.mdb only when DbfNubrovel.mdb is missing too. With no folder given,
// the per-user data location is used. Gives "" when done, or a message in Spanish
// saying what could not be done.
QString CargarRutas(AppState &app, const QString &carpetaDatos = QString(),
                    const QString &carpetaRecursos = CarpetaRecursos());
