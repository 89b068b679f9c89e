#include "support/Fallo.h"

#include <QtTest>

namespace testsupport {

void failTest(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace testsupport
