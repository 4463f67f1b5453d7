//! \file single_copies.cpp
//! \brief Implements the single-precision copies and their range checks.
#include "schemecall/single_copies.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace fluvane {
namespace {

// Builds the common start of each error text: the quantity, its unit name, the index and the
// value; snprintf cuts off any text longer than 160 bytes.
std::string Describe(const char* what, const char* unit_name, int i, double v) {
  char text[160];
  std::snprintf(text, sizeof(text), "the %s of %s %d (%g)", what, unit_name, i, v);
  return text;
}

}  // namespace

// Accepts finite values no larger in magnitude than FLT_MAX, so the float cast cannot overflow.
bool FitsSingle(double v) { return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX); }

bool CopyToSingle(const BoundedArray<double>& src, BoundedArray<float>& dst, int lo, int hi,
                  const char* what, const char* unit_name, std::string* why) {
  for (int i = lo; i <= hi; ++i) {
    // An index outside src's bounds is written as 0 in dst instead of failing.
    if (!src.Has(i)) {
      dst(i) = 0.0f;
      continue;
    }
    const double v = src(i);
    // Stops at the first value that does not fit; dst already holds the values before it.
    if (!FitsSingle(v)) {
      *why = Describe(what, unit_name, i, v) + " does not fit single precision";
      return false;
    }
    dst(i) = static_cast<float>(v);
  }
  return true;
}

bool AllFinite(const BoundedArray<double>& src, int lo, int hi, const char* what,
               const char* unit_name, std::string* why) {
  // src.Has is not checked here, so lo to hi must lie within src.
  for (int i = lo; i <= hi; ++i) {
    if (!std::isfinite(src(i))) {
      *why = Describe(what, unit_name, i, src(i)) + " is not a finite number";
      return false;
    }
  }
  return true;
}

}  // namespace fluvane
