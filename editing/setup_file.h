// The set-up file: its text layout, the writer that produces it and the reader that turns a
// file's bytes back into a set-up or refuses them. Plain C++ with no window or toolkit
// involved, so that the reader can be run on any bytes at all (the fuzz target does so).
//
// Layout (lines end in CR LF; each item but a line's last is followed by a comma, and blanks
// pad the line so that the next item begins at a fixed column):
//   thirteen key lines     "NGridCells",            400
//   one empty text         ""
//   the header             "MSelected",         "X",  ...  "Rho",  ...  "P",  ...  "VX"
//   one row per entry      0,            -1E-07,  ...  1,  ...  1,  ...  0
// The reader splits the bytes into fields: blanks before a field are skipped, a comma or a
// line end (CR LF, LF or CR) ends a field, and a field that begins with a double quote is a
// text running to the closing quote. Padding and line breaks do not matter to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fluvane::setupfile {

// One entry of the selected-cell list.
struct Row {
  std::int32_t cell = 0;
  double x = 0, rho = 0, p = 0, vx = 0;
};

// The thirteen values of a set-up and its list, entries 0 to NSelected + 1.
struct SetUp {
  std::int32_t NDifferenceScheme = 0;
  std::int32_t NGridCells = 0;
  double SoundSpeed0 = 0;
  double CourantNumber = 0;
  double RhoMax = 0, RhoMin = 0;
  double PMax = 0, PMin = 0;
  double VXMax = 0, VXMin = 0;
  double Periods = 0;
  std::int32_t NPlotsPerPeriod = 0;
  std::int32_t NSelected = 0;
  std::vector<Row> rows;
};

// What reading a file gave.
struct ReadResult {
  enum class Outcome {
    // `setup` holds the whole file; for a list without control points, with the plot ranges
    // its rebuild takes (see the reader)
    Accepted,
    Refused,   // the file is not a set-up the window can take; `message` says why
    Ended,     // the file ends early or a number field holds no number: nothing to say
  };
  Outcome outcome = Outcome::Ended;
  SetUp setup;
  std::string message;  // UTF-8, lines separated by CR LF
};

// The limits of a set-up the window can take.
inline constexpr std::int32_t kMinGridCells = 6;
inline constexpr std::int32_t kMaxGridCells = 5001;
// No set-up file comes near this size: 5004 padded rows take about 600 kB.
inline constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
// The UTF-8 byte-order mark that an editor may put before the first key; the reader skips it
// there, and it counts nothing towards the size limit.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The plot range that the rebuild of a list sets for one variable from the entries replayed
// so far: both bounds 5 % of the entries' span beyond them, or 5 % of `flat` when they span
// nothing. The reader checks a file's list by the same rule the rebuild applies.
struct EntryAxis {
  double lo, hi;
  void Take(double v) {
    lo = v < lo ? v : lo;
    hi = v > hi ? v : hi;
  }
  void Axis(double flat, double& min_out, double& max_out) const {
    double margin = 0.05 * (hi - lo);
    if (!(margin > 0)) margin = 0.05 * flat;
    max_out = hi + margin;
    min_out = lo - margin;
  }
};

// The widening of a plot range by a value on or beyond one of its bounds, as the running
// plots widen theirs: that bound goes beyond the value by 5 % of the value's distance from
// the other bound, and a density or pressure minimum stops at 0. The reader widens a file's
// ranges for a list without control points by the same rule.
inline void WidenRange(double v, double& lo, double& hi, bool clamp_at_zero) {
  if (v >= hi) hi = 1.05 * v - 0.05 * lo;
  if (v <= lo) {
    lo = 1.05 * v - 0.05 * hi;
    if (clamp_at_zero && lo < 0) lo = 0;
  }
}

// A value rounded to six decimals, as a box with that many shows it and gives it back.
double SixDecimals(double v);

// What the window's rebuild of a list works with besides the file: the gas and the boxes
// through which it replays each control point. The reader needs them to know whether the plot
// ranges the rebuild sets from the list's values can be numbers at all. The rebuild lays the
// list on the cells the file names, whatever the window showed before, so it is the same in
// every window.
struct Gas {
  double gamma = 1.4;
  // The floors the rebuild's Select puts under a density and a pressure.
  double rho_floor = 1e-8;
  double p_floor = 1e-8;
  // A control point's density and pressure as its value box shows them and Select reads them
  // back, before the floors.
  double (*density_shown)(double) = SixDecimals;
  double (*pressure_shown)(double) = SixDecimals;
};

// Reads a set-up from the bytes of a file. Never throws, whatever the bytes. A file that an
// editor began with a UTF-8 byte-order mark is read as the same file without it.
ReadResult Read(std::string_view bytes, const Gas& gas = {});

// The file text of a set-up: the thirteen key lines, the empty text, the header and the rows.
std::string Write(const SetUp& s);
// The thirteen key lines alone.
std::string WriteKeyLines(const SetUp& s);
// The first value of a set-up that is not a finite number, named as a message shows it
// ("the value of 'VXMax', inf"); empty when every value is one. No file may hold such a value:
// the reader refuses it, so the window writes no set-up that has one.
std::string NonFiniteValue(const SetUp& s);

// The text of a number that reads back to the same double: the shortest such digits, an
// upper-case exponent where one is shorter ("0.85", "1E-07", "-2.5E+20").
std::string NumberText(double v);

// Builds one line of the file: items placed at their columns (counted from 1), each but the
// last followed by a comma, then the padding blanks. An item that runs past the next column
// pushes the following items right; only the order of the items matters to the reader.
class LineWriter {
 public:
  LineWriter& Text(int column, std::string_view text);
  LineWriter& Number(int column, double v);
  LineWriter& Whole(int column, std::int64_t v);
  // A single-precision value in the shortest digits that read back to the same float.
  LineWriter& Single(int column, float v);
  // Appends the line with its CR LF to `out`.
  void EndLine(std::string& out);

 private:
  void Place(int column, std::string_view item);
  std::string line_;
};

}  // namespace fluvane::setupfile
