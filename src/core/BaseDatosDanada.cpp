/*
 * Builds the Spanish texts about damaged databases and shows a window's read-failure message. That
 * message joins the cause, the damaged file and the advice to restore into one box titled
 * kTituloBaseDatosDanada.
 */
#include "core/BaseDatosDanada.h"

#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "platform/ui/Dialogs.h"

#include <QDir>

QString TextoBaseDatosDanada(const QString &archivo)
{
    return QStringLiteral("La base de datos está dañada: alguna de sus partes no se puede leer o ha cambiado:\r")
           + QDir::toNativeSeparators(archivo);
}

QString ConsejoBaseDatosDanada()
{
    return QStringLiteral("Restaure la última copia de seguridad buena en las opciones del programa (Restaurar).");
}

QString TextoFacturasDanadas(const QString &archivo, int anho, int mes)
{
    return QStringLiteral("El archivo de facturas está dañado o no es una base de datos de facturas de Nubrovel:\r")
           + QDir::toNativeSeparators(archivo)
           + QStringLiteral("\rRestaure la copia de seguridad de las facturas de ese mes (%1) en las opciones del "
                            "programa (Restaurar).")
                 .arg(NombreCopiaActividad(anho, mes));
}

void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee)
{
    // Without a file given, the main database's path from ArchivoBaseDatos is the one named.
    AvisarLecturaFallida(app, queNoSeLee, ArchivoBaseDatos(app));
}

void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee, const QString &archivo)
{
    // Lines are separated with "\r", with an empty line before the closing sentences about what is
    // not shown and what to do.
    app.dialogs().message(kTituloBaseDatosDanada,
                          QStringLiteral("No se pueden leer %1.\r").arg(queNoSeLee) + TextoBaseDatosDanada(archivo)
                              + QStringLiteral("\r\rNo se muestra ni se guarda nada de lo que no se ha podido leer.\r")
                              + ConsejoBaseDatosDanada());
}
