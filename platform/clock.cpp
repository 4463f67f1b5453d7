// Implements the system clock.
#include "clock.h"

#include <QDateTime>
#include <QLocale>
#include <chrono>

namespace fluvane {

double Clock::SecondsSinceMidnight() const {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double Clock::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QString Clock::DateText() const {
  return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString Clock::TimeText() const {
  return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
}

}  // namespace fluvane
