// A real number type that tallies every operation done on it, by the rules of
// schemes/kernels/kernel_math.h. Running a kernel template with it gives the operation counts
// that the kernel's hand-kept FlopTally must match.
#pragma once

#include <cmath>

#include "kernels/kernel_math.h"

namespace fluvane::testing {

inline thread_local kern::FlopTally g_counted_tally;

template <typename Base>
class Counted {
 public:
  Counted() = default;
  // Implicit from any arithmetic value, so literals such as Real(0.5) and ints mix freely.
  template <typename U, typename = std::enable_if_t<std::is_arithmetic_v<U>>>
  Counted(U v) : v_(static_cast<Base>(v)) {}  // NOLINT(google-explicit-constructor)
  explicit operator Base() const { return v_; }
  Base Value() const { return v_; }

  friend Counted operator+(Counted a, Counted b) { ++g_counted_tally.add; return Raw(a.v_ + b.v_); }
  friend Counted operator-(Counted a, Counted b) { ++g_counted_tally.add; return Raw(a.v_ - b.v_); }
  friend Counted operator*(Counted a, Counted b) { ++g_counted_tally.mul; return Raw(a.v_ * b.v_); }
  friend Counted operator/(Counted a, Counted b) { ++g_counted_tally.div; return Raw(a.v_ / b.v_); }
  Counted operator-() const { return Raw(-v_); }
  Counted operator+() const { return *this; }
  Counted& operator+=(Counted b) { return *this = *this + b; }
  Counted& operator-=(Counted b) { return *this = *this - b; }
  Counted& operator*=(Counted b) { return *this = *this * b; }
  Counted& operator/=(Counted b) { return *this = *this / b; }

  friend bool operator<(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ < b.v_; }
  friend bool operator>(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ > b.v_; }
  friend bool operator<=(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ <= b.v_; }
  friend bool operator>=(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ >= b.v_; }
  friend bool operator==(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ == b.v_; }
  friend bool operator!=(Counted a, Counted b) { ++g_counted_tally.merge; return a.v_ != b.v_; }

  friend Counted sqrt(Counted a) { ++g_counted_tally.sqrt; return Raw(std::sqrt(a.v_)); }
  friend Counted cbrt(Counted a) { ++g_counted_tally.root; return Raw(std::cbrt(a.v_)); }
  friend Counted exp(Counted a) { ++g_counted_tally.exp; return Raw(std::exp(a.v_)); }
  friend Counted log(Counted a) { ++g_counted_tally.exp; return Raw(std::log(a.v_)); }
  friend Counted pow(Counted a, Counted b) { ++g_counted_tally.exp; return Raw(std::pow(a.v_, b.v_)); }

 private:
  static Counted Raw(Base v) { Counted c; c.v_ = v; return c; }
  Base v_{};
};

}  // namespace fluvane::testing
