// The three line plots: what a paint draws into its picture (curve and marks, checked on the
// picture's pixels) and what it writes (present cell, value boxes, limit boxes, R- axis).
#include <QImage>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "number_text.h"
#include "window_fixture.h"

namespace fluvane {
namespace {

constexpr double kTwips = 15.0;  // twips per pixel of a line-plot picture

bool Dark(const QImage& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 128;
}

int Px(double twips) { return static_cast<int>(std::floor(twips / kTwips)); }

bool Blank(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (Dark(img, x, y)) return false;
  return true;
}

// Rows of column x that hold a dark pixel.
std::vector<int> DarkRows(const QImage& img, int x) {
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y)
    if (Dark(img, x, y)) rows.push_back(y);
  return rows;
}

enum class Mark { None, Outline, Filled };

// The mark of a 100-twip square centred at (x, y) twips, above a horizontal curve through y:
// its top edge lies about 3.3 pixels above the curve, its inside 2 pixels above.
Mark MarkAt(const QImage& img, double x, double y) {
  const int cx = Px(x);
  bool edge = false;
  for (int r = Px(y - 65); r <= Px(y - 40); ++r) edge = edge || Dark(img, cx, r);
  const bool inside = Dark(img, cx, Px(y - 30));
  if (inside) return Mark::Filled;
  return edge ? Mark::Outline : Mark::None;
}

class LinePlotTest : public testing::WindowTest {
 protected:
  // A grid of n cells on [0, 1] holding Rho 1, P 1, VX 0 in cells 0 to n+1, paused at stored
  // state 0 in normal mode, cell 1 present, no selected cells.
  void Grid(int n) {
    w->NGridCells = n;
    w->AllocateArrays();
    for (int i = 0; i <= n + 1; ++i) {
      w->Rho(i) = 1;
      w->P(i) = 1;
      w->VX(i) = 0;
    }
    w->SelectedCell.ResizeKeep(0, n + 2);
    w->NSelected = 0;
    w->SoundWaveMode = 0;
    w->Paused = 1;
    w->StoredStateNumber = 0;
    w->SpaceTimeBig = 0;
    w->MultiplePlots = 0;
    w->RhoMin = 0, w->RhoMax = 2;
    w->PMin = 0, w->PMax = 2;
    w->VXMin = -1, w->VXMax = 1;
    Present(1);
  }
  // The value and limit boxes as the start-up problem's paints leave them.
  void ExpectStartUpBoxes() {
  EXPECT_EQ(w->txtPressure->Text(), "100.0000");
  EXPECT_EQ(w->txtDensity->Text(), "1.00");
  EXPECT_EQ(w->txtVelocity->Text(), "0.00");
  EXPECT_EQ(w->txtDensityMin->Text(), "0.95");
  EXPECT_EQ(w->txtDensityMax->Text(), "1.05");
  EXPECT_EQ(w->txtPressureMin->Text(), "-49.9895");
  EXPECT_EQ(w->txtPressureMax->Text(), "1049.9995");
  EXPECT_EQ(w->txtVelocityMin->Text(), "-1.87083");
  EXPECT_EQ(w->txtVelocityMax->Text(), "1.87083");
  }
  // The present cell with its scroll bar in agreement.
  void Present(int m) {
    w->hsbMSelected->SetMin(1);
    w->hsbMSelected->SetMax(w->NGridCells);
    w->hsbMSelected->SetValue(m);
    w->MSelected = m;
  }
  void ClearAndPaintAll() {
    w->pctDensityPlot->Cls();
    w->pctPressurePlot->Cls();
    w->pctVelocityPlot->Cls();
    w->pctDensityPlot_Paint();
    w->pctPressurePlot_Paint();
    w->pctVelocityPlot_Paint();
  }
  // Centre of cell i on a picture of width W over [0, 1], and the height of value v.
  double CellX(int i, double width) {
    return CLng((w->X(i) + w->X(i + 1)) * width / 2);
  }
  static double YOf(double v, double lo, double hi, double height) {
    return CLng((hi - v) * height / (hi - lo));
  }
};

TEST_F(LinePlotTest, StartUpStateShowsPresentCellAndRanges) {
  // The start-up problem's state as the window opens: three pressures, cell 400 present.
  Grid(400);
  for (int i = 0; i <= 401; ++i) w->P(i) = i <= 40 ? 1000 : (i <= 360 ? 0.01 : 100);
  w->RhoMin = 0.95, w->RhoMax = 1.05;
  w->PMin = -49.9895, w->PMax = 1049.9995;
  w->VXMin = -0.05 * std::sqrt(1400.0), w->VXMax = 0.05 * std::sqrt(1400.0);
  Present(400);
  for (TextBox* b : {w->txtPressure, w->txtDensity, w->txtVelocity, w->txtDensityMin,
                     w->txtDensityMax, w->txtPressureMin, w->txtPressureMax, w->txtVelocityMin,
                     w->txtVelocityMax})
    b->SetText("");
  ClearAndPaintAll();
  ExpectStartUpBoxes();
  EXPECT_EQ(w->RhoSelected, 1.0);
  EXPECT_EQ(w->PSelected, 100.0);
  EXPECT_EQ(w->VXSelected, 0.0);
}

TEST_F(LinePlotTest, WindowOpensWithStartUpBoxesAndMarks) {
  // The window as it opens: the start-up problem's paints leave these texts and marks.
  ExpectStartUpBoxes();
  EXPECT_EQ(w->hsbMSelected->Value(), 400);
  const QImage& img = w->pctDensityPlot->Image();
  const double width = w->pctDensityPlot->ScaleWidth();
  const double y = YOf(1, 0.95, 1.05, w->pctDensityPlot->ScaleHeight());
  EXPECT_EQ(MarkAt(img, CellX(360, width), y), Mark::Outline);
  EXPECT_EQ(MarkAt(img, CellX(400, width), y), Mark::Filled);
  EXPECT_EQ(MarkAt(img, CellX(200, width), y), Mark::None);
}

TEST_F(LinePlotTest, UniformStateDrawsHorizontalLineToRightEnd) {
  Grid(50);
  ClearAndPaintAll();
  const QImage& img = w->pctDensityPlot->Image();
  const double width = w->pctDensityPlot->ScaleWidth();
  const double y = YOf(1, 0, 2, w->pctDensityPlot->ScaleHeight());
  // The present-cell mark sits at cell 1, within the first 9 columns; everywhere else each
  // column holds exactly one dark pixel, on one row, from the left edge to the right edge.
  const std::vector<int> first = DarkRows(img, 0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0] + 0.5, y / kTwips, 1.0);
  for (int x = Px(CellX(1, width) + 120); x < img.width(); ++x)
    ASSERT_EQ(DarkRows(img, x), first) << "column " << x;
}

TEST_F(LinePlotTest, OneCellCurveHasTwoSegments) {
  Grid(1);
  // Left ghost and cell 1 at 1.5, right ghost at 0.5: flat to the centre, then down to 1.0.
  w->Rho(0) = 1.5, w->Rho(1) = 1.5, w->Rho(2) = 0.5;
  ClearAndPaintAll();
  const QImage& img = w->pctDensityPlot->Image();
  const double h = w->pctDensityPlot->ScaleHeight();
  const int y_flat = Px(YOf(1.5, 0, 2, h));
  const int y_end = Px(YOf(1.0, 0, 2, h));
  const int last = img.width() - 1;
  EXPECT_EQ(DarkRows(img, 5), std::vector<int>{y_flat});
  const std::vector<int> end_rows = DarkRows(img, last);
  ASSERT_FALSE(end_rows.empty());
  EXPECT_NEAR(end_rows.back(), y_end, 1);
  // Three quarters across, the second segment lies halfway between the two heights.
  const std::vector<int> mid_rows = DarkRows(img, img.width() * 3 / 4);
  ASSERT_FALSE(mid_rows.empty());
  EXPECT_NEAR(mid_rows.front(), (y_flat + y_end) / 2.0, 2);
  EXPECT_FALSE(Dark(img, img.width() * 3 / 4, y_flat));
}

struct MarkCase {
  const char* name;
  int paused;
  int stored_state;
  Mark selected;
};

TEST_F(LinePlotTest, SelectedMarksOnlyWhilePausedAtStateZero) {
  const MarkCase cases[] = {{"paused at state 0", 1, 0, Mark::Outline},
                            {"running", 0, 0, Mark::None},
                            {"paused at state 2", 1, 2, Mark::None}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Grid(20);
    w->NSelected = 2;
    w->SelectedCell(1) = 5;
    w->SelectedCell(2) = 15;
    Present(10);
    w->Paused = c.paused;
    w->StoredStateNumber = c.stored_state;
    ClearAndPaintAll();
    for (PictureBox* pic : {w->pctDensityPlot, w->pctPressurePlot, w->pctVelocityPlot}) {
      const QImage& img = pic->Image();
      const double width = pic->ScaleWidth(), h = pic->ScaleHeight();
      const double lo = pic == w->pctVelocityPlot ? -1 : 0;
      const double hi = pic == w->pctVelocityPlot ? 1 : 2;
      const double v = pic == w->pctVelocityPlot ? 0 : 1;
      const double y = YOf(v, lo, hi, h);
      EXPECT_EQ(MarkAt(img, CellX(5, width), y), c.selected);
      EXPECT_EQ(MarkAt(img, CellX(15, width), y), c.selected);
      EXPECT_EQ(MarkAt(img, CellX(10, width), y), Mark::Filled);
      EXPECT_EQ(MarkAt(img, CellX(2, width), y), Mark::None);
    }
  }
}

struct SoundCase {
  const char* name;
  std::vector<double> p;  // cells 0 to n+1; density 1 everywhere
  double vx;
  QString rplus_min, rplus_max, entropy_min, entropy_max, rminus_min, rminus_max;
};

const char* const kFitted = "##0.0######";

TEST_F(LinePlotTest, SoundWaveAxesAreFittedToTheInvariants) {
  // Two pressure levels 1 and 4 on two cells: R+ and R- jump by +-2 / Sqr(1.4) (the dP over
  // the mean impedance, Sqr(1.4) + Sqr(5.6) = 3 Sqr(1.4)), shifted to zero mean: +-a with
  // a = 1 / Sqr(1.4). Widening by 5 % of the span gives the axes -a to 1.1 a and -1.1 a to a.
  const double a = 1 / std::sqrt(1.4);
  const SoundCase cases[] = {
      {"uniform", {100, 100, 100, 100, 100, 100}, 0.3, "0.0", "0.0", "100.0", "105.0", "0.0",
       "0.0"},
      // 1.05 E - 0.05 E is not E in double precision for this E; the axis is still E to 1.05 E.
      {"uniform, rounding", std::vector<double>(6, 21.0 / 97), 0, "0.0", "0.0", "0.2164948",
       "0.2273196", "0.0", "0.0"},
      {"two levels", {1, 1, 4, 4}, 0, Format(-a, kFitted), Format(1.1 * a, kFitted), "1.0",
       "4.15", Format(-1.1 * a, kFitted), Format(a, kFitted)},
      // The entropy axis would reach below 0 (1.05 x 0.01 - 0.05 x 1) and stops at 0; the R+
      // axis of the same state goes below 0.
      {"entropy clamped", {1, 0.01, 0.01, 0.01, 0.01, 0.01}, 0, "", "", "0.0", "1.0", "", ""},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.p.size()) - 2;
    Grid(n);
    for (int i = 0; i <= n + 1; ++i) {
      w->P(i) = c.p[i];
      w->VX(i) = c.vx;
    }
    w->PMax = 200;
    w->SoundWaveMode = 1;
    ClearAndPaintAll();
    if (!c.rplus_min.isEmpty()) {
      EXPECT_EQ(w->txtDensityMin->Text(), c.rplus_min);
      EXPECT_EQ(w->txtDensityMax->Text(), c.rplus_max);
      EXPECT_EQ(w->txtVelocityMin->Text(), c.rminus_min);
      EXPECT_EQ(w->txtVelocityMax->Text(), c.rminus_max);
    } else {
      EXPECT_TRUE(w->txtDensityMin->Text().startsWith("-")) << w->txtDensityMin->Text().toStdString();
    }
    EXPECT_EQ(w->txtPressureMin->Text(), c.entropy_min);
    EXPECT_EQ(w->txtPressureMax->Text(), c.entropy_max);
    // The value boxes show the present cell's own values, not the invariants.
    EXPECT_EQ(w->txtPressure->Text(), Format(c.p[1], "0.0000##"));
    EXPECT_EQ(w->txtDensity->Text(), "1.00");
  }
}

TEST_F(LinePlotTest, SoundWaveUniformStateRunsAlongTheBottomWithoutSelectedMarks) {
  Grid(20);
  w->NSelected = 1;
  w->SelectedCell(1) = 5;
  Present(15);
  w->SoundWaveMode = 1;
  ClearAndPaintAll();
  EXPECT_EQ(w->RMinusMin, 0.0);
  EXPECT_EQ(w->RMinusMax, 1e-8);
  for (PictureBox* pic : {w->pctDensityPlot, w->pctPressurePlot, w->pctVelocityPlot}) {
    const QImage& img = pic->Image();
    const double width = pic->ScaleWidth();
    // Nothing above the last two rows but the present cell's filled mark at cell 15, whose
    // upper part shows above the bottom edge.
    for (int x = 0; x < img.width(); ++x) {
      for (int y : DarkRows(img, x)) {
        if (y >= img.height() - 2) continue;
        EXPECT_NEAR(x * kTwips, CellX(15, width), 60) << "dark pixel at " << x << ", " << y;
      }
    }
    EXPECT_TRUE(Dark(img, Px(CellX(15, width)), img.height() - 3));
    EXPECT_FALSE(Dark(img, Px(CellX(5, width)), img.height() - 3));
  }
}

TEST_F(LinePlotTest, BigSpaceTimeLayoutLeavesVelocityLimitBoxes) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Grid(10);
    w->VX(4) = 0.5;
    w->SpaceTimeBig = 1;
    w->SoundWaveMode = mode;
    w->txtVelocityMin->SetText("-7.5");
    w->txtVelocityMax->SetText("7.5");
    w->txtDensityMin->SetText("x");
    ClearAndPaintAll();
    EXPECT_EQ(w->txtVelocityMin->Text(), "-7.5");
    EXPECT_EQ(w->txtVelocityMax->Text(), "7.5");
    EXPECT_NE(w->txtDensityMin->Text(), "x");
    if (mode == 1) {
      EXPECT_LT(w->RMinusMin, 0.0);  // the R- axis is kept all the same
    }
  }
}

TEST_F(LinePlotTest, PaintMovesCellScrollBarBeforeWritingValueBoxes) {
  Grid(10);
  for (int i = 0; i <= 11; ++i) w->P(i) = 1 + i / 8.0;
  Present(3);
  w->MSelected = 7;
  std::vector<int> bar_at_pressure_write;
  QObject::connect(w->txtPressure, &QLineEdit::textChanged,
                   [&] { bar_at_pressure_write.push_back(w->hsbMSelected->Value()); });
  w->pctPressurePlot_Paint();
  EXPECT_EQ(w->hsbMSelected->Value(), 7);
  ASSERT_FALSE(bar_at_pressure_write.empty());
  for (int v : bar_at_pressure_write) EXPECT_EQ(v, 7);
  EXPECT_EQ(w->txtPressure->Text(), "1.8750");
  EXPECT_EQ(w->PSelected, 1.875);
}

TEST_F(LinePlotTest, PresentCellOutsideGridReadsNearestEndCell) {
  const int n = 10;
  for (int m : {0, -7, n + 1, 1000000}) {
    SCOPED_TRACE(m);
    Grid(n);
    for (int i = 0; i <= n + 1; ++i) w->P(i) = 1 + i / 8.0;
    Present(5);
    w->MSelected = m;
    const int end_cell = m < 1 ? 1 : n;
    ClearAndPaintAll();
    EXPECT_EQ(w->txtPressure->Text(), Format(w->P(end_cell), "0.0000##"));
    EXPECT_EQ(w->PSelected, w->P(end_cell));
    EXPECT_EQ(w->hsbMSelected->Value(), end_cell);
  }
}

TEST_F(LinePlotTest, ValuesOffTheAxisDrawNothingInside) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {1e300, -1e300, inf, -inf}) {
    SCOPED_TRACE(v);
    Grid(8);
    for (int i = 0; i <= 9; ++i) w->Rho(i) = v;
    w->pctDensityPlot->Cls();
    w->pctDensityPlot_Paint();
    EXPECT_TRUE(Blank(w->pctDensityPlot->Image()));
  }
}

TEST_F(LinePlotTest, AxisWithoutHeightDrawsNothingButShowsItsBounds) {
  for (double hi : {1.0, 0.5}) {  // equal, then reversed bounds
    SCOPED_TRACE(hi);
    Grid(8);
    w->RhoMin = 1, w->RhoMax = hi;
    w->pctDensityPlot->Cls();
    w->pctDensityPlot_Paint();
    EXPECT_TRUE(Blank(w->pctDensityPlot->Image()));
    EXPECT_EQ(w->txtDensityMin->Text(), Format(w->RhoMin, "##0.0####"));
    EXPECT_EQ(w->txtDensityMax->Text(), Format(w->RhoMax, "##0.0####"));
  }
}

TEST_F(LinePlotTest, SoundWaveCellsWithoutImpedanceKeepFiniteAxes) {
  Grid(6);
  for (int i : {2, 3}) w->P(i) = 0, w->Rho(i) = 0;
  w->VX(5) = 0.25;
  w->SoundWaveMode = 1;
  ClearAndPaintAll();
  EXPECT_TRUE(std::isfinite(w->RMinusMin) && std::isfinite(w->RMinusMax));
  EXPECT_LT(w->RMinusMin, w->RMinusMax);
  for (TextBox* b : {w->txtDensityMin, w->txtDensityMax, w->txtPressureMin, w->txtPressureMax,
                     w->txtVelocityMin, w->txtVelocityMax})
    EXPECT_TRUE(ParseNumber(b->Text()).has_value()) << b->Text().toStdString();
}

TEST_F(LinePlotTest, SoundWaveGridBeyondLargestCellCount) {
  const int n = 6000;
  w->NPlotsPerPeriod = 10;  // a small store: this grid is only painted
  Grid(n);
  for (int i = 0; i <= n + 1; ++i) w->VX(i) = 0.01 * std::sin(2 * M_PI * i / n);
  w->SoundWaveMode = 1;
  Present(n);
  ClearAndPaintAll();
  EXPECT_LT(w->RMinusMin, -0.009);
  EXPECT_GT(w->RMinusMax, 0.009);
  EXPECT_FALSE(Blank(w->pctDensityPlot->Image()));
  EXPECT_EQ(w->txtPressureMin->Text(), "1.0");
}

}  // namespace
}  // namespace fluvane
