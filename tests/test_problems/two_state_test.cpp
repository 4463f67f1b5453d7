// The eight test buttons: the problem each sets up, the boxes its writes reach, and what a
// button does when pressed again, after a title, or while the run goes on.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "gas_run.h"
#include "support/store_advice.h"
#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

using testing::PressTest;
using testing::WindowTest;

TEST_F(WindowTest, Test1At400CellsAfterStartUp) {
  w->cmdTest1_Click();
  EXPECT_EQ(w->MnBdry, 2);
  EXPECT_EQ(w->MxBdry, 2);
  for (int i = 0; i <= 401; ++i) {
    const bool left = i <= 120;
    ASSERT_EQ(w->Rho(i), left ? 1.0 : 0.125) << i;
    ASSERT_EQ(w->P(i), left ? 1.0 : 0.1) << i;
    ASSERT_EQ(w->VX(i), left ? 0.75 : 0.0) << i;
    ASSERT_EQ(w->VY(i), 0.0) << i;
  }
  EXPECT_EQ(w->X(1), 0.0);
  EXPECT_EQ(w->X(401), 1.0);
  EXPECT_EQ(w->NSelected, 4);
  const int cells[6] = {0, 1, 120, 121, 400, 401};
  const double xs[6] = {-1e-7, 1e-7, 0.2999999, 0.3000001, 0.9999999, 1.0000001};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(w->SelectedCell(k), cells[k]) << k;
    EXPECT_DOUBLE_EQ(w->SelectedX(k), xs[k]) << k;
    EXPECT_EQ(w->SelectedRho(k), k <= 2 ? 1.0 : 0.125) << k;
  }
  EXPECT_EQ(w->MSelected, 120);
  EXPECT_NEAR(w->SoundSpeed0, 1.183216, 1e-6);
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.0725);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.05);
  EXPECT_DOUBLE_EQ(w->PMin, 0.0475);
  EXPECT_DOUBLE_EQ(w->PMax, 1.05);
  EXPECT_NEAR(w->VXMin, -0.0591608, 1e-7);
  EXPECT_NEAR(w->VXMax, 0.8091608, 1e-7);
  EXPECT_NEAR(w->Period, 0.8451543, 1e-7);
  EXPECT_NEAR(w->DTPlot, 0.002112886, 1e-9);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  EXPECT_EQ(w->TStop, 0.2);
  EXPECT_NEAR(w->DTime, 0.0001099205, 1e-10);
  EXPECT_NEAR(w->DTime, 0.085 * 0.0025 / (0.75 + std::sqrt(1.4)), 1e-17);
  // Stored state 0 is the new problem; the counters are left alone.
  EXPECT_EQ(w->StoredRho(120), 1.0f);
  EXPECT_EQ(w->StoredRho(121), 0.125f);
  EXPECT_EQ(w->NStoredStates, 0);
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(w->Paused, 1);
  // The controls as the cascade leaves them: the present cell M with the left state's values.
  EXPECT_EQ(w->txtMSelected->Text(), "120");
  EXPECT_EQ(w->hsbMSelected->Value(), 120);
  EXPECT_EQ(w->txtDensity->Text(), "1.00");
  EXPECT_EQ(w->txtPressure->Text(), "1.0000");
  EXPECT_EQ(w->txtVelocity->Text(), "0.75");
  EXPECT_EQ(w->txtDensityMin->Text(), "0.0725");
  EXPECT_EQ(w->txtDensityMax->Text(), "1.05");
  EXPECT_EQ(w->txtPressureMin->Text(), "0.0475");
  EXPECT_EQ(w->txtVelocityMin->Text(), "-0.05916");
  EXPECT_EQ(w->txtVelocityMax->Text(), "0.80916");
  EXPECT_EQ(w->txtNGridCells->Text(), "400");
  EXPECT_EQ(w->txtNPlotsPerPeriod->Text(), "400");
  EXPECT_EQ(w->txtNPeriods->Text(), "1.5");
  EXPECT_EQ(w->txtMSec->Text(), "5");
  EXPECT_EQ(w->txtTime->Text(), "t=0.0");
  EXPECT_EQ(w->txtCourantNumber->Text(), "0.85");
  EXPECT_EQ(w->Periods, 1.5);  // the stop time is the record's, the time units stay
  EXPECT_TRUE(prompts->Messages().empty());
}

TEST_F(WindowTest, Test2AddsTransverseVelocitiesAndTheirSummary) {
  w->cmdTest1_Click();
  const double dtime = w->DTime, rho_min = w->RhoMin, vx_max = w->VXMax;
  std::vector<double> rho, vx;
  for (int i = 0; i <= 401; ++i) {
    rho.push_back(w->Rho(i));
    vx.push_back(w->VX(i));
  }
  w->cmdTest2_Click();
  EXPECT_EQ(w->DTime, dtime);
  EXPECT_EQ(w->RhoMin, rho_min);
  EXPECT_EQ(w->VXMax, vx_max);
  for (int i = 0; i <= 401; ++i) {
    ASSERT_EQ(w->Rho(i), rho[i]) << i;
    ASSERT_EQ(w->VX(i), vx[i]) << i;
    ASSERT_EQ(w->VY(i), i <= 120 ? 1.0 : -8.0) << i;
  }
  EXPECT_EQ(w->StoredVY(121), -8.0f);
  EXPECT_EQ(w->lblStudentID->Caption(),
            "RhoL = 1.0,     PL = 1.0,     UxL = 0.75,     UyL = 1.0,     XL = 0.0,     "
            "XJump = 0.3,       " + clock->date + "       Gamma = 1.4,       \r\n"
            "RhoR = 0.125,     PR = 0.1,     UxR = 0.0,     UyR = -8.0,     XR = 1.0,     "
            "TStop = 0.2,       " + clock->time + "    Pat Q. Student");
  // Begin writes the general two-state text, without the transverse velocities.
  w->cmdBegin_Click();
  EXPECT_FALSE(w->lblStudentID->Caption().contains("UyL"));
  EXPECT_TRUE(w->lblStudentID->Caption().startsWith("RhoL = 1.0,     PL = 1.0,     UxL = 0.75"));
}

TEST_F(WindowTest, EachButtonsJumpCellRangesAndTimeScales) {
  // c0 is the reference sound speed, Sqr(Gamma x the larger P / Rho); the velocity axis lies
  // 0.05 c0 around both states. Tests 6 and 8 are checked for their cells and pressures only.
  // Test 4's pressure of 1e-6 shows as "0.0" in the pressure box, whose change operation takes
  // that as the floor 1e-8 and widens the axis down to 0.
  struct Case { int test; int m; double p_min, p_max, vx_min, vx_max, c0, period; };
  const double c3 = std::sqrt(0.56), c4 = std::sqrt(1.4e-6), c5 = std::sqrt(1400.0),
               c7 = std::sqrt(1.4);
  const Case cases[] = {
      {3, 200, 0.379, 0.42, -2.0 - 0.05 * c3, 2.0 + 0.05 * c3, c3, 1 / c3},
      {4, 200, 0.0, 1.05e-6, -1.0 - 0.05 * c4, 1.0 + 0.05 * c4, c4, 845.1543},
      {5, 320, 0.0, 1050.0, -21.46828, -17.72662, c5, 1 / c5},
      {6, 160, 46.095 - 0.05 * 1.05 * 460.894, 1.05 * 460.894, 0, 0, 0, 0},
      {7, 200, 0.9475, 1.05, 0.1 - 0.05 * c7, 0.1 + 0.05 * c7, c7, 1.0},
      {8, 320, 0.0, 822.0754, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PressTest(*w, c.test);
    SCOPED_TRACE(c.test);
    EXPECT_EQ(w->MSelected, c.m);
    EXPECT_EQ(w->SelectedCell(2), c.m);
    EXPECT_EQ(w->SelectedCell(3), c.m + 1);
    EXPECT_NEAR(w->PMin, c.p_min, 1e-7 * c.p_max);
    EXPECT_NEAR(w->PMax, c.p_max, 1e-7 * c.p_max);
    if (c.c0 > 0) {
      EXPECT_NEAR(w->SoundSpeed0, c.c0, 1e-9 * c.c0);
      EXPECT_NEAR(w->VXMin, c.vx_min, 5e-6);
      EXPECT_NEAR(w->VXMax, c.vx_max, 5e-6);
      EXPECT_NEAR(w->Period, c.period, 1e-7 * c.period);
      EXPECT_NEAR(w->DTPlot, c.period / 400, 1e-7 * c.period / 400);
    }
    EXPECT_LE(w->DTime, w->DTPlot);
  }
  // Test 4: the first plot instant, where the stop time is tested, comes after it.
  PressTest(*w, 4);
  EXPECT_NEAR(w->DTPlot, 2.112886, 1e-6);
  EXPECT_GT(w->DTPlot, w->TStop);
  EXPECT_EQ(w->TStop, 1.0);
}

TEST_F(WindowTest, AJumpAtACellCentreOrOnAnEdge) {
  // On a grid of 8 cells over [0, 1], 0.4375 is the centre of cell 4 and 0.375 the edge
  // between cells 3 and 4; both make cell 3 the left state's last cell.
  w->txtNGridCells->SetText("8");
  ASSERT_EQ(w->NGridCells, 8);
  for (double jump : {0.4375, 0.375}) {
    const TestProblem t{2, 2, 0, 0, 1, 1, 0, 0, 0, jump, 1, 0.1};
    w->SetUpTwoStateProblem(t);
    EXPECT_EQ(w->SelectedCell(2), 3) << jump;
    EXPECT_EQ(w->Rho(3), 2.0) << jump;
    EXPECT_EQ(w->Rho(4), 1.0) << jump;
  }
  // Every button keeps its jump inside the smallest grid the cells box accepts.
  w->txtNGridCells->SetText("6");
  ASSERT_EQ(w->NGridCells, 6);
  for (int test = 1; test <= 8; ++test) {
    PressTest(*w, test);
    EXPECT_GE(w->SelectedCell(2), 1) << test;
    EXPECT_LE(w->SelectedCell(2), 5) << test;
    EXPECT_GT(w->DTime, 0.0) << test;
  }
}

TEST_F(WindowTest, TheSameButtonTwiceGivesTheSameProblem) {
  w->cmdTest1_Click();
  const double dtime = w->DTime;
  const QString boxes = w->txtDensity->Text() + w->txtPressure->Text() + w->txtVelocity->Text() +
                        w->txtVelocityMin->Text() + w->txtVelocityMax->Text();
  const double ranges[6] = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
  w->cmdTest1_Click();
  EXPECT_EQ(w->DTime, dtime);
  EXPECT_EQ(w->txtDensity->Text() + w->txtPressure->Text() + w->txtVelocity->Text() +
                w->txtVelocityMin->Text() + w->txtVelocityMax->Text(),
            boxes);
  const double again[6] = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(again[k], ranges[k]) << k;
  EXPECT_EQ(w->MSelected, 120);
  // A different button first, then Test 1 again: the same first time step.
  w->cmdTest6_Click();
  w->cmdTest1_Click();
  EXPECT_EQ(w->DTime, dtime);
}

TEST_F(WindowTest, ATestButtonSetsTheMetronomeBackTo5Milliseconds) {
  w->txtMSec->SetText("100");
  ASSERT_EQ(w->Metronome()->interval(), 100);
  w->cmdTest4_Click();
  EXPECT_EQ(w->MSec, 5);
  EXPECT_EQ(w->txtMSec->Text(), "5");
  EXPECT_EQ(w->Metronome()->interval(), 5);
}

TEST_F(WindowTest, ATitleSetByTheStudentStays) {
  w->TitleSet = 1;
  w->lblStudentID->SetCaption("Lab 2: shock tubes");
  w->cmdTest3_Click();
  EXPECT_EQ(w->lblStudentID->Caption(), "Lab 2: shock tubes");
}

TEST_F(WindowTest, ALaterTestKeepsSoundWaveMode) {
  testing::PressSoundWave(*w, {});
  ASSERT_EQ(w->SoundWaveMode, 1);
  w->cmdTest1_Click();
  EXPECT_EQ(w->SoundWaveMode, 1);
  EXPECT_EQ(w->lblDensityPlot->Caption(), "R+  Riemann Invariant");
  EXPECT_EQ(w->MnBdry, 2);
  EXPECT_EQ(w->Rho(1), 1.0);
}

// Pressed while the run goes on: the run keeps its time and stops at its first plot instant,
// the test's stop time being long past. The slots stored before the press hold nothing of the
// new problem: browsing to them and Continue go on without failing, and Restart brings back
// the new problem's state 0.
TEST_F(WindowTest, PressedWhileTheRunGoesOn) {
  w->cmdTest7_Click();  // stop time 2
  w->cmdBegin_Click();
  ASSERT_EQ(prompts->Messages().size(), 1u);  // the store ends at t = 1.5: told at Begin
  prompts->ClearRequests();
  while (w->Time < 0.25 && w->Paused == 0) w->tmrMetronome_Timer();
  ASSERT_EQ(w->Paused, 0);
  const double t0 = w->Time;
  const int stored = w->NStoredStates;
  ASSERT_GT(stored, 50);

  w->cmdTest1_Click();  // stop time 0.2, already passed
  EXPECT_EQ(w->Time, t0);
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(w->NStoredStates, stored);
  EXPECT_EQ(w->Rho(1), 1.0);
  EXPECT_EQ(w->Rho(400), 0.125);
  EXPECT_TRUE(w->StoredStateHeld(0));
  EXPECT_FALSE(w->StoredStateHeld(5));

  // Paused now, browsing back to an emptied slot keeps the new cells, and Continue (whose
  // newest slot is emptied too) goes on from them at the present time.
  w->cmdPause_Click();
  w->vsbStoredStateNumber->SetValue(5);
  EXPECT_EQ(w->Rho(400), 0.125);
  EXPECT_EQ(w->VX(1), 0.75);
  w->cmdContinue_Click();
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(w->Time, t0);
  EXPECT_EQ(w->Rho(400), 0.125);

  for (int k = 0; k < 1000 && w->Paused == 0; ++k) w->tmrMetronome_Timer();
  ASSERT_EQ(w->Paused, 1);
  EXPECT_GE(w->Time, t0 + w->DTPlot);
  EXPECT_LT(w->Time, t0 + w->DTPlot + 0.01);
  EXPECT_EQ(w->NStoredStates, stored + 1);
  EXPECT_TRUE(w->StoredStateHeld(stored));

  // Browsing to an emptied slot keeps the cells; Continue goes on from the newest state.
  std::vector<double> rho;
  for (int i = 0; i <= 401; ++i) rho.push_back(w->Rho(i));
  w->vsbStoredStateNumber->SetValue(5);
  for (int i = 0; i <= 401; ++i) ASSERT_EQ(w->Rho(i), rho[i]) << i;
  const double t1 = w->Time;
  w->cmdContinue_Click();
  EXPECT_EQ(w->Paused, 0);
  for (int k = 0; k < 1000 && w->Paused == 0; ++k) w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_GT(w->Time, t1);
  EXPECT_TRUE(prompts->Messages().empty());

  w->cmdRestart_Click();
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(w->Rho(120), 1.0);
  EXPECT_EQ(w->Rho(121), 0.125);
  EXPECT_EQ(w->VX(120), 0.75);
}

// Begin tells when the store ends before the run's stop time. On a fresh window the store
// has 1.5 time units x 400 plots = 600 slots: the start-up problem, the sound wave and every
// test button but Test 7 (stop time 2, plot interval 0.0025: 800 plot instants) fit in it.
TEST_F(WindowTest, BeginTellsWhenTheStopTimeLiesPastTheStore) {
  for (int problem = 0; problem <= 9; ++problem) {  // 0 the start-up problem, 9 the sound wave
    SCOPED_TRACE(problem);
    MakeWindow();
    if (problem == 9) testing::PressSoundWave(*w, {});
    else if (problem > 0) PressTest(*w, problem);
    w->cmdBegin_Click();
    ASSERT_EQ(w->Paused, 0);
    const std::vector<QString> said = prompts->Messages();
    if (problem != 7) {
      EXPECT_TRUE(said.empty()) << said[0].toStdString();
      continue;
    }
    ASSERT_EQ(said.size(), 1u);
    const std::string text = said[0].toStdString();
    EXPECT_TRUE(said[0].contains("room for 600 of the 800 states")) << text;
    EXPECT_TRUE(said[0].contains("kept up to about t=" + QString::number(599 * w->DTPlot, 'g', 4)))
        << text;
    EXPECT_TRUE(said[0].contains("the run goes on to t=2 ")) << text;
  }
}

// Done as the notice says, Test 7 keeps its whole run: the first run's store ends near the
// time the notice names, short of the stop time; after the advice it holds a state at every
// plot instant up to the last one before the stop time, and Begin says nothing.
TEST_F(WindowTest, Test7KeepsItsWholeRunWhenTheStoreNoticeIsFollowed) {
  w->cmdTest7_Click();
  ASSERT_TRUE(testing::RunToStop(*w));
  ASSERT_EQ(prompts->Messages().size(), 1u);
  const QString notice = prompts->Messages()[0];
  const int cut = w->NStoredStates;
  EXPECT_EQ(cut, 600);
  EXPECT_GE(w->Time, 2.0);
  const QRegularExpressionMatch kept =
      QRegularExpression(R"(kept up to about t=(\S+);)").match(notice);
  ASSERT_TRUE(kept.hasMatch()) << notice.toStdString();
  EXPECT_NEAR(w->StoredTime[cut - 1], kept.captured(1).toDouble(), w->DTPlot);
  EXPECT_LT(w->StoredTime[cut - 1], 1.5);

  const testing::StoreAdvice advice = testing::ReadStoreAdvice(notice);
  ASSERT_EQ(advice.ways.size(), 1u) << notice.toStdString();
  EXPECT_TRUE(advice.press_test_again);
  ASSERT_TRUE(testing::TypeStoreAdvice(*w, advice.ways[0]));
  w->cmdTest7_Click();
  EXPECT_EQ(w->TStop, 2.0);
  ASSERT_TRUE(testing::RunToStop(*w));
  EXPECT_EQ(prompts->Messages().size(), 1u);
  EXPECT_GE(w->Time, 2.0);
  const int last = w->NStoredStates - 1;
  EXPECT_GT(w->StoredTime[last], w->TStop - w->DTPlot);
  for (int k = 1; k <= last; ++k) {
    ASSERT_TRUE(w->StoredStateHeld(k)) << k;
    ASSERT_GT(w->StoredTime[k], w->StoredTime[k - 1]) << k;
  }
}

// A button pressed after a stop at a later time sets up its problem; the run can start again
// only after Restart, from the new problem.
TEST_F(WindowTest, PressedAfterTheRunStopped) {
  w->cmdTest3_Click();
  ASSERT_TRUE(testing::RunToStop(*w));
  const double t = w->Time;
  w->cmdTest5_Click();
  EXPECT_EQ(w->Time, t);
  EXPECT_EQ(w->Rho(1), 1.0);
  EXPECT_EQ(w->P(1), 1000.0);
  w->cmdRestart_Click();
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(w->P(320), 1000.0);
  EXPECT_EQ(w->P(321), 0.01f);
}

}  // namespace
}  // namespace fluvane
