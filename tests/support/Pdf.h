#pragma once
// Reading back a PDF file that a test printed, with poppler's tools.
//
//   QVERIFY(infoPdf(pdf).contains(QRegularExpression("Pages:\\s+2\\n")));
//   QVERIFY(paginaPdf(pdf, 1).contains("Paciente: García López, Ana"));
#include <QString>

namespace testsupport {

// What pdfinfo says of the file ("" when it fails).
QString infoPdf(const QString &pdf);

// The text of page n (1-based) as pdftotext's layout mode gives it, one printed line
// per text line, runs of blanks squeezed to one ("" when it fails).
QString paginaPdf(const QString &pdf, int n);

// The text of page n in reading order, without layout ("" when it fails).
QString textoPdf(const QString &pdf, int n);

// pdfimages' list of the pictures in the file, a line each after two heading lines.
QString imagenesPdf(const QString &pdf);

} // namespace testsupport
