// Corva's remap takes the velocity's edge values from unlimited slopes away from shocks and
// from limited ones next to them: behind the strong shocks of Test 6 the velocity must stay
// within the range of the exact solution, and on the parting streams of Test 3 it must end
// within the streams' speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "exact_riemann.h"
#include "gas_run.h"
#include "library_files.h"

namespace fluvane::testing {
namespace {

struct BoundsCase {
  int test;
  double tolerance;   // allowed excess, as a part of the exact velocity range
};

class VelocityBounds : public ::testing::TestWithParam<Scheme> {};

// The exact velocity of a Riemann problem lies between the smallest and the largest of the
// two initial velocities and the star velocity. With unlimited slopes at the shocks too, Test 6
// ends 1.4 per cent of its velocity range above it. (Test 8 is left out: the limited slopes
// alone already leave a velocity peak 17 per cent above its star velocity.)
TEST_P(VelocityBounds, VelocityStaysWithinTheExactRangeAt400Cells) {
  const Scheme scheme = GetParam();
  SKIP_UNLESS_BUILT(scheme);
  SchemeCaller caller;
  for (const BoundsCase c : {BoundsCase{3, 0.005}, BoundsCase{6, 0.01}}) {
    const TestProblem& t = kTestProblems[c.test - 1];
    GasGrid g(400);
    SetUpTwoState(g, t);
    const RunReport report = RunTo(g, caller, SchemeLabel(scheme), t.TStop);
    ASSERT_TRUE(report.reached) << "Test " << c.test << ": " << report.failure;
    const ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, g.Gamma);
    const double lo = std::min({t.UxL, t.UxR, exact.UStar()});
    const double hi = std::max({t.UxL, t.UxR, exact.UStar()});
    const double margin = c.tolerance * (hi - lo);
    double u_min = g.VX(1), u_max = g.VX(1);
    for (int i = 2; i <= g.N; ++i) {
      u_min = std::min(u_min, g.VX(i));
      u_max = std::max(u_max, g.VX(i));
    }
    EXPECT_GE(u_min, lo - margin) << "Test " << c.test;
    EXPECT_LE(u_max, hi + margin) << "Test " << c.test;
    std::printf("%s Test %d: u in [%.5f, %.5f], exact [%.5f, %.5f]\n",
                SchemeLabel(scheme).c_str(), c.test, u_min, u_max, lo, hi);
  }
}

INSTANTIATE_TEST_SUITE_P(Corva, VelocityBounds,
                         ::testing::Values(Scheme::kCorva, Scheme::kCorva32),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
