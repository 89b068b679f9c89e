/*
 * Tries the given name, then "base (n).ext" for n = 2, 3, …, and returns the first path that
 * `sirve` accepts, or the first that no file has when `sirve` is empty.
 */
#include "platform/files/ArchivoLibre.h"

#include <QFileInfo>

QString rutaLibre(const QString &carpeta, const QString &nombre, const std::function<bool(const QString &)> &sirve)
{
    const QFileInfo info(nombre);
    const QString base = info.completeBaseName();
    // completeBaseName keeps any earlier dots, so "a.tar.gz" tries "a.tar (2).gz". A name without
    // a suffix, such as "Notas", tries "Notas (2)".
    const QString extension = info.suffix().isEmpty() ? QString() : QChar('.') + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidato = n == 1 ? nombre : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension);
        const QString ruta = carpeta + QChar('/') + candidato;
        if (sirve ? sirve(ruta) : !QFileInfo::exists(ruta))
            return ruta;
    }
}
