// Reading decimal numbers and rounding to whole numbers, with no toolkit involved: the one
// implementation behind the boxes' number texts and the set-up file reader. Independent of
// the process locale (the decimal separator is always a period); never throws.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace fluvane {

struct DecimalNumber {
  enum class Kind { Value, NotANumber, TooLarge };
  Kind kind = Kind::NotANumber;
  double value = 0;
};

// Reads a number that fills the whole text: one optional sign, digits with at most one point
// and at least one digit, and an optional exponent introduced by E, e, D or d (D is the old
// BASIC and Fortran mark of a double-precision exponent). A magnitude beyond the largest double
// is too large; one below the smallest reads as zero of its sign.
inline DecimalNumber ReadDecimal(std::string_view t) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  // The mantissa, copied for from_chars, counting where its first significant digit stands:
  // int_sig integer digits from it, or lead_zeros zeros after the point before it.
  std::string ascii;
  bool point = false;
  bool significant = false;
  long digits = 0;
  long int_sig = 0;
  long lead_zeros = 0;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (is_digit(c)) {
      ++digits;
      if (c != '0') significant = true;
      if (!point && significant) ++int_sig;
      if (point && !significant) ++lead_zeros;
      ascii += c;
    } else if (c == '.' && !point) {
      point = true;
      ascii += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return {};
  long exponent = 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ascii += 'e';
    ++i;
    bool exp_negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      exp_negative = t[i] == '-';
      ascii += t[i];
      ++i;
    }
    const std::size_t first = i;
    for (; i < t.size() && is_digit(t[i]); ++i) {
      exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000L);
      ascii += t[i];
    }
    if (i == first) return {};
    if (exp_negative) exponent = -exponent;
  }
  if (i != t.size()) return {};

  double value = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range on either side: a value of 1 or more overflowed, anything else underflowed.
    const long magnitude = (int_sig > 0 ? int_sig : -lead_zeros) + exponent;
    if (magnitude > 0) return {DecimalNumber::Kind::TooLarge, 0};
    value = 0;
  } else if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size()) {
    return {};
  }
  if (!std::isfinite(value)) return {DecimalNumber::Kind::TooLarge, 0};
  return {DecimalNumber::Kind::Value, negative ? -value : value};
}

// Rounds to the nearest integer, an exact half to the even neighbour. A value whose rounded
// result lies outside the type's range gives the nearest limit, and NaN gives 0; *ok (when
// given) tells whether the result is exact.
template <typename Int>
Int RoundHalfEven(double v, bool* ok = nullptr) {
  constexpr double kLo = std::numeric_limits<Int>::min();
  constexpr double kHi = std::numeric_limits<Int>::max();
  bool exact = true;
  Int result = 0;
  if (std::isnan(v)) {
    exact = false;
  } else {
    const double f = std::floor(v);
    const double rest = v - f;  // exact: f and v share the spacing of v's binade or finer
    const bool odd = std::fmod(f, 2.0) != 0.0;
    const double r = (rest > 0.5 || (rest == 0.5 && odd)) ? f + 1.0 : f;
    if (r < kLo) {
      exact = false;
      result = std::numeric_limits<Int>::min();
    } else if (r > kHi) {
      exact = false;
      result = std::numeric_limits<Int>::max();
    } else {
      result = static_cast<Int>(r);
    }
  }
  if (ok) *ok = exact;
  return result;
}

}  // namespace fluvane
