#include "patients/record/FotoGuardada.h"

#include "platform/ui/Pictures.h"

#include <QFileInfo>

namespace foto {

QString carpetaFotografias(const QString &rutaApp)
{
    return rutaApp + QStringLiteral("Fotografias");
}

QImage fotoGuardada(const QString &rutaApp, const QString &ruta)
{
    // A relative path would depend on the folder the program happens to run in.
    if (ruta.isEmpty() || QFileInfo(ruta).isRelative())
        return QImage();
    const QString carpeta = QFileInfo(carpetaFotografias(rutaApp)).canonicalFilePath();
    const QString real = QFileInfo(ruta).canonicalFilePath();
    if (carpeta.isEmpty() || real.isEmpty() || !QFileInfo(real).isFile() || !real.startsWith(carpeta + QChar('/')))
        return QImage();
    return loadPicture(real);
}

} // namespace foto
