#pragma once
// How a test fails from a helper: the failure is reported at the line of the call, and
// the test goes on to its next statement (so a case table still shows what followed).
//
//   failTest("the window did not show");
//   must(rs.SetBookmark(fila));     // a database step the test needs done
#include "platform/db/Database.h"

#include <QString>
#include <source_location>

namespace testsupport {

// Fails the running test with a message.
void failTest(const QString &message, const std::source_location &at = std::source_location::current());

// A database step that a test needs done, such as writing its fixture rows: a failure
// fails the running test with the status's message; false then.
inline bool must(const DbStatus &status, const std::source_location &at = std::source_location::current())
{
    if (!status)
        failTest(status.message, at);
    return status.ok();
}

} // namespace testsupport
