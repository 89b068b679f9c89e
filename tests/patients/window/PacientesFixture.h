#pragma once
// A program with patients for the patient window's tests: the temporary program folder
// of TempApp, the main database open, the specialty list written to the settings file,
// and patients added to TblPacientes.
#include "patients/window/FrmPacientes.h"
#include "support/Filas.h"
#include "support/TempApp.h"

#include <QMap>
#include <QStringList>
#include <memory>

struct PacientesFixture {
    testsupport::TempApp t;

    // The specialties in T0, T1, ... (the other slots "Vacio") and the default one;
    // a default given as nothing leaves [Doctor] Especialidad out.
    PacientesFixture(const QStringList &especialidades = {"Cardiología", "Orientación", "Pediatría"},
                     const std::optional<QString> &predeterminada = QStringLiteral("Cardiología"))
    {
        for (int i = 0; i < 50; ++i)
            t.ini("TipoPaciente", QStringLiteral("T%1").arg(i),
                  i < especialidades.size() ? especialidades[i] : QStringLiteral("Vacio"));
        if (predeterminada)
            t.ini("Doctor", "Especialidad", *predeterminada);
        t.abrirBaseDatos();
    }

    AppState &app() { return t.app(); }
    RecordSet &rs() { return *t.app().RsPacientes; }

    // Adds a patient with these fields; gives its row id.
    qint64 anadir(const QMap<QString, QString> &campos) { return testsupport::anadirFila(rs(), campos); }

    // A patient of a specialty, with a record number and names made from `n`.
    qint64 paciente(int n, const QString &tipo, const QString &genero = QStringLiteral("Hombre"),
                    const QString &fnac = QString())
    {
        return anadir({{"Registro", QString::number(n)},
                       {"Nombre", QStringLiteral("Nombre%1").arg(n)},
                       {"Apellidos", QStringLiteral("Apellidos%1").arg(n)},
                       {"TipoPaciente", tipo},
                       {"Genero", genero},
                       {"FNac", fnac}});
    }

    // The window, loaded and shown, with its first activation run; with `pacienteCita`,
    // opened for an appointment's patient.
    std::unique_ptr<FrmPacientes> abrir(const std::optional<Criteria> &pacienteCita = std::nullopt)
    {
        auto w = std::make_unique<FrmPacientes>(t.app(), pacienteCita);
        w->Mostrar();
        return w;
    }
};
