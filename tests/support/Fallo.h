#pragma once
#include <QString>

namespace testsupport {

// Fails the running test with a message; the test goes on to its next statement.
void failTest(const QString &message);

} // namespace testsupport
