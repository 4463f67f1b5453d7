//! \file kernel_math.h
//! \brief Math helpers and the operation tally shared by the scheme kernels.
//!
//! Every kernel is a template on its real type. It calls the helpers below (never std::sqrt
//! and friends directly), so that the same template runs with float, double, or the counting
//! real type of the tests, which tallies every operation it performs.
//!
//! Counting rules (the tests' counting type applies exactly these, and each kernel adds the
//! same numbers to its FlopTally by hand so that production builds report what they executed):
//!   add   : binary + and - (compound forms included); unary minus is free
//!   mul   : binary *
//!   div   : binary / (reciprocals are divisions 1 / x)
//!   merge : one per comparison of two reals; Min, Max, Abs and Select are one comparison each
//!   sqrt  : Sqrt
//!   root  : other roots (Cbrt)
//!   exp   : Exp, Log, Pow
//! Conversions and literals are free. Counter 1 of the library interface is the sum of all.
#pragma once

#include <cmath>
#include <cstdint>

namespace fluvane::kern {

struct FlopTally {
  std::int64_t add = 0, mul = 0, div = 0, merge = 0, sqrt = 0, root = 0, exp = 0;

  std::int64_t Total() const { return add + mul + div + merge + sqrt + root + exp; }

  FlopTally& operator+=(const FlopTally& o) {
    add += o.add; mul += o.mul; div += o.div; merge += o.merge;
    sqrt += o.sqrt; root += o.root; exp += o.exp;
    return *this;
  }
  FlopTally Times(std::int64_t n) const {
    return {add * n, mul * n, div * n, merge * n, sqrt * n, root * n, exp * n};
  }
  bool operator==(const FlopTally&) const = default;

  // Adds into the eight counters of the library interface (counts[0] is counter 1):
  // 1 all, 2 adds, 3 mults, 4 divisions, 5 merges, 6 square roots, 7 other roots, 8 exps.
  void AddTo(std::int32_t* counts) const {
    counts[0] += static_cast<std::int32_t>(Total());
    counts[1] += static_cast<std::int32_t>(add);
    counts[2] += static_cast<std::int32_t>(mul);
    counts[3] += static_cast<std::int32_t>(div);
    counts[4] += static_cast<std::int32_t>(merge);
    counts[5] += static_cast<std::int32_t>(sqrt);
    counts[6] += static_cast<std::int32_t>(root);
    counts[7] += static_cast<std::int32_t>(exp);
  }
};

// Unqualified calls below find std:: overloads for float/double and the counting type's own
// overloads through argument-dependent lookup.
template <typename Real> inline Real Sqrt(Real x) { using std::sqrt; return sqrt(x); }
template <typename Real> inline Real Cbrt(Real x) { using std::cbrt; return cbrt(x); }
template <typename Real> inline Real Exp(Real x) { using std::exp; return exp(x); }
template <typename Real> inline Real Log(Real x) { using std::log; return log(x); }
template <typename Real> inline Real Pow(Real x, Real y) { using std::pow; return pow(x, y); }

// One comparison each.
template <typename Real> inline Real Min(Real a, Real b) { return b < a ? b : a; }
template <typename Real> inline Real Max(Real a, Real b) { return a < b ? b : a; }
template <typename Real> inline Real Abs(Real x) { return x < Real(0) ? -x : x; }
template <typename Real> inline Real Select(bool c, Real a, Real b) { return c ? a : b; }

}  // namespace fluvane::kern
