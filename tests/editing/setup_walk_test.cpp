// A set-up made with the window's buttons reads back as it was made: seeded random walks over
// Reset, Select, Deselect, typed grids and the test buttons, each set-up written and read in
// the writing window and in a fresh one. Some minutes under the sanitizers, so a program of its
// own, which the sanitizer run leaves out.
#include <gtest/gtest.h>

#include <QString>
#include <QThreadPool>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "setup_file_fixture.h"

namespace fluvane {
namespace {

using testing::Joined;
using testing::SetUpRoundTripTest;

// Values the value boxes show as they are, so that the replay of a read gives them back whole.
const char* const kDensities[] = {"0.125", "0.5", "1", "2", "3.25", "10"};
const char* const kPressures[] = {"0.01", "0.1", "1", "3", "10", "1000"};
const char* const kVelocities[] = {"-1", "-0.25", "0", "0.5", "2"};
// The test buttons whose states the value boxes show whole (Test 8's left density has seven
// decimals).
CommandButton* frmFluvane::* const kTestButtons[] = {
    &frmFluvane::cmdTest1, &frmFluvane::cmdTest2, &frmFluvane::cmdTest3, &frmFluvane::cmdTest4,
    &frmFluvane::cmdTest5, &frmFluvane::cmdTest6, &frmFluvane::cmdTest7};

// One random walk over the buttons: each step is done in the window and told in `steps`.
class Walk {
 public:
  Walk(SetUpRoundTripTest& t, frmFluvane& w, unsigned seed) : t_(t), w_(w), rng_(seed) {}

  // Types a number of cells, presses a test button or deselects the last control point.
  void TypeCells(int n, std::vector<std::string>& steps) {
    w_.txtNGridCells->SetText(QString::number(n));
    steps.push_back("type " + std::to_string(n) + " cells -> cells " + Joined(t_.ListCells()));
  }
  void PressTest(int b, std::vector<std::string>& steps) {
    (w_.*kTestButtons[b])->click();
    steps.push_back("Test " + std::to_string(b + 1) + " -> cells " + Joined(t_.ListCells()));
  }
  // The student steps the present cell from a to b and presses Select at each cell, with the
  // values the boxes show.
  void SelectInTurn(int a, int b, std::vector<std::string>& steps) {
    for (int m = a; m <= b; ++m) {
      w_.txtMSelected->SetText(QString::number(m));
      w_.cmdSelect_Click();
    }
    steps.push_back("Select " + std::to_string(a) + " to " + std::to_string(b) +
                    " in turn -> cells " + Joined(t_.ListCells()));
  }
  void DeselectLast(std::vector<std::string>& steps) {
    const int m = w_.SelectedCell(w_.NSelected);
    w_.txtMSelected->SetText(QString::number(m));
    w_.cmdDeselect_Click();
    steps.push_back("Deselect " + std::to_string(m) + " -> cells " + Joined(t_.ListCells()));
  }

  void Step(std::vector<std::string>& steps) {
    std::ostringstream say;
    const int n = w_.NGridCells;
    switch (Pick(13)) {
      case 0:
        say << "Reset";
        w_.cmdReset_Click();
        break;
      case 1:
      case 2: {
        const int cells[] = {6, 6, 7, 7, 8, 9, 10, 12, 13, 20, 37, 100, 400, Pick(395) + 6};
        TypeCells(cells[Pick(std::size(cells))], steps);
        return;
      }
      case 3:
      case 4: {
        // Test 5 twice as often: on 6 and 7 cells it puts two points on cell N.
        PressTest(Pick(2) == 0 ? 4 : Pick(std::size(kTestButtons)), steps);
        return;
      }
      case 5:
      case 6: {
        const int a = SomeCell(n);
        SelectInTurn(a, std::min(n, a + Pick(n <= 12 ? n : 8)), steps);
        return;
      }
      case 7:
      case 8: {
        // Mostly a control point, which is what a student deselects.
        const int m = Pick(2) == 0 && w_.NSelected >= 1 ? w_.SelectedCell(1 + Pick(w_.NSelected))
                                                        : SomeCell(n);
        say << "Deselect " << m;
        w_.txtMSelected->SetText(QString::number(m));
        w_.cmdDeselect_Click();
        break;
      }
      default:
        SelectSomeValues(SomeCell(n), steps);
        return;
    }
    steps.push_back(say.str() + " -> cells " + Joined(t_.ListCells()));
  }

  // Select on cell m with values of the tables, or now and then with the values the boxes
  // show for the cell, as a student often takes them. Typed values are the cell's after the
  // Select, whatever the list holds: the walk's cells, values and lists leave Select no cause
  // to refuse.
  void SelectSomeValues(int m, std::vector<std::string>& steps) {
    const char* rho = kDensities[Pick(std::size(kDensities))];
    const char* p = kPressures[Pick(std::size(kPressures))];
    const char* v = kVelocities[Pick(std::size(kVelocities))];
    const bool as_shown = Pick(4) == 0;
    std::string say = "Select " + std::to_string(m);
    w_.txtMSelected->SetText(QString::number(m));
    if (as_shown) {
      say += " with the values shown";
    } else {
      say += std::string(" with ") + rho + " / " + p + " / " + v;
      w_.txtDensity->SetText(rho);
      w_.txtPressure->SetText(p);
      w_.txtVelocity->SetText(v);
    }
    w_.cmdSelect_Click();
    steps.push_back(say + " -> cells " + Joined(t_.ListCells()));
    if (as_shown || !fault_.empty()) return;
    const double typed[] = {QString(rho).toDouble(), QString(p).toDouble(), QString(v).toDouble()};
    const double cell[] = {w_.Rho(m), w_.P(m), w_.VX(m)};
    if (cell[0] != typed[0] || cell[1] != typed[1] || cell[2] != typed[2])
      fault_ = "Select " + std::to_string(m) + " with " + rho + " / " + p + " / " + v +
               " left the cell at " + ::testing::PrintToString(cell[0]) + " / " +
               ::testing::PrintToString(cell[1]) + " / " + ::testing::PrintToString(cell[2]) +
               " (step " + std::to_string(steps.size()) + ")";
  }
  // The first Select of the walk that did not give its cell the typed values; empty if none.
  const std::string& Fault() const { return fault_; }

  // A point in every cell and two in cell N: Reset leaves at most two points, which any grid
  // takes; the cells box is cleared first, as it may still show a number it refused; Test 5
  // on 6 or 7 cells puts its jump's point and the end point on cell N, and Select on every
  // cell, in an order of the walk's own, fills the rest.
  void FillEveryCell(std::vector<std::string>& steps) {
    w_.cmdReset_Click();
    steps.push_back("Reset -> cells " + Joined(t_.ListCells()));
    w_.txtNGridCells->SetText("");
    TypeCells(6 + Pick(2), steps);
    PressTest(4, steps);
    std::vector<int> order(static_cast<std::size_t>(w_.NGridCells));
    std::iota(order.begin(), order.end(), 1);
    for (std::size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[Pick(i + 1)]);
    for (const int m : order) SelectSomeValues(m, steps);
    // Then a cell or two of the full list takes other values.
    for (int k = 1 + Pick(2); k > 0; --k) SelectSomeValues(1 + Pick(order.size()), steps);
  }

  // A number from 0 to k - 1. std::mt19937's outputs (0 to 2^32 - 1) are the same on every
  // standard library, its distributions are not: outputs from the last whole multiple of k
  // up are drawn again, and the rest taken modulo k, every number as likely as any other.
  int Pick(std::size_t k) {
    constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
    const std::uint64_t whole = kOutputs - kOutputs % k;
    std::uint64_t x = rng_();
    while (x >= whole) x = rng_();
    return static_cast<int>(x % k);
  }

 private:
  // A cell already in the list, cell 1, cell N, a cell not in the list, or any cell.
  int SomeCell(int n) {
    switch (Pick(5)) {
      case 0:
        if (w_.NSelected >= 1) return w_.SelectedCell(1 + Pick(w_.NSelected));
        return 1;
      case 1:
        return 1;
      case 2:
        return n;
      case 3:
        for (int tries = 0; tries < 20; ++tries) {
          const int m = 1 + Pick(n);
          bool listed = false;
          for (int k = 1; k <= w_.NSelected; ++k) listed = listed || w_.SelectedCell(k) == m;
          if (!listed) return m;
        }
        return 1 + Pick(n);
      default:
        return 1 + Pick(n);
    }
  }

  SetUpRoundTripTest& t_;
  frmFluvane& w_;
  std::mt19937 rng_;
  std::string fault_;
};

// The property: every set-up that the buttons make, written and read back in the writing
// window and in a fresh window of another grid, gives the same grid, list and cells (a list
// without control points its grid), and the present cell, its box and its bar agree after
// each read.
TEST_F(SetUpRoundTripTest, EverySetUpTheButtonsMakeReadsBackAsItWasMade) {
  // Qt's raster engine hands pieces of every large fill and scaling to its thread pool, and
  // the six hundred windows built here paint large pictures: a pool of one worker paints them
  // the same for half the processor time, as the hand-overs cost more than the painting.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  constexpr unsigned kWalks = 300;
  // What the walks reached, so that a change of the walk cannot leave the faulty cases out,
  // and how many were made to end without points and with more points than cells.
  int listed = 0, empty = 0, single = 0, shared = 0, more_points_than_cells = 0;
  int made_empty = 0, made_full = 0;
  for (unsigned seed = 1; seed <= kWalks; ++seed) {
    MakeWindow();
    Walk walk(*this, *w, seed);
    std::vector<std::string> steps;
    // A quarter of the walks begin on the smallest grids, where Test 5 puts two points on
    // cell N; often the student then selects every cell, which leaves more points than cells.
    if (seed % 4 == 0) {
      walk.TypeCells(6 + walk.Pick(2), steps);
      if (walk.Pick(2) == 0) walk.PressTest(4, steps);
      if (walk.Pick(2) == 0) walk.SelectInTurn(1, w->NGridCells, steps);
    }
    const int length = 2 + walk.Pick(9);
    for (int s = 0; s < length; ++s) walk.Step(steps);
    // Another quarter ends by deselecting the last points down to two, one or none, a third
    // of them each, and another with a point in every cell and two in one.
    std::string failure;
    if (seed % 4 == 2) {
      const int left = static_cast<int>(seed / 4 % 3);
      made_empty += left == 0;
      for (int k = w->NSelected; k > left; --k) walk.DeselectLast(steps);
      if (w->NSelected > left)
        failure = "Deselect left " + std::to_string(w->NSelected) + " points";
    }
    if (seed % 4 == 3) {
      ++made_full;
      walk.FillEveryCell(steps);
      if (w->NSelected != w->NGridCells + 1)
        failure = "Select on every cell left " + std::to_string(w->NSelected) + " points on " +
                  std::to_string(w->NGridCells) + " cells";
    }
    const int s = w->NSelected;
    listed += s >= 1;
    empty += s == 0;
    single += s == 1;
    more_points_than_cells += s > w->NGridCells;
    for (int k = 2; k <= s; ++k) shared += w->SelectedCell(k) == w->SelectedCell(k - 1);

    const QString fresh_cells = QString::number(6 + walk.Pick(395));
    const QString fresh_cell = QString::number(1 + walk.Pick(400));
    if (failure.empty()) failure = walk.Fault();
    if (failure.empty()) {
      const std::string trip = RoundTrip(fresh_cells, fresh_cell);
      if (trip.empty()) continue;
      failure = "a fresh window of " + fresh_cells.toStdString() +
                " cells with its present cell box at " + fresh_cell.toStdString() + ": " + trip;
    }
    std::string told;
    for (const std::string& step : steps) told += "\n  " + step;
    ADD_FAILURE() << "seed " << seed << ", " << failure << "\nsteps:" << told;
  }
  EXPECT_GT(listed, int(kWalks) / 2);
  EXPECT_GT(single, 0);
  EXPECT_GT(shared, 0);
  EXPECT_GE(empty, made_empty);
  EXPECT_GE(more_points_than_cells, made_full);
}

}  // namespace
}  // namespace fluvane
