// Number texts. The conversions go through std::to_chars and std::from_chars, which are exact
// and ignore the process locale: a Qt application adopts the user's locale at start-up, and a
// comma as decimal separator must never reach a box or a set-up file.
#include "number_text.h"

#include "decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace fluvane {
namespace {

QString NonFiniteText(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

struct DigitPattern {
  int int_zeros = 0;     // '0's before the point: the least number of integer digits
  bool has_point = false;
  int frac_zeros = 0;    // '0's after the point: decimals always shown
  int decimals = 0;      // all digit places after the point: where the value is rounded
};

DigitPattern ReadPattern(const QString& pattern) {
  DigitPattern p;
  for (QChar c : pattern) {
    if (c == u'.') {
      p.has_point = true;
    } else if (c == u'0' || c == u'#') {
      if (p.has_point) {
        ++p.decimals;
        if (c == u'0') ++p.frac_zeros;
      } else if (c == u'0') {
        ++p.int_zeros;
      }
    }
  }
  return p;
}

// The decimal expansion of the finite, non-negative a with at least min_decimals decimals,
// exact: a = M * 2^(e-53) with an integer M, so it has at most 53 - e binary (and so decimal)
// fractional places, and never more than 1074 (the spacing of the subnormals).
std::string ExactFixed(double a, int min_decimals) {
  int e = 0;
  std::frexp(a, &e);
  const int precision = std::max(std::clamp(53 - e, 0, 1074), min_decimals);
  std::string s(precision + std::numeric_limits<double>::max_exponent10 + 3, '\0');
  auto r = std::to_chars(s.data(), s.data() + s.size(), a, std::chars_format::fixed, precision);
  s.resize(r.ptr - s.data());
  return s;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

QString Format(double v, const QString& pattern) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (pattern.isEmpty()) return GeneralText(v);
  const DigitPattern p = ReadPattern(pattern);
  const int decimals = p.has_point ? p.decimals : 0;

  // Round at the last decimal place by the first digit dropped: the expansion is exact, so a
  // dropped part of one half or more starts with a 5 or above, and an exact half goes up.
  const std::string exact = ExactFixed(std::fabs(v), decimals + 1);
  const size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') IncrementDigits(digits);

  std::string int_part = digits.substr(0, digits.size() - decimals);
  std::string frac_part = digits.substr(digits.size() - decimals);
  int_part.erase(0, int_part.find_first_not_of('0'));  // npos clears a zero integer part
  if (static_cast<int>(int_part.size()) < p.int_zeros) {
    int_part.insert(0, p.int_zeros - int_part.size(), '0');
  }
  while (static_cast<int>(frac_part.size()) > p.frac_zeros && frac_part.back() == '0') {
    frac_part.pop_back();
  }

  const bool nonzero = (int_part + frac_part).find_first_not_of('0') != std::string::npos;
  std::string text = (std::signbit(v) && nonzero) ? "-" : "";
  text += int_part;
  if (p.has_point) text += "." + frac_part;
  return QString::fromLatin1(text);
}

QString GeneralText(double v) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (v == 0.0) return QStringLiteral("0");
  // The rules of printf's %.15G: 15 significant digits, trailing zeros dropped, the exponent
  // form below 1e-4 and from 1e15 on.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  QString text = QString::fromLatin1(buf, r.ptr - buf);
  text.replace(u'e', u'E');
  return text;
}

int32_t CLng(double v, bool* ok) { return RoundHalfEven<int32_t>(v, ok); }

int16_t CInt(double v, bool* ok) { return RoundHalfEven<int16_t>(v, ok); }

std::optional<double> ParseNumber(const QString& text) {
  qsizetype i = 0;
  qsizetype end = text.size();
  while (i < end && IsBlank(text[i].unicode())) ++i;
  while (end > i && IsBlank(text[end - 1].unicode())) --end;
  // Every character of a number is ASCII; anything else is no number.
  std::string ascii;
  for (; i < end; ++i) {
    const char16_t c = text[i].unicode();
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  const DecimalNumber n = ReadDecimal(ascii);
  if (n.kind != DecimalNumber::Kind::Value) return std::nullopt;
  return n.value;
}

std::optional<int32_t> ParseWholeNumber(const QString& text) {
  const std::optional<double> v = ParseNumber(text);
  if (!v) return std::nullopt;
  bool ok = false;
  const int32_t n = CLng(*v, &ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace fluvane
