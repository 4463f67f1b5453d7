// The cells box: a new number of cells regrids the same interval, maps the control points onto
// the new grid by their positions and rebuilds the problem from the list.
#include <gtest/gtest.h>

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

  // One interior point: the rebuild selects it into an empty list, which adds the end cells.
  Select(30, "1", "5", "0");
  Deselect(1);
  Deselect(100);
  ASSERT_EQ(Cells(), (std::vector<int>{0, 30, 101}));
  w->txtNGridCells->SetText("50");
  ASSERT_EQ(w->NGridCells, 50);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 15, 50, 51}));
  for (int i = 0; i <= 51; ++i) ASSERT_EQ(w->P(i), 5.0) << i;
}

TEST_F(RegridTest, TypingDigitByDigitRegridsAtEveryAcceptedPrefix) {
  w->txtNGridCells->SetText("1");
  EXPECT_EQ(w->NGridCells, 400);
  w->txtNGridCells->SetText("10");
  EXPECT_EQ(w->NGridCells, 10);
  w->txtNGridCells->SetText("100");
  EXPECT_EQ(w->NGridCells, 100);
  // The 10-cell grid moved the jumps to its own edges (0.1 and 0.2, 0.8): the rebuild there
  // placed the entries by that grid's positions rule.
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 11, 21, 80, 81, 100, 101}));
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
