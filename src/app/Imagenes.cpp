#include "app/Imagenes.h"

#include "app/AppState.h"
#include "platform/ui/Pictures.h"

QImage Imagen(AppState &app, const QString &nombre)
{
    return loadPicture(app.RutaApp + QStringLiteral("Imagenes/") + nombre);
}
