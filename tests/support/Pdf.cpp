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
    return ejecutar("pdfinfo", {pdf});
}

int paginasPdf(const QString &pdf)
{
    static const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)\\n"));
    const QRegularExpressionMatch m = paginas.match(infoPdf(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString textoPdf(const QString &pdf, int n)
{
    static const QRegularExpression blancos(QStringLiteral("[ \\t]+"));
    const QString n_ = QString::number(n);
    return ejecutar("pdftotext", {"-layout", "-f", n_, "-l", n_, pdf, "-"}).replace(blancos, " ");
}

QList<std::pair<QString, QRectF>> palabrasPdf(const QString &pdf)
{
    static const QRegularExpression palabra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]+)</word>)re");
    const QString html = ejecutar("pdftotext", {"-bbox", pdf, "-"});
    QList<std::pair<QString, QRectF>> palabras;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF arribaIzquierda(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF abajoDerecha(m.captured(3).toDouble(), m.captured(4).toDouble());
        palabras.append({m.captured(5), QRectF(arribaIzquierda, abajoDerecha)});
    }
    return palabras;
}

} // namespace testsupport
