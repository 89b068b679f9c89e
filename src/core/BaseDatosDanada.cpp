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

void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee)
{
    AvisarLecturaFallida(app, queNoSeLee, ArchivoBaseDatos(app));
}

void AvisarLecturaFallida(AppState &app, const QString &queNoSeLee, const QString &archivo)
{
    app.dialogs().message(kTituloBaseDatosDanada,
                          QStringLiteral("No se pueden leer %1.\r").arg(queNoSeLee) + TextoBaseDatosDanada(archivo)
                              + QStringLiteral("\r\rNo se muestra ni se guarda nada de lo que no se ha podido leer.\r")
                              + ConsejoBaseDatosDanada());
}
