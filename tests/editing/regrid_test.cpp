// The cells box: a new number of cells regrids the same interval, maps the control points onto
// the new grid by their positions and rebuilds the problem from the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_fixture.h"

namespace fluvane {
namespace {

using RegridTest = testing::ListFixture;

TEST_F(RegridTest, From400To200CellsKeepsTheJumpsOnTheirEdges) {
  w->MultiplePlots = 1;
  w->txtNGridCells->SetText("200");
  ASSERT_EQ(w->NGridCells, 200);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 20, 21, 180, 181, 200, 201}));
  EXPECT_EQ(w->X(1), 0.0);
  EXPECT_EQ(w->X(201), 1.0);
  EXPECT_EQ(w->P(20), 1000.0);
  EXPECT_EQ(w->P(21), 0.01);
  EXPECT_EQ(w->P(180), 0.01);
  EXPECT_EQ(w->P(181), 100.0);
  EXPECT_EQ(w->P(201), 100.0);
  EXPECT_EQ(w->hsbMSelected->Min(), 1);
  EXPECT_EQ(w->hsbMSelected->Max(), 200);
  EXPECT_EQ(w->hsbMSelected->SmallChange(), 1);
  EXPECT_EQ(w->hsbMSelected->LargeChange(), 8);
  EXPECT_EQ(w->MSelected, 200);  // the rebuild ends at the last entry's cell
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->MultiplePlots, 0);
  EXPECT_EQ(w->NStoredStates, 0);
  EXPECT_EQ(w->StoredCapacity, 202 * 600);
}

TEST_F(RegridTest, ControlCellsOnEitherSideOfAnEdgeStayOnEitherSide) {
  Select(200, "1", "2", "0");
  Select(201, "1", "3", "0");
  ASSERT_EQ(w->SelectedX(5), w->X(201) + 1e-7);
  w->txtNGridCells->SetText("200");
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 20, 21, 100, 101, 180, 181, 200, 201}));
  EXPECT_EQ(w->P(100), 2.0);
  EXPECT_EQ(w->P(101), 3.0);
}

TEST_F(RegridTest, ThreePointsInOneNewCellTakeTheNextCells) {
  for (int m : {1, 40, 41, 360, 361, 400}) Deselect(m);
  Select(100, "1", "1", "0");
  Select(101, "1", "2", "0");
  Select(102, "1", "3", "0");
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 100, 101, 102, 400, 401}));
  w->txtNGridCells->SetText("10");
  ASSERT_EQ(w->NGridCells, 10);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 3, 4, 5, 10, 11}));
  EXPECT_EQ(w->P(3), 1.0);
  EXPECT_EQ(w->P(4), 2.0);
  EXPECT_EQ(w->P(5), 3.0);
}

TEST_F(RegridTest, ListsOfTwoPointsAndOfOnePointAreMappedToo) {
  w->cmdReset_Click();
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 400, 401}));
  w->txtNGridCells->SetText("100");
  ASSERT_EQ(w->NGridCells, 100);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 100, 101}));
  EXPECT_EQ(w->P(1), 1000.0);
  EXPECT_EQ(w->P(100), 100.0);

  // One interior point stays the only one: the profile runs from the left end entry to it and
  // on to the right end entry, as before the regrid.
  Select(30, "1", "5", "0");
  Deselect(1);
  Deselect(100);
  ASSERT_EQ(Cells(), (std::vector<int>{0, 30, 101}));
  EXPECT_EQ(w->P(0), 1000.0);
  EXPECT_EQ(w->P(101), 100.0);
  w->txtNGridCells->SetText("50");
  ASSERT_EQ(w->NGridCells, 50);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 15, 51}));
  EXPECT_EQ(w->P(0), 1000.0);
  EXPECT_EQ(w->P(15), 5.0);
  EXPECT_EQ(w->P(51), 100.0);
  for (int i = 1; i < 15; ++i) EXPECT_NEAR(w->P(i), 1000.0 + (5.0 - 1000.0) * i / 15, 1e-9) << i;
  for (int i = 16; i <= 50; ++i) EXPECT_NEAR(w->P(i), 5.0 + (100.0 - 5.0) * (i - 15) / 36, 1e-9) << i;
}

TEST_F(RegridTest, TypingDigitByDigitRegridsAtEveryAcceptedPrefix) {
  w->txtNGridCells->SetText("1");
  EXPECT_EQ(w->NGridCells, 400);
  w->txtNGridCells->SetText("10");
  EXPECT_EQ(w->NGridCells, 10);
  w->txtNGridCells->SetText("100");
  EXPECT_EQ(w->NGridCells, 100);
  // The 10-cell grid on the way moved no control point: the jumps stay at 0.1 and 0.9.
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 10, 11, 90, 91, 100, 101}));
}

// Everything a rebuilt problem consists of: the list, the cells and the state 0 stored.
struct Problem {
  int n;
  std::vector<int> cells;
  std::vector<double> xs, entries, values, stored;
  double rho_min, rho_max, p_min, p_max, vx_min, vx_max, dtime;
  bool operator==(const Problem&) const = default;
};

Problem Take(const frmFluvane& w) {
  Problem p{w.NGridCells, {}, {}, {}, {}, {}, w.RhoMin, w.RhoMax, w.PMin, w.PMax, w.VXMin,
            w.VXMax, w.DTime};
  for (int k = 0; k <= w.NSelected + 1; ++k) {
    p.cells.push_back(w.SelectedCell(k));
    p.xs.push_back(w.SelectedX(k));
    p.entries.insert(p.entries.end(), {w.SelectedRho(k), w.SelectedP(k), w.SelectedVX(k)});
  }
  for (int i = 0; i <= w.NGridCells + 1; ++i) {
    p.values.insert(p.values.end(), {w.X(i), w.Rho(i), w.P(i), w.VX(i), w.VY(i), w.FSmoke(i)});
    p.stored.insert(p.stored.end(), {w.StoredRho(i), w.StoredP(i), w.StoredVX(i)});
  }
  return p;
}

void Type(frmFluvane& w, const std::string& digits) {
  for (std::size_t k = 1; k <= digits.size(); ++k)
    w.txtNGridCells->SetText(QString::fromStdString(digits.substr(0, k)));
}

TEST_F(RegridTest, RegridsEndingOnTheSameNumberGiveTheSameProblem) {
  // Each way types a number digit by digit and then 400 (through 40): the coarse grids on the
  // way hold the points in other cells than their own, the finest in cells off the edges.
  const Problem start = Take(*w);
  for (const char* way : {"5001", "6", "50"}) {
    Type(*w, way);
    Type(*w, "400");
    ASSERT_EQ(w->NGridCells, 400) << way;
    EXPECT_TRUE(Take(*w) == start) << "start-up problem by way of " << way;
  }
  EXPECT_EQ(w->P(40), 1000.0);
  EXPECT_EQ(w->P(41), 0.01);
  EXPECT_EQ(w->P(360), 0.01);
  EXPECT_EQ(w->P(361), 100.0);

  // A control point in the middle state adds two sloping stretches to the three jumps. The
  // first rebuild sets the plot ranges and stores state 0 by its own rules; the profile and
  // the list are those that Select made, and every later way gives the same problem.
  Select(200, "1", "500", "0.25");
  const Problem selected = Take(*w);
  ASSERT_EQ(selected.cells, (std::vector<int>{0, 1, 40, 41, 200, 360, 361, 400, 401}));
  Type(*w, "5001");
  Type(*w, "400");
  const Problem sloped = Take(*w);
  EXPECT_EQ(sloped.cells, selected.cells);
  EXPECT_EQ(sloped.xs, selected.xs);
  EXPECT_EQ(sloped.entries, selected.entries);
  EXPECT_EQ(sloped.values, selected.values);
  for (const char* way : {"7", "8", "50", "200", "5001"}) {
    Type(*w, way);
    Type(*w, "400");
    ASSERT_EQ(w->NGridCells, 400) << way;
    EXPECT_TRUE(Take(*w) == sloped) << "sloped problem by way of " << way;
  }
}

TEST_F(RegridTest, StretchesBetweenControlPointsAreFilledStraightOnTheNewGrid) {
  Select(200, "1", "500", "0.25");
  Type(*w, "5001");
  Type(*w, "240");
  ASSERT_EQ(w->NGridCells, 240);
  // 0.1, 0.5 (just left of it) and 0.9 on 240 cells: jumps after cells 24 and 216, the point
  // at cell 120.
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 24, 25, 120, 216, 217, 240, 241}));
  for (int i = 0; i <= 24; ++i) ASSERT_EQ(w->P(i), 1000.0) << i;
  for (int i = 217; i <= 241; ++i) ASSERT_EQ(w->P(i), 100.0) << i;
  for (int i = 25; i <= 120; ++i) {
    const double f = (i - 25) / 95.0;
    ASSERT_NEAR(w->P(i), 0.01 + f * (500 - 0.01), 1e-9) << i;
    ASSERT_NEAR(w->VX(i), f * 0.25, 1e-12) << i;
  }
  for (int i = 120; i <= 216; ++i) {
    const double f = (i - 120) / 96.0;
    ASSERT_NEAR(w->P(i), 500 + f * (0.01 - 500), 1e-9) << i;
    ASSERT_NEAR(w->VX(i), 0.25 - f * 0.25, 1e-12) << i;
  }
}

TEST_F(RegridTest, AControlPointWithADensityBelowWhatItsBoxShowsKeepsItsStretches) {
  // The rebuild replays the point through the boxes as 0.000000: Select takes it at the floor.
  Select(200, "1e-8", "1e-8", "0");
  Type(*w, "200");
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 20, 21, 100, 180, 181, 200, 201}));
  EXPECT_EQ(w->Rho(100), 1e-8);
  EXPECT_EQ(w->P(100), 1e-8);
  for (int i = 21; i <= 100; ++i) {
    const double f = (i - 21) / 79.0;
    ASSERT_NEAR(w->P(i), 0.01 + f * (1e-8 - 0.01), 1e-12) << i;
    ASSERT_NEAR(w->Rho(i), 1 + f * (1e-8 - 1), 1e-12) << i;
  }
  for (int i = 100; i <= 180; ++i) {
    const double f = (i - 100) / 80.0;
    ASSERT_NEAR(w->P(i), 1e-8 + f * (0.01 - 1e-8), 1e-12) << i;
  }
  EXPECT_NEAR(w->P(99), 1.266e-4, 1e-7);
}

TEST_F(RegridTest, TooFewCellsAndTextsThatAreNoNumberAreIgnored) {
  for (const char* text : {"5", "5.9", "0", "-400", "", "abc", "1e999", "nan", "4OO"}) {
    w->txtNGridCells->SetText(text);
    EXPECT_EQ(w->NGridCells, 400) << text;
    EXPECT_EQ(w->txtNGridCells->Text(), text);
  }
  Select(100, "1", "1", "0");
  Select(200, "1", "1", "0");
  ASSERT_EQ(w->NSelected, 8);
  w->txtNGridCells->SetText("7");  // fewer cells than control points
  EXPECT_EQ(w->NGridCells, 400);
  w->txtNGridCells->SetText("8");
  EXPECT_EQ(w->NGridCells, 8);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RegridTest, NumbersAboveTheLargestGridAreCut) {
  w->txtNGridCells->SetText("99999");
  ASSERT_EQ(w->NGridCells, 5001);
  EXPECT_EQ(w->hsbMSelected->Max(), 5001);
  EXPECT_EQ(w->hsbMSelected->LargeChange(), 200);
  EXPECT_EQ(w->X(5002), 1.0);
  EXPECT_GE(w->SelectedCell.Hi(), 5003);  // room for a control point in every cell
  // 0.1 and 0.9 lie inside cells 501 and 4501 of this grid; the next entries take the next cells.
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 501, 502, 4501, 4502, 5001, 5002}));
}

TEST_F(RegridTest, EditsOnceTheRunHasBegunAreReplacedByThePresentNumber) {
  for (auto [paused, time] : {std::pair{0, 0.0}, std::pair{1, 0.02}, std::pair{0, 0.02}}) {
    w->Paused = paused;
    w->Time = time;
    w->txtNGridCells->SetText("200");
    EXPECT_EQ(w->NGridCells, 400);
    EXPECT_EQ(w->txtNGridCells->Text(), "400");
  }
}

TEST_F(RegridTest, InSoundWaveModeTheArraysAreSizedForTheNewGrid) {
  w->SoundWaveMode = 1;
  w->txtNGridCells->SetText("200");
  ASSERT_EQ(w->NGridCells, 200);
  EXPECT_EQ(w->Rho.Hi(), 10 * (200 / 3) + 7);
  EXPECT_EQ(w->SoundSpeed.Hi(), 207);
  EXPECT_EQ(w->X(201), 1.0);
  EXPECT_EQ(w->DX, 1.0 / 200);
}

}  // namespace
}  // namespace fluvane
