// A test button gives its own problem whatever the boxes show when it is pressed: a cells box
// left empty or showing another text, a time-units box showing the student's own number, the
// window in sound-wave mode. The problem must be the one the button gives on a fresh window
// with the same number of cells, and its run must stop at the button's stop time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

using testing::PressTest;
using testing::WindowTest;

// Everything a set-up leaves that a run starts from or the student sees of the problem.
struct Problem {
  std::vector<double> cells;   // Rho, P, VX, VY, FSmoke of cells 0..N+1, X of edges 0..N+2
  std::vector<double> stored;  // the eight stored arrays of state 0
  std::vector<double> list;    // every entry of the selected list
  std::vector<double> scalars; // ranges, time scales, present cell, boundaries
};

Problem ProblemOf(const frmFluvane& w) {
  Problem p;
  const int n = w.NGridCells;
  for (int i = 0; i <= n + 1; ++i)
    for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX, &w.VY, &w.FSmoke})
      p.cells.push_back((*a)(i));
  for (int i = 0; i <= n + 2; ++i) p.cells.push_back(w.X(i));
  for (int i = 0; i <= n + 1; ++i)
    for (const ZeroedArray<float>* a :
         {&w.StoredRho, &w.StoredP, &w.StoredVX, &w.StoredVY, &w.StoredFSmoke, &w.StoredRPlus,
          &w.StoredRMinus, &w.StoredEntropy})
      p.stored.push_back((*a)(i));
  for (int k = 0; k <= w.NSelected + 1; ++k) {
    p.list.insert(p.list.end(), {double(w.SelectedCell(k)), w.SelectedX(k), w.SelectedRho(k),
                                 w.SelectedP(k), w.SelectedVX(k)});
  }
  p.scalars = {double(n),     w.RhoMin,       w.RhoMax, w.PMin,         w.PMax,
               w.VXMin,       w.VXMax,        w.Period, w.DTPlot,       w.TStop,
               w.TimeToNextPlot, w.DTime,     w.SoundSpeed0, double(w.NSelected),
               double(w.MSelected), double(w.MnBdry), double(w.MxBdry)};
  return p;
}

// What the student did before pressing the button.
struct Leftover {
  const char* name;
  std::function<void(frmFluvane&)> act;
};

const Leftover kLeftovers[] = {
    {"cells box emptied", [](frmFluvane& w) { w.txtNGridCells->SetText(""); }},
    {"cells box 400.", [](frmFluvane& w) { w.txtNGridCells->SetText("400."); }},
    {"cells box refused", [](frmFluvane& w) { w.txtNGridCells->SetText("3"); }},
    {"time units 1.23456", [](frmFluvane& w) { w.txtNPeriods->SetText("1.23456"); }},
    {"time units emptied", [](frmFluvane& w) { w.txtNPeriods->SetText(""); }},
    {"plots per unit refused", [](frmFluvane& w) { w.txtNPlotsPerPeriod->SetText("0.4"); }},
    {"sound wave, cells box emptied",
     [](frmFluvane& w) {
       testing::PressSoundWave(w, {});
       w.txtNGridCells->SetText("");
     }},
    {"sound wave, cells box 400.",
     [](frmFluvane& w) {
       testing::PressSoundWave(w, {"0.5", "2"});
       w.txtNGridCells->SetText("400.");
     }},
};

class LeftoverBoxes : public WindowTest {
 protected:
  // The problem that button `test` gives on a fresh window.
  Problem Fresh(int test) {
    MakeWindow();
    PressTest(*w, test);
    return ProblemOf(*w);
  }
};

TEST_F(LeftoverBoxes, TheButtonsRecordWinsOverWhatTheBoxesShow) {
  for (int test = 1; test <= 8; ++test) {
    const Problem fresh = Fresh(test);
    for (const Leftover& left : kLeftovers) {
      SCOPED_TRACE(std::string("Test ") + std::to_string(test) + ", " + left.name);
      MakeWindow();
      left.act(*w);
      ASSERT_EQ(w->NGridCells, 400);
      const double periods = w->Periods;
      const int plots = w->NPlotsPerPeriod;
      PressTest(*w, test);

      const Problem got = ProblemOf(*w);
      EXPECT_EQ(got.scalars, fresh.scalars);
      EXPECT_EQ(got.list, fresh.list);
      EXPECT_EQ(got.cells, fresh.cells);
      EXPECT_EQ(got.stored, fresh.stored);
      EXPECT_TRUE(w->HaveStoredStart);
      EXPECT_EQ(w->Periods, periods);
      EXPECT_EQ(w->NPlotsPerPeriod, plots);
      // The boxes show the problem's numbers.
      EXPECT_EQ(w->txtNGridCells->Text(), "400");
      EXPECT_EQ(w->txtNPlotsPerPeriod->Text(), QString::number(plots));
    }
  }
}

// After the sound wave, with the cells box not showing the cell count, Test 1's run stops at
// its stop time 0.2 (at the first plot instant at or after it).
TEST_F(LeftoverBoxes, TheRunStopsAtTheButtonsStopTimeAfterTheSoundWave) {
  for (const char* text : {"", "400."}) {
    SCOPED_TRACE(text);
    MakeWindow();
    testing::PressSoundWave(*w, {});
    w->txtNGridCells->SetText(text);
    w->cmdTest1_Click();
    ASSERT_TRUE(std::isfinite(w->DTPlot));
    ASSERT_TRUE(testing::RunToStop(*w, 20000));
    EXPECT_GE(w->Time, 0.2);
    EXPECT_LT(w->Time, 0.2 + w->DTPlot + w->DTime);
    EXPECT_EQ(w->StoredRho(1), 1.0f);
  }
}

}  // namespace
}  // namespace fluvane
