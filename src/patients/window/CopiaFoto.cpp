#include "patients/window/CopiaFoto.h"

#include "platform/files/ArchivoLibre.h"
#include "platform/files/CopiaSegura.h"
#include "platform/text/Formats.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Pictures.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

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
    return !real.isEmpty() && !raiz.isEmpty() && QFileInfo(real).isDir() && QFileInfo(real).absolutePath() == raiz;
}

// The whole file, or nothing when it cannot be read or is too big for a picture.
std::optional<QByteArray> leer(const QString &ruta)
{
    QFile entrada(ruta);
    if (!entrada.open(QIODevice::ReadOnly) || entrada.size() > kMaxPictureBytes)
        return std::nullopt;
    QByteArray datos = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        return std::nullopt;
    return datos;
}

// Where a copy holding `datos` goes in `carpeta` under the chosen file's name. A file of
// that name holding other bytes is never replaced: it may be the stored photo of this
// patient or, when a number is typed twice, of another one. The copy then takes the first
// free name "name (2).ext", "name (3).ext"... An existing file given back holds the same
// bytes and is reused.
QString destinoLibre(const QString &carpeta, const QFileInfo &elegido, const QByteArray &datos)
{
    return rutaLibre(carpeta, elegido.fileName(),
                     [&datos](const QString &ruta) { return !QFileInfo::exists(ruta) || leer(ruta) == datos; });
}

} // namespace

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
    // Owner-only, like the rest of the data folder; the copy below is the owner's only too.
    if (!CrearCarpetaPrivada(carpeta) || !dentroDe(carpeta, carpetaFotografias(rutaApp)))
        return fallo(QStringLiteral("No se puede usar la carpeta de fotografías del paciente:\r") + carpeta);

    const QString enCarpeta = carpeta + QChar('/') + QFileInfo(elegido).fileName();
    const QString origenReal = QFileInfo(elegido).canonicalFilePath();
    if (!origenReal.isEmpty() && origenReal == QFileInfo(enCarpeta).canonicalFilePath())
        return {enCarpeta, imagen, QString()}; // already there: used where it is

    const std::optional<QByteArray> datos = leer(elegido);
    const QString destino = datos ? destinoLibre(carpeta, QFileInfo(elegido), *datos) : enCarpeta;
    if (!datos || (!QFileInfo::exists(destino) && !textfile::escribirBytes(destino, *datos)))
        return fallo(QStringLiteral("No se ha podido copiar la imagen en la carpeta del paciente:\r") + destino);
    return {destino, imagen, QString()};
}

} // namespace foto
