#include "platform/files/CarpetaPrivada.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

bool CrearCarpetaPrivada(const QString &path)
{
    const QString carpeta = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(carpeta).isDir())
        return true;
    // The missing folders, outermost first; each is made with its permissions at once,
    // so no other user can open it in between.
    QStringList faltan;
    for (QString c = carpeta; !QFileInfo::exists(c); c = QFileInfo(c).path()) {
        faltan.prepend(c);
        if (QFileInfo(c).path() == c)
            break;
    }
    constexpr QFileDevice::Permissions kSoloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner;
    for (const QString &c : faltan) {
        if (!QDir().mkdir(c, kSoloPropietario) && !QFileInfo(c).isDir())
            return false;
    }
    return QFileInfo(carpeta).isDir();
}
