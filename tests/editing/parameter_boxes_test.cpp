// The run-parameter boxes: the milliseconds box and the metronome, the Courant box in a run
// and in a pause, and the time-units and plots-per-unit boxes that re-size the store.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using ParameterBoxTest = testing::WindowTest;

struct MSecCase {
  const char* typed;
  int msec;          // MSec afterwards (7 when the text is ignored)
  const char* text;  // the box's text afterwards
};

class MSecTest : public testing::WindowTest, public ::testing::WithParamInterface<MSecCase> {};

TEST_P(MSecTest, ClampsToTheLimitsAndSetsTheMetronome) {
  w->txtMSec->SetText("7");
  ASSERT_EQ(w->Metronome()->interval(), 7);
  const MSecCase& c = GetParam();
  w->txtMSec->SetText(c.typed);
  EXPECT_EQ(w->MSec, c.msec);
  EXPECT_EQ(w->txtMSec->Text(), c.text);
  EXPECT_EQ(w->Metronome()->interval(), c.msec);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MSecTest,
    ::testing::Values(MSecCase{"0.4", 1, "1"}, MSecCase{"2500", 2000, "2000"},
                      MSecCase{"5.0", 5, "5.0"}, MSecCase{"2.5", 2, "2"},
                      MSecCase{"99999999999", 2000, "2000"}, MSecCase{"0", 7, "0"},
                      MSecCase{"-3", 7, "-3"}, MSecCase{"", 7, ""}, MSecCase{"abc", 7, "abc"},
                      MSecCase{"1e999", 7, "1e999"}));

TEST_F(ParameterBoxTest, MSecActsWhileTheRunGoesOn) {
  w->Paused = 0;
  w->Time = 0.01;
  w->txtMSec->SetText("40");
  EXPECT_EQ(w->MSec, 40);
  EXPECT_EQ(w->Metronome()->interval(), 40);
}

TEST_F(ParameterBoxTest, CourantBoxIsRestoredWhileTheRunGoesOn) {
  w->Paused = 0;
  w->Time = 0.01;
  w->txtCourantNumber->SetText("0.5");
  EXPECT_EQ(w->CourantNumber, 0.85);
  EXPECT_EQ(w->txtCourantNumber->Text(), "0.85");
}

TEST_F(ParameterBoxTest, CourantBoxTakesNumbersStrictlyBetweenZeroAndOneInAnyPause) {
  w->Time = 0.01;  // paused after the run has begun
  w->txtCourantNumber->SetText("0.5");
  EXPECT_EQ(w->CourantNumber, 0.5);
  for (const char* text : {"1", "0", "-0.5", "1.5", ".", "", "abc", "nan", "1e999"}) {
    w->txtCourantNumber->SetText(text);
    EXPECT_EQ(w->CourantNumber, 0.5) << text;
    EXPECT_EQ(w->txtCourantNumber->Text(), text);  // stays as typed
  }
  w->txtCourantNumber->SetText("0.999");
  EXPECT_EQ(w->CourantNumber, 0.999);
}

TEST_F(ParameterBoxTest, TimeUnitsSetTheStopTimeAndResizeTheStoreKeepingStateZero) {
  w->Period = 1;
  w->txtNPeriods->SetText("2");
  EXPECT_EQ(w->Periods, 2.0);
  EXPECT_EQ(w->TStop, 2.0);
  EXPECT_EQ(w->NStateSlots, 800);
  EXPECT_EQ(w->StoredCapacity, 402 * 800);
  EXPECT_EQ(w->StoredP.Hi(), 402 * 800);
  EXPECT_EQ(w->StoredRMinus.Hi(), 402 * 800);
  EXPECT_GE(static_cast<int>(w->StoredTime.size()), 800);
  EXPECT_EQ(w->StoredP(0), 1000.0f);  // state 0 kept
  EXPECT_EQ(w->StoredP(401), 100.0f);
  EXPECT_TRUE(w->lblStudentID->Caption().contains("TStop = 2.0,"));

  for (const char* text : {"0", "-1", "", "abc"}) {
    w->txtNPeriods->SetText(text);
    EXPECT_EQ(w->Periods, 2.0) << text;
    EXPECT_EQ(w->NStateSlots, 800) << text;
  }
}

TEST_F(ParameterBoxTest, PlotsPerUnitRoundToEvenAndSetThePlotInterval) {
  w->txtNPlotsPerPeriod->SetText("401");  // 401 x 1.5 = 601.5
  EXPECT_EQ(w->NPlotsPerPeriod, 401);
  EXPECT_EQ(w->NStateSlots, 602);
  EXPECT_EQ(w->StoredCapacity, 402 * 602);
  EXPECT_EQ(w->StoredP.Hi(), 402 * 602);
  EXPECT_EQ(w->DTPlot, w->Period / 401);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  EXPECT_EQ(w->StoredP(0), 1000.0f);

  w->txtNPlotsPerPeriod->SetText("2.5");
  EXPECT_EQ(w->NPlotsPerPeriod, 2);
  EXPECT_EQ(w->NStateSlots, 3);
}

TEST_F(ParameterBoxTest, ASmallerPlotIntervalCapsTheTimeStepALargerOneLeavesIt) {
  const double dtime = w->DTime;
  w->txtNPlotsPerPeriod->SetText("100");
  EXPECT_EQ(w->DTime, dtime);
  w->txtNPlotsPerPeriod->SetText("5000");
  EXPECT_EQ(w->DTPlot, w->Period / 5000);
  EXPECT_EQ(w->DTime, w->DTPlot);
}

TEST_F(ParameterBoxTest, PlotsPerUnitThatRoundToNoPlotAreIgnored) {
  const double dtplot = w->DTPlot;
  for (const char* text : {"0.5", "0.2", "0", "-4", "99999999999", "", "abc"}) {
    w->txtNPlotsPerPeriod->SetText(text);
    EXPECT_EQ(w->NPlotsPerPeriod, 400) << text;
    EXPECT_EQ(w->DTPlot, dtplot) << text;
    EXPECT_TRUE(std::isfinite(w->DTPlot));
  }
  w->txtNPlotsPerPeriod->SetText("0.6");  // rounds to 1
  EXPECT_EQ(w->NPlotsPerPeriod, 1);
  EXPECT_EQ(w->NStateSlots, 2);  // 1.5 rounds to even
}

TEST_F(ParameterBoxTest, RunLengthBoxesAreRewrittenOnceTheRunHasBegun) {
  for (auto [paused, time] : {std::pair{0, 0.0}, std::pair{1, 0.02}}) {
    w->Paused = paused;
    w->Time = time;
    w->txtNPeriods->SetText("3");
    EXPECT_EQ(w->Periods, 1.5);
    EXPECT_EQ(w->txtNPeriods->Text(), "1.5");
    w->txtNPlotsPerPeriod->SetText("50");
    EXPECT_EQ(w->NPlotsPerPeriod, 400);
    EXPECT_EQ(w->txtNPlotsPerPeriod->Text(), "400");
    EXPECT_EQ(w->NStateSlots, 600);
  }
}

}  // namespace
}  // namespace fluvane
