/*
 * Reads a PDF back through poppler's command-line tools, each call running one program via
 * salidaDe(), so a failing run gives an empty string.
 */
#include "support/Pdf.h"

#include "support/Programas.h"

#include <QRegularExpression>

namespace testsupport {

QString infoPdf(const QString &pdf)
{
    return salidaDe(QStringLiteral("pdfinfo"), {pdf});
}

QString paginaPdf(const QString &pdf, int n)
{
    // Static, so the expression is compiled once; layout mode pads columns with spaces and tabs,
    // squeezed here so tests need not match exact widths.
    static const QRegularExpression blancos(QStringLiteral("[ \\t]+"));
    const QString pagina = QString::number(n);
    // Setting both -f and -l to n limits the output to that page; "-" sends it to standard output.
    return salidaDe(QStringLiteral("pdftotext"), {"-layout", "-f", pagina, "-l", pagina, pdf, "-"})
        .replace(blancos, QStringLiteral(" "));
}

QString textoPdf(const QString &pdf, int n)
{
    const QString pagina = QString::number(n);
    return salidaDe(QStringLiteral("pdftotext"), {"-f", pagina, "-l", pagina, pdf, "-"});
}

QString imagenesPdf(const QString &pdf)
{
    return salidaDe(QStringLiteral("pdfimages"), {"-list", pdf});
}

} // namespace testsupport
