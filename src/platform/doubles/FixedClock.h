#pragma once
// The clock of tests and benchmarks: a time that stands still until it is set or moved.
#include "platform/text/Clock.h"

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = QDateTime(QDate(2012, 3, 15), QTime(10, 30))) : t_(t) { }
    QDateTime ahora() const override { return t_; }
    void fijar(const QDateTime &t) { t_ = t; }
    void avanzar(qint64 seconds) { t_ = t_.addSecs(seconds); }

private:
    QDateTime t_;
};
