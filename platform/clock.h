// The system clock as the window uses it: seconds since midnight for the Mflop/s meter, a
// monotonic reading for timing, and the date and time-of-day texts of the captions.
#pragma once

#include <QString>

namespace fluvane {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since local midnight, with a fractional part.
  virtual double SecondsSinceMidnight() const;
  // Seconds from an arbitrary fixed origin; never goes back (steady clock).
  virtual double MonotonicSeconds() const;
  // Today's date and the time of day in the locale's short text forms.
  virtual QString DateText() const;
  virtual QString TimeText() const;
};

// A clock that shows fixed texts and readings, for tests.
class FixedClock : public Clock {
 public:
  double seconds = 0.0;
  QString date = "12/13/2026";
  QString time = "2:00:00 PM";
  double SecondsSinceMidnight() const override { return seconds; }
  double MonotonicSeconds() const override { return seconds; }
  QString DateText() const override { return date; }
  QString TimeText() const override { return time; }
};

}  // namespace fluvane
