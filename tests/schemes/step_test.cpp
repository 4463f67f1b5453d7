// The engine's one time step, driven through the probe library (which returns its inputs as
// the new state and reports a Courant number of 0.25 per chunk): the retry, the limits that
// differ between the window and the test runs, the copy-back with the floors, and a step
// that cannot be taken leaving the cells as they were.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/step.h"
#include "gas_run.h"
#include "probe/probe_scheme.h"

namespace fluvane::testing {
namespace {

// The probe's log, through the caller's own copy of libcorva64.so in the probe folder.
probe::ProbeLog* CorvaProbeLog() {
  const std::string path = std::string(PROBE_DIR) + "/libcorva64.so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto fn = reinterpret_cast<probe::ProbeLogFn>(dlsym(handle, "ProbeCalls"));
  return fn != nullptr ? fn() : nullptr;
}

// Corva cuts N cells into chunks of at most 100: 3 chunks report 0.75, 4 chunks 1.0.
struct ProbeStep : ::testing::Test {
  void SetUp() override {
    log = CorvaProbeLog();
    ASSERT_NE(log, nullptr) << "probe library missing in " << PROBE_DIR;
    log->clear();
  }
  GasGrid Grid(int N) {
    GasGrid g(N);
    SetUpTwoState(g, kTestProblems[0]);
    g.Time = 0.5;
    g.DTime = 1e-3;
    return g;
  }
  probe::ProbeLog* log = nullptr;
  SchemeCaller caller{PROBE_DIR};
};

TEST_F(ProbeStep, TakenStepAdvancesTimeAndGrowsDTimeUpToItsCap) {
  struct Case { double max_dtime; double dtime_after; };
  for (const Case c : {Case{1.0, 1.025e-3}, Case{1.01e-3, 1.01e-3}}) {
    GasGrid g = Grid(300);
    StepRules rules = g.Rules();
    rules.MaxDTime = c.max_dtime;
    StepState s = g.State();
    const StepOutcome step = AdvanceOneStep(caller, "Corva", rules, s);
    ASSERT_TRUE(step.taken()) << step.call.message;
    EXPECT_EQ(step.attempts, 1);
    EXPECT_EQ(step.dt, 1e-3);
    EXPECT_EQ(g.Time, 0.5 + 1e-3);
    EXPECT_EQ(g.CourantOut, 0.75);  // below 0.9 of the target 0.85: DTime grows
    EXPECT_DOUBLE_EQ(g.DTime, c.dtime_after);
  }
}

TEST_F(ProbeStep, LastStepLandsOnTheStopTimeExactly) {
  GasGrid g = Grid(300);
  StepRules rules = g.Rules();
  rules.LandOn = 0.5004;
  StepState s = g.State();
  const StepOutcome step = AdvanceOneStep(caller, "Corva", rules, s);
  ASSERT_TRUE(step.taken()) << step.call.message;
  EXPECT_EQ(g.Time, 0.5004);
  EXPECT_EQ(step.dt, 0.5004 - 0.5);
  ASSERT_FALSE(log->empty());
  EXPECT_EQ(log->back().scalars[0], 0.5004 - 0.5);  // the library received the cut step
  EXPECT_DOUBLE_EQ(g.DTime, 1.025e-3);               // DTime itself is not cut
}

TEST_F(ProbeStep, CourantNumberThatNeverFallsGivesUpAfterMaxAttempts) {
  GasGrid g = Grid(400);
  const double rho7 = g.Rho(7);
  StepRules rules = g.Rules();
  rules.MaxAttempts = 5;
  StepState s = g.State();
  int calls = 0;
  const StepOutcome step =
      AdvanceOneStep(caller, "Corva", rules, s, [&](const SchemeCallResult&) { ++calls; });
  EXPECT_EQ(step.status, StepStatus::kCourantStaysHigh);
  EXPECT_EQ(step.attempts, 5);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(log->size(), 5u * 4u);
  EXPECT_DOUBLE_EQ(g.DTime, 1e-3 * std::pow(0.9, 4));
  EXPECT_EQ(g.Time, 0.5);
  EXPECT_EQ(g.Rho(7), rho7);
}

TEST_F(ProbeStep, CopyBackRaisesDensityAndPressureToTheirFloorsAndRoundsSmallVelocities) {
  GasGrid g = Grid(300);
  g.Rho(5) = 1e-12;
  g.P(6) = -1.0;
  g.VX(7) = 5e-9;
  g.VY(8) = -5e-9;
  g.VX(9) = -1e-8;  // on the cut itself: kept
  const double smoke = g.FSmoke(10);
  StepState s = g.State();
  ASSERT_TRUE(AdvanceOneStep(caller, "Corva", g.Rules(), s).taken());
  EXPECT_EQ(g.Rho(5), g.RhoFloor);
  EXPECT_EQ(g.P(6), g.PFloor);
  EXPECT_EQ(g.VX(7), 0.0);
  EXPECT_EQ(g.VY(8), 0.0);
  EXPECT_EQ(g.VX(9), -1e-8);
  EXPECT_EQ(g.FSmoke(10), smoke + probe::kSmokeShift);  // the smoke has no floor
}

TEST_F(ProbeStep, FailedCallIsReportedAndTakesNoStep) {
  GasGrid g = Grid(300);
  StepState s = g.State();
  const StepOutcome step = AdvanceOneStep(caller, "corva", g.Rules(), s);
  EXPECT_EQ(step.status, StepStatus::kCallFailed);
  EXPECT_EQ(step.call.status, SchemeCallStatus::kUnknownScheme);
  EXPECT_EQ(g.Time, 0.5);
  EXPECT_TRUE(log->empty());
}

}  // namespace
}  // namespace fluvane::testing
