/*
 * Test helpers for database files: the file measured in 4 KiB pages, bytes in one page made wrong,
 * the file checked as a fresh start would check it, and a set of files kept as bytes and put back.
 * ArchivosGuardados reads its files once, when it is built; devolver() can then be called before
 * each run to bring back that same state.
 */
#include "support/ArchivoBaseDatos.h"

#include "core/BaseDatos.h"
#include "platform/db/CopiaBaseDatos.h"
#include "support/Fallo.h"

#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {
// The page size that paginas() divides by and danharPagina() steps in.
constexpr qint64 kPagina = 4096;
}

int paginas(const QString &archivo)
{
    // Integer division drops a partial last page: a file of 10000 bytes counts as 2 pages.
    return int(QFileInfo(archivo).size() / kPagina);
}

void danharPagina(const QString &archivo, int pagina)
{
    QFile f(archivo);
    // The middle of the page: page 3 gives (3 - 1) * 4096 + 2048 = 10240.
    const qint64 donde = (pagina - 1) * kPagina + kPagina / 2;
    if (!f.open(QIODevice::ReadWrite) || !f.seek(donde)) {
        failTest(QStringLiteral("No se puede dañar la página %1 de %2").arg(pagina).arg(archivo));
        return;
    }
    // Up to 8 bytes; fewer when the file ends sooner.
    QByteArray bytes = f.read(8);
    // XOR with a nonzero value changes every byte it reads.
    for (char &b : bytes)
        b = char(b ^ 0x5a);
    // The read moved the position on, so it goes back before writing over the same bytes.
    f.seek(donde);
    f.write(bytes);
}

bool baseDatosEntera(const QString &archivo)
{
    const QString clave = ClaveBaseDatosPredeterminada();
    // The integrity check runs only when the rollback succeeded; otherwise the rollback's status
    // is the one reported.
    DbStatus status = DeshacerTransaccionPendiente(archivo, clave);
    QStringList problemas;
    if (status)
        status = ComprobarIntegridad(archivo, clave, {}, &problemas);
    if (!status)
        failTest(QStringLiteral("La base de datos no está entera: %1 %2").arg(status.message, problemas.join(' ')));
    return status.ok();
}

// Each file is read now; one that cannot be opened is listed in faltan_ instead.
ArchivosGuardados::ArchivosGuardados(const QStringList &archivos)
{
    for (const QString &archivo : archivos) {
        QFile f(archivo);
        if (f.open(QIODevice::ReadOnly))
            archivos_.append({archivo, f.readAll()});
        else
            faltan_ << archivo;
    }
}

void ArchivosGuardados::devolver() const
{
    for (const auto &[archivo, bytes] : archivos_) {
        // The journal goes first, so the restored bytes are never paired with a journal left by a
        // later run.
        QFile::remove(archivo + QStringLiteral("-journal"));
        QFile f(archivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            failTest(QStringLiteral("No se puede volver a poner %1").arg(archivo));
    }
    for (const QString &archivo : faltan_) {
        QFile::remove(archivo + QStringLiteral("-journal"));
        // A file that did not exist when it was kept is deleted, with its journal.
        QFile::remove(archivo);
    }
}

} // namespace testsupport
