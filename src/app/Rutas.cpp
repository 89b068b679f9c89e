/*
 * Finds the program's resource folder and prepares the per-user data folder. It sets the data
 * path, settings file and help file in AppState, creates the folder, and copies each resource file
 * not yet present there. Failures return a message to show; an empty string means success.
 */
#include "app/Rutas.h"

#include "core/AppState.h"
#include "platform/files/CopiaSegura.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QFileDevice::Permissions kOwnerDir = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
} // namespace

QString CarpetaRecursos()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/resources");
    if (QFileInfo(beside).isDir())
        return beside;
    // Without a resources folder beside the executable, ../share/nubrovel relative to it is used.
    return QDir::cleanPath(dir + QStringLiteral("/../share/nubrovel"));
}

QString CargarRutas(AppState &app, const QString &carpetaDatos, const QString &carpetaRecursos)
{
    QString ruta = carpetaDatos;
    if (ruta.isEmpty())
        ruta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ruta = QDir::cleanPath(ruta);
    // The trailing slash lets the file names below be appended directly.
    if (!ruta.endsWith(QChar('/')))
        ruta += QChar('/');
    app.RutaApp = ruta;
    app.ArchivoIni = ruta + QStringLiteral("Nubrovel.ini");
    app.ArchivoAyuda = ruta + QStringLiteral("Ayuda.chm");

    if (!CrearCarpetaPrivada(ruta))
        return QStringLiteral("No se puede crear la carpeta de datos del programa:\r%1").arg(ruta);
    // Owner-only permissions are applied even when the folder already existed.
    QFile::setPermissions(ruta, kOwnerDir);

    const QDir source(carpetaRecursos);
    if (carpetaRecursos.isEmpty() || !source.exists())
        return QStringLiteral("No se encuentra la carpeta de recursos del programa:\r%1").arg(carpetaRecursos);

    const bool mainDbMissing = !QFileInfo::exists(ruta + QStringLiteral("DbfNubrovel.mdb"));
    QDirIterator it(carpetaRecursos, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        // The starting database is copied only while DbfNubrovel.mdb does not yet exist.
        if (rel == QLatin1String("DBFOriginal.mdb") && !mainDbMissing)
            continue;
        const QString to = ruta + rel;
        // Existing files are never overwritten, so data already in the folder survives each start.
        if (QFileInfo::exists(to))
            continue;
        // Never half written, and readable by its owner only (CopiarSeguro).
        if (!CrearCarpetaPrivada(QFileInfo(to).absolutePath()) || !CopiarSeguro(from, to).isEmpty())
            return QStringLiteral("No se puede copiar el archivo del programa:\r%1").arg(to);
    }
    return QString();
}
