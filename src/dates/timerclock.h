#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace numira::dates {

// The clocks the timers read: a monotonic count of milliseconds for every
// length (it never jumps when the wall clock is set, nor at midnight) and the
// wall clock for the times of day shown. Tests drive a scripted one.
class TimerClock {
public:
  virtual ~TimerClock() = default;
  virtual qint64 monotonicMs() const = 0;
  virtual QDateTime now() const = 0;
};

class SystemTimerClock : public TimerClock {
public:
  SystemTimerClock() { started_.start(); }
  qint64 monotonicMs() const override { return started_.elapsed(); }
  QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
  QElapsedTimer started_;
};

}  // namespace numira::dates
