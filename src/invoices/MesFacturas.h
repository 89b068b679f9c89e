#pragma once
// The invoice database of one calendar month, "Datos/DbfActividad_YYYY-MM.mdb" in the
// program folder, with its one table TblDatos. The file name is built only from the
// year and the month as numbers.
//
// A MesFacturas holds the month open, with a whole-table record set over TblDatos, for
// as long as it lives: whatever path a command leaves by, the record set and then the
// database are closed when the holder goes.
//
//   DbStatus status;
//   facturas::MesFacturas mes = facturas::abrirMes(app, {2012, 3}, status);
//   if (!status) { ... status.message ... }
//   for (bool hay = mes.rs().MoveFirst(); hay; hay = mes.rs().MoveNext()) ...
//   // closed here
//
// Opening the month that the invoice window already holds shares its connection
// (platform/db): the file is not opened a second time, and closing the second holder
// leaves the window's open.
#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"

#include <memory>

class AppState;

namespace facturas {

struct Mes {
    int anho = 0;
    int mes = 0; // 1 to 12
    bool operator==(const Mes &) const = default;
};

// A year from 1 to 9999 (written with four digits) and a month from 1 to 12.
bool mesValido(Mes m);
// RutaApp + "Datos/DbfActividad_" + year + "-" + two-digit month + ".mdb".
QString archivoMes(const AppState &app, Mes m);
// True when the month has its file.
bool existeMes(const AppState &app, Mes m);
// The start-up month (AnhoHoy, MesHoy).
Mes mesInicio(const AppState &app);

class MesFacturas {
public:
    MesFacturas() = default;
    ~MesFacturas();
    MesFacturas(MesFacturas &&other) noexcept;
    MesFacturas &operator=(MesFacturas &&other) noexcept;
    MesFacturas(const MesFacturas &) = delete;
    MesFacturas &operator=(const MesFacturas &) = delete;

    bool abierto() const { return rs_ != nullptr; }
    Mes mes() const { return mes_; }
    Database &db() { return db_; }
    // The record set over TblDatos (RsFacturas, RsConsulta); only while open.
    RecordSet &rs() { return *rs_; }

    // Closes the record set, then the database. Nothing when already closed.
    void cerrar();

private:
    friend MesFacturas abrirMes(AppState &app, Mes m, DbStatus &status);
    Mes mes_;
    Database db_;
    std::unique_ptr<RecordSet> rs_;
};

// Opens a month's file with the database password, checks that it holds TblDatos with
// its fields and opens the record set, standing on its first row. On failure the holder
// is closed and the status says why in Spanish: a missing file (FileMissing), one held
// by another program, or a damaged or foreign one (TextoFacturasDanadas: the file, and
// the month's backup to restore).
MesFacturas abrirMes(AppState &app, Mes m, DbStatus &status);

// The start-up month, made first from the empty template when its file is missing, as
// every start does; a template that is missing or cannot be copied is a failure too.
MesFacturas abrirMesInicio(AppState &app, DbStatus &status);

} // namespace facturas
