// Writes seed files for the fuzz target into the folder given: set-ups as the window writes
// them (the start-up problem's list, a single control point, an empty list, a long list, two
// points of the same values on one cell, a file that begins with a byte-order mark), the key
// lines alone, and the broken files of the reader's tests that are small enough.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "setup_file/broken_files.h"

using fluvane::setupfile::SetUp;

namespace {

// Control points at the given cells of an n-cell grid, placed 1e-7 inside their right edges.
SetUp WithCells(int n, std::initializer_list<int> cells) {
  SetUp s = fluvane::testing::SmallSetUp();
  s.NGridCells = n;
  s.NPlotsPerPeriod = 400;
  s.rows.clear();
  const double dx = 1.0 / n;
  s.rows.push_back({0, -1e-7, 1, 1 / 1.4, 0});
  int k = 0;
  for (int c : cells) {
    // A second point on a cell carries the cell's values, as the window writes it.
    if (s.rows.back().cell == c) {
      fluvane::setupfile::Row again = s.rows.back();
      again.x = c * dx - 1e-7;
      s.rows.back().x = (c - 1) * dx + 1e-7;
      s.rows.push_back(again);
      continue;
    }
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
  namespace sf = fluvane::setupfile;
  SetUp longer = WithCells(200, {});
  longer.rows.pop_back();
  for (int c = 1; c <= 60; ++c) {
    const double v = c;
    longer.rows.push_back({c * 3, v * 0.015 - 1e-7, v * 0.1, v, -v});
  }
  longer.rows.push_back({201, 1 + 1e-7, 1, 1, 0});
  longer.NSelected = 60;
  bool ok = Save(dir + "/start_up.txt", sf::Write(WithCells(400, {1, 40, 41, 360, 361, 400}))) &&
            Save(dir + "/single.txt", sf::Write(WithCells(50, {25}))) &&
            Save(dir + "/empty_list.txt", sf::Write(WithCells(10, {}))) &&
            Save(dir + "/long_list.txt", sf::Write(longer)) &&
            Save(dir + "/keys_only.txt", sf::WriteKeyLines(fluvane::testing::SmallSetUp())) &&
            Save(dir + "/shared_cell.txt", sf::Write(WithCells(6, {1, 5, 6, 6}))) &&
            Save(dir + "/every_cell_and_shared.txt",
                 sf::Write(WithCells(6, {1, 2, 3, 4, 5, 6, 6}))) &&
            Save(dir + "/byte_order_mark.txt",
                 "\xEF\xBB\xBF" + sf::Write(WithCells(50, {1, 25, 26, 50})));
  int k = 0;
  for (const fluvane::testing::BrokenFile& f : fluvane::testing::BrokenFiles())
    if (f.bytes.size() <= 16384) ok = ok && Save(dir + "/broken_" + std::to_string(k++) + ".txt", f.bytes);
  return ok ? 0 : 1;
}
