/*
 * Runs an external program and returns its standard output only when it ends normally, with exit
 * code 0, within 30 seconds.
 */
#include "support/Programas.h"

#include <QProcess>

namespace testsupport {

QString salidaDe(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
