/*
 * Whole-file helpers that report failure as a result instead of failing the test.
 */
#include "support/Archivos.h"

#include <QFile>

namespace testsupport {

QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    // The marker makes a comparison against missing bytes fail with readable output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

bool escribirBytes(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

bool fechar(const QString &ruta, const QDateTime &cuando)
{
    QFile f(ruta);
    // setFileTime acts on an open file, so the file is opened first.
    return f.open(QIODevice::ReadWrite) && f.setFileTime(cuando, QFileDevice::FileModificationTime);
}

} // namespace testsupport
