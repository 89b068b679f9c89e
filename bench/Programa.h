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

#include <QApplication>
#include <QTemporaryDir>

QApplication &aplicacion();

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

inline constexpr int kPacientesCompletos = 200;
inline const QString kEspecialidadCompleta = QStringLiteral("Geriatría");
