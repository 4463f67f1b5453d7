// Number texts: pattern formatting, the general text, half-even rounding and reading numbers.
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace fluvane {
namespace {

// Not-a-number and the infinities are fed to Format, GeneralText, CLng and CInt to fix the text or
// flag each gives for a value that is not finite.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One expectation: a value, a pattern of '#', '0' and '.' places, and the exact text Format must
// return.
struct FormatCase {
  double v;
  const char* pattern;
  const char* text;
};

// Checks each case in order and keeps going after a failure. The failure message names the value
// through GeneralText, which gives 15 significant digits where streaming a double gives only six.
void ExpectFormats(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Format(c.v, c.pattern).toStdString(), c.text)
        << "Format(" << GeneralText(c.v).toStdString() << ", \"" << c.pattern << "\")";
  }
}

// Values the start-up problem computes, formed the way the window forms them.
double GridEdge(int i, int n) {
  // Adds 1/n once for each k from 2 to i, that is i - 1 times, so the rounding error of every
  // addition piles up.
  double x = 0.0;
  for (int k = 2; k <= i; ++k) x += 1.0 / n;  // a running sum, as the grid is built
  return x;
}

TEST(Format, TextsTheWindowShows) {
  const double p_span = 1000.0 - 0.01;
  const double c = std::sqrt(1.4 * 1000.0 / 1.0);
  const double t_stop = (1.0 / std::sqrt(1400.0)) * 1.5;
  // GridEdge(41, 400) adds 0.0025 forty times and lands at 0.10000000000000005, not 0.1. These two
  // checks fix that drift so the "####0.0#####" cases below show that six decimals hide it, giving
  // "0.1" and "0.9".
  EXPECT_EQ(GridEdge(41, 400), 0.10000000000000005);
  EXPECT_EQ(GridEdge(361, 400), 0.8999999999999918);
  // Worked case: 1.8708287 with "##0.0####" keeps at most five decimals, 1.87082|87 rounds up to
  // 1.87083, and no trailing zero is left to drop. 5.6793014e-6 with "#0.0####" rounds at the
  // fifth decimal to 0.00001.
  ExpectFormats({
      {1.05, "##0.0####", "1.05"},
      {100, "0.0000##", "100.0000"},
      {0, "#0.00####", "0.00"},
      {1.8708287, "##0.0####", "1.87083"},
      // plot limit boxes after start-up
      {1.0 - 0.05 * 1.0, "##0.0####", "0.95"},
      {1.0 + 0.05 * 1.0, "##0.0####", "1.05"},
      {0.01 - 0.05 * p_span, "##0.0####", "-49.9895"},
      {1000.0 + 0.05 * p_span, "##0.0####", "1049.9995"},
      {-0.05 * c, "##0.0####", "-1.87083"},
      {0.05 * c, "##0.0####", "1.87083"},
      {0.0, "##0.0####", "0.0"},
      {1e-8, "##0.0####", "0.0"},
      // value and parameter boxes
      {1.0, "#0.00####", "1.00"},
      {0.0, "#0.00####", "0.00"},
      {1.0 / 1.4, "0.0000##", "0.714286"},
      {1.0 / 1.4, "#0.0000##", "0.714286"},
      {400, "###0", "400"},
      {400, "##0", "400"},
      {5, "###0", "5"},
      {0.85, "#0.0##", "0.85"},
      {0.857, "#0.0#", "0.86"},
      {1.5, "#0.####", "1.5"},
      {0.0, "#0.0####", "0.0"},
      {5.6793014e-6, "#0.0####", "0.00001"},
      // summary caption numbers
      {1.0, "####0.0#####", "1.0"},
      {1000.0, "####0.0#####", "1000.0"},
      {0.01, "####0.0#####", "0.01"},
      {1.4, "####0.0#####", "1.4"},
      {GridEdge(41, 400), "####0.0#####", "0.1"},
      {GridEdge(361, 400), "####0.0#####", "0.9"},
      {t_stop, "####0.0#####", "0.040089"},
      {0.0123456789, "##0.0#####", "0.012346"},
      {-3.14159265, "###0.0####", "-3.14159"},
      {-0.12345678, "##0.0######", "-0.1234568"},
      {12.25, "###0.0#", "12.25"},
  });
}

// Format rounds the double as stored in binary, not its decimal spelling. 1.005 is stored a little
// below 1.005, so two decimals give 1.00 and the optional '#' zero is dropped, leaving "1.0". A
// value stored exactly on a half, like 0.125, rounds away from zero to 0.13. This is unlike the
// half-even rounding of CLng.
TEST(Format, RoundsTheExactBinaryValueAndExactHalvesAwayFromZero) {
  ExpectFormats({
      // these lie just below their decimal halves as doubles, 12.345 just above
      {1.005, "#0.0#", "1.0"},
      {2.675, "###0.0#", "2.67"},
      {-0.35007435, "##0.0######", "-0.3500743"},
      {12.345, "###0.0#", "12.35"},
      {1.0000000000000002, "#0.0#", "1.0"},
      // exact binary halves in the last place
      {0.125, "#0.0#", "0.13"},
      {-0.125, "#0.0#", "-0.13"},
      {0.375, "#0.0#", "0.38"},
      {2.5, "##0", "3"},
      {3.5, "##0", "4"},
      {-2.5, "##0", "-3"},
      {0.5, "##0", "1"},
      // carries through every digit
      {9.9999999, "##0.0####", "10.0"},
      {-99.999999999, "##0.0####", "-100.0"},
      {0.999999, "#0.0000##", "0.999999"},
      {0.9999999, "#0.0000##", "1.0000"},
  });
}

// With no '0' before the point, a value below one has no leading digit: 0.5 with "#.##" gives
// ".5". When every decimal place is '#' and none is significant, the point stays alone: 2 with
// "#0.####" gives "2.".
TEST(Format, DigitPlaces) {
  ExpectFormats({
      // '#' before the point: only the digits the value needs, at least one '0' place
      {0.85, "#0.0##", "0.85"},
      {0.4, "##0", "0"},
      {5, "###0", "5"},
      {123456.7, "##0", "123457"},
      {7, "000", "007"},
      {0.5, "#.##", ".5"},
      // decimals: '0's always, '#'s only when significant; all '#' may leave the point alone
      {2, "#0.####", "2."},
      {0.99999, "#0.####", "1."},
      {2.25, "#0.####", "2.25"},
      {2.5, "#0.00####", "2.50"},
      {100.00001, "0.0000##", "100.00001"},
  });
}

// The minus sign is kept only when the rounded text is not zero. -0.000005 is at least half of the
// fifth decimal, so it rounds away from zero to "-0.00001". -0.0000049 falls short of that and
// gives an unsigned "0.0".
TEST(Format, NegativeValues) {
  ExpectFormats({
      {-1.5, "#0.0#", "-1.5"},
      {-0.4, "##0", "0"},
      {-0.0000001, "#0.0#", "0.0"},
      {-0.0, "#0.0####", "0.0"},
      {-0.004, "#0.00####", "-0.004"},
      {-0.0000049, "#0.0####", "0.0"},
      {-0.000005, "#0.0####", "-0.00001"},
      {-std::numeric_limits<double>::denorm_min(), "#0.0#", "0.0"},
  });
}

// Very large values are written out in full, with no exponent. 1e300 gives the 301 integer digits
// of its exact binary value plus ".0", and the largest double gives a sign and 309 digits.
TEST(Format, ExtremeValuesAndEmptyPattern) {
  const std::string big = Format(1e300, "##0.0####").toStdString();
  EXPECT_EQ(big.size(), 301u + 2u);
  EXPECT_EQ(big.substr(0, 30), "100000000000000005250476025520");
  EXPECT_EQ(big.substr(big.size() - 2), ".0");
  const std::string most = Format(-std::numeric_limits<double>::max(), "0").toStdString();
  EXPECT_EQ(most.size(), 1u + 309u);
  EXPECT_EQ(most.substr(0, 6), "-17976");

  // An empty pattern gives the same text as GeneralText for that value, so 5e-9 comes out as
  // "5E-09".
  ExpectFormats({
      {kNaN, "##0.0####", "NaN"},
      {kInf, "##0.0####", "Inf"},
      {-kInf, "###0", "-Inf"},
      {std::numeric_limits<double>::denorm_min(), "#0.0#", "0.0"},
      {1.5, "", "1.5"},
      {5e-9, "", "5E-09"},
  });
}

// GeneralText keeps 15 significant digits and drops trailing zeros. 0.0001 is still plain while
// 0.00001 switches to an exponent. 123456789012345, which has 15 digits, is plain while 1e15 is
// not. The exponent always has a sign and at least two digits.
TEST(GeneralText, ShortestTextOfFifteenDigits) {
  const std::vector<std::pair<double, const char*>> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {1000, "1000"},
      {-2.5, "-2.5"},
      {1.5, "1.5"},
      {0.85, "0.85"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1e-7, "1E-07"},
      {5e-9, "5E-09"},
      {-5e-9, "-5E-09"},
      {1e-300, "1E-300"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {1.2345678901234567e20, "1.23456789012346E+20"},
      {kNaN, "NaN"},
      {kInf, "Inf"},
      {-kInf, "-Inf"},
  };
  for (const auto& [v, text] : cases) {
    EXPECT_EQ(GeneralText(v).toStdString(), text) << "value " << v;
  }
}

TEST(GeneralText, ReadsBack) {
  // Values of at most 15 significant digits come back exactly; any other to 15 digits.
  for (double v : {0.85, 1.5, 5e-9, -1e-7, 1e20, 0.0001, 123456789012345.0, 1e-300}) {
    // A value with at most 15 significant digits survives GeneralText and ParseNumber exactly.
    EXPECT_EQ(ParseNumber(GeneralText(v)), v) << GeneralText(v).toStdString();
  }
  // Rounding to 15 digits moves a value by at most half a unit in the 15th digit. That is never
  // more than 5e-15 of its size, which is the tolerance used below.
  for (double v : {1.0 / 3.0, M_PI * 1e-9, -M_E * 1e200, 0.1 + 0.2, 0.5 - 1e-7 + 1e-17}) {
    const std::optional<double> back = ParseNumber(GeneralText(v));
    ASSERT_TRUE(back) << GeneralText(v).toStdString();
    EXPECT_NEAR(*back, v, std::fabs(v) * 5e-15) << GeneralText(v).toStdString();
  }
}

// One rounding expectation: the value, the whole number expected, and the flag expected.
struct RoundCase {
  double v;
  int32_t n;
  bool ok;
};

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Results saturate at
// the 32-bit limits and clear the flag. 2147483647.5 rounds to 2147483648, which is out of range,
// so it gives 2147483647 with the flag false. -2147483648.5 rounds to the even -2147483648, which
// is in range. NaN gives 0.
TEST(WholeNumber, CLngRoundsHalvesToEvenAndSaturates) {
  const std::vector<RoundCase> cases = {
      {2.5, 2, true},         {22.5, 22, true},       {3.5, 4, true},
      {-2.5, -2, true},       {-3.5, -4, true},       {0.5, 0, true},
      {-0.5, 0, true},        {1.5, 2, true},         {601.5, 602, true},
      {2.4999999999999996, 2, true},                  {-7.2, -7, true},
      {2147483647.0, 2147483647, true},               {2147483646.5, 2147483646, true},
      {2147483647.5, 2147483647, false},              {-2147483648.5, -2147483647 - 1, true},
      {-2147483649.0, -2147483647 - 1, false},        {1e10, 2147483647, false},
      {-1e300, -2147483647 - 1, false},               {kInf, 2147483647, false},
      {-kInf, -2147483647 - 1, false},                {kNaN, 0, false},
  };
  for (const RoundCase& c : cases) {
    // The flag starts at the opposite of the expected value, so each check proves CLng writes the
    // flag in both directions.
    bool ok = !c.ok;
    EXPECT_EQ(CLng(c.v, &ok), c.n) << "CLng(" << c.v << ")";
    EXPECT_EQ(ok, c.ok) << "CLng(" << c.v << ")";
  }
  // The flag pointer may be left out.
  EXPECT_EQ(CLng(400.0 / 25.0), 16);  // no flag wanted
}

// Same rules over 16 bits: 32766.5 goes to the even 32766, and -32768.5 goes to the even -32768,
// which is still in range.
TEST(WholeNumber, CIntKeepsTheSixteenBitRange) {
  const std::vector<RoundCase> cases = {
      {244.4, 244, true},      {-8952.5, -8952, true},  {32766.5, 32766, true},
      {32767.0, 32767, true},  {32767.5, 32767, false}, {-32768.5, -32768, true},
      {-32769.0, -32768, false}, {40000.0, 32767, false}, {kNaN, 0, false},
  };
  for (const RoundCase& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(CInt(c.v, &ok), c.n) << "CInt(" << c.v << ")";
    EXPECT_EQ(ok, c.ok) << "CInt(" << c.v << ")";
  }
}

// Accepted forms include spaces and tabs around the number, leading zeros, a point with digits on
// only one side, a leading + or -, and an exponent marked E, e, D or d.
TEST(ParseNumber, ReadsDecimalForms) {
  const std::vector<std::pair<const char*, double>> cases = {
      {"5E-09", 5e-9},      {"-5E-09", -5e-9},    {"05", 5},
      {" 501", 501},        {"1.", 1},            {".5", 0.5},
      {"-.5", -0.5},        {"+3", 3},            {"1e3", 1000},
      {"1E+20", 1e20},      {"1D3", 1000},        {"1d-2", 0.01},
      {"1.e5", 1e5},        {" \t2.5 \t", 2.5},   {"0.714286", 0.714286},
      {"100.0000", 100},
  };
  for (const auto& [text, v] : cases) {
    EXPECT_EQ(ParseNumber(text), v) << '"' << text << '"';
  }
  // A long digit string is rounded once, correctly, to the nearest double.
  EXPECT_EQ(ParseNumber("0.1000000000000000055511151231257827"), 0.1);
  EXPECT_EQ(ParseNumber("000000000000000000000000000000000000001"), 1.0);
  // Both ends of the double range read exactly: 4.9e-324 rounds to the smallest subnormal.
  EXPECT_EQ(ParseNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumber("4.9e-324"), std::numeric_limits<double>::denorm_min());

  // The sign of zero is kept; beyond the smallest double a number reads as zero.
  for (const char* text : {"-0", "-1e-400", "-0.0e999999"}) {
    // Underflow gives zero with the sign of the text kept, even when the exponent is enormous.
    const std::optional<double> v = ParseNumber(text);
    ASSERT_TRUE(v) << text;
    EXPECT_EQ(*v, 0.0) << text;
    EXPECT_TRUE(std::signbit(*v)) << text;
  }
  EXPECT_EQ(ParseNumber("1e-400"), 0.0);
  EXPECT_EQ(ParseNumber(("0." + std::string(400, '0') + "1").c_str()), 0.0);
}

TEST(ParseNumber, RefusesWhatIsNotANumber) {
  // Four hundred zeros after a 1 overflow the double range. Overflow is refused, while underflow,
  // as checked above, reads as zero.
  const std::string huge = "1" + std::string(400, '0');
  for (const char* text : {"", " ", ".", "-", "+", "-.", "abc", "e5", "1e", "1e+", "1e-",
                           "1E5.5", "5-", "1.2.3", "--1", "+-1", "- 1", "1 2", "1,5", "1.5x",
                           "0x10", "nan", "NaN", "inf", "-inf", "Inf", "Infinity", "1e999",
                           "-1e999", "1e99999999999999999999", huge.c_str()}) {
    // Refused inputs include a sign or point with no digits, an exponent with no digits, repeated
    // signs, a blank inside the number, a comma, trailing text, hex, and any spelling of NaN or
    // infinity.
    EXPECT_EQ(ParseNumber(text), std::nullopt) << '"' << text << '"';
  }
  // Characters beyond ASCII are not digits or blanks.
  EXPECT_EQ(ParseNumber(QString::fromUtf8("\xEF\xBC\x95")), std::nullopt);  // fullwidth 5
  EXPECT_EQ(ParseNumber(QString::fromUtf8("\xC2\xA0" "5")), std::nullopt);  // no-break space
  EXPECT_EQ(ParseNumber(QString::fromUtf8("\xE2\x88\x92" "5")), std::nullopt);  // minus sign
}

// ParseWholeNumber reads the text and then rounds it with CLng. Text that does not parse, or a
// value CLng would saturate, gives nullopt instead of a clamped number.
TEST(ParseWholeNumber, RoundsWithCLng) {
  const std::vector<std::pair<const char*, std::optional<int32_t>>> cases = {
      {"2.5", 2},
      {"3.5", 4},
      {"05", 5},
      {" 501", 501},
      {"0.4", 0},
      {"-0.5", 0},
      {"1e3", 1000},
      {"2147483647", 2147483647},
      {"-2147483648.5", -2147483647 - 1},
      {"2147483647.5", std::nullopt},
      {"1e10", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& [text, n] : cases) {
    EXPECT_EQ(ParseWholeNumber(text), n) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace fluvane
