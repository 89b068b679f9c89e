#pragma once
// Switching a timer on that is already running leaves it running: its next tick
// keeps its time (QTimer::start() would restart the count).
//
//   setTimerEnabled(TmrReloj, true);
#include <QTimer>

inline void setTimerEnabled(QTimer *timer, bool on)
{
    if (!on)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}
