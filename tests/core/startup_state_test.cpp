// The state in which the window opens: the three-state problem after the start-up cascade,
// item by item.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

TEST_F(WindowTest, NamePromptIsAskedAtItsPlace) {
  ASSERT_FALSE(prompts->Requests().empty());
  const auto& r = prompts->Requests().front();
  EXPECT_EQ(r.kind, ScriptedDialogs::Request::Kind::Input);
  EXPECT_EQ(r.text, "Type your name");
  EXPECT_EQ(r.title, "Get Student Name");
  EXPECT_EQ(r.default_answer, "Pat Q. Student");
  EXPECT_EQ(r.position_twips, QPoint(3000, 3000));
  EXPECT_EQ(w->StudentName, "Pat Q. Student");
}

// MakeWindow builds a fresh window with the given answer to the name prompt, and an empty answer
// leaves StudentName empty. The summary caption then ends with its comma and padding, with no name
// after them.
TEST_F(WindowTest, CancelledNamePromptLeavesTheNameEmpty) {
  MakeWindow("");
  EXPECT_TRUE(w->StudentName.isEmpty());
  EXPECT_TRUE(w->lblStudentID->Caption().endsWith(",       "));
}

// 400 cells on the unit interval give DX = 1/400 = 0.0025. The walls are X(1) = 0 and X(401) = 1,
// and the ghost cells 0 and 402 lie one DX outside them.
TEST_F(WindowTest, GridCellsAndWalls) {
  EXPECT_EQ(w->NGridCells, 400);
  EXPECT_EQ(w->NGridCellsR, 400.0);
  EXPECT_DOUBLE_EQ(w->DX, 0.0025);
  EXPECT_EQ(w->X(1), 0.0);
  EXPECT_EQ(w->X(401), 1.0);
  EXPECT_DOUBLE_EQ(w->X(0), -0.0025);
  EXPECT_NEAR(w->X(402), 1.0025, 1e-13);
  // Exact equality against a running sum requires X to be built by repeated addition of DX, since
  // i times DX can differ in the last bit.
  double x = 0;
  for (int i = 2; i <= 400; ++i) {
    x += 0.0025;
    ASSERT_EQ(w->X(i), x) << i;
  }
  for (int i = 0; i <= 401; ++i) {
    // Three pressure states: 1000 in cells 0 to 40, 0.01 in cells 41 to 360, and 100 in cells 361
    // to 401.
    const double p = i <= 40 ? 1000 : i <= 360 ? 0.01 : 100;
    ASSERT_EQ(w->Rho(i), 1.0) << i;
    ASSERT_EQ(w->P(i), p) << i;
    ASSERT_EQ(w->VX(i), 0.0) << i;
    ASSERT_EQ(w->VY(i), 0.0) << i;
    // Smoke lies in stripes six cells wide that repeat every 25 cells, for example cells 10 to 15,
    // 35 to 40 and, last, 385 to 390.
    const bool stripe = i >= 1 && i <= 390 && (i - 1) % 25 >= 9 && (i - 1) % 25 <= 14;
    ASSERT_EQ(w->FSmoke(i), stripe ? 1.0 : 0.0) << i;
  }
  // sqrt(1.4 * 1000 / 1) = sqrt(1400) ≈ 37.4166, the sound speed of the high-pressure left state.
  EXPECT_NEAR(w->SoundSpeed(0), 37.416574, 1e-6);
  EXPECT_EQ(w->MnBdry, 1);
  EXPECT_EQ(w->MxBdry, 1);
}

TEST_F(WindowTest, SelectedListAndPresentCell) {
  EXPECT_EQ(w->NSelected, 6);
  const int cells[8] = {0, 1, 40, 41, 360, 361, 400, 401};
  // The positions the set-up gives the entries, which the rebuild keeps: 1e-7 from the edges
  // 0, 0.1, 0.9 and 1, that is (within rounding) from X(1), X(41), X(361) and X(401).
  const double xs[8] = {-1e-7,     1e-7,      0.0999999, 0.1000001,
                        0.8999999, 0.9000001, 0.9999999, 1.0000001};
  // Entries 2 to 5 straddle the two jumps, at X(41) and X(361), so each pair reads the pressures
  // on both sides.
  const double ps[8] = {1000, 1000, 1000, 0.01, 0.01, 100, 100, 100};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(w->SelectedCell(k), cells[k]) << k;
    EXPECT_EQ(w->SelectedX(k), xs[k]) << k;
    EXPECT_EQ(w->SelectedRho(k), 1.0) << k;
    EXPECT_EQ(w->SelectedP(k), ps[k]) << k;
    EXPECT_EQ(w->SelectedVX(k), 0.0) << k;
  }
  // MSelected = 400 picks cell 400, whose density 1, pressure 100 and velocity 0 fill the Selected
  // values.
  EXPECT_EQ(w->MSelected, 400);
  EXPECT_EQ(w->RhoSelected, 1.0);
  EXPECT_EQ(w->PSelected, 100.0);
  EXPECT_EQ(w->VXSelected, 0.0);
}

TEST_F(WindowTest, PlotRangesTimeScalesStoresAndRun) {
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.95);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.05);
  // Pressure is widened by 5 % of its span beyond the data: 0.01 − 0.05 × 999.99 = −49.9895 and
  // 1000 + 49.9995 = 1049.9995.
  EXPECT_NEAR(w->PMin, -49.9895, 1e-12);
  EXPECT_NEAR(w->PMax, 1049.9995, 1e-12);
  // With no velocity in the data, the velocity range is ±5 % of the sound speed, 0.05 × 37.4166 ≈
  // 1.87083.
  EXPECT_NEAR(w->VXMin, -0.05 * std::sqrt(1400.0), 1e-14);
  EXPECT_NEAR(w->VXMax, 0.05 * std::sqrt(1400.0), 1e-14);

  EXPECT_EQ(w->Time, 0.0);
  // Period = 1/sqrt(1400) ≈ 0.0267261, and TStop = 1.5 periods ≈ 0.040089. DTPlot = Period / 400,
  // and DTime = 0.85 × DX / 37.4166.
  EXPECT_NEAR(w->Period, 0.026726124, 1e-9);
  EXPECT_NEAR(w->TStop, 0.040089186, 1e-9);
  EXPECT_NEAR(w->DTPlot, 6.6815310e-5, 1e-12);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  EXPECT_NEAR(w->DTime, 0.085 * 0.0025 / std::sqrt(1400.0), 1e-16);

  EXPECT_EQ(w->NStateSlots, 600);
  // 600 slots × 402 cells (0 to 401) = 241200.
  EXPECT_EQ(w->StoredCapacity, 241200);
  EXPECT_EQ(w->NStoredStates, 0);  // although the store holds state 0
  EXPECT_EQ(w->StoredOffset, 0);
  EXPECT_EQ(w->StoredStateNumber, 0);
  EXPECT_EQ(w->StoredTime[0], 0.0);
  EXPECT_EQ(w->StoredP(0), 1000.0f);
  EXPECT_EQ(w->StoredP(401), 100.0f);
  // The store holds floats, so the pressure 0.01 compares equal only as 0.01f.
  EXPECT_EQ(w->StoredP(200), 0.01f);

  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->MultiplePlots, 0);
  EXPECT_EQ(w->SoundWaveMode, 0);
  EXPECT_EQ(w->CourantNumber, 0.85);
  EXPECT_EQ(w->Periods, 1.5);
  EXPECT_EQ(w->NPlotsPerPeriod, 400);
  EXPECT_EQ(w->MSec, 5);
  EXPECT_EQ(w->MSecMin, 1);
  EXPECT_EQ(w->MSecMax, 2000);
  EXPECT_EQ(w->Metronome()->interval(), 5);  // not the layout's 10 ms
}

TEST_F(WindowTest, BoxesAndScrollBars) {
  const std::pair<TextBox*, const char*> boxes[] = {
      {w->txtNGridCells, "400"},     {w->txtMSelected, "400"},    {w->txtNPlotsPerPeriod, "400"},
      {w->txtNPeriods, "1.5"},       {w->txtMSec, "5"},           {w->txtCourantNumber, "0.85"},
      {w->txtTime, "t=0.0"},         {w->txtDensity, "1.00"},     {w->txtPressure, "100.0000"},
      {w->txtVelocity, "0.00"},      {w->txtDensityMin, "0.95"},  {w->txtDensityMax, "1.05"},
      {w->txtPressureMin, "-49.9895"}, {w->txtPressureMax, "1049.9995"},
      {w->txtVelocityMin, "-1.87083"}, {w->txtVelocityMax, "1.87083"}};
  for (auto [box, text] : boxes) EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();

  struct Bar { ScrollBar* bar; int min, max, small, large, value; };
  // The bars map their ranges onto −10000 to 10000. Pressure 100 sits at (100 + 49.9895) /
  // 1099.989 ≈ 0.13636 of the pressure span, so −10000 + 20000 × 0.13636 ≈ −7273.
  const Bar bars[] = {{w->hsbDensity, -10000, 10000, 10, 50, 0},
                      {w->hsbPressure, -10000, 10000, 10, 50, -7273},
                      {w->hsbVelocity, -10000, 10000, 10, 50, 0},
                      {w->hsbMSelected, 1, 400, 1, 16, 400}};
  for (const Bar& b : bars) {
    EXPECT_EQ(b.bar->Min(), b.min);
    EXPECT_EQ(b.bar->Max(), b.max);
    EXPECT_EQ(b.bar->SmallChange(), b.small);
    EXPECT_EQ(b.bar->LargeChange(), b.large);
    EXPECT_EQ(b.bar->Value(), b.value);
  }
  // Nothing is counted as stored yet, so the stored-state bar spans only state 0.
  EXPECT_EQ(w->vsbStoredStateNumber->Min(), 0);
  EXPECT_EQ(w->vsbStoredStateNumber->Max(), 0);
  EXPECT_EQ(w->vsbStoredStateNumber->Value(), 0);
}

TEST_F(WindowTest, SummaryCaption) {
  // The caption has two lines joined by "\r\n". The fixture clock supplies the date and time, and
  // TStop is printed with six decimals.
  const QString expected =
      "RhoL = 1.0,     PL = 1000.0,     UxL = 0.0,     XJumpL = 0.1,     RhoM = 1.0,     "
      "UxM = 0.0,     Gamma = 1.4,       " + clock->date + "   " + clock->time + "\r\n" +
      "RhoR = 1.0,     PR = 100.0,     UxR = 0.0,     XJumpR = 0.9,     PM = 0.01,     "
      "UyM = 0.0,     TStop = 0.040089,       Pat Q. Student";
  EXPECT_EQ(w->lblStudentID->Caption(), expected);
}

TEST_F(WindowTest, EveryStartGivesTheSameState) {
  auto first = std::move(w);
  MakeWindow("Someone Else");
  // Indices −6 to 407 reach past cells 0 to 402, so every element the arrays hold in that range
  // must also match between the two windows.
  for (int i = -6; i <= 407; ++i) {
    ASSERT_EQ(first->Rho(i), w->Rho(i));
    ASSERT_EQ(first->P(i), w->P(i));
    ASSERT_EQ(first->X(i), w->X(i));
  }
  EXPECT_EQ(first->DTime, w->DTime);
  EXPECT_EQ(first->txtPressure->Text(), w->txtPressure->Text());
  QString a = first->lblStudentID->Caption(), b = w->lblStudentID->Caption();
  // The fixture clock gives both captions the same date and time, so the name must be the only
  // difference.
  EXPECT_EQ(a.replace("Pat Q. Student", "Someone Else"), b);
}

}  // namespace
}  // namespace fluvane
