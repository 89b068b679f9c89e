#include "patients/window/CopiaFoto.h"

#include "platform/text/Formats.h"
#include "platform/ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace foto {

namespace {

Copia fallo(const QString &mensaje)
{
    return {QString(), QImage(), mensaje};
}

// True when `carpeta` is, after links are followed, a folder directly inside `base`.
bool dentroDe(const QString &carpeta, const QString &base)
{
    const QString real = QFileInfo(carpeta).canonicalFilePath();
    const QString raiz = QFileInfo(base).canonicalFilePath();
    return !real.isEmpty() && !raiz.isEmpty() && QFileInfo(real).isDir()
           && QFileInfo(real).absolutePath() == raiz;
}

// Copies the file whole through a temporary file beside the destination.
bool copiar(const QString &origen, const QString &destino)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly) || entrada.size() > kMaxPictureBytes)
        return false;
    const QByteArray datos = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        return false;
    QSaveFile salida(destino);
    return salida.open(QIODevice::WriteOnly) && salida.write(datos) == datos.size() && salida.commit();
}

} // namespace

QString carpetaFotografias(const QString &rutaApp)
{
    return rutaApp + QStringLiteral("Fotografias");
}

QString carpetaPaciente(const QString &rutaApp, const QString &registro)
{
    static constexpr int kMaxCifras = 18; // fits in a qint64
    if (registro.isEmpty() || registro.size() > kMaxCifras)
        return QString();
    for (const QChar c : registro) {
        if (c < u'0' || c > u'9')
            return QString();
    }
    return carpetaFotografias(rutaApp) + QChar('/') + formats::registro(registro.toLongLong());
}

Copia copiarFoto(const QString &rutaApp, const QString &registro, const QString &elegido)
{
    const QImage imagen = loadPicture(elegido);
    if (imagen.isNull())
        return fallo(QStringLiteral("El archivo elegido no es una imagen que se pueda mostrar.\r"
                                    "Elija una imagen JPEG, BMP o GIF."));

    const QString carpeta = carpetaPaciente(rutaApp, registro);
    if (carpeta.isEmpty())
        return fallo(QStringLiteral("La ficha no tiene un número de registro válido.\r"
                                    "Escriba el número de registro antes de vincular la fotografía."));
    if (!QDir().mkpath(carpeta) || !dentroDe(carpeta, carpetaFotografias(rutaApp)))
        return fallo(QStringLiteral("No se puede usar la carpeta de fotografías del paciente:\r") + carpeta);

    const QString destino = carpeta + QChar('/') + QFileInfo(elegido).fileName();
    const QString origenReal = QFileInfo(elegido).canonicalFilePath();
    const bool yaEsta = !origenReal.isEmpty() && origenReal == QFileInfo(destino).canonicalFilePath();
    if (!yaEsta && !copiar(elegido, destino))
        return fallo(QStringLiteral("No se ha podido copiar la imagen en la carpeta del paciente:\r") + destino);
    return {destino, imagen, QString()};
}

} // namespace foto
