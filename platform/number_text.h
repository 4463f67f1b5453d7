// Number texts: numbers shown in boxes and captions, and numbers read back from what the
// student types. Everything here is independent of the process locale (the decimal separator
// is always a period) and never throws.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace fluvane {

// Formats v by a digit pattern such as "##0.0####":
//   '0' a digit that is always shown, '#' a digit shown only when significant, '.' the point.
// Every digit of the integer part is shown; the pattern's '0's before the point give the
// least number of integer digits (with none, a value below 1 shows no integer digit: ".5").
// The value is rounded at the pattern's last decimal place from its exact binary value, an
// exact half rounding away from zero (0.125 with "#0.0#" gives "0.13"); trailing zeros are
// dropped down to the pattern's '0's after the point, and a pattern whose decimals are all
// '#' may end in the point ("#0.####" of 1 gives "1."). A negative value gets a leading minus
// unless it rounds to zero (-0.0000001 with "#0.0#" gives "0.0"). Other pattern characters
// are ignored; an empty pattern gives GeneralText(v). NaN gives "NaN", the infinities "Inf"
// and "-Inf".
QString Format(double v, const QString& pattern);

// The general number text: v rounded to 15 significant digits with trailing zeros dropped, no
// leading blank. Values from 1e-4 up to below 1e15 are written out in full ("1000", "-2.5",
// "0.0001"); smaller and larger magnitudes take the exponent form with a two-digit exponent or
// more ("1E-05", "5E-09", "1E+15", "1.23456789012346E+20"). Zero is "0" whatever its sign.
// NaN and the infinities give "NaN", "Inf", "-Inf", which ParseNumber refuses.
QString GeneralText(double v);

// Round to the nearest integer, an exact half to the even neighbour (CLng(2.5) == 2,
// CLng(-3.5) == -4). A value whose rounded result lies outside the type's range gives the
// nearest limit, and NaN gives 0; *ok (when given) tells whether the result is exact.
int32_t CLng(double v, bool* ok = nullptr);
int16_t CInt(double v, bool* ok = nullptr);

// Reads a decimal number typed into a box. Accepted: blanks (space, tab) around the number,
// one optional sign, digits with at most one point and at least one digit ("05", "1.", ".5",
// "-0", "+3"), and an optional exponent introduced by E, e, D or d ("5E-09", "1e3", "1D3").
// Refused (nullopt): the empty text, "." or "-" alone, letters, a second point, a comma, blanks
// inside the number, hexadecimal, "inf"/"nan", and a magnitude beyond the largest double. A
// magnitude below the smallest double reads as zero of its sign.
std::optional<double> ParseNumber(const QString& text);

// Reads a number as ParseNumber does and rounds it with CLng; refused when the text is not a
// number or the rounded value lies outside the 32-bit range.
std::optional<int32_t> ParseWholeNumber(const QString& text);

}  // namespace fluvane
