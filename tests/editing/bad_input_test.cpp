// Bad input anywhere: every text box of the window takes texts that are no numbers and
// extreme numbers, every button is clicked in several orders with the metronome ticking in
// between, and the window keeps a sound state throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using BadInputTest = testing::WindowTest;

// What every operation must leave, whatever came in: a grid the arrays hold, a present cell
// on it, a list of distinct ascending cells between the two end entries, parameters in their
// ranges and the feedback guards down.
void ExpectSoundState(const frmFluvane& w, const std::string& after) {
  SCOPED_TRACE(after);
  const int n = w.NGridCells;
  ASSERT_GE(n, 1);
  ASSERT_LE(n, 5001);
  for (const BoundedArray<double>* a : {&w.X, &w.Rho, &w.P, &w.VX, &w.VY, &w.FSmoke})
    ASSERT_TRUE(a->Has(-6) && a->Has(n + 2));
  EXPECT_GE(w.MSelected, 1);
  EXPECT_LE(w.MSelected, n);
  ASSERT_GE(w.NSelected, 0);
  ASSERT_LE(w.NSelected, n);
  ASSERT_TRUE(w.SelectedCell.Has(w.NSelected + 1));
  EXPECT_EQ(w.SelectedCell(0), 0);
  for (int k = 1; k <= w.NSelected + 1; ++k)
    ASSERT_GT(w.SelectedCell(k), w.SelectedCell(k - 1)) << "entry " << k;
  EXPECT_EQ(w.SelectedCell(w.NSelected + 1), n + 1);
  EXPECT_GE(w.MSec, w.MSecMin);
  EXPECT_LE(w.MSec, w.MSecMax);
  EXPECT_GT(w.CourantNumber, 0.0);
  EXPECT_LT(w.CourantNumber, 1.0);
  EXPECT_GE(w.NPlotsPerPeriod, 1);
  EXPECT_GT(w.Periods, 0.0);
  EXPECT_GE(w.NStateSlots, 1);
  EXPECT_EQ(w.StoredCapacity, (n + 2) * w.NStateSlots);
  EXPECT_GE(w.StoredP.Hi(), w.StoredCapacity);
  EXPECT_EQ(w.DensityTyping + w.PressureTyping + w.VelocityTyping + w.MSelectedTyping +
                w.DensityScrolling + w.PressureScrolling + w.VelocityScrolling +
                w.MSelectedScrolling,
            0);
}

void ExpectLiveCellsSound(const frmFluvane& w, const std::string& after) {
  SCOPED_TRACE(after);
  for (int i = 0; i <= w.NGridCells + 1; ++i) {
    ASSERT_GT(w.Rho(i), 0.0) << i;
    ASSERT_GT(w.P(i), 0.0) << i;
    ASSERT_TRUE(std::isfinite(w.VX(i))) << i;
  }
  EXPECT_GT(w.DTime, 0.0);
}

TEST_F(BadInputTest, EveryBoxTakesEveryBadTextAndTheWindowStaysSound) {
  // Each box with the variable its text feeds (none for the boxes that only display).
  struct Box {
    TextBox* box;
    std::function<double()> variable;
  };
  frmFluvane& f = *w;
  // The store's budget of a machine whose memory is unknown: the walk re-sizes the store to
  // its largest at every extreme text, and the budget's size is not what it checks.
  f.StoredValuesLimit = frmFluvane::StoredValuesFor(0);
  const std::vector<Box> boxes = {
      {f.txtDensity, [&] { return f.RhoSelected; }},
      {f.txtPressure, [&] { return f.PSelected; }},
      {f.txtVelocity, [&] { return f.VXSelected; }},
      {f.txtMSelected, [&] { return f.MSelected; }},
      {f.txtCourantNumber, [&] { return f.CourantNumber; }},
      {f.txtMSec, [&] { return f.MSec; }},
      {f.txtNPeriods, [&] { return f.Periods; }},
      {f.txtNPlotsPerPeriod, [&] { return f.NPlotsPerPeriod; }},
      {f.txtNGridCells, [&] { return f.NGridCells; }},
      {f.txtStoredStateNumber, nullptr},
      {f.txtTime, nullptr},
      {f.txtDensityMin, nullptr},
      {f.txtDensityMax, nullptr},
      {f.txtPressureMin, nullptr},
      {f.txtPressureMax, nullptr},
      {f.txtVelocityMin, nullptr},
      {f.txtVelocityMax, nullptr}};
  const char* no_numbers[] = {"", ".", "-", "abc", "1e999", "nan"};
  const char* extremes[] = {"-0", "99999999999"};

  for (const Box& b : boxes) {
    const std::string name = b.box->objectName().toStdString() + " " +
                             b.box->toolTip().left(40).toStdString();
    for (const char* text : no_numbers) {
      const double before = b.variable ? b.variable() : 0;
      b.box->SetText(text);
      if (b.variable) {
        EXPECT_EQ(b.variable(), before) << name << " <" << text << ">";
      }
      ExpectSoundState(f, name + " <" + text + ">");
    }
    for (const char* text : extremes) {
      b.box->SetText(text);
      ExpectSoundState(f, name + " <" + text + ">");
    }
  }
  ExpectLiveCellsSound(f, "the walk");
  EXPECT_EQ(f.NGridCells, 5001);  // the cells box took 99999999999 as the largest grid

  // The window still edits: a Select and a Deselect on the grid the walk left.
  f.Paused = 1;
  f.Time = 0;
  f.txtMSelected->SetText("2500");
  f.txtDensity->SetText("2");
  f.txtPressure->SetText("3");
  f.txtVelocity->SetText("0");
  const int count = f.NSelected;
  f.cmdSelect_Click();
  EXPECT_EQ(f.P(2500), 3.0);
  f.cmdDeselect_Click();
  EXPECT_EQ(f.NSelected, count);
  ExpectSoundState(f, "select and deselect");
}

TEST_F(BadInputTest, ScrollBarsAtTheirEndsAndPicksOffThePictures) {
  frmFluvane& f = *w;
  for (ScrollBar* bar : {f.hsbDensity, f.hsbPressure, f.hsbVelocity, f.hsbMSelected}) {
    bar->SetValue(-32768);
    ExpectSoundState(f, "bar to its minimum");
    bar->SetValue(32767);
    ExpectSoundState(f, "bar to its maximum");
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {-1e9, -1.0, 0.0, 1e9, std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
    f.pctDensityPlot_MouseDown(1, 0, x, 0);
    f.pctPressurePlot_MouseDown(2, 1, x, -5);
    f.pctVelocityPlot_MouseDown(4, 7, x, 1e9);
    ExpectSoundState(f, "pick at " + std::to_string(x));
  }
  ExpectLiveCellsSound(f, "bars and picks");
}

TEST_F(BadInputTest, EveryButtonInSeveralOrdersWithTheMetronomeTicking) {
  auto buttons = [](frmFluvane& f) {
    return std::vector<CommandButton*>{
        f.cmdNumericalScheme, f.cmdTest1,      f.cmdTest2,        f.cmdTest3,
        f.cmdTest4,           f.cmdTest5,      f.cmdTest6,        f.cmdTest7,
        f.cmdTest8,           f.cmdBegin,      f.cmdDocumentation, f.cmdRestart,
        f.cmdContinue,        f.cmdPause,      f.cmdGetDiffConsts, f.cmdWriteSetUp,
        f.cmdReadSetUp,       f.cmdGetTitle,   f.cmdSoundWave,    f.cmdBoundaryConditionType,
        f.cmdMultiplePlots,   f.cmdSinglePlots, f.cmdReset,       f.cmdDeselect,
        f.cmdSelect};
  };
  std::mt19937 shuffle(20261213);
  for (int order = 0; order < 4; ++order) {
    MakeWindow();
    std::vector<CommandButton*> list = buttons(*w);
    if (order == 1) std::reverse(list.begin(), list.end());
    if (order >= 2) std::shuffle(list.begin(), list.end(), shuffle);
    for (int pass = 0; pass < 2; ++pass) {
      for (CommandButton* b : list) {
        b->click();
        w->tmrMetronome_Timer();
        ExpectSoundState(*w, "order " + std::to_string(order) + ", " +
                                 b->text().toStdString());
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace fluvane
