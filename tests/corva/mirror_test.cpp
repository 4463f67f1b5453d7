// A problem and its mirror image (x -> 1 - x, u -> -u) give mirrored results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gas_run.h"
#include "library_files.h"
#include "run_steps.h"

namespace fluvane::testing {
namespace {

class Mirror : public ::testing::TestWithParam<Scheme> {};

TEST_P(Mirror, MirroredProblemGivesMirroredResults) {
  const Scheme scheme = GetParam();
  SKIP_UNLESS_BUILT(scheme);
  constexpr int kN = 200;
  GasGrid g(kN), m(kN);
  SetUpTwoState(g, kTestProblems[0]);
  SetUpTwoState(m, kTestProblems[0]);
  for (int i = 1; i <= kN; ++i) {
    const int k = kN + 1 - i;
    m.Rho(i) = g.Rho(k);
    m.P(i) = g.P(k);
    m.VX(i) = -g.VX(k);
    m.VY(i) = g.VY(k);
    m.FSmoke(i) = g.FSmoke(k);
  }
  g.DTime = m.DTime = 0.4 / kN / 2.0;
  SchemeCaller caller;
  std::string why;
  ASSERT_TRUE(StepFixed(g, caller, SchemeLabel(scheme), 120, &why)) << why;
  ASSERT_TRUE(StepFixed(m, caller, SchemeLabel(scheme), 120, &why)) << why;
  // The arithmetic runs in the opposite order in the mirror, so equality is to round-off.
  const double tol = scheme == Scheme::kCorva ? 1e-11 : 2e-5;
  double worst = 0.0;
  for (int i = 1; i <= kN; ++i) {
    const int k = kN + 1 - i;
    worst = std::max(worst, std::fabs(g.Rho(i) - m.Rho(k)));
    worst = std::max(worst, std::fabs(g.P(i) - m.P(k)));
    worst = std::max(worst, std::fabs(g.VX(i) + m.VX(k)));
    worst = std::max(worst, std::fabs(g.FSmoke(i) - m.FSmoke(k)));
  }
  EXPECT_LT(worst, tol);
}

INSTANTIATE_TEST_SUITE_P(Corva, Mirror, ::testing::Values(Scheme::kCorva, Scheme::kCorva32),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
