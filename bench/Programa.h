#pragma once
// The program over a generated database (Generador.h), for the cases that drive its
// windows: a temporary program folder whose DbfNubrovel.mdb is a copy of the generated
// database of one size, opened as the program opens it, with the generated 20
// specialties in the menu and the benchmarks' day, 15/03/2012.
//
// Patients of "Geriatría" (one in twenty) are complete: a full vaccination card, an
// 800 × 600 photo and a history of about 20 kB (the first 200 of them).
//
//   Programa &p = programa(20000);          // made once per size and run
//   FrmPacientes w(p.app);
//   sqlite3 *db = p.app.BdPrincipal.handle(); // the raw baseline's connection
#include "core/AppState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>

struct sqlite3;

// The one application of the run, made at the first call; cerrarTodo() ends it.
QApplication &aplicacion();

// Called by cerrarTodo(), last registered first: what holds windows, pictures or
// databases of the run lets them go there, before the application ends.
void alCerrar(std::function<void()> cierre);
// Runs the closings and ends the application, before main() returns: the toolkit's own
// objects must not outlive it, nor it them.
void cerrarTodo();

// Makes `carpeta` a program folder (CargarRutas on `app`) whose settings hold the
// generated specialties, the user's specialty and name and, but for 0 patients, the
// generated database's password, with DbfNubrovel.mdb a copy of the generated database
// of `pacientes` patients. With 0, the folder holds the empty database of a first start.
void prepararCarpeta(AppState &app, const QString &carpeta, int pacientes);

struct Programa {
    int pacientes = 0;
    QTemporaryDir dir;
    AppState app;

    explicit Programa(int n);
    ~Programa();
    Programa(const Programa &) = delete;
    Programa &operator=(const Programa &) = delete;
};

// The program of this size; the one of another size is closed first.
Programa &programa(int pacientes);

// The program's database closed and opened again as at its start (AbrirBaseDatos): a
// fresh connection, with none of the file in its cache.
void cerrarBaseDatos(Programa &p);
void abrirBaseDatos(Programa &p);

// A case on the first opening of what it measures in a run: in each iteration the
// program's database is opened anew as at its start and `preparar` builds the window
// (untimed), `trabajo` is timed, `soltar` lets the window go and the database is
// closed; raw, the file is opened anew as the program opens it (untimed) and `crudo`
// is timed on that connection. Both sides start with none of the file in their
// connection's cache, so every page they read is read from the file, decrypted and
// checked; the file's bytes stay in the system's cache, which only the machine's
// administrator can empty. The database is open again afterwards.
void medirPrimeraVez(benchmark::State &state, Programa &p, const std::function<void()> &preparar,
                     const std::function<void()> &trabajo, const std::function<void()> &soltar,
                     const std::function<void(sqlite3 *)> &crudo);

inline constexpr int kPacientesCompletos = 200;
inline const QString kEspecialidadCompleta = QStringLiteral("Geriatría");
