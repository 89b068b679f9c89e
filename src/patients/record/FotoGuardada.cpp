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
    if (ruta.isEmpty())
        return QImage();
    const QString carpeta = QFileInfo(carpetaFotografias(rutaApp)).canonicalFilePath();
    const QFileInfo archivo(ruta);
    const QString real = archivo.canonicalFilePath();
    if (carpeta.isEmpty() || real.isEmpty() || !QFileInfo(real).isFile() || !real.startsWith(carpeta + QChar('/')))
        return QImage();
    return loadPicture(real);
}

} // namespace foto
