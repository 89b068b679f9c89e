/*
 * Loads a named picture from RutaApp's Imagenes folder through loadPicture.
 */
#include "core/Imagenes.h"

#include "core/AppState.h"
#include "platform/ui/Pictures.h"

QImage Imagen(AppState &app, const QString &nombre)
{
    return loadPicture(app.RutaApp + QStringLiteral("Imagenes/") + nombre);
}
