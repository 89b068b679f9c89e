#include "support/Pdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

namespace {

QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString infoPdf(const QString &pdf)
{
    return ejecutar(QStringLiteral("pdfinfo"), {pdf});
}

QString paginaPdf(const QString &pdf, int n)
{
    static const QRegularExpression blancos(QStringLiteral("[ \\t]+"));
    const QString pagina = QString::number(n);
    return ejecutar(QStringLiteral("pdftotext"), {"-layout", "-f", pagina, "-l", pagina, pdf, "-"})
        .replace(blancos, QStringLiteral(" "));
}

} // namespace testsupport
