// The system clock as the window uses it: the date and time-of-day texts of the captions (the
// Mflop/s meter times its calls with the engine's own steady clock). Tests install a fixed one.
#pragma once

#include <QString>

namespace fluvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's date and the time of day in the locale's short text forms.
  virtual QString DateText() const;
  virtual QString TimeText() const;
};

}  // namespace fluvane
