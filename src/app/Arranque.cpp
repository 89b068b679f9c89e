#include "app/Arranque.h"

#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arranque {

namespace {

const QString kTituloFallo = QStringLiteral("No se puede iniciar Nubrovel");

QString nativa(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void avisarOtroNubrovel(AppState &app)
{
    app.dialogs().message(QStringLiteral("Nubrovel ya está abierto"),
                          QStringLiteral("Nubrovel ya se está ejecutando:\r"
                                         "su base de datos está abierta en otro programa.\r\r"
                                         "Use la ventana de Nubrovel que ya está abierta;\r"
                                         "este Nubrovel se cerrará."));
}

} // namespace

std::unique_ptr<QLockFile> TomarCandado(AppState &app)
{
    auto candado = std::make_unique<QLockFile>(app.RutaApp + QStringLiteral("Nubrovel.lock"));
    candado->setStaleLockTime(0);
    if (candado->tryLock(0))
        return candado;
    if (candado->error() == QLockFile::LockFailedError)
        avisarOtroNubrovel(app);
    else
        AvisarFallo(
            app,
            QStringLiteral("No se puede escribir en la carpeta de datos del programa:\r%1").arg(nativa(app.RutaApp)));
    return nullptr;
}

QString CrearBaseDatosPrincipal(AppState &app)
{
    const QString principal = app.RutaApp + QStringLiteral("DbfNubrovel.mdb");
    if (QFileInfo::exists(principal))
        return QString();
    const QString original = app.RutaApp + QStringLiteral("DBFOriginal.mdb");
    const QString fallo = CrearDesdeVacia(
        original, principal, QStringLiteral("Falta la base de datos vacía con la que se crea la del programa"),
        QStringLiteral("No se puede crear la base de datos del programa"));
    if (fallo.isEmpty())
        QFile::remove(original);
    return fallo;
}

QString CrearCarpeta(AppState &app, const QString &nombre)
{
    const QString carpeta = app.RutaApp + nombre;
    if (QFileInfo(carpeta).isDir())
        return QString();
    if (QFileInfo::exists(carpeta) || !CrearCarpetaPrivada(carpeta))
        return QStringLiteral("No se puede crear la carpeta:\r%1").arg(nativa(carpeta));
    return QString();
}

QString ArchivoFacturasDelMes(const AppState &app)
{
    return ArchivoActividad(app, app.AnhoHoy.toInt(), app.MesHoy.toInt());
}

QString CrearFacturasDelMes(AppState &app)
{
    return CrearArchivoActividad(app, app.AnhoHoy.toInt(), app.MesHoy.toInt());
}

DbStatus ProbarBaseDatos(AppState &app)
{
    const DbStatus status = AbrirBaseDatos(app);
    CerrarBaseDatos(app);
    return status;
}

void AvisarFallo(AppState &app, const QString &texto)
{
    app.dialogs().message(kTituloFallo, texto + QStringLiteral("\r\rNubrovel se cerrará."));
}

void AvisarFalloBaseDatos(AppState &app, const DbStatus &status)
{
    if (status.error == DbError::InUse)
        avisarOtroNubrovel(app);
    else
        AvisarFallo(app, status.message);
}

} // namespace arranque
