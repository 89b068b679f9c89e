#include "platform/ui/ControlArray.h"

namespace controlarray {

bool EventRelay::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf_(watched);
    if (index < 0)
        return false;
    return handler_(index, event);
}

} // namespace controlarray
