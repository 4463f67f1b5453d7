// Implements the system clock.
#include "clock.h"

#include <QDateTime>
#include <QLocale>

namespace fluvane {

// The date and time are read at each call and formatted in the default QLocale's short format.
QString Clock::DateText() const {
  return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString Clock::TimeText() const {
  return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
}

}  // namespace fluvane
