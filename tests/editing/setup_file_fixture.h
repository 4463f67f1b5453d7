// Set-up files through the window: Write Setup and Read Setup clicked as a student does it,
// with the file dialogs answered from a script, the problem a file rebuilds, and the round
// trip of a set-up through the writing window and a fresh one.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "setup_file/broken_files.h"

namespace fluvane::testing {

class SetUpFileTest : public ListFixture {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The buttons clicked, as a student does it.
  void Write(const QString& path) {
    prompts->Answer(path);
    w->cmdWriteSetUp->click();
  }
  void Read(const QString& path) {
    prompts->Answer(path);
    w->cmdReadSetUp->click();
  }
  static std::string Bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  static void Save(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
  }
  // A list of three control points whose values the value boxes show in full, so that the
  // rebuild gives back exactly what was written.
  void MakeCleanList() {
    w->cmdReset_Click();
    Select(1, "1", "1", "0");
    Select(100, "2.5", "3.25", "-0.75");
    Select(400, "0.125", "0.1", "0");
    w->txtCourantNumber->SetText("0.5");
    w->txtNPeriods->SetText("2");
    w->txtNPlotsPerPeriod->SetText("100");
    ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 100, 400, 401}));
  }
  int MessageCount() const { return int(prompts->Messages().size()); }

  QTemporaryDir dir;
};

// The problem a file rebuilds: the list and the cells, and the plot ranges.
struct Problem {
  std::vector<int> cells;
  std::vector<double> positions, values, ranges;
};

inline Problem ProblemOf(const frmFluvane& w) {
  Problem p;
  for (int k = 0; k <= w.NSelected + 1; ++k) {
    p.cells.push_back(w.SelectedCell(k));
    p.positions.push_back(w.SelectedX(k));
    p.values.insert(p.values.end(), {w.SelectedRho(k), w.SelectedP(k), w.SelectedVX(k)});
  }
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    p.values.insert(p.values.end(), {w.Rho(i), w.P(i), w.VX(i)});
  p.ranges = {w.RhoMin, w.RhoMax, w.PMin, w.PMax, w.VXMin, w.VXMax};
  return p;
}

// Each value of `b` equal to that of `a` within `tolerance` (relative, and absolute near 0).
inline void ExpectClose(const std::vector<double>& a, const std::vector<double>& b,
                        double tolerance, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i)
    ASSERT_NEAR(a[i], b[i], tolerance * std::max(1.0, std::abs(a[i]))) << what << " " << i;
}

// Numbers separated by blanks, as a failure tells a list's cells.
inline std::string Joined(const std::vector<int>& v) {
  std::string s;
  for (const int i : v) {
    if (!s.empty()) s += ' ';
    s += std::to_string(i);
  }
  return s;
}

// Where the problem read back differs from the one made, beyond rounding; empty when it does
// not. What a set-up file must give back: the list (each entry's cell, position, density,
// pressure and velocity, the end entries included) and the density, pressure and velocity of
// cells 0 to N+1; the plot ranges are worked out anew.
inline std::string Difference(const Problem& made, const Problem& back) {
  const auto cells_of = [](const Problem& p) { return p.values.size() / 3 - p.cells.size() - 2; };
  if (cells_of(back) != cells_of(made))
    return "cells " + std::to_string(cells_of(back)) + " instead of " +
           std::to_string(cells_of(made));
  if (back.cells != made.cells)
    return "list cells " + Joined(back.cells) + " instead of " + Joined(made.cells);
  if (back.positions != made.positions) return "list positions";
  const char* names[] = {"density", "pressure", "velocity"};
  const std::size_t entries = made.cells.size();
  for (std::size_t i = 0; i < made.values.size(); ++i) {
    const double a = made.values[i], b = back.values[i];
    if (std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a))) continue;
    const std::size_t k = i / 3;
    return (k < entries ? "entry " + std::to_string(k) : "cell " + std::to_string(k - entries)) +
           " " + names[i % 3] + " " + ::testing::PrintToString(b) + " instead of " +
           ::testing::PrintToString(a);
  }
  return "";
}

// The present cell, the number in its box and its bar's value, which must name one cell.
inline std::string PresentCellDisagrees(const frmFluvane& w) {
  const QString box = w.txtMSelected->Text();
  const int bar = w.hsbMSelected->Value();
  if (box == QString::number(w.MSelected) && bar == w.MSelected) return "";
  return "present cell " + std::to_string(w.MSelected) + ", its box " + box.toStdString() +
         ", its bar " + std::to_string(bar);
}

// A set-up written and read back as a student does it, and what came back other than made.
class SetUpRoundTripTest : public SetUpFileTest {
 public:
  std::vector<int> ListCells() const { return Cells(); }

 protected:
  // Writes the set-up now in the window and reads it back there and then in a fresh window
  // whose cells box shows `fresh_cells` and whose present cell box `fresh_cell` (empty: as the
  // window starts); says what differs. A list without control points gives back its grid.
  std::string RoundTrip(const QString& fresh_cells = "", const QString& fresh_cell = "") {
    const Problem made = ProblemOf(*w);
    const bool listed = w->NSelected >= 1;
    const int made_cells = w->NGridCells;
    const QString path = Path("walk.txt");
    Write(path);
    if (MessageCount() != 0) return "Write Setup: " + prompts->Messages()[0].toStdString();
    for (const bool fresh : {false, true}) {
      const std::string where = fresh ? "a fresh window: " : "the writing window: ";
      if (fresh) {
        MakeWindow();
        if (!fresh_cells.isEmpty()) w->txtNGridCells->SetText(fresh_cells);
        if (!fresh_cell.isEmpty()) w->txtMSelected->SetText(fresh_cell);
      }
      Read(path);
      if (MessageCount() != 0)
        return where + "Read Setup: " + prompts->Messages()[0].toStdString();
      std::string d;
      if (listed) d = Difference(made, ProblemOf(*w));
      else if (w->NGridCells != made_cells)
        d = "cells " + std::to_string(w->NGridCells) + " instead of " + std::to_string(made_cells);
      if (d.empty()) d = PresentCellDisagrees(*w);
      if (!d.empty()) return where + d;
    }
    return "";
  }
};

}  // namespace fluvane::testing
