#include "support/Fallo.h"

#include <QtTest>

namespace testsupport {

// Reports at the caller's file and line, taken from the default argument.
void failTest(const QString &message, const std::source_location &at)
{
    QTest::qFail(qPrintable(message), at.file_name(), int(at.line()));
}

} // namespace testsupport
