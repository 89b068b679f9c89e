#include "platform/db/CopiaBaseDatos.h"

#include "platform/files/CopiaSegura.h"

#include <QDir>

DbStatus ComprobarBaseDatos(const QString &archivo, const QString &clave,
                            const std::vector<const schema::Table *> &tablas)
{
    DbStatus status;
    Database db = Database::open(archivo, clave, status);
    if (status)
        status = db.checkTables(tablas);
    db.close();
    return status;
}

QString TextoComprobacion(const DbStatus &status, const QString &archivo, const QString &tipo)
{
    QString que;
    switch (status.error) {
    case DbError::WrongPassword:
        que = QStringLiteral("La contraseña de la base de datos no abre el archivo, o está dañado:");
        break;
    case DbError::NotADatabase: que = QStringLiteral("El archivo no es %1, o está dañado:").arg(tipo); break;
    default: que = QStringLiteral("No se puede comprobar el archivo:"); break;
    }
    return que + QChar('\r') + QDir::toNativeSeparators(archivo);
}

QString CopiarBaseDatos(const QString &origen, const QString &destino, const QString &clave,
                        const std::vector<const schema::Table *> &tablas, const QString &tipo)
{
    return CopiarSeguro(origen, destino, [&](const QString &temporal) {
        const DbStatus status = ComprobarBaseDatos(temporal, clave, tablas);
        return status ? QString() : TextoComprobacion(status, destino, tipo);
    });
}
