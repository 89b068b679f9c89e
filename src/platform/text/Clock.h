#pragma once
// Where the program asks for the current date and time. The start-up date is taken
// from it once; the clocks on screen ask it at every tick. Tests set a fixed time.
#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime ahora() const = 0;
    QDate hoy() const { return ahora().date(); }
};

class SystemClock : public Clock {
public:
    QDateTime ahora() const override { return QDateTime::currentDateTime(); }
};
