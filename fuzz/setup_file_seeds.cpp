// Writes seed files for the fuzz target into the folder given: set-ups as the window writes
// them (the start-up problem's list, a single control point, an empty list, a long list), and
// the key lines alone.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "setup_file.h"

using fluvane::setupfile::Row;
using fluvane::setupfile::SetUp;

namespace {

SetUp Base(int n) {
  SetUp s;
  s.NDifferenceScheme = 3;
  s.NGridCells = n;
  s.SoundSpeed0 = 1;
  s.CourantNumber = 0.85;
  s.RhoMax = 1.05;
  s.RhoMin = 0.1;
  s.PMax = 1.2;
  s.PMin = 0.05;
  s.VXMax = 0.5;
  s.VXMin = -0.5;
  s.Periods = 1.5;
  s.NPlotsPerPeriod = 400;
  return s;
}

// Control points at the given cells of an n-cell grid, placed 1e-7 inside their right edges.
SetUp WithCells(int n, std::initializer_list<int> cells) {
  SetUp s = Base(n);
  const double dx = 1.0 / n;
  s.rows.push_back({0, -1e-7, 1, 1 / 1.4, 0});
  int k = 0;
  for (int c : cells) {
    const double rho = 1 + 0.5 * std::sin(k++);
    s.rows.push_back({c, c * dx - 1e-7, rho, rho / 1.4, 0.1 * k});
  }
  s.rows.push_back({n + 1, 1 + 1e-7, 0.125, 0.1, 0});
  s.NSelected = static_cast<int>(cells.size());
  return s;
}

bool Save(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  SetUp list = WithCells(400, {1, 40, 41, 360, 361, 400});
  SetUp single = WithCells(50, {25});
  SetUp empty = WithCells(10, {});
  SetUp longer = Base(200);
  longer.rows.push_back({0, -1e-7, 1, 1, 0});
  for (int c = 1; c <= 60; ++c) {
    const double v = c;
    longer.rows.push_back({c * 3, v * 0.015 - 1e-7, v * 0.1, v, -v});
  }
  longer.rows.push_back({201, 1 + 1e-7, 1, 1, 0});
  longer.NSelected = 60;
  bool ok = Save(dir + "/start_up.txt", fluvane::setupfile::Write(list)) &&
            Save(dir + "/single.txt", fluvane::setupfile::Write(single)) &&
            Save(dir + "/empty_list.txt", fluvane::setupfile::Write(empty)) &&
            Save(dir + "/long_list.txt", fluvane::setupfile::Write(longer)) &&
            Save(dir + "/keys_only.txt", fluvane::setupfile::WriteKeyLines(list));
  return ok ? 0 : 1;
}
