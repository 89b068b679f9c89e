#pragma once
// Programs a test runs to look at what the program wrote (pdftotext, pdfinfo).
//
//   const QString texto = salidaDe("pdftotext", {"-layout", pdf, "-"});
#include <QString>
#include <QStringList>

namespace testsupport {

// What the program wrote on its standard output, as UTF-8; "" when it could not run,
// did not end within 30 seconds or failed.
QString salidaDe(const QString &programa, const QStringList &argumentos);

} // namespace testsupport
