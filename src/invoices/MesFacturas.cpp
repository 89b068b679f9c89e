#include "invoices/MesFacturas.h"

#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "core/BaseDatosDanada.h"

#include <QFileInfo>

namespace facturas {

bool mesValido(Mes m)
{
    return m.anho >= 1 && m.anho <= 9999 && m.mes >= 1 && m.mes <= 12;
}

QString archivoMes(const AppState &app, Mes m)
{
    return ArchivoActividad(app, m.anho, m.mes);
}

bool existeMes(const AppState &app, Mes m)
{
    return mesValido(m) && QFileInfo(archivoMes(app, m)).isFile();
}

Mes mesInicio(const AppState &app)
{
    return {app.fechaInicio().year(), app.fechaInicio().month()};
}

MesFacturas::~MesFacturas()
{
    cerrar();
}

MesFacturas::MesFacturas(MesFacturas &&other) noexcept
        : mes_(other.mes_), db_(std::move(other.db_)), rs_(std::move(other.rs_))
{ }

MesFacturas &MesFacturas::operator=(MesFacturas &&other) noexcept
{
    if (this != &other) {
        cerrar();
        mes_ = other.mes_;
        db_ = std::move(other.db_);
        rs_ = std::move(other.rs_);
    }
    return *this;
}

void MesFacturas::cerrar()
{
    if (rs_)
        rs_->Close();
    rs_.reset();
    // Deliberately unchecked: false only means that another holder (the invoice window,
    // for its own month) still has the file open, which is as it should be.
    (void)db_.close();
}

MesFacturas abrirMes(AppState &app, Mes m, DbStatus &status)
{
    MesFacturas mes;
    if (!mesValido(m)) {
        status = DbStatus::fail(DbError::FileMissing, QStringLiteral("No existe ese mes de facturas."));
        return mes;
    }
    mes.mes_ = m;
    mes.db_ = Database::open(archivoMes(app, m), ClaveBaseDatos(app), status);
    if (status)
        status = mes.db_.checkTables(schema::tablasFacturas());
    if (status)
        mes.rs_ = RecordSet::open(mes.db_, schema::TblDatos().name, status);
    if (!status)
        mes.cerrar();
    // A file that is not a month of this program's invoices, or cannot be read as one,
    // is said in the program's own words, with what to do about it.
    if (status.error == DbError::NotADatabase || status.error == DbError::WrongPassword
        || status.error == DbError::Damaged)
        status.message = TextoFacturasDanadas(archivoMes(app, m), m.anho, m.mes);
    return mes;
}

MesFacturas abrirMesInicio(AppState &app, DbStatus &status)
{
    const Mes m = mesInicio(app);
    if (const QString fallo = CrearArchivoActividad(app, m.anho, m.mes); !fallo.isEmpty()) {
        status = DbStatus::fail(DbError::FileMissing, fallo);
        return {};
    }
    return abrirMes(app, m, status);
}

} // namespace facturas
