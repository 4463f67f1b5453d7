// The selected-cell list: first and later Selects, re-selection, the positions rule, the end
// entries, Deselect and Reset, driven through the boxes and buttons as a student would, on
// the start-up problem (control cells 1, 40, 41, 360, 361, 400 of 400).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "list_fixture.h"

namespace fluvane {
namespace {

// The list and the cells, to tell whether an operation changed anything.
struct Snapshot {
  // The number of control points, which leaves out the two end entries at index 0 and NSelected+1.
  int n_selected;
  std::vector<int> cells;
  // entry_values holds three numbers per list entry (density, pressure, velocity); cell_values
  // holds four per cell (density, pressure, and both velocities) for cells 0 to N+1, ghost cells
  // included.
  std::vector<double> xs, entry_values, cell_values;
  // The defaulted equality compares every double exactly, so a refused operation that changed even
  // one value in its last bit fails the comparison.
  bool operator==(const Snapshot&) const = default;
};

class ListTest : public testing::ListFixture {
 protected:
  // Walks entries 0 to NSelected+1, so both end entries are captured. Smoke and sound speed are
  // not taken, so a change only to them goes unseen.
  Snapshot Take() const {
    Snapshot s{w->NSelected, Cells(), {}, {}, {}};
    for (int k = 0; k <= w->NSelected + 1; ++k) {
      s.xs.push_back(w->SelectedX(k));
      s.entry_values.insert(s.entry_values.end(),
                            {w->SelectedRho(k), w->SelectedP(k), w->SelectedVX(k)});
    }
    for (int i = 0; i <= w->NGridCells + 1; ++i)
      s.cell_values.insert(s.cell_values.end(), {w->Rho(i), w->P(i), w->VX(i), w->VY(i)});
    return s;
  }
  // An ASSERT inside a void helper returns only from the helper, so a test calling this goes on
  // even after it fails.
  void EmptyTheList() {
    for (int m : {1, 40, 41, 360, 361, 400}) Deselect(m);
    ASSERT_EQ(w->NSelected, 0);
  }
  // Smoke stripes are six cells wide and repeat every 25 cells from cell 1, up to cell 390. For
  // example, cells 10 to 15 and 35 to 40 are smoke, and 385 to 390 is the last stripe.
  static bool Stripe(int i) { return i >= 1 && i <= 390 && (i - 1) % 25 >= 9 && (i - 1) % 25 <= 14; }
};

// On an emptied list, one interior Select gives all five entries the same values, so every cell,
// ghost cells included, takes them.
TEST_F(ListTest, FirstSelectOfAnInteriorCellSetsTheWholeGrid) {
  EmptyTheList();
  Select(200, "2", "3", "0.5");
  ASSERT_EQ(w->NSelected, 3);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 200, 400, 401}));
  // Entry 1 sits just right of X(1) and cell 200 just left of its right edge X(201). The end
  // entries lie just outside the interval, at each side.
  const double xs[5] = {w->X(1) - 1e-7, w->X(1) + 1e-7, w->X(201) - 1e-7, w->X(401) - 1e-7,
                        w->X(401) + 1e-7};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(w->SelectedX(k), xs[k]) << k;
    EXPECT_EQ(w->SelectedRho(k), 2.0);
    EXPECT_EQ(w->SelectedP(k), 3.0);
    EXPECT_EQ(w->SelectedVX(k), 0.5);
  }
  // Sound speed is sqrt(1.4 p / rho), so sqrt(3 * 1.4 / 2) = sqrt(2.1), about 1.449.
  const double c = std::sqrt(3 * 1.4 / 2);
  for (int i = 0; i <= 401; ++i) {
    ASSERT_EQ(w->Rho(i), 2.0) << i;
    ASSERT_EQ(w->P(i), 3.0) << i;
    ASSERT_EQ(w->VX(i), 0.5) << i;
    ASSERT_EQ(w->VY(i), 0.0) << i;
    ASSERT_EQ(w->FSmoke(i), Stripe(i) ? 1.0 : 0.0) << i;
    ASSERT_DOUBLE_EQ(w->SoundSpeed(i), c) << i;
  }
  EXPECT_EQ(w->MSelected, 200);
  EXPECT_EQ(w->txtMSelected->Text(), "200");
  // The first step is a tenth of the Courant step of the new gas, capped by the plot interval.
  EXPECT_NEAR(w->DTime, std::min(0.085 * 0.0025 / (0.5 + c), w->DTPlot), 1e-15);
}

// The parameter is the end cell that is selected.
class FirstSelectOfAnEndCell : public ListTest, public ::testing::WithParamInterface<int> {};

// Selecting cell 1 or cell 400 adds no interior entry; the two end cells alone make up the count
// of 2.
TEST_P(FirstSelectOfAnEndCell, KeepsOnlyTheTwoEndCells) {
  EmptyTheList();
  Select(GetParam(), "2", "3", "0.5");
  EXPECT_EQ(w->NSelected, 2);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 400, 401}));
  for (int i = 0; i <= 401; ++i) {
    ASSERT_EQ(w->Rho(i), 2.0) << i;
    ASSERT_EQ(w->P(i), 3.0) << i;
    ASSERT_EQ(w->VX(i), 0.5) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, FirstSelectOfAnEndCell, ::testing::Values(1, 400));

// The new point lies between cells 41 (rho 1, p 0.01) and 360 (p 0.01), and each stretch is filled
// linearly. At cell 120, t = 79/159, about 0.497, so P is about 2.49.
TEST_F(ListTest, LaterSelectAddsAPointAndFillsBothStretchesLinearly) {
  Select(200, "2", "5", "0.3");
  ASSERT_EQ(w->NSelected, 7);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 40, 41, 200, 360, 361, 400, 401}));
  EXPECT_EQ(w->SelectedX(4), w->X(201) - 1e-7);
  // The last entry's index is NSelected+1, which is 8 here.
  EXPECT_EQ(w->SelectedX(8), 1.0000001);  // the right end entry stays last
  EXPECT_EQ(w->SelectedP(4), 5.0);
  for (int i = 42; i <= 199; ++i) {
    const double t = (i - 41) / 159.0;
    ASSERT_NEAR(w->Rho(i), 1 + t, 1e-12) << i;
    ASSERT_NEAR(w->P(i), 0.01 + 4.99 * t, 1e-12) << i;
    ASSERT_NEAR(w->VX(i), 0.3 * t, 1e-12) << i;
    ASSERT_EQ(w->VY(i), 0.0);
    ASSERT_DOUBLE_EQ(w->SoundSpeed(i), std::sqrt(w->P(i) * 1.4 / w->Rho(i))) << i;
  }
  for (int i = 201; i <= 359; ++i) {
    const double t = (i - 200) / 160.0;
    ASSERT_NEAR(w->Rho(i), 2 - t, 1e-12) << i;
    ASSERT_NEAR(w->P(i), 5 - 4.99 * t, 1e-12) << i;
    ASSERT_NEAR(w->VX(i), 0.3 - 0.3 * t, 1e-12) << i;
  }
  EXPECT_EQ(w->P(41), 0.01);  // the neighbouring control points keep their values
  EXPECT_EQ(w->P(360), 0.01);
  EXPECT_EQ(w->P(40), 1000.0);
  EXPECT_EQ(w->FSmoke(210), 1.0);  // stripes laid again over the filled cells
  EXPECT_GE(w->RhoMax, 2.0);
  EXPECT_GE(w->VXMax, 0.3);
}

// Cell 40 is already listed, so the count stays 6. Cells 2 to 39 run from 1000 at cell 1 to 500;
// at cell 20, P is about 756.4.
TEST_F(ListTest, ReselectionReplacesTheEntryInItsPlace) {
  Select(40, "1", "500", "0");
  ASSERT_EQ(w->NSelected, 6);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 40, 41, 360, 361, 400, 401}));
  EXPECT_EQ(w->SelectedP(2), 500.0);
  EXPECT_EQ(w->SelectedX(2), w->X(41) - 1e-7);  // entry before it is cell 1, not cell 39
  EXPECT_EQ(w->P(40), 500.0);
  for (int i = 2; i <= 39; ++i) ASSERT_NEAR(w->P(i), 1000 - 500.0 * (i - 1) / 39, 1e-9) << i;

  // Cell 41 now has a listed neighbour at cell 40, so its position moves to just right of X(41).
  // Cell 200 lies 159 of the 319 cells from 41 to 360.
  Select(41, "1", "0.02", "0");
  EXPECT_EQ(w->NSelected, 6);
  EXPECT_EQ(w->SelectedX(3), w->X(41) + 1e-7);  // right after its neighbour cell 40
  EXPECT_EQ(w->P(41), 0.02);
  EXPECT_NEAR(w->P(200), 0.02 - 0.01 * 159 / 319.0, 1e-12);
}

// A cell sits just left of its right edge, X(m+1)-1e-7, unless cell m-1 is listed; then it sits
// just right of its left edge, X(m)+1e-7. Cell 101 follows listed cell 100, but cell 299 has no
// listed neighbour.
TEST_F(ListTest, PositionsFollowTheNeighbourRule) {
  Select(100, "1", "1", "0");
  EXPECT_EQ(w->SelectedX(4), w->X(101) - 1e-7);
  Select(101, "1", "1", "0");
  EXPECT_EQ(w->SelectedX(5), w->X(101) + 1e-7);
  Select(299, "1", "1", "0");
  EXPECT_EQ(w->SelectedX(6), w->X(300) - 1e-7);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 40, 41, 100, 101, 299, 360, 361, 400, 401}));
}

// Entry 0 takes the values of cell 1 but keeps its position of -1e-7.
TEST_F(ListTest, SelectingAnEndCellCopiesItIntoItsGhostCellAndEndEntry) {
  Select(1, "2", "7", "0.1");
  EXPECT_EQ(w->SelectedCell(0), 0);
  EXPECT_EQ(w->SelectedX(0), -1e-7);  // the position stays
  EXPECT_EQ(w->SelectedRho(0), 2.0);
  EXPECT_EQ(w->SelectedP(0), 7.0);
  EXPECT_EQ(w->SelectedVX(0), 0.1);

  Select(400, "3", "9", "-0.2");
  const int last = w->NSelected + 1;
  EXPECT_EQ(w->SelectedCell(last), 401);
  EXPECT_EQ(w->SelectedX(last), 1.0000001);
  EXPECT_EQ(w->SelectedRho(last), 3.0);
  EXPECT_EQ(w->SelectedP(last), 9.0);
  EXPECT_EQ(w->SelectedVX(last), -0.2);

  // Each ghost cell must match its real neighbour in every quantity, including smoke and sound
  // speed.
  for (auto [real, ghost] : {std::pair{1, 0}, std::pair{400, 401}}) {
    EXPECT_EQ(w->Rho(ghost), w->Rho(real));
    EXPECT_EQ(w->P(ghost), w->P(real));
    EXPECT_EQ(w->VX(ghost), w->VX(real));
    EXPECT_EQ(w->VY(ghost), w->VY(real));
    EXPECT_EQ(w->FSmoke(ghost), w->FSmoke(real));
    EXPECT_EQ(w->SoundSpeed(ghost), w->SoundSpeed(real));
  }
}

// The second check clicks Select directly, with the boxes as the first Select left them, while
// paused at a later time.
TEST_F(ListTest, SelectActsOnlyWhilePausedAtTimeZero) {
  const Snapshot before = Take();
  w->Paused = 0;
  Select(200, "2", "3", "0.5");
  EXPECT_TRUE(Take() == before);
  w->Paused = 1;
  w->Time = 0.25;
  w->cmdSelect_Click();
  EXPECT_TRUE(Take() == before);
}

// Each row makes one of the three boxes unreadable; any one of them is enough to refuse the
// Select.
TEST_F(ListTest, SelectRefusesATextThatIsNoNumber) {
  const Snapshot before = Take();
  const char* bad[][3] = {{"abc", "3", "0"}, {"2", "abc", "0"}, {"2", "3", "-"},
                          {"2", "", "0"},    {"", "3", "0"}};
  for (const auto& values : bad) {
    Select(200, values[0], values[1], values[2]);
    EXPECT_TRUE(Take() == before) << values[0] << " " << values[1] << " " << values[2];
  }
}

// Each case uses a new cell, so the count grows by one each time. Both values end at the 1e-8
// floor, and the time step stays positive.
TEST_F(ListTest, SelectRaisesTinyZeroAndNegativeDensityAndPressureToTheBoxesFloors) {
  // A density of 0 is what the density box shows for any value below 0.0000005.
  struct Case { int m; const char *rho, *p; };
  const Case cases[] = {{150, "1e-9", "-3"}, {200, "0", "0"}, {250, "0.000000", "0.000000"},
                        {300, "-1", "1e-12"}};
  int count = w->NSelected;
  for (const Case& c : cases) {
    Select(c.m, c.rho, c.p, "0");
    ASSERT_EQ(w->NSelected, ++count) << c.rho;
    EXPECT_EQ(w->MSelected, c.m) << c.rho;
    EXPECT_EQ(w->Rho(c.m), 1e-8) << c.rho;
    EXPECT_EQ(w->P(c.m), 1e-8) << c.rho;
    EXPECT_TRUE(std::isfinite(w->SoundSpeed(c.m))) << c.rho;
    EXPECT_GT(w->DTime, 0.0) << c.rho;
  }
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 40, 41, 150, 200, 250, 300, 360, 361, 400, 401}));
  // Entries 4 to 7 are the four new cells 150, 200, 250 and 300, in list order.
  for (int k = 4; k <= 7; ++k) EXPECT_EQ(w->SelectedRho(k), 1e-8) << k;
}

// Without cell 1, cells 1 to 39 are filled from ghost cell 0 (2000) to cell 40 (1000). At cell 20
// this gives 1500.
TEST_F(ListTest, DeselectingTheFirstControlPointRefillsFromTheLeftGhostCell) {
  w->P(0) = 2000;   // a left end that differs from the next control point
  w->VY(5) = 0.7;   // Deselect leaves VY alone
  Deselect(1);
  ASSERT_EQ(w->NSelected, 5);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 40, 41, 360, 361, 400, 401}));
  for (int i = 1; i <= 39; ++i) ASSERT_NEAR(w->P(i), 2000 - 1000.0 * i / 40, 1e-9) << i;
  EXPECT_EQ(w->P(0), 2000.0);
  EXPECT_EQ(w->VY(5), 0.7);
}

// Cell 200 is not in the list, so nothing changes, yet it remains the present cell.
TEST_F(ListTest, DeselectOfACellOutsideTheListChangesNoEntryOrCell) {
  const Snapshot before = Take();
  Deselect(200);
  EXPECT_TRUE(Take() == before);
  EXPECT_EQ(w->MSelected, 200);
  // A text that names no cell of the grid removes nothing and keeps the present cell.
  for (const char* text : {"abc", "0", "5000", "", "-1"}) {
    w->txtMSelected->SetText(text);
    w->cmdDeselect_Click();
    EXPECT_TRUE(Take() == before) << text;
    EXPECT_EQ(w->MSelected, 200) << text;
  }
}

// Deselect has no pause guard. Cells 41 to 359 are refilled from cell 40 (1000) to cell 360 (0.01)
// over 320 cells; at cell 200 this is about 500.
TEST_F(ListTest, DeselectWorksWhileTheRunGoesOn) {
  w->Paused = 0;
  Deselect(41);
  EXPECT_EQ(w->NSelected, 5);
  for (int i = 41; i <= 359; ++i)
    ASSERT_NEAR(w->P(i), 1000 + (0.01 - 1000) * (i - 40) / 320.0, 1e-9) << i;
}

// Only cells 1 (P 1000) and 400 (P 100) remain, joined by a straight line; at cell 200, P is about
// 551.1.
TEST_F(ListTest, ResetKeepsTheFirstAndTheLastControlPoint) {
  w->cmdReset_Click();
  ASSERT_EQ(w->NSelected, 2);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 400, 401}));
  for (int i = 2; i <= 399; ++i) ASSERT_NEAR(w->P(i), 1000 - 900.0 * (i - 1) / 399, 1e-9) << i;
  EXPECT_EQ(w->MSelected, 40);  // the lowest interior point, removed last
  EXPECT_EQ(w->txtMSelected->Text(), "40");
}

// With no interior point left, a second Reset changes no data, but it redraws the pressure plot
// over the red fill.
TEST_F(ListTest, ResetWithTwoControlPointsOnlyRepaints) {
  w->cmdReset_Click();
  const Snapshot before = Take();
  QImage& image = w->pctPressurePlot->Image();
  image.fill(QColor(255, 0, 0));
  w->cmdReset_Click();
  EXPECT_TRUE(Take() == before);
  EXPECT_NE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(255, 0, 0));
}

// Reset is refused both when paused at a later time and when running at time 0.
TEST_F(ListTest, ResetActsOnlyWhilePausedAtTimeZero) {
  const Snapshot before = Take();
  w->Time = 0.1;
  w->cmdReset_Click();
  EXPECT_TRUE(Take() == before);
  w->Time = 0;
  w->Paused = 0;
  w->cmdReset_Click();
  EXPECT_TRUE(Take() == before);
}

}  // namespace
}  // namespace fluvane
