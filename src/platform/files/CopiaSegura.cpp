/*
 * Writes a file's new content into a hidden temporary file beside its destination, syncs it, and
 * only then renames it over the destination, so the old file stays whole until that last step.
 * CopiaSegura holds the temporary path in temporal_: copiarDe() or escribir() fill it through
 * escribirTemporal(), colocar() renames and clears it, and the destructor removes a copy that was
 * not placed. ArchivoReservado uses the same kind of hidden name to keep an existing file so that
 * devolver() can rename it back.
 */
#include "platform/files/CopiaSegura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

QString conRuta(const QString &que, const QString &ruta)
{
    return que + QChar('\r') + QDir::toNativeSeparators(ruta);
}

QString noSeEscribe(const QString &carpeta)
{
    return conRuta(QStringLiteral("No se puede escribir en la carpeta:"), carpeta);
}

// A new empty file beside `destino`, hidden and readable by its owner only, kept (not
// removed) when the object goes; "" when it cannot be made.
QString archivoNuevoJunto(const QString &destino, const QString &sufijo)
{
    const QFileInfo info(destino);
    // Example: destino "/d/citas.mdb" with sufijo ".anterior" gives
    // "/d/.citas.mdb.anterior.XXXXXX" before QTemporaryFile fills in the six X, the shape that
    // BorrarCopiasSinTerminar() looks for.
    QTemporaryFile f(info.absoluteDir().filePath(QChar('.') + info.fileName() + sufijo + QStringLiteral(".XXXXXX")));
    // Without this the file would be deleted when f goes out of scope at the return, leaving only
    // a name.
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

// Makes a rename in a folder reach the disk.
void sincronizarCarpeta(const QString &carpeta)
{
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool renombrar(const QString &de, const QString &a)
{
    // On POSIX, rename replaces an existing `a` in one step, so the destination is always either
    // the old file or the new one.
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) != 0)
        return false;
    sincronizarCarpeta(QFileInfo(a).absolutePath());
    return true;
}

// Renames a kept file over `a` and forgets it; "" when done, else `fallo` and the path.
QString ponerEnSuSitio(QString &de, const QString &a, const QString &fallo)
{
    // An empty `de` means nothing was prepared or it was already placed; this fails like a refused
    // rename.
    if (de.isEmpty() || !renombrar(de, a))
        return conRuta(fallo, a);
    // Cleared so that the owner's destructor does not remove the file that now lives under `a`.
    de.clear();
    return QString();
}

} // namespace

bool CrearCarpetaPrivada(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    // Only the last folder gets these permissions; parents that mkpath created keep the default
    // ones.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(path).isDir();
}

CopiaSegura::CopiaSegura(QString destino) : destino_(std::move(destino))
{ }

CopiaSegura::~CopiaSegura()
{
    if (!temporal_.isEmpty())
        QFile::remove(temporal_);
}

QString CopiaSegura::copiarDe(const QString &origen)
{
    const QString carpeta = QFileInfo(destino_).absolutePath();
    if (!QFileInfo(carpeta).isDir())
        return conRuta(QStringLiteral("No existe la carpeta:"), carpeta);
    QFile entrada(origen);
    if (!QFileInfo(origen).isFile() || !entrada.open(QIODevice::ReadOnly))
        return conRuta(QStringLiteral("No se puede leer el archivo:"), origen);
    bool leido = true;
    // leido tells a read failure from a write failure: both make the callback return false, and
    // escribirTemporal reports only a write failure.
    QString error = escribirTemporal([&](QFile &salida) {
        while (!entrada.atEnd()) {
            // Read in 1 MiB blocks, so a large file is never held whole in memory.
            const QByteArray bloque = entrada.read(1 << 20);
            if (bloque.isEmpty() && entrada.error() != QFileDevice::NoError) {
                leido = false;
                return false;
            }
            if (salida.write(bloque) != bloque.size())
                return false;
        }
        return true;
    });
    if (!leido)
        return conRuta(QStringLiteral("No se puede leer el archivo:"), origen);
    // A last check that the whole source arrived; on a mismatch temporal_ keeps its file and the
    // destructor removes it.
    if (error.isEmpty() && QFileInfo(temporal_).size() != QFileInfo(origen).size())
        error = noSeEscribe(carpeta);
    return error;
}

QString CopiaSegura::escribir(const QByteArray &bytes)
{
    const QString carpeta = QFileInfo(destino_).absolutePath();
    if (!QFileInfo(carpeta).isDir())
        return conRuta(QStringLiteral("No existe la carpeta:"), carpeta);
    return escribirTemporal([&bytes](QFile &salida) { return salida.write(bytes) == bytes.size(); });
}

QString CopiaSegura::escribirTemporal(const std::function<bool(QFile &salida)> &contenido)
{
    const QString carpeta = QFileInfo(destino_).absolutePath();
    if (!temporal_.isEmpty())
        QFile::remove(temporal_);
    temporal_ = archivoNuevoJunto(destino_, QString());
    if (temporal_.isEmpty())
        return noSeEscribe(carpeta);
    // Unbuffered, so that a write the disk refuses (a full disk) fails at once, in the
    // write that asked for it; then the sync, so that what is placed is on the disk.
    QFile salida(temporal_);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return noSeEscribe(carpeta);
    // Short-circuits: the sync runs only when every write succeeded, and a failed sync counts as a
    // failed write.
    const bool escrito = contenido(salida) && salida.error() == QFileDevice::NoError && ::fsync(salida.handle()) == 0;
    salida.close();
    // close() can report an error too, so the error is checked again after it.
    if (!escrito || salida.error() != QFileDevice::NoError) {
        QFile::remove(temporal_);
        temporal_.clear();
        return noSeEscribe(carpeta);
    }
    return QString();
}

QString CopiaSegura::colocar()
{
    return ponerEnSuSitio(temporal_, destino_, QStringLiteral("No se puede reemplazar el archivo:"));
}

QString CopiarSeguro(const QString &origen, const QString &destino, const ComprobarCopia &comprobar)
{
    CopiaSegura copia(destino);
    // On every early return the destructor of copia removes the temporary file, so the destination
    // is never touched.
    if (QString error = copia.copiarDe(origen); !error.isEmpty())
        return error;
    if (comprobar) {
        if (QString error = comprobar(copia.temporal()); !error.isEmpty())
            return error;
    }
    return copia.colocar();
}

QString EscribirSeguro(const QByteArray &bytes, const QString &destino)
{
    CopiaSegura copia(destino);
    if (QString error = copia.escribir(bytes); !error.isEmpty())
        return error;
    return copia.colocar();
}

int BorrarCopiasSinTerminar(const QString &carpeta, const QStringList &extensiones)
{
    // Escaped so that a dot or any other special character in an extension matches only itself.
    QStringList escapadas;
    for (const QString &e : extensiones)
        escapadas << QRegularExpression::escape(e);
    // The names archivoNuevoJunto() gives: QTemporaryFile replaces XXXXXX with letters
    // and digits.
    const QRegularExpression patron(
        QStringLiteral("^\\..+\\.(%1)(\\.anterior)?\\.[A-Za-z0-9]{6}$").arg(escapadas.join(QChar('|'))));
    int borrados = 0;
    const QDir dir(carpeta);
    // Hidden and System are needed for the dot-prefixed names to be listed at all; only regular
    // files are looked at.
    for (const QString &nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (patron.match(nombre).hasMatch() && QFile::remove(dir.filePath(nombre)))
            ++borrados;
    }
    return borrados;
}

ArchivoReservado::~ArchivoReservado()
{
    if (!reserva_.isEmpty())
        QFile::remove(reserva_);
}

QString ArchivoReservado::reservar(const QString &archivo)
{
    archivo_ = archivo;
    reserva_ = archivoNuevoJunto(archivo, QStringLiteral(".anterior"));
    const QString fallo = conRuta(QStringLiteral("No se puede guardar aparte el archivo:"), archivo);
    if (reserva_.isEmpty())
        return fallo;
    const QByteArray a = QFile::encodeName(archivo);
    const QByteArray r = QFile::encodeName(reserva_);
    // The empty file made by archivoNuevoJunto is removed because link() refuses a name that
    // already exists.
    QFile::remove(reserva_);
    // A hard link shares the data without copying it; a later rename over `archivo` leaves the
    // link on the old content.
    if (::link(a.constData(), r.constData()) == 0)
        return QString();
    // Where no link can be made (another file system, or one without hard links), a full copy
    // takes the same name.
    if (QFile::copy(archivo, reserva_))
        return QString();
    reserva_.clear();
    return fallo;
}

QString ArchivoReservado::devolver()
{
    // The rename replaces whatever now holds archivo_; on failure reserva_ keeps its name and the
    // destructor removes it.
    return ponerEnSuSitio(reserva_, archivo_, QStringLiteral("No se puede volver a poner el archivo anterior:"));
}
