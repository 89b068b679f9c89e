/*
 * Guards copies of database files against two dangers: a journal left beside the source, and a
 * copy that fails the whole-file check. CopiarBaseDatos first calls DeshacerTransaccionPendiente,
 * which opens and closes the source with Database so that the pending transaction is rolled back.
 * It then hands the copy to CopiarSeguro, with a check that runs ComprobarIntegridad on the
 * temporary file. TextoComprobacion turns a refused check into the user's text, and MoverDiario
 * keeps a journal with its file when that file takes another name.
 */
#include "platform/db/CopiaBaseDatos.h"

#include "platform/files/CopiaSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Only WrongPassword, NotADatabase and Damaged get their own wording; every other error, OK
// included, falls to the general text. The '\r' puts the native path on the next line.
QString TextoComprobacion(const DbStatus &status, const QString &archivo, const QString &tipo)
{
    QString que;
    switch (status.error) {
    case DbError::WrongPassword:
        que = QStringLiteral("La contraseña de la base de datos no abre el archivo, o está dañado:");
        break;
    case DbError::NotADatabase: que = QStringLiteral("El archivo no es %1, o está dañado:").arg(tipo); break;
    case DbError::Damaged:
        que = QStringLiteral("El archivo está dañado: alguna de sus partes no se puede leer o ha cambiado:");
        break;
    default: que = QStringLiteral("No se puede comprobar el archivo:"); break;
    }
    return que + QChar('\r') + QDir::toNativeSeparators(archivo);
}

QString CopiarBaseDatos(const QString &origen, const QString &destino, const QString &clave,
                        const std::vector<const schema::Table *> &tablas, const QString &tipo, DbStatus *comprobacion)
{
    // The source's status reaches comprobacion before any copy is made, so a refusal over an
    // unfinished transaction is reported even though CopiarSeguro never runs.
    DbStatus status = DeshacerTransaccionPendiente(origen, clave);
    if (comprobacion)
        *comprobacion = status;
    if (!status)
        return status.message;
    // The check captures status and comprobacion by reference, and each run overwrites both with
    // the result for the temporary copy. An empty string lets the copy be placed, and a refusal
    // names the destination, not the temporary file.
    return CopiarSeguro(origen, destino, [&](const QString &temporal) {
        status = ComprobarIntegridad(temporal, clave, tablas);
        if (comprobacion)
            *comprobacion = status;
        return status ? QString() : TextoComprobacion(status, destino, tipo);
    });
}

QString DiarioDe(const QString &archivo)
{
    return archivo + QStringLiteral("-journal");
}

bool TieneDiarioPendiente(const QString &archivo)
{
    // The first bytes of a rollback journal's header; an emptied journal has zeros there.
    static const QByteArray kCabecera("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    QFile diario(DiarioDe(archivo));
    // A journal that cannot be opened, or one shorter than 8 bytes, compares unequal, so it counts
    // as none pending.
    return diario.open(QIODevice::ReadOnly) && diario.read(8) == kCabecera;
}

DbStatus DeshacerTransaccionPendiente(const QString &archivo, const QString &clave)
{
    if (!TieneDiarioPendiente(archivo))
        return {};
    DbStatus status;
    // The handle is closed at once, and the status of the open is never looked at. The second look
    // at the journal decides the result, so any failure to open ends as Damaged while the journal
    // stays.
    Database::open(archivo, clave, status).close();
    if (!TieneDiarioPendiente(archivo))
        return {};
    return DbStatus::fail(DbError::Damaged,
                          QStringLiteral("Junto a la base de datos queda una transacción sin terminar que no se "
                                         "puede deshacer:\r%1")
                              .arg(QDir::toNativeSeparators(archivo)));
}

QString MoverDiario(const QString &de, const QString &a)
{
    if (!QFileInfo::exists(DiarioDe(de)))
        return QString();
    // A journal already beside the destination is removed first, because QFile::rename does not
    // overwrite an existing file.
    QFile::remove(DiarioDe(a));
    if (QFile::rename(DiarioDe(de), DiarioDe(a)))
        return QString();
    return QStringLiteral("No se puede apartar el diario de la base de datos:\r%1")
        .arg(QDir::toNativeSeparators(DiarioDe(de)));
}
