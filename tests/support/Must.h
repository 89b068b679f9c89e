#pragma once
// must(status): a database step that a test needs done, such as writing its fixture
// rows. A failure fails the running test with the status's message at the line of the
// call (the test goes on, so a case table still shows what followed); false then.
#include "platform/db/Database.h"

#include <QtTest>
#include <source_location>

namespace testsupport {

inline bool must(const DbStatus &status, const std::source_location &at = std::source_location::current())
{
    if (!status)
        QTest::qFail(qPrintable(status.message), at.file_name(), int(at.line()));
    return status.ok();
}

} // namespace testsupport
