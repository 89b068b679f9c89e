#pragma once
// Programs a test runs to look at what the program wrote (pdftotext, pdfinfo,
// pdfimages on a printed PDF file).
//
//   const QString info = salidaDe("pdfinfo", {pdf});
#include <QString>
#include <QStringList>

namespace testsupport {

// The standard output of the program run to its end, as UTF-8 text; empty when it
// cannot start, takes longer than 30 seconds or ends with an error.
QString salidaDe(const QString &programa, const QStringList &argumentos);

} // namespace testsupport
