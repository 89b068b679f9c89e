#pragma once
// PDF files that a test printed, read back with poppler's tools.
//
//   QCOMPARE(testsupport::paginasPdf(pdf), 3);
//   QVERIFY(testsupport::textoPdf(pdf, 2).contains("Leucocitos:"));
//   for (const auto &[palabra, caja] : testsupport::palabrasPdf(pdf)) ...  // boxes in points
#include <QList>
#include <QRectF>
#include <QString>
#include <utility>

namespace testsupport {

// What pdfinfo tells of the file ("Pages:", "Page size:", ...); "" when it cannot be read.
QString infoPdf(const QString &pdf);
// The pages of the file; 0 when it cannot be read.
int paginasPdf(const QString &pdf);
// The text of page n (1 for the first), as pdftotext's layout mode places it, every
// run of blanks squeezed to one.
QString textoPdf(const QString &pdf, int n);
// Every word with its box in points from the top-left corner of its page (pdftotext -bbox).
QList<std::pair<QString, QRectF>> palabrasPdf(const QString &pdf);

} // namespace testsupport
