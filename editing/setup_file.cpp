// Implements the set-up file's writer and reader. The reader takes every value into a set-up
// of its own and hands it back only when the whole file has been read and every value is one
// the window can take; the window commits nothing before that.
#include "setup_file.h"

#include "decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace fluvane::setupfile {

namespace {

constexpr std::string_view kIgnored = "This input file will be ignored.";
constexpr std::string_view kScrewedUp = "You screwed up.   ";
constexpr std::string_view kCrLf = "\r\n";

constexpr std::array<std::string_view, 13> kKeys = {
    "NDifferenceScheme", "NGridCells", "SoundSpeed0", "CourantNumber", "RhoMax",
    "RhoMin",            "PMax",       "PMin",        "VXMax",         "VXMin",
    "Periods",           "NPlotsPerPeriod", "NSelected"};
constexpr std::array<std::string_view, 5> kHeader = {"MSelected", "X", "Rho", "P", "VX"};

std::string Expected(std::string_view word) {
  return "I expected to read the string '" + std::string(word) + "' but ";
}

// A text read from the file as a message shows it: at most 100 bytes, control bytes as '?'.
std::string Shown(std::string_view text) {
  constexpr std::size_t kMost = 100;
  std::string out(text.substr(0, kMost));
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  if (text.size() > kMost) out += "...";
  return out;
}

// ---- fields ----

struct Field {
  std::string_view text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : s_(bytes) {}

  // The next field, or nothing when the bytes end first (also inside an unclosed quote).
  std::optional<Field> Next() {
    while (i_ < s_.size() && IsBlank(s_[i_])) ++i_;
    if (i_ >= s_.size()) return std::nullopt;
    Field f;
    if (s_[i_] == '"') {
      const std::size_t close = s_.find('"', i_ + 1);
      if (close == std::string_view::npos) return std::nullopt;
      f.text = s_.substr(i_ + 1, close - i_ - 1);
      f.quoted = true;
      // Whatever stands between the closing quote and the separator is passed over.
      i_ = close + 1;
      while (i_ < s_.size() && s_[i_] != ',' && !IsLineEnd(s_[i_])) ++i_;
    } else {
      const std::size_t start = i_;
      while (i_ < s_.size() && s_[i_] != ',' && !IsLineEnd(s_[i_])) ++i_;
      std::size_t end = i_;
      while (end > start && IsBlank(s_[end - 1])) --end;
      f.text = s_.substr(start, end - start);
    }
    if (i_ < s_.size() && s_[i_] == ',') {
      ++i_;
      // A comma at the end of a line ends the field together with the line end.
      std::size_t j = i_;
      while (j < s_.size() && IsBlank(s_[j])) ++j;
      if (j < s_.size() && IsLineEnd(s_[j])) {
        i_ = j;
        SkipLineEnd();
      }
    } else {
      SkipLineEnd();
    }
    return f;
  }

 private:
  void SkipLineEnd() {
    if (i_ < s_.size() && s_[i_] == '\r') ++i_;
    else if (i_ < s_.size() && s_[i_] == '\n') ++i_;
    else return;
    if (i_ < s_.size() && s_[i_ - 1] == '\r' && s_[i_] == '\n') ++i_;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// ---- numbers ----

// A number field: its text alone is the number; a quoted text is no number.
DecimalNumber ParseNumber(const Field& f) {
  if (f.quoted) return {};
  return ReadDecimal(f.text);
}

// ---- the reader ----

// Whether the axis that the rebuild sets from these entries, its bounds and its span, are
// numbers a plot can take.
bool FiniteAxis(const EntryAxis& a, double flat) {
  double bottom = 0, top = 0;
  a.Axis(flat, bottom, top);
  return std::isfinite(top) && std::isfinite(bottom) && std::isfinite(top - bottom);
}

class Reader {
 public:
  Reader(std::string_view bytes, const Gas& gas) : fields_(bytes), gas_(gas) {}

  ReadResult Run() {
    if (!ReadKeys() || !ReadEmptyText() || !ReadHeader() || !ReadRows() || !CheckRebuiltRanges())
      return std::move(out_);
    out_.outcome = ReadResult::Outcome::Accepted;
    return std::move(out_);
  }

 private:
  // Ends the read without a message (the file ends early, a number field holds no number).
  bool End() {
    out_.outcome = ReadResult::Outcome::Ended;
    return false;
  }
  bool Refuse(std::string message) {
    out_.outcome = ReadResult::Outcome::Refused;
    out_.message = std::move(message);
    return false;
  }
  // A refusal of a value the window cannot take.
  bool RefuseValue(const std::string& what) {
    return Refuse(what + std::string(kCrLf) + std::string(kIgnored));
  }

  // A number field: false when the read has ended or been refused.
  bool ReadNumber(double& v, const std::string& name) {
    const std::optional<Field> f = fields_.Next();
    if (!f) return End();
    const DecimalNumber n = ParseNumber(*f);
    if (n.kind == DecimalNumber::Kind::NotANumber) return End();
    if (n.kind == DecimalNumber::Kind::TooLarge)
      return RefuseValue(name + ", " + Shown(f->text) + ", is not a finite number.");
    v = n.value;
    last_text_ = f->text;
    return true;
  }
  bool ReadWhole(std::int32_t& v, const std::string& name) {
    double d = 0;
    if (!ReadNumber(d, name)) return false;
    bool exact = false;
    const std::int32_t r = RoundHalfEven<std::int32_t>(d, &exact);
    if (!exact)
      return RefuseValue(name + ", " + Shown(last_text_) + ", is too large for a whole number.");
    v = r;
    return true;
  }

  bool ReadKeys() {
    SetUp& s = out_.setup;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      const std::optional<Field> f = fields_.Next();
      if (!f) return End();
      if (f->text != kKeys[k]) {
        return Refuse(Expected(kKeys[k]) + "got instead " + Shown(f->text) +
                      std::string(kCrLf) + std::string(kScrewedUp) + std::string(kIgnored));
      }
      const std::string name = "The value of '" + std::string(kKeys[k]) + "'";
      bool ok = false;
      switch (k) {
        case 0: ok = ReadWhole(s.NDifferenceScheme, name); break;
        case 1: ok = ReadWhole(s.NGridCells, name); break;
        case 2: ok = ReadNumber(s.SoundSpeed0, name); break;
        case 3: ok = ReadNumber(s.CourantNumber, name); break;
        case 4: ok = ReadNumber(s.RhoMax, name); break;
        case 5: ok = ReadNumber(s.RhoMin, name); break;
        case 6: ok = ReadNumber(s.PMax, name); break;
        case 7: ok = ReadNumber(s.PMin, name); break;
        case 8: ok = ReadNumber(s.VXMax, name); break;
        case 9: ok = ReadNumber(s.VXMin, name); break;
        case 10: ok = ReadNumber(s.Periods, name); break;
        case 11: ok = ReadWhole(s.NPlotsPerPeriod, name); break;
        case 12: ok = ReadWhole(s.NSelected, name); break;
      }
      if (!ok) return false;
      if (!CheckKeyValue(k, name)) return false;
    }
    return true;
  }

  // The ranges the rest of the window relies on; each value is checked as soon as it is read.
  bool CheckKeyValue(std::size_t k, const std::string& name) {
    const SetUp& s = out_.setup;
    const std::string is = name + " is " + Shown(last_text_);
    switch (k) {
      case 1:
        if (s.NGridCells < kMinGridCells || s.NGridCells > kMaxGridCells)
          return RefuseValue(is + ", but the number of cells must lie between " +
                             std::to_string(kMinGridCells) + " and " +
                             std::to_string(kMaxGridCells) + ".");
        break;
      case 2:
        if (!(s.SoundSpeed0 > 0)) return RefuseValue(is + ", but a sound speed must be above 0.");
        break;
      case 3:
        if (!(s.CourantNumber > 0 && s.CourantNumber < 1))
          return RefuseValue(is + ", but the Courant number must lie between 0 and 1.");
        break;
      case 10:
        if (!(s.Periods > 0)) return RefuseValue(is + ", but the time units must be above 0.");
        break;
      case 11:
        if (s.NPlotsPerPeriod < 1)
          return RefuseValue(is + ", but the stored states per time unit must be above 0.");
        break;
      case 12:
        // A control point in every cell and a second one in one of them, as a two-state set-up
        // on a small grid leaves it, is the most a list of the window holds.
        if (s.NSelected < 0 || s.NSelected > s.NGridCells + 1)
          return RefuseValue(is + ", but the number of control points must lie between 0 and " +
                             "one more than the number of cells, " +
                             std::to_string(s.NGridCells + 1) + ".");
        break;
      default:
        break;
    }
    return true;
  }

  bool ReadEmptyText() {
    const std::optional<Field> f = fields_.Next();
    if (!f) return End();
    if (!f->text.empty()) {
      return Refuse("I expected to read the null string but got instead " + Shown(f->text) +
                    std::string(kCrLf) + std::string(kScrewedUp) + std::string(kIgnored));
    }
    return true;
  }

  bool ReadHeader() {
    std::array<std::string_view, 5> words;
    for (std::size_t k = 0; k < words.size(); ++k) {
      const std::optional<Field> f = fields_.Next();
      if (!f) return End();
      words[k] = f->text;
    }
    if (std::equal(words.begin(), words.end(), kHeader.begin())) return true;
    std::string message;
    for (std::size_t k = 0; k < words.size(); ++k)
      message += Expected(kHeader[k]) + "got instead " + Shown(words[k]) + std::string(kCrLf);
    return Refuse(message + std::string(kScrewedUp) + std::string(kIgnored));
  }

  static std::string RowValues(const Row& r) {
    return "density " + NumberText(r.rho) + ", pressure " + NumberText(r.p) + ", velocity " +
           NumberText(r.vx);
  }

  bool ReadRows() {
    SetUp& s = out_.setup;
    const int last = s.NSelected + 1;
    s.rows.reserve(static_cast<std::size_t>(last) + 1);
    std::int32_t shared_cell = 0;
    for (int e = 0; e <= last; ++e) {
      const std::string entry = "The list row of entry " + std::to_string(e);
      Row r;
      if (!ReadWhole(r.cell, entry + ": its cell number") ||
          !ReadNumber(r.x, entry + ": its position") ||
          !ReadNumber(r.rho, entry + ": its density") ||
          !ReadNumber(r.p, entry + ": its pressure") ||
          !ReadNumber(r.vx, entry + ": its velocity"))
        return false;
      const std::string cell = std::to_string(r.cell);
      const std::string ends = std::to_string(s.NGridCells + 1);
      if (e == 0 && r.cell != 0)
        return RefuseValue(entry + " has cell " + cell + ", but the list must begin with cell 0, "
                           "the left end.");
      if (e == last && r.cell != s.NGridCells + 1)
        return RefuseValue(entry + " has cell " + cell + ", but the list must end with cell " +
                           ends + ", the right end of a grid of " +
                           std::to_string(s.NGridCells) + " cells.");
      if (e > 0 && r.cell < s.rows.back().cell)
        return RefuseValue(entry + " has cell " + cell + ", but the cells must not go down " +
                           "the list and the row before it has cell " +
                           std::to_string(s.rows.back().cell) + ".");
      if (r.cell > s.NGridCells + 1)
        return RefuseValue(entry + " has cell " + cell + ", outside the cells 0 to " + ends +
                           ".");
      // Two control points may share a cell: a two-state set-up on a small grid puts its jump
      // on the edge of an end cell, so that the two points beside the jump and the end point
      // fall on one cell. The end rows' cells 0 and N+1 take no control point, and no cell
      // takes three, which the rebuild's replay of the list could not give back.
      if (e > 0 && r.cell == s.rows.back().cell) {
        if (e == 1 || e == last)
          return RefuseValue(entry + " has cell " + cell + ", as the row before it does, but " +
                             "the end cells 0 and " + ends + " hold no control point.");
        if (e >= 2 && s.rows[e - 2].cell == r.cell)
          return RefuseValue(entry + " has cell " + cell + ", as the two rows before it do, " +
                             "but a cell holds at most two control points.");
        // The window's lists, and the room its list arrays leave beyond a point in every cell,
        // hold one such cell.
        if (shared_cell != 0)
          return RefuseValue(entry + " has cell " + cell + ", as the row before it does, but " +
                             "cell " + std::to_string(shared_cell) + " holds two control " +
                             "points already, and only one cell of a list may hold two.");
        shared_cell = r.cell;
        // One cell has one density, pressure and velocity: Select on a cell replaces its
        // values, so the rebuild would give both points the values of one of them.
        const Row& before = s.rows.back();
        if (!(r.rho == before.rho && r.p == before.p && r.vx == before.vx))
          return RefuseValue("The list rows of entries " + std::to_string(e - 1) + " and " +
                             std::to_string(e) + " both have cell " + cell + ", but not the " +
                             "same values (" + RowValues(before) + "; " + RowValues(r) +
                             "). Two control points on one cell must carry the same density, "
                             "pressure and velocity.");
      }
      if (!(r.rho > 0))
        return RefuseValue(entry + " has the density " + NumberText(r.rho) +
                           ", but a density must be above 0.");
      if (!(r.p > 0))
        return RefuseValue(entry + " has the pressure " + NumberText(r.p) +
                           ", but a pressure must be above 0.");
      s.rows.push_back(r);
    }
    return true;
  }

  // The rebuild sets the plot ranges from the control points as it replays them, and Select
  // refuses a value whose range would reach beyond the largest number: every range on the way
  // must be a number. A velocity axis of points that share one velocity (the first point
  // alone, at the least) is 5 % of the sound speed of cell 1 beyond it, of cell 1 as the
  // replay holds it at that moment; the list says what that cell holds.
  bool CheckRebuiltRanges() {
    const SetUp& s = out_.setup;
    if (s.NSelected < 1) return SetRangesWithoutControlPoints();
    const std::vector<Row>& rows = s.rows;
    const std::size_t last = static_cast<std::size_t>(s.NSelected);
    EntryAxis rho{rows[1].rho, rows[1].rho};
    EntryAxis p{rows[1].p, rows[1].p};
    for (std::size_t k = 1; k <= last; ++k) {
      rho.Take(rows[k].rho);
      if (!FiniteAxis(rho, rho.hi)) return RefuseBeyond(k, "density", rows[k].rho);
    }
    for (std::size_t k = 1; k <= last; ++k) {
      p.Take(rows[k].p);
      if (!FiniteAxis(p, p.hi)) return RefuseBeyond(k, "pressure", rows[k].p);
    }

    EntryAxis vx{rows[1].vx, rows[1].vx};
    for (std::size_t k = 1; k <= last; ++k) {
      vx.Take(rows[k].vx);
      if (!FiniteAxis(vx, 0)) return RefuseBeyond(k, "velocity", rows[k].vx);
      const CellOne cell = k == 1                 ? Before()
                           : rows[k].cell == 1 ? OnFirstCellAgain(k)
                                               : After();
      if (!FiniteAxis(vx, SoundSpeed(cell))) return RefuseSoundSpeed(cell);
    }
    return true;
  }

  // A list without control points replays nothing: the rebuild gives cells 0 to N-1 the left
  // end row's values and cells N and N+1 the right end row's, and each plot range must show
  // them. A file's range with a span that is a positive number stays as it is where it holds
  // both rows' values, and is widened by the rule of the running plots where it does not (by
  // the left row's value first, as the rebuild goes through the cells). A range that is
  // reversed or has no such span is the one the two rows give as entries of a list, by the
  // rule of the rebuild of a list with control points. The set-up handed back holds the
  // ranges so found, which the rebuild keeps; a file whose range would reach beyond the
  // largest number, or keep no span, is refused.
  bool SetRangesWithoutControlPoints() {
    SetUp& s = out_.setup;
    const std::size_t right = s.rows.size() - 1;
    struct Quantity {
      const char* name;
      double Row::*value;
      double& lo;
      double& hi;
      bool clamp_at_zero;
    };
    const Quantity quantities[] = {{"density", &Row::rho, s.RhoMin, s.RhoMax, true},
                                   {"pressure", &Row::p, s.PMin, s.PMax, true},
                                   {"velocity", &Row::vx, s.VXMin, s.VXMax, false}};
    for (const Quantity& q : quantities) {
      const bool velocity = q.value == &Row::vx;
      if (q.hi > q.lo && std::isfinite(q.hi - q.lo)) {
        for (const std::size_t k : {std::size_t{0}, right}) {
          const double v = s.rows[k].*q.value;
          if (!(v > q.hi || v < q.lo)) continue;
          WidenRange(v, q.lo, q.hi, q.clamp_at_zero);
          if (!std::isfinite(q.hi - q.lo)) return RefuseBeyond(k, q.name, v);
        }
        continue;
      }
      const double first = s.rows[0].*q.value;
      EntryAxis axis{first, first};
      for (const std::size_t k : {std::size_t{0}, right}) {
        const double v = s.rows[k].*q.value;
        axis.Take(v);
        if (!FiniteAxis(axis, velocity ? 0 : axis.hi)) return RefuseBeyond(k, q.name, v);
      }
      double flat = axis.hi;
      if (velocity) {
        // Cell 1 holds the left end row's gas.
        flat = SoundSpeed(Before());
        if (!FiniteAxis(axis, flat)) return RefuseSoundSpeed(Before());
      }
      axis.Axis(flat, q.lo, q.hi);
      if (!(q.hi > q.lo))
        return RefuseValue("The list rows of entries 0 and " + std::to_string(right) +
                           " both have the " + q.name + " " + NumberText(first) +
                           ", which would leave the plot's range without a span.");
    }
    return true;
  }

  // A value of entry k whose plot range would reach beyond the largest number.
  bool RefuseBeyond(std::size_t k, const char* quantity, double v) {
    return RefuseValue(EntryText(k) + " has the " + quantity + " " + NumberText(v) +
                       ", which would stretch the plot's range beyond the largest number.");
  }

  static std::string EntryText(std::size_t k) {
    return "The list row of entry " + std::to_string(k);
  }

  // Cell 1 at a moment the rebuild reads its sound speed: the pressure and the density it
  // holds, and the rows they come from, as a message names them.
  struct CellOne {
    double p, rho;
    std::string from;
  };

  double SoundSpeed(const CellOne& c) const { return std::sqrt(c.p * gas_.gamma / c.rho); }

  // A control point's density and pressure as Select takes them from the value boxes.
  double ShownDensity(const Row& r) const {
    return std::max(gas_.density_shown(r.rho), gas_.rho_floor);
  }
  double ShownPressure(const Row& r) const {
    return std::max(gas_.pressure_shown(r.p), gas_.p_floor);
  }
  static std::string Value(double v, double shown) {
    if (v == shown) return NumberText(v);
    return NumberText(v) + " (" + NumberText(shown) + " as its box gives it back)";
  }

  // Before the first point is selected, cell 1 holds entry 0's values, but for the pressure
  // of a first point on cell 1, which the replay sets there first.
  CellOne Before() const {
    const Row& r0 = out_.setup.rows[0];
    const Row& r1 = out_.setup.rows[1];
    if (r1.cell == 1)
      return {r1.p, r0.rho,
              EntryText(1) + " has the pressure " + NumberText(r1.p) +
                  " and the row of entry 0 the density " + NumberText(r0.rho)};
    return {r0.p, r0.rho,
            EntryText(0) + " has the pressure " + NumberText(r0.p) + " and the density " +
                NumberText(r0.rho)};
  }

  // Once the first point is selected, cell 1 holds its values, or, when it stands further in,
  // the value on the line from cell 0 to it. Later points do not reach cell 1.
  CellOne After() const {
    const SetUp& s = out_.setup;
    const Row& r0 = s.rows[0];
    const Row& r1 = s.rows[1];
    const double p1 = ShownPressure(r1), rho1 = ShownDensity(r1);
    if (r1.cell == 1)
      return {p1, rho1,
              EntryText(1) + " has the pressure " + Value(r1.p, p1) + " and the density " +
                  Value(r1.rho, rho1)};
    const double inv = 1.0 / r1.cell;
    return {r0.p + (p1 - r0.p) * inv, r0.rho + (rho1 - r0.rho) * inv,
            "The list rows of entries 0 and 1 have the pressures " + NumberText(r0.p) +
                " and " + Value(r1.p, p1) + " and the densities " + NumberText(r0.rho) +
                " and " + Value(r1.rho, rho1) + ", and cell 1 lies on the line between them"};
  }

  // A second point on cell 1 sets its own pressure there before it is selected. The Select of
  // the first gave both points of the cell its values as the boxes gave them back.
  CellOne OnFirstCellAgain(std::size_t k) const {
    const Row& r1 = out_.setup.rows[1];
    const Row& rk = out_.setup.rows[k];
    const double rho1 = ShownDensity(r1), pk = ShownPressure(rk);
    return {pk, rho1,
            EntryText(k) + " has the pressure " + Value(rk.p, pk) +
                " and the row of entry 1 the density " + Value(r1.rho, rho1)};
  }

  bool RefuseSoundSpeed(const CellOne& cell) {
    return RefuseValue(cell.from + ": the sound speed of such a gas in cell 1, which sets the "
                                   "velocity plot's range, would not be a finite number.");
  }

  FieldReader fields_;
  Gas gas_;
  ReadResult out_;
  std::string_view last_text_;
};

// "1e-07" as "1E-07": the exponent form of the window's general number text.
std::string UpperExponent(std::string text) {
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

ReadResult Read(std::string_view bytes, const Gas& gas) {
  // Editors that save UTF-8 may put a byte-order mark before the first key; anywhere else
  // those bytes are part of a field. The mark is no part of the set-up's size.
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.size() > kMaxFileBytes) {
    ReadResult r;
    r.outcome = ReadResult::Outcome::Refused;
    r.message = "This file is larger than any set-up file can be (more than " +
                std::to_string(kMaxFileBytes) + " bytes)." + std::string(kCrLf) +
                std::string(kIgnored);
    return r;
  }
  return Reader(bytes, gas).Run();
}

double SixDecimals(double v) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  if (r.ec != std::errc()) return v;
  const DecimalNumber n = ReadDecimal(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  return n.kind == DecimalNumber::Kind::Value ? n.value : v;
}

std::string NumberText(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return UpperExponent(std::string(buf, r.ptr));
}

void LineWriter::Place(int column, std::string_view item) {
  if (!line_.empty()) line_ += ',';
  const std::size_t at = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (line_.size() < at) line_.append(at - line_.size(), ' ');
  line_ += item;
}

LineWriter& LineWriter::Text(int column, std::string_view text) {
  std::string item;
  item.reserve(text.size() + 2);
  item += '"';
  item += text;
  item += '"';
  Place(column, item);
  return *this;
}

LineWriter& LineWriter::Number(int column, double v) {
  Place(column, NumberText(v));
  return *this;
}

LineWriter& LineWriter::Single(int column, float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  Place(column, UpperExponent(std::string(buf, r.ptr)));
  return *this;
}

LineWriter& LineWriter::Whole(int column, std::int64_t v) {
  Place(column, std::to_string(v));
  return *this;
}

void LineWriter::EndLine(std::string& out) {
  out += line_;
  out += kCrLf;
  line_.clear();
}

std::string WriteKeyLines(const SetUp& s) {
  std::string out;
  LineWriter line;
  const auto key_whole = [&](std::string_view key, std::int32_t v) {
    line.Text(1, key).Whole(25, v).EndLine(out);
  };
  const auto key_number = [&](std::string_view key, double v) {
    line.Text(1, key).Number(25, v).EndLine(out);
  };
  key_whole(kKeys[0], s.NDifferenceScheme);
  key_whole(kKeys[1], s.NGridCells);
  key_number(kKeys[2], s.SoundSpeed0);
  key_number(kKeys[3], s.CourantNumber);
  key_number(kKeys[4], s.RhoMax);
  key_number(kKeys[5], s.RhoMin);
  key_number(kKeys[6], s.PMax);
  key_number(kKeys[7], s.PMin);
  key_number(kKeys[8], s.VXMax);
  key_number(kKeys[9], s.VXMin);
  key_number(kKeys[10], s.Periods);
  key_whole(kKeys[11], s.NPlotsPerPeriod);
  key_whole(kKeys[12], s.NSelected);
  return out;
}

std::string NonFiniteValue(const SetUp& s) {
  const std::pair<std::string_view, double> keys[] = {
      {kKeys[2], s.SoundSpeed0}, {kKeys[3], s.CourantNumber}, {kKeys[4], s.RhoMax},
      {kKeys[5], s.RhoMin},      {kKeys[6], s.PMax},          {kKeys[7], s.PMin},
      {kKeys[8], s.VXMax},       {kKeys[9], s.VXMin},         {kKeys[10], s.Periods}};
  for (const auto& [key, v] : keys)
    if (!std::isfinite(v)) return "the value of '" + std::string(key) + "', " + NumberText(v);
  for (std::size_t k = 0; k < s.rows.size(); ++k) {
    const Row& r = s.rows[k];
    const std::pair<const char*, double> values[] = {
        {"position", r.x}, {"density", r.rho}, {"pressure", r.p}, {"velocity", r.vx}};
    for (const auto& [what, v] : values)
      if (!std::isfinite(v))
        return "the " + std::string(what) + " of the list row of entry " + std::to_string(k) +
               ", " + NumberText(v);
  }
  return "";
}

std::string Write(const SetUp& s) {
  std::string out = WriteKeyLines(s);
  LineWriter line;
  line.Text(1, "").EndLine(out);
  line.Text(1, kHeader[0]).Text(20, kHeader[1]).Text(45, kHeader[2]).Text(70, kHeader[3]);
  line.Text(95, kHeader[4]).EndLine(out);
  for (const Row& r : s.rows) {
    line.Whole(1, r.cell).Number(15, r.x).Number(40, r.rho).Number(65, r.p).Number(90, r.vx);
    line.EndLine(out);
  }
  return out;
}

}  // namespace fluvane::setupfile
