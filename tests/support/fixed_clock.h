// A clock for tests: fixed date and time-of-day texts, so captions can be compared exactly.
#pragma once

#include <QString>

#include "clock.h"

namespace fluvane {

class FixedClock : public Clock {
 public:
  QString date = "12/13/2026";
  QString time = "2:00:00 PM";
  QString DateText() const override { return date; }
  QString TimeText() const override { return time; }
};

}  // namespace fluvane
