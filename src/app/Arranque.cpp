/*
 * Carries out the start-up steps: it takes a lock file so that only one instance runs, and creates
 * the main database, folders and the month's invoice database when they are missing. It also tries
 * the main database once, removes unfinished temporary copies, and offers a restore when the
 * database is damaged. Each creation step first looks for what it would make, and returns an empty
 * string when nothing was needed or the step was done, or a Spanish message otherwise. Messages
 * that stop the start go through AvisarFallo, which adds that the program closes. soloPropietario
 * wraps file creation so that new files get owner-only permissions.
 */
#include "app/Arranque.h"

#include "app/CopiasSeguridad.h"
#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "core/BaseDatosDanada.h"
#include "platform/files/CopiaSegura.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace arranque {

namespace {

const QString kTituloFallo = QStringLiteral("No se puede iniciar Nubrovel");

QString nativa(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// This message is shown both for a lock held by another run and for a database reported in use,
// since either one means another instance is open.
void avisarOtroNubrovel(AppState &app)
{
    app.dialogs().message(QStringLiteral("Nubrovel ya está abierto"),
                          QStringLiteral("Nubrovel ya se está ejecutando:\r"
                                         "su base de datos está abierta en otro programa.\r\r"
                                         "Use la ventana de Nubrovel que ya está abierta;\r"
                                         "este Nubrovel se cerrará."));
}

// The files that a function makes are created readable and writable by their owner
// only while it runs (the process's file mode mask, set back afterwards).
template <typename F>
auto soloPropietario(F hacer)
{
    // umask(077) clears the group and other bits of anything created inside hacer, so a 0666
    // request becomes 0600. The mask is process-wide and is set back after hacer returns.
    const mode_t antes = ::umask(077);
    auto hecho = hacer();
    ::umask(antes);
    return hecho;
}

} // namespace

std::unique_ptr<QLockFile> TomarCandado(AppState &app)
{
    auto candado = std::make_unique<QLockFile>(app.RutaApp + QStringLiteral("Nubrovel.lock"));
    // With a stale time of 0, the age of a lock never makes it stale, so a first run that lasts
    // for hours is not taken over.
    candado->setStaleLockTime(0);
    // tryLock(0) returns at once instead of waiting, and the lock file is created under the
    // owner-only mask.
    if (soloPropietario([&] { return candado->tryLock(0); }))
        return candado;
    // LockFailedError means another process holds the lock. Every other error is reported as a
    // data folder that cannot be written.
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
    // An existing main database is never overwritten.
    if (QFileInfo::exists(principal))
        return QString();
    const QString original = app.RutaApp + QStringLiteral("DBFOriginal.mdb");
    const QString fallo = CrearDesdeVacia(
        original, principal, QStringLiteral("Falta la base de datos vacía con la que se crea la del programa"),
        QStringLiteral("No se puede crear la base de datos del programa"));
    // The pristine copy is removed only after a successful creation, so a failed first start can
    // try again from it. The result of the removal is ignored.
    if (fallo.isEmpty())
        QFile::remove(original);
    return fallo;
}

QString CrearCarpeta(AppState &app, const QString &nombre)
{
    const QString carpeta = app.RutaApp + nombre;
    if (QFileInfo(carpeta).isDir())
        return QString();
    // A path that exists but is not a folder is reported as impossible to create, and it is never
    // replaced.
    if (QFileInfo::exists(carpeta) || !CrearCarpetaPrivada(carpeta))
        return QStringLiteral("No se puede crear la carpeta:\r%1").arg(nativa(carpeta));
    return QString();
}

QString ArchivoFacturasDelMes(const AppState &app)
{
    // AnhoHoy and MesHoy are text; toInt turns a month such as "03" into 3 before the file name is
    // built.
    return ArchivoActividad(app, app.AnhoHoy.toInt(), app.MesHoy.toInt());
}

QString CrearFacturasDelMes(AppState &app)
{
    return CrearArchivoActividad(app, app.AnhoHoy.toInt(), app.MesHoy.toInt());
}

DbStatus ProbarBaseDatos(AppState &app)
{
    // The database is always closed after the open, so this check leaves no connection or record
    // sets behind, whatever the result.
    const DbStatus status = AbrirBaseDatos(app);
    CerrarBaseDatos(app);
    return status;
}

void LimpiarCopiasSinTerminar(AppState &app)
{
    const QStringList extensiones{QStringLiteral("mdb"), QStringLiteral("nbk")};
    QStringList carpetas{app.RutaApp, app.RutaApp + QStringLiteral("Datos")};
    carpetas << CarpetasCopias(app);
    const QDir copias(app.RutaApp + QStringLiteral("BackUp"));
    // Each dated Antes_de_restaurar_* folder under BackUp is searched too, because safety copies
    // of invoice databases are kept in such folders.
    for (const QString &dia : copias.entryList({QStringLiteral("Antes_de_restaurar_*")}, QDir::Dirs))
        carpetas << copias.filePath(dia);
    const QString ultima = app.LeerIni(QStringLiteral("BackUp"), QStringLiteral("CarpUltBkUp"), QString());
    // The setting holds a file path, and its folder is added only when that path is absolute, so
    // an empty or relative value is skipped.
    if (QFileInfo(ultima).isAbsolute())
        carpetas << QFileInfo(ultima).absolutePath();
    for (const QString &carpeta : carpetas)
        BorrarCopiasSinTerminar(carpeta, extensiones);
    // PDF printouts are written the same way, into "Informes" unless the user chose
    // another folder.
    BorrarCopiasSinTerminar(app.RutaApp + QStringLiteral("Informes"), {QStringLiteral("pdf")});
}

bool BaseDatosDanada(const DbStatus &fallo)
{
    // Only these three errors count as damage. An in-use database or any other failure goes to
    // AvisarFalloBaseDatos instead.
    return fallo.error == DbError::WrongPassword || fallo.error == DbError::NotADatabase
           || fallo.error == DbError::Damaged;
}

bool OfrecerRestaurar(AppState &app, const DbStatus &fallo)
{
    // At most three of the newest backups are listed, and the first one is proposed in the file
    // dialog.
    const QStringList recientes = CopiasPrincipalesRecientes(app, 3);
    QStringList texto{QStringLiteral("Nubrovel no puede usar su base de datos:"), fallo.message, QString()};
    if (recientes.isEmpty()) {
        texto << QStringLiteral("No se ha encontrado ninguna copia de seguridad de la base de datos")
              << QStringLiteral("en la carpeta de las copias automáticas ni en BackUp.");
    } else {
        texto << QStringLiteral("Copias de seguridad más recientes:");
        for (const QString &copia : recientes)
            texto << QStringLiteral("%1  (%2)")
                         .arg(nativa(copia),
                              QFileInfo(copia).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    }
    texto << QString() << QStringLiteral("¿Desea restaurar ahora una copia de seguridad?")
          << QStringLiteral("Si responde No, Nubrovel se cerrará sin cambiar ningún archivo.");

    // The offer repeats while the user answers yes, so a cancelled or failed restore asks again.
    // Only a no returns false.
    while (app.dialogs().question(kTituloBaseDatosDanada, texto.join(QChar('\r')))) {
        const ResultadoCopia r = RestaurarCopia(app, {}, recientes.value(0));
        // A restored invoice backup does not bring back the main database, so it does not end the
        // loop.
        if (r.hecha() && !EsCopiaActividad(r.archivo))
            return true;
    }
    return false;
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
