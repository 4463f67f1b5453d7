// The space-time picture in the window: its paint from the stored states (layout bitmap,
// legend, variable list, the Brevis smoke rule, the tick's repaints), the two layouts, the
// mouse pick of a stored state and a cell, the plot modes and overlays, and the browsing of
// stored states by the bar and the number box.
#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "number_text.h"
#include "space_time_plot.h"
#include "twips.h"
#include "window_fixture.h"

namespace fluvane {
namespace {

class SpaceTimeTest : public testing::WindowTest {
 protected:
  // The eight stored arrays in the variable list's order.
  std::vector<ZeroedArray<float>*> Arrays() {
    return {&w->StoredRho, &w->StoredP,      &w->StoredVX,      &w->StoredRPlus,
            &w->StoredRMinus, &w->StoredEntropy, &w->StoredVY, &w->StoredFSmoke};
  }
  // S stored states on the start-up grid, paused, state 0 on display: array a holds
  // value(a, s, c), state k was stored at time k / 8.
  void History(int S, const std::function<float(int, int, int)>& value) {
    const int n = w->NGridCells;
    const std::vector<ZeroedArray<float>*> arrays = Arrays();
    for (int a = 0; a < 8; ++a)
      for (int s = 0; s < S; ++s)
        for (int c = 0; c <= n + 1; ++c) (*arrays[a])((n + 2) * s + c) = value(a, s, c);
    for (int s = 0; s < S; ++s) w->StoredTime[s] = s / 8.0;
    w->NStoredStates = S;
    w->StoredStateNumber = 0;
    w->Paused = 1;
    w->vsbStoredStateNumber->SetMax(S - 1);
  }
  // Array a: a + state + cell / 1000, so each array has its own range.
  void RampHistory(int S) {
    History(S, [](int a, int s, int c) { return static_cast<float>(a + s + c / 1000.0); });
  }
  // The gray level of each pixel of the picture.
  std::vector<int> PictureLevels(int width, int height) const {
    std::vector<int> lv;
    const QImage& img = w->pctSpaceTime->Image();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) lv.push_back(qGray(img.pixel(x, y)));
    return lv;
  }
  // The image of the first S states of an array as the drawing procedures make it, top row
  // first.
  std::vector<int> ExpectedLevels(const ZeroedArray<float>& a, int S, int width, int height) {
    const int rb = (width + 3) & ~3;
    std::vector<std::uint8_t> bits(rb * height);
    double mn = 0, mx = 0;
    space_time::PlotSpaceTime(a.At(0), w->NGridCells, S, w->NGridCells + 2, mn, mx, width,
                              height, width, height, rb, nullptr, bits.data(), nullptr);
    std::vector<int> lv;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) lv.push_back(bits[(height - 1 - y) * rb + x]);
    return lv;
  }
  int PicW() const { return w->pctSpaceTime->PixelWidth(); }
  int PicH() const { return w->pctSpaceTime->PixelHeight(); }
};

TEST_F(SpaceTimeTest, FewerThanTwoStatesDrawNothingAndLeaveTheLegend) {
  w->pctSpaceTime_DblClick();
  w->txtVelocityMin->SetText("legend min");
  w->txtVelocityMax->SetText("legend max");
  for (int states : {0, 1}) {
    RampHistory(2);
    w->NStoredStates = states;
    w->pctSpaceTime->Image().fill(Qt::red);
    w->pctSpaceTime_Paint();
    EXPECT_EQ(w->pctSpaceTime->Image().pixelColor(10, 10), QColor(Qt::red)) << states;
    EXPECT_EQ(w->txtVelocityMin->Text(), "legend min");
    EXPECT_EQ(w->txtVelocityMax->Text(), "legend max");
  }
}

TEST_F(SpaceTimeTest, PaintDrawsTheChosenArrayAndTheBigLayoutWritesItsRange) {
  RampHistory(7);
  const QStringList items = {"Density", "Pressure", "Velocity", "R+",
                             "R-",      "R0 (Entropy)", "VY", "FSmoke"};
  for (int big : {0, 1}) {
    if (big) w->pctSpaceTime_DblClick(); else w->pctSpaceTime_Click();
    for (int a = 0; a < 8; ++a) {
      SCOPED_TRACE(items[a].toStdString() + (big ? " big" : " small"));
      w->txtVelocityMin->SetText("x");
      ASSERT_TRUE(w->lstGrayVariable->SelectText(items[a]));  // runs the list's click
      EXPECT_EQ(PictureLevels(PicW(), PicH()), ExpectedLevels(*Arrays()[a], 7, PicW(), PicH()));
      if (big) {
        // The whole history's range: a + cell 1 of state 0 to a + 6 + cell 400.
        EXPECT_EQ(w->txtVelocityMin->Text(), Format(static_cast<float>(a + 0.001), "##0.0####"));
        EXPECT_EQ(w->txtVelocityMax->Text(), Format(static_cast<float>(a + 6.4), "##0.0####"));
        EXPECT_EQ(w->lblVelocityPlot->Caption(), items[a]);
      } else {
        EXPECT_EQ(w->txtVelocityMin->Text(), "x");  // the small layout writes no text
      }
    }
  }
}

TEST_F(SpaceTimeTest, BrevisShowsTheDensityForTheSmokeAndKeepsDensitySelected) {
  RampHistory(4);
  w->SchemeName = "Brevis";
  w->pctSpaceTime_DblClick();
  ASSERT_TRUE(w->lstGrayVariable->SelectText("FSmoke"));
  EXPECT_EQ(w->lstGrayVariable->Text(), "Density");
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "Density");
  EXPECT_EQ(w->txtVelocityMax->Text(), Format(static_cast<float>(3.4), "##0.0####"));
  EXPECT_EQ(PictureLevels(PicW(), PicH()), ExpectedLevels(w->StoredRho, 4, PicW(), PicH()));
  // Other schemes show the smoke.
  w->SchemeName = "Corva";
  ASSERT_TRUE(w->lstGrayVariable->SelectText("FSmoke"));
  EXPECT_EQ(w->lstGrayVariable->Text(), "FSmoke");
  EXPECT_EQ(w->txtVelocityMax->Text(), Format(static_cast<float>(10.4), "##0.0####"));
}

TEST_F(SpaceTimeTest, AUniformHistoryIsLevelFiveWithALegendOfTwoEqualNumbers) {
  History(5, [](int a, int, int) { return a == 6 ? 0.0f : 1.0f; });  // VY 0 everywhere
  w->pctSpaceTime_DblClick();
  ASSERT_TRUE(w->lstGrayVariable->SelectText("VY"));
  EXPECT_EQ(w->txtVelocityMin->Text(), "0.0");
  EXPECT_EQ(w->txtVelocityMax->Text(), "0.0");
  for (int level : PictureLevels(PicW(), PicH())) ASSERT_EQ(level, 5);
}

TEST_F(SpaceTimeTest, StatesHoldingZerosAfterATestSetUpPaintAndPickWithoutFailing) {
  // A set-up writes state 0 only while the count keeps the earlier run's states, which read as
  // zeros (zero density and pressure).
  RampHistory(6);
  for (ZeroedArray<float>* a : Arrays())
    for (int k = w->NGridCells + 2; k <= a->Hi(); ++k) (*a)(k) = 0;
  ASSERT_TRUE(w->lstGrayVariable->SelectText("Density"));
  EXPECT_EQ(PictureLevels(PicW(), PicH()), ExpectedLevels(w->StoredRho, 6, PicW(), PicH()));
  // Pressing on an emptied slot picks nothing; state 0 is picked as usual.
  w->Rho(200) = 7;
  w->pctSpaceTime_MouseDown(1, 0, PicW() / 2.0, 1);
  EXPECT_EQ(w->StoredStateNumber, 0);
  EXPECT_EQ(w->Rho(200), 7);
  w->pctSpaceTime_MouseDown(1, 0, PicW() * 0.25 + 0.1, PicH() - 1);
  EXPECT_EQ(w->MSelected, 101);
  EXPECT_EQ(w->Rho(200), static_cast<float>(0.2));
}

TEST_F(SpaceTimeTest, APictureLargerThanItsBitmapShowsTheImageAtTheBitmapsSize) {
  RampHistory(4);
  const int dib_w = w->SmallDib.bmiHeader.biWidth, dib_h = w->SmallDib.bmiHeader.biHeight;
  w->pctSpaceTime->MoveTwips(7920, 6240, 6800 + 300, 2895 + 150);
  ASSERT_GT(PicW(), dib_w);
  w->pctSpaceTime_Paint();
  const QImage& img = w->pctSpaceTime->Image();
  EXPECT_EQ(qGray(img.pixel(0, dib_h - 1)), 5);  // state 0 at the bitmap's bottom row
  EXPECT_EQ(qGray(img.pixel(dib_w - 1, 0)), 250);
  EXPECT_EQ(img.pixelColor(dib_w + 5, 5), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(5, dib_h + 5), QColor(Qt::black));
}

TEST_F(SpaceTimeTest, TheTickRepaintsAfterEverySecondStoredStateOn400CellsAndAtTheStop) {
  // 400 cells: m = 1000 \ 400 = 2, so the picture shows the history up to the last even count.
  ASSERT_EQ(w->NGridCells, 400);
  w->cmdBegin_Click();
  int checked = 0;
  while (w->Paused == 0 && w->NStoredStates < 9) {
    w->tmrMetronome_Timer();
    const int painted = w->NStoredStates - w->NStoredStates % 2;
    if (painted < 2) continue;
    ASSERT_EQ(PictureLevels(PicW(), PicH()),
              ExpectedLevels(w->StoredRho, painted, PicW(), PicH()))
        << w->NStoredStates << " states";
    ++checked;
  }
  EXPECT_GT(checked, 3);
  // The stop paints the whole history whatever its count.
  for (int ticks = 0; w->Paused == 0 && ticks < 100000; ++ticks) w->tmrMetronome_Timer();
  ASSERT_EQ(w->Paused, 1);
  EXPECT_EQ(PictureLevels(PicW(), PicH()),
            ExpectedLevels(w->StoredRho, w->NStoredStates, PicW(), PicH()));
}

// ---- layouts ----

QRect TwipRect(double l, double t, double wd, double h) {
  return QRect(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
}

TEST_F(SpaceTimeTest, DoubleClickMakesThePictureBigAndClickSmallAgain) {
  RampHistory(3);
  w->show();
  w->pctSpaceTime_DblClick();
  EXPECT_EQ(w->pctSpaceTime->geometry(), TwipRect(120, 2520, 14600, 6615));
  EXPECT_EQ(w->SpaceTimeBig, 1);
  for (TextBox* b : {w->txtDensityMin, w->txtDensityMax, w->txtPressureMin, w->txtPressureMax})
    EXPECT_FALSE(b->isVisible());
  EXPECT_TRUE(w->txtVelocityMin->isVisible());
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "Density");
  EXPECT_EQ(w->txtVelocityMax->Text(), Format(static_cast<float>(2.4), "##0.0####"));
  EXPECT_EQ(PicW(), w->BigDib.bmiHeader.biWidth);
  EXPECT_EQ(PicH(), w->BigDib.bmiHeader.biHeight);
  EXPECT_EQ(PictureLevels(PicW(), PicH()), ExpectedLevels(w->StoredRho, 3, PicW(), PicH()));
  // The velocity plot's repaint leaves the legend alone.
  w->pctVelocityPlot_Paint();
  EXPECT_EQ(w->txtVelocityMax->Text(), Format(static_cast<float>(2.4), "##0.0####"));

  w->VXMin = -1.25, w->VXMax = 2.5;
  w->pctSpaceTime_Click();
  EXPECT_EQ(w->pctSpaceTime->geometry(), TwipRect(7920, 6240, 6800, 2895));
  EXPECT_EQ(w->SpaceTimeBig, 0);
  for (TextBox* b : {w->txtDensityMin, w->txtDensityMax, w->txtPressureMin, w->txtPressureMax})
    EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "Velocity");
  EXPECT_EQ(w->txtVelocityMin->Text(), "-1.25");
  EXPECT_EQ(w->txtVelocityMax->Text(), "2.5");
  EXPECT_EQ(PictureLevels(PicW(), PicH()), ExpectedLevels(w->StoredRho, 3, PicW(), PicH()));
}

TEST_F(SpaceTimeTest, SoundWaveClickGivesTheRMinusLabelAndItsLastRange) {
  w->SoundWaveMode = 1;
  w->RMinusMin = -0.000123456789, w->RMinusMax = 0.5;
  w->pctSpaceTime_DblClick();
  w->pctSpaceTime_Click();
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "R-  Riemann Invariant");
  EXPECT_EQ(w->txtVelocityMin->Text(), "-0.0001235");
  EXPECT_EQ(w->txtVelocityMax->Text(), "0.5");
}

TEST_F(SpaceTimeTest, DoubleClickWithFewerThanTwoStatesNamesTheVariableAndKeepsTheNumbers) {
  w->NStoredStates = 1;
  ASSERT_TRUE(w->lstGrayVariable->SelectText("Pressure"));
  const QString lo = w->txtVelocityMin->Text(), hi = w->txtVelocityMax->Text();
  w->pctSpaceTime_DblClick();
  EXPECT_EQ(w->SpaceTimeBig, 1);
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "Pressure");
  EXPECT_EQ(w->txtVelocityMin->Text(), lo);
  EXPECT_EQ(w->txtVelocityMax->Text(), hi);
}

// ---- the pick ----

TEST_F(SpaceTimeTest, PickLoadsTheStateAndTheCellUnderThePointer) {
  RampHistory(5);
  const double h = PicH(), band = h / 5;
  struct Case {
    const char* where;
    double y;
    int state;
  };
  const Case cases[] = {{"top edge", 0, 4},
                        {"bottom edge", h, 0},
                        {"upper half of state 2's band", 2.2 * band, 2},
                        {"lower half of state 2's band", 2.8 * band, 1},
                        {"upper half of state 0's band", 4.2 * band, 0},
                        {"lower half of state 0's band", 4.8 * band, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Cell 101 of 400 starts at x = 0.25: a quarter of the width, a little to the right.
    w->pctSpaceTime_MouseDown(1, 0, PicW() * 0.25 + 0.1, c.y);
    EXPECT_EQ(w->StoredStateNumber, c.state);
    EXPECT_EQ(w->txtStoredStateNumber->Text(), QString::number(c.state));
    EXPECT_EQ(w->MSelected, 101);
    EXPECT_EQ(w->txtMSelected->Text(), "101");
    EXPECT_EQ(w->Rho(101), static_cast<float>(c.state + 0.101));
    EXPECT_EQ(w->FSmoke(0), static_cast<float>(7 + c.state));
    EXPECT_EQ(w->RhoSelected, w->Rho(101));
    if (c.state != 0) {
      EXPECT_EQ(w->txtTime->Text(), "t=" + Format(c.state / 8.0, "#0.####"));
    }
  }
  // A little left of cell 101's edge picks cell 100.
  w->pctSpaceTime_MouseDown(2, 1, PicW() * 0.25 - 0.1, 0);
  EXPECT_EQ(w->MSelected, 100);
}

TEST_F(SpaceTimeTest, NoPickWhileRunningOrWithFewerThanTwoStates) {
  RampHistory(5);
  for (int c = 0; c < 2; ++c) {
    if (c == 0) w->Paused = 0; else w->Paused = 1, w->NStoredStates = 1;
    const double rho = w->Rho(10);
    const int m = w->MSelected;
    w->pctSpaceTime_MouseDown(1, 0, 3, 0);
    EXPECT_EQ(w->Rho(10), rho);
    EXPECT_EQ(w->MSelected, m);
    EXPECT_EQ(w->StoredStateNumber, 0);
  }
}

// ---- plot modes and overlays ----

// Dark rows of one column of a line plot: each horizontal curve adds one.
int CurvesAt(const PictureBox* pic, int x) {
  int n = 0;
  const QImage& img = pic->Image();
  for (int y = 0; y < img.height(); ++y)
    if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

class PlotModeTest : public SpaceTimeTest {
 protected:
  void SetUp() override {
    SpaceTimeTest::SetUp();
    // Uniform states whose densities stand apart on the plot's axis.
    History(5, [](int a, int s, int) { return a == 0 ? 1.0f + 0.1f * s : 1.0f; });
    w->RhoMin = 0.5, w->RhoMax = 2;
    w->MSelected = 1;
    w->RepaintLinePlots();
  }
  int DensityCurves() { return CurvesAt(w->pctDensityPlot, w->pctDensityPlot->PixelWidth() / 2); }
};

TEST_F(PlotModeTest, MultipleModeAddsACurvePerBrowseAndSingleLeavesOne) {
  ASSERT_EQ(DensityCurves(), 1);
  w->cmdMultiplePlots_Click();
  EXPECT_EQ(w->MultiplePlots, 1);
  w->vsbStoredStateNumber->SetValue(1);
  EXPECT_EQ(DensityCurves(), 2);
  w->vsbStoredStateNumber->SetValue(3);
  EXPECT_EQ(DensityCurves(), 3);
  w->cmdSinglePlots_Click();
  EXPECT_EQ(w->MultiplePlots, 0);
  EXPECT_EQ(DensityCurves(), 1);
  w->vsbStoredStateNumber->SetValue(2);  // single mode: the plot is cleared first
  EXPECT_EQ(DensityCurves(), 1);
}

TEST_F(PlotModeTest, TheNextTickClearsTheCurvesAndEndsMultipleMode) {
  w->cmdMultiplePlots_Click();
  w->vsbStoredStateNumber->SetValue(2);
  w->vsbStoredStateNumber->SetValue(4);
  ASSERT_EQ(DensityCurves(), 3);
  // Continue from the newest state; one tick of the run.
  w->cmdContinue_Click();
  ASSERT_EQ(w->Paused, 0);
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->MultiplePlots, 0);
  EXPECT_EQ(DensityCurves(), 1);
}

TEST_F(PlotModeTest, AnOverlayPaintsEveryStoredStateOverThePlot) {
  const double p3 = w->P(3);
  w->OverlayStoredDensity();
  EXPECT_EQ(DensityCurves(), 5);
  EXPECT_EQ(w->Rho(3), static_cast<float>(1.4));  // the newest state
  EXPECT_EQ(w->P(3), p3);                          // the other variables as they were
  EXPECT_EQ(w->StoredStateNumber, 0);
  w->NStoredStates = 0;
  w->RepaintLinePlots();
  w->OverlayStoredPressure();
  EXPECT_EQ(CurvesAt(w->pctPressurePlot, w->pctPressurePlot->PixelWidth() / 2), 1);
}

// ---- browsing ----

TEST_F(SpaceTimeTest, MovingTheBarLoadsTheStateWithTheBarsTimePattern) {
  RampHistory(6);
  w->vsbStoredStateNumber->SetValue(4);
  EXPECT_EQ(w->StoredStateNumber, 4);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "4");
  EXPECT_EQ(w->txtTime->Text(), "t=0.5");  // "#0.0####"
  EXPECT_EQ(w->Rho(7), static_cast<float>(4.007));
  EXPECT_EQ(w->StoredOffset, 402 * 4);
}

TEST_F(SpaceTimeTest, TypedStateNumbers) {
  struct Case {
    const char* typed;
    int state;        // the state on display afterwards
    const char* box;  // the box's text afterwards
    const char* time;
  };
  // State 4 is on display before each case. "#0.####" may end in the point.
  const Case cases[] = {{"05", 5, "5", "t=0.625"}, {"2.5", 2, "2", "t=0.25"},
                        {"3.5", 4, "3.5", "t=0.5"}, {"1", 1, "1", "t=0.125"},
                        {"", 4, "", "t=0.5"},     {"-1", 4, "-1", "t=0.5"},
                        {"abc", 4, "abc", "t=0.5"}, {"6", 4, "6", "t=0.5"},
                        {"0", 0, "0", "t=0."}};
  RampHistory(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w->vsbStoredStateNumber->SetValue(4);
    w->txtTime->SetText("t=0.5");
    w->txtStoredStateNumber->SetText(c.typed);
    EXPECT_EQ(w->StoredStateNumber, c.state);
    EXPECT_EQ(w->vsbStoredStateNumber->Value(), c.state);
    EXPECT_EQ(w->txtStoredStateNumber->Text(), c.box);
    EXPECT_EQ(w->txtTime->Text(), c.time);
    EXPECT_EQ(w->Rho(9), static_cast<float>(c.state + 0.009));
  }
}

TEST_F(SpaceTimeTest, TypingTheShownStateRewritesOnlyTheTime) {
  RampHistory(6);
  w->vsbStoredStateNumber->SetValue(3);
  EXPECT_EQ(w->txtTime->Text(), "t=0.375");
  w->Rho(9) = 99;  // not reloaded
  w->txtStoredStateNumber->SetText("3.0");
  EXPECT_EQ(w->Rho(9), 99);
  EXPECT_EQ(w->txtTime->Text(), "t=0.375");
  w->vsbStoredStateNumber->SetValue(2);
  EXPECT_EQ(w->txtTime->Text(), "t=0.25");  // "#0.0####": at least one decimal
  w->txtStoredStateNumber->SetText("2.");
  EXPECT_EQ(w->txtTime->Text(), "t=0.25");
}

TEST_F(SpaceTimeTest, BrowsingWhileRunningChangesNothingAndKeepsTheImage) {
  RampHistory(6);
  ASSERT_TRUE(w->lstGrayVariable->SelectText("Pressure"));
  const std::vector<int> image = PictureLevels(PicW(), PicH());
  w->vsbStoredStateNumber->SetValue(5);  // paused: the image stays
  EXPECT_EQ(PictureLevels(PicW(), PicH()), image);
  w->Paused = 0;
  w->vsbStoredStateNumber->SetValue(1);
  w->txtStoredStateNumber->SetText("2");
  EXPECT_EQ(w->StoredStateNumber, 5);
  EXPECT_EQ(w->Rho(9), static_cast<float>(5.009));
}

}  // namespace
}  // namespace fluvane
