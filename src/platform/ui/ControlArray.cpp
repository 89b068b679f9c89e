/*
 * Names the members of control arrays and passes each member's events to the array's handler.
 */
#include "platform/ui/ControlArray.h"

QString controlName(const char *arrayName, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(index);
}

namespace controlarray {

bool EventRelay::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf_(watched);
    // Non-members pass through unfiltered.
    if (index < 0)
        return false;
    return handler_(index, event);
}

} // namespace controlarray
