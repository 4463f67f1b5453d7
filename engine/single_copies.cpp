//! \file single_copies.cpp
//! \brief Implements the single-precision copies and their range checks.
//!
//! The loops run over plain pointers and only note whether some value failed, so that they
//! vectorise; the slow search for the first bad value happens only when one did.
#include "engine/single_copies.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace fluvane {
namespace {

std::string Describe(const char* what, const char* unit_name, int i, double v) {
  char text[160];
  std::snprintf(text, sizeof(text), "the %s of %s %d (%g)", what, unit_name, i, v);
  return text;
}

// |v| <= limit, false for NaN.
inline bool Within(double v, double limit) { return std::fabs(v) <= limit; }

}  // namespace

bool FitsSingle(double v) { return Within(v, double(FLT_MAX)); }

bool CopyToSingle(const BoundedArray<double>& src, BoundedArray<float>& dst, int lo, int hi,
                  const char* what, const char* unit_name, std::string* why) {
  const int top = std::min(hi, src.Hi());
  bool all_fit = true;
  if (top >= lo) {
    const double* s = src.At(lo);
    float* d = dst.At(lo);
    const int n = top - lo + 1;
    for (int k = 0; k < n; ++k) {
      const bool fits = Within(s[k], double(FLT_MAX));
      all_fit = all_fit && fits;
      d[k] = fits ? static_cast<float>(s[k]) : 0.0f;
    }
  }
  for (int i = std::max(lo, top + 1); i <= hi; ++i) dst(i) = 0.0f;
  if (all_fit) return true;
  for (int i = lo; i <= top; ++i) {
    if (!FitsSingle(src(i))) {
      *why = Describe(what, unit_name, i, src(i)) + " does not fit single precision";
      break;
    }
  }
  return false;
}

bool AllFinite(const BoundedArray<double>& src, int lo, int hi, const char* what,
               const char* unit_name, std::string* why) {
  const double* s = src.At(lo);
  bool finite = true;
  for (int k = 0; k <= hi - lo; ++k) finite = finite && Within(s[k], DBL_MAX);
  if (finite) return true;
  for (int i = lo; i <= hi; ++i) {
    if (!std::isfinite(src(i))) {
      *why = Describe(what, unit_name, i, src(i)) + " is not a finite number";
      break;
    }
  }
  return false;
}

}  // namespace fluvane
