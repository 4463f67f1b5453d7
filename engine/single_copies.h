//! \file single_copies.h
//! \brief Whole-grid single-precision copies for the 32-bit libraries, with range checks.
#pragma once

#include <string>

#include "bounded_array.h"

namespace fluvane {

// True when v converts to a finite float: v is finite and |v| <= FLT_MAX.
bool FitsSingle(double v);

// One array's copy, src(lo..hi) rounded to nearest into dst(lo..hi); an index src does not hold
// gives 0. Returns true if every value fits; otherwise stops at the first that does not and
// names it in *why ("the pressure of cell 17 (1e+300)").
bool CopyToSingle(const BoundedArray<double>& src, BoundedArray<float>& dst, int lo, int hi,
                  const char* what, const char* unit_name, std::string* why);

// Checks src(lo..hi) for values that are not finite numbers, naming the first in *why.
bool AllFinite(const BoundedArray<double>& src, int lo, int hi, const char* what,
               const char* unit_name, std::string* why);

}  // namespace fluvane
