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

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t = QDateTime(QDate(2012, 3, 15), QTime(10, 30))) : t_(t) {}
    QDateTime ahora() const override { return t_; }
    void fijar(const QDateTime &t) { t_ = t; }
    void avanzar(qint64 seconds) { t_ = t_.addSecs(seconds); }

private:
    QDateTime t_;
};
