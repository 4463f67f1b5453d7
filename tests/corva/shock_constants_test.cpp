// difcon, shkjmp and wavhaf change the solution near a shock and leave a smooth wave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "exact_riemann.h"
#include "gas_run.h"
#include "library_files.h"
#include "run_steps.h"

namespace fluvane::testing {
namespace {

struct ConstantChange {
  const char* name;
  std::function<void(GasGrid&)> apply;
};

const ConstantChange kChanges[] = {
    {"difcon 0.3 -> 0", [](GasGrid& g) { g.difcon = 0.0; }},
    {"difcon 0.3 -> 1", [](GasGrid& g) { g.difcon = 1.0; }},
    {"shkjmp 0.2 -> 100 (no shock flagged)", [](GasGrid& g) { g.shkjmp = 100.0; }},
    {"shkjmp 0.2 -> 3 (only the steepest cells flagged)", [](GasGrid& g) { g.shkjmp = 3.0; }},
    {"wavhaf 1 -> 0 (no flattening)", [](GasGrid& g) { g.wavhaf = 0.0; }},
    {"wavhaf 1 -> 2", [](GasGrid& g) { g.wavhaf = 2.0; }},
};

class ShockConstants : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override { SKIP_UNLESS_BUILT(GetParam()); }
  std::string Name() const { return SchemeLabel(GetParam()); }
  SchemeCaller caller_;
};

// Test 1 run for 60 steps with the window's defaults and with one constant changed: the
// density differs by more than 1e-3 somewhere within four cells of the exact shock.
TEST_P(ShockConstants, ChangeTheSolutionNearAShock) {
  constexpr int kN = 100, kSteps = 60;
  const TestProblem& t = kTestProblems[0];
  const auto run = [&](const std::function<void(GasGrid&)>& change) {
    GasGrid g(kN);
    SetUpTwoState(g, t);
    change(g);
    g.DTime = 0.4 / kN / 2.0;   // Courant about 0.4 for the fastest signal (about 2)
    std::string why;
    EXPECT_TRUE(StepFixed(g, caller_, Name(), kSteps, &why)) << why;
    return g;
  };
  const GasGrid base = run([](GasGrid&) {});
  const ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, base.Gamma);
  const double time = kSteps * base.DTime;
  const double x_shock = JumpEdge(base, t) + exact.Breaks().back() * time;
  for (const ConstantChange& c : kChanges) {
    const GasGrid changed = run(c.apply);
    double near = 0.0;
    for (int i = 1; i <= kN; ++i) {
      const double xc = 0.5 * (base.X(i) + base.X(i + 1));
      if (std::fabs(xc - x_shock) < 4.0 / kN) {
        near = std::max(near, std::fabs(changed.Rho(i) - base.Rho(i)));
      }
    }
    EXPECT_GT(near, 1e-3) << c.name;
    std::printf("%s: %s changes the density near the shock by up to %.2e\n", Name().c_str(), c.name, near);
  }
}

// A small periodic sound wave flags no shock: every constant change leaves every result
// exactly as it was.
TEST_P(ShockConstants, LeaveASmoothWaveAlone) {
  constexpr int kN = 64, kSteps = 40;   // half a period
  const auto run = [&](const std::function<void(GasGrid&)>& change) {
    GasGrid g(kN);
    SetUpSimpleWave(g, 1e-3, 1);
    change(g);
    g.DTime = 0.8 / kN;
    std::string why;
    EXPECT_TRUE(StepFixed(g, caller_, Name(), kSteps, &why)) << why;
    return g;
  };
  const GasGrid base = run([](GasGrid&) {});
  for (const ConstantChange& c : kChanges) {
    const GasGrid changed = run(c.apply);
    for (int i = 1; i <= kN; ++i) {
      ASSERT_EQ(changed.Rho(i), base.Rho(i)) << c.name << " cell " << i;
      ASSERT_EQ(changed.P(i), base.P(i)) << c.name << " cell " << i;
      ASSERT_EQ(changed.VX(i), base.VX(i)) << c.name << " cell " << i;
    }
  }
  // The wave did move: the run is not a trivial copy.
  GasGrid start(kN);
  SetUpSimpleWave(start, 1e-3, 1);
  double moved = 0.0;
  for (int i = 1; i <= kN; ++i) moved = std::max(moved, std::fabs(base.Rho(i) - start.Rho(i)));
  EXPECT_GT(moved, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Corva, ShockConstants, ::testing::Values(Scheme::kCorva, Scheme::kCorva32),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
