/*
 * Collects the names of files a save could not write, then shows them as one refusal message or as
 * a close-without-saving question. Callers record each write with anotar and then call avisar or
 * cerrarSinGuardar. escribirIniAvisando does both steps for a single settings key.
 */
#include "core/NoGuardado.h"

#include "core/AppState.h"
#include "platform/ui/Dialogs.h"

bool NoGuardado::anotar(bool escrito, const QString &archivo)
{
    const QString nombre = QStringLiteral("«") + archivo + QStringLiteral("»");
    // Names are compared with their guillemets added, so a file noted twice is listed once: two
    // failed writes of Nubrovel.ini give just «Nubrovel.ini».
    if (!escrito && !archivos_.contains(nombre))
        archivos_ << nombre;
    return escrito;
}

QString NoGuardado::texto() const
{
    return QStringLiteral("No se ha podido escribir %1.\rSe conserva lo guardado anteriormente.")
        .arg(archivos_.join(QStringLiteral(", ")));
}

bool NoGuardado::avisar(Dialogs &dialogs) const
{
    if (vacio())
        return true;
    dialogs.message(Titulo, texto());
    return false;
}

void avisarNoLeidos(Dialogs &dialogs, const QStringList &archivos)
{
    if (archivos.isEmpty())
        return;
    QStringList nombres;
    for (const QString &a : archivos)
        nombres << QStringLiteral("«") + a + QStringLiteral("»");
    dialogs.message(QStringLiteral("No se puede leer"),
                    QStringLiteral("No se ha podido leer %1.\r"
                                   "Se muestra el texto predeterminado. El archivo se conserva como está:\r"
                                   "lo que se escriba en su lugar no se guardará.")
                        .arg(nombres.join(QStringLiteral(", "))));
}

bool NoGuardado::cerrarSinGuardar(Dialogs &dialogs) const
{
    // With nothing missed, no question is asked and closing goes ahead.
    return vacio() || dialogs.question(Titulo, texto() + QStringLiteral("\r\r¿Desea cerrar sin guardar lo escrito?"));
}

bool escribirIniAvisando(AppState &app, const QString &seccion, const QString &clave, const QString &valor)
{
    NoGuardado fallos;
    fallos.anotar(app.EscribirIni(seccion, clave, valor), NoGuardado::Ini);
    return fallos.avisar(app.dialogs());
}
