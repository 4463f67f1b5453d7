// The run-parameter boxes: the milliseconds box and the metronome, the Courant box in a run
// and in a pause, and the time-units and plots-per-unit boxes that re-size the store.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>
#include <vector>

#include "support/resident_memory.h"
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

// The eight stored arrays, each with its values copied.
std::vector<std::vector<float>> StoreContents(const frmFluvane& w) {
  std::vector<std::vector<float>> contents;
  for (const auto* a :
       {&w.StoredRho, &w.StoredP, &w.StoredVX, &w.StoredVY, &w.StoredFSmoke, &w.StoredRPlus,
        &w.StoredRMinus, &w.StoredEntropy})
    contents.emplace_back(a->At(0), a->At(0) + a->Size());
  return contents;
}

// Every array holds the first `held` values of `before` and zero from there to its end.
void ExpectHeldAndZeros(const frmFluvane& w, const std::vector<std::vector<float>>& before,
                        std::size_t held) {
  const std::vector<std::vector<float>> after = StoreContents(w);
  for (std::size_t a = 0; a < after.size(); ++a) {
    ASSERT_EQ(after[a].size(), static_cast<std::size_t>(w.StoredCapacity) + 1);
    std::size_t wrong = 0;
    for (std::size_t e = 0; e < after[a].size(); ++e)
      wrong += after[a][e] != (e < held ? before[a][e] : 0.0f);
    EXPECT_EQ(wrong, 0u) << "array " << a;
  }
}

TEST_F(ParameterBoxTest, ResizingKeepsTheHeldStatesAndEmptiesEveryOtherSlot) {
  // Six states of the start-up run, then back at time 0 with them still in the store.
  w->cmdBegin_Click();
  for (int t = 0; t < 1000 && w->NStoredStates < 6; ++t) w->tmrMetronome_Timer();
  ASSERT_EQ(w->NStoredStates, 6);
  w->Paused = 1;
  w->Time = 0;
  const std::vector<std::vector<float>> run = StoreContents(*w);

  w->txtNPlotsPerPeriod->SetText("3");  // 4.5 slots round to 4: states 4 and 5 are cut off
  ASSERT_EQ(w->NStateSlots, 4);
  ExpectHeldAndZeros(*w, run, 402 * 4);
  for (const char* text : {"30", "300", "3000"}) w->txtNPlotsPerPeriod->SetText(text);
  ASSERT_EQ(w->NStateSlots, 4500);
  ExpectHeldAndZeros(*w, run, 402 * 4);  // what was cut off does not come back
  EXPECT_TRUE(w->StoredStateHeld(3));
  EXPECT_FALSE(w->StoredStateHeld(4));

  // The time-units box the same way: shrink to two slots, grow again.
  w->txtNPeriods->SetText("0.001");  // 3 slots
  w->txtNPeriods->SetText("0.0005");  // 1.5 slots round to 2
  ASSERT_EQ(w->NStateSlots, 2);
  w->txtNPeriods->SetText("1.5");
  ASSERT_EQ(w->NStateSlots, 4500);
  ExpectHeldAndZeros(*w, run, 402 * 2);
}

TEST_F(ParameterBoxTest, ResizingTheStoreTakesMemoryOnlyForTheStatesItHolds) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  constexpr std::size_t kSlack = 4 * kMiB;  // huge pages around state 0, the system's own
  w->StoredValuesLimit = frmFluvane::StoredValuesFor(0);  // 16 MiB per array, any machine
  w->txtNGridCells->SetText("5001");
  ASSERT_EQ(w->NGridCells, 5001);
  const std::vector<std::vector<float>> start = StoreContents(*w);
  const std::size_t state_bytes = 5003 * sizeof(float);

  // Resident bytes of each array, none when the system cannot say.
  auto resident = [&]() {
    std::vector<std::size_t> bytes;
    for (const auto* a :
         {&w->StoredRho, &w->StoredP, &w->StoredVX, &w->StoredVY, &w->StoredFSmoke,
          &w->StoredRPlus, &w->StoredRMinus, &w->StoredEntropy}) {
      const std::optional<std::size_t> r = testing::ResidentBytes(a->At(0), a->Size() * 4);
      if (!r) return std::vector<std::size_t>{};
      bytes.push_back(*r);
    }
    return bytes;
  };

  // Typed key by key, each text re-sizes the store up to the memory budget.
  for (const char* text : {"2", "20", "200", "2000", "20000", "200000"})
    w->txtNPlotsPerPeriod->SetText(text);
  ASSERT_EQ(w->NStateSlots, 4194304 / 5003 - 1);
  const std::vector<std::size_t> typed = resident();
  if (typed.empty()) GTEST_SKIP() << "the system does not say which pages are resident";
  for (std::size_t bytes : typed) EXPECT_LE(bytes, state_bytes + kSlack);
  ExpectHeldAndZeros(*w, start, 5003);

  // Begin clears the store and stores state 0 afresh: again only that state takes memory.
  w->cmdBegin_Click();
  ASSERT_EQ(w->NStoredStates, 1);
  for (std::size_t bytes : resident()) EXPECT_LE(bytes, state_bytes + kSlack);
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
