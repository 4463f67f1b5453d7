// Runs the set-up file reader on any bytes. Besides the sanitizers' own checks, a file the
// reader accepts must hold only values the window can take (plot ranges that the rebuild can
// set from its list among them), and writing that set-up and reading it back must give the
// same set-up.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "setup_file.h"

namespace {

using fluvane::setupfile::ReadResult;
using fluvane::setupfile::SetUp;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckTakeable(const SetUp& s) {
  namespace sf = fluvane::setupfile;
  Check(s.NGridCells >= sf::kMinGridCells && s.NGridCells <= sf::kMaxGridCells);
  // A point in every cell and a second one in one of them at the most.
  Check(s.NSelected >= 0 && s.NSelected <= s.NGridCells + 1);
  Check(s.CourantNumber > 0 && s.CourantNumber < 1);
  Check(s.SoundSpeed0 > 0 && s.Periods > 0 && s.NPlotsPerPeriod >= 1);
  Check(s.rows.size() == static_cast<std::size_t>(s.NSelected) + 2);
  Check(s.rows.front().cell == 0 && s.rows.back().cell == s.NGridCells + 1);
  const std::size_t last = s.rows.size() - 1;
  int shared_cells = 0;
  for (std::size_t k = 0; k < s.rows.size(); ++k) {
    const auto& r = s.rows[k];
    // Control points in cells 1 to N that never go down, at most two on one cell.
    if (k > 0 && k < last) Check(r.cell >= 1 && r.cell <= s.NGridCells);
    if (k > 0) Check(r.cell >= s.rows[k - 1].cell);
    if (k == 1 || k == last) Check(r.cell > s.rows[k - 1].cell);
    if (k >= 2) Check(!(r.cell == s.rows[k - 1].cell && r.cell == s.rows[k - 2].cell));
    // Two points on one cell carry that cell's one density, pressure and velocity.
    if (k > 0 && r.cell == s.rows[k - 1].cell) {
      Check(r.rho == s.rows[k - 1].rho && r.p == s.rows[k - 1].p && r.vx == s.rows[k - 1].vx);
      Check(++shared_cells == 1);  // one such cell in a list
    }
    Check(r.rho > 0 && r.p > 0);
    for (double v : {r.x, r.rho, r.p, r.vx}) Check(v - v == 0);  // finite
  }
  for (double v : {s.RhoMax, s.RhoMin, s.PMax, s.PMin, s.VXMax, s.VXMin}) Check(v - v == 0);
}

// The plot ranges the rebuild sets as it replays the control points: both bounds 5 % of the
// points' span beyond them (5 % of the largest when they span nothing; a velocity axis of one
// velocity takes its margin from a sound speed and is left out here), and every one a number
// with a span that is a number.
void CheckRebuiltRanges(const SetUp& s) {
  for (auto value : {&fluvane::setupfile::Row::rho, &fluvane::setupfile::Row::p,
                     &fluvane::setupfile::Row::vx}) {
    if (s.NSelected < 1) return;
    double lo = s.rows[1].*value, hi = lo;
    for (int k = 1; k <= s.NSelected; ++k) {
      lo = std::min(lo, s.rows[k].*value);
      hi = std::max(hi, s.rows[k].*value);
      double margin = 0.05 * (hi - lo);
      if (!(margin > 0)) {
        if (value == &fluvane::setupfile::Row::vx) continue;
        margin = 0.05 * hi;
      }
      const double top = hi + margin, bottom = lo - margin;
      Check(top - top == 0 && bottom - bottom == 0 && (top - bottom) - (top - bottom) == 0);
    }
  }
}

// A list without control points is rebuilt with the ranges the reader hands back: each with a
// span that is a positive number, and holding both end rows' values.
void CheckRangesWithoutControlPoints(const SetUp& s) {
  if (s.NSelected >= 1) return;
  const double ranges[][2] = {{s.RhoMin, s.RhoMax}, {s.PMin, s.PMax}, {s.VXMin, s.VXMax}};
  const double fluvane::setupfile::Row::*values[] = {&fluvane::setupfile::Row::rho,
                                                      &fluvane::setupfile::Row::p,
                                                      &fluvane::setupfile::Row::vx};
  for (int q = 0; q < 3; ++q) {
    const double lo = ranges[q][0], hi = ranges[q][1];
    Check(hi > lo && (hi - lo) - (hi - lo) == 0);
    for (const auto& r : {s.rows.front(), s.rows.back()})
      Check(lo <= r.*values[q] && r.*values[q] <= hi);
  }
}

void CheckRoundTrip(const SetUp& s) {
  const ReadResult again = fluvane::setupfile::Read(fluvane::setupfile::Write(s));
  Check(again.outcome == ReadResult::Outcome::Accepted);
  const SetUp& t = again.setup;
  Check(t.NDifferenceScheme == s.NDifferenceScheme && t.NGridCells == s.NGridCells &&
        t.NPlotsPerPeriod == s.NPlotsPerPeriod && t.NSelected == s.NSelected);
  Check(SameBits(t.SoundSpeed0, s.SoundSpeed0) && SameBits(t.CourantNumber, s.CourantNumber) &&
        SameBits(t.RhoMax, s.RhoMax) && SameBits(t.RhoMin, s.RhoMin) &&
        SameBits(t.PMax, s.PMax) && SameBits(t.PMin, s.PMin) && SameBits(t.VXMax, s.VXMax) &&
        SameBits(t.VXMin, s.VXMin) && SameBits(t.Periods, s.Periods));
  Check(t.rows.size() == s.rows.size());
  for (std::size_t k = 0; k < s.rows.size(); ++k) {
    Check(t.rows[k].cell == s.rows[k].cell);
    Check(SameBits(t.rows[k].x, s.rows[k].x) && SameBits(t.rows[k].rho, s.rows[k].rho) &&
          SameBits(t.rows[k].p, s.rows[k].p) && SameBits(t.rows[k].vx, s.rows[k].vx));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ReadResult r =
      fluvane::setupfile::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  switch (r.outcome) {
    case ReadResult::Outcome::Accepted:
      Check(r.message.empty());
      CheckTakeable(r.setup);
      CheckRebuiltRanges(r.setup);
      CheckRangesWithoutControlPoints(r.setup);
      CheckRoundTrip(r.setup);
      break;
    case ReadResult::Outcome::Refused:
      Check(!r.message.empty());
      break;
    case ReadResult::Outcome::Ended:
      Check(r.message.empty());
      break;
  }
  return 0;
}
