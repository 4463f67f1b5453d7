// A set-up made with the window's buttons reads back as it was made: the lists that once came
// back as other problems, written and read in the writing window and in fresh ones. The seeded
// walks over the buttons that found them are in setup_walk_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "number_text.h"
#include "setup_file_fixture.h"

namespace fluvane {
namespace {

using testing::SetUpRoundTripTest;

// Lists of the buttons that once came back as other problems: one control point, a last point
// before cell N, and more points than cells. Each is written and read back in the writing
// window and in fresh windows of 400 and of 6 cells.
TEST_F(SetUpRoundTripTest, ListsOfOnePointOfALastPointBeforeCellNAndOfMorePointsThanCells) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::vector<int> cells;
    int cell;  // a cell off the control points, and its pressure
    double p;
  };
  const Case cases[] = {
      {"one control point, on cell 1",
       [this] {
         w->cmdReset_Click();
         Select(1, "2", "3", "0.5");
         Select(400, "1", "1", "0");
         Deselect(400);
       },
       {0, 1, 401}, 201, 3 + (1 - 3) * 200 / 400.0},
      {"one control point, inside",
       [this] {
         w->cmdReset_Click();
         Select(100, "2", "3", "0.5");
         Deselect(1);
         Deselect(400);
       },
       {0, 100, 401}, 50, 1000 + (3 - 1000) * 50 / 100.0},
      {"the last point before cell N",
       [this] {
         w->txtNGridCells->SetText("8");
         w->cmdReset_Click();
         Select(4, "1", "10", "0");
         Deselect(8);
       },
       {0, 1, 4, 9}, 8, 82},
      {"a point in every cell and two in cell N",
       [this] {
         w->txtNGridCells->SetText("6");
         w->cmdTest5->click();
         for (const int m : {2, 3, 4}) Select(m, "1", "1000", "-19.59745");
       },
       {0, 1, 2, 3, 4, 5, 6, 6, 7}, 6, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* fresh_cells : {"", "6"}) {
      MakeWindow();
      c.make();
      ASSERT_EQ(Cells(), c.cells);
      EXPECT_NEAR(w->P(c.cell), c.p, 1e-9 * c.p);
      EXPECT_EQ(RoundTrip(fresh_cells), "");
      EXPECT_NEAR(w->P(c.cell), c.p, 1e-9 * c.p);
    }
  }
}

// A list of a point in every cell and two in one stays editable: Select on any of its cells
// gives the cell new values, and a typed grid maps it.
TEST_F(SetUpRoundTripTest, AListOfMorePointsThanCellsTakesSelectAndATypedGrid) {
  w->txtNGridCells->SetText("6");
  w->cmdTest5->click();
  for (const int m : {2, 3, 4}) Select(m, "1", "1000", "-19.59745");
  ASSERT_EQ(w->NSelected, 7);
  for (const int m : {3, 6, 1}) {
    Select(m, "2", "5", "0.5");
    EXPECT_EQ(w->NSelected, 7) << m;
    EXPECT_EQ(w->P(m), 5.0) << m;
  }
  EXPECT_EQ(w->P(7), 5.0);  // the right ghost cell follows cell 6
  EXPECT_EQ(w->P(0), 5.0);
  Deselect(6);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  Select(6, "3", "7", "0");
  w->txtNGridCells->SetText("12");
  EXPECT_EQ(w->NGridCells, 12);
  EXPECT_EQ(w->NSelected, 6);
}

// A typed grid fills the cells after the last control point towards the right end entry, as
// Read Setup does: Test 5's right state stays after its jump when the end point is reset away.
TEST_F(SetUpRoundTripTest, ATypedGridFillsTheCellsAfterTheLastPointTowardsTheRightEnd) {
  w->txtNGridCells->SetText("6");
  w->cmdTest5->click();
  w->cmdReset_Click();
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 6, 7}));
  w->txtNGridCells->SetText("12");
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 10, 13}));
  for (int i = 10; i <= 13; ++i) EXPECT_EQ(w->P(i), 0.01) << i;
  EXPECT_EQ(RoundTrip("400"), "");
}

// After a read or a typed grid that leaves no control point, the present cell is the middle
// cell of the new grid, and its box and its bar show it; Select then makes that cell a point.
// The file's plot ranges stand.
TEST_F(SetUpRoundTripTest, AfterAnEmptyListThePresentCellItsBoxAndItsBarAgree) {
  w->txtNGridCells->SetText("7");
  w->cmdReset_Click();
  Deselect(1);
  Deselect(7);
  ASSERT_EQ(w->NSelected, 0);
  const std::vector<double> ranges = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
  Write(Path("empty.txt"));
  ASSERT_EQ(MessageCount(), 0);

  MakeWindow();
  w->txtMSelected->SetText("200");
  ASSERT_EQ(w->MSelected, 200);
  Read(Path("empty.txt"));
  ASSERT_EQ(MessageCount(), 0);
  EXPECT_EQ(w->MSelected, 3);
  EXPECT_EQ(w->txtMSelected->Text(), "3");
  EXPECT_EQ(w->hsbMSelected->Value(), 3);
  EXPECT_EQ(w->txtPressure->Text(), Format(w->P(3), "0.0000##"));
  EXPECT_EQ((std::vector<double>{w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax}),
            ranges);
  Select(3, "2", "2", "0");
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 3, 7, 8}));

  // The same for a typed grid.
  MakeWindow();
  Deselect(1);
  for (int k = w->NSelected; k >= 1; --k) Deselect(w->SelectedCell(k));
  ASSERT_EQ(w->NSelected, 0);
  w->txtMSelected->SetText("300");
  w->txtNGridCells->SetText("9");
  EXPECT_EQ(w->MSelected, 4);
  EXPECT_EQ(w->txtMSelected->Text(), "4");
  EXPECT_EQ(w->hsbMSelected->Value(), 4);
}

}  // namespace
}  // namespace fluvane
