// Mass, both momenta, the energy of the x motion and smoke are conserved on a periodic grid
// through the full call path, with shocks crossing chunk boundaries: neighbouring chunks agree on every flux.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "gas_run.h"
#include "library_files.h"
#include "run_steps.h"

namespace fluvane::testing {
namespace {

std::array<double, 5> Totals(const GasGrid& g) {
  std::array<double, 5> t{};
  for (int i = 1; i <= g.N; ++i) {
    const double dx = g.X(i + 1) - g.X(i);
    const double rho = g.Rho(i);
    t[0] += rho * dx;
    t[1] += rho * g.VX(i) * dx;
    t[2] += rho * g.VY(i) * dx;
    // The transverse kinetic energy is kept out of the energy (corva64.h).
    t[3] += (g.P(i) / (g.Gamma - 1.0) + 0.5 * rho * g.VX(i) * g.VX(i)) * dx;
    t[4] += rho * g.FSmoke(i) * dx;
  }
  return t;
}

class Conservation : public ::testing::TestWithParam<Scheme> {};

TEST_P(Conservation, PeriodicRunKeepsEveryTotal) {
  const Scheme scheme = GetParam();
  SKIP_UNLESS_BUILT(scheme);
  constexpr int kN = 250;   // 3 chunks of 84/83 cells for Corva, 2 of 125 for Corva32
  GasGrid g(kN);
  SetUpTwoState(g, kTestProblems[1]);   // Test 2: shock, contact, rarefaction, shear
  g.MnBdry = g.MxBdry = 4;
  for (int i = 1; i <= kN; ++i) {
    const double x = 0.5 * (g.X(i) + g.X(i + 1));
    g.FSmoke(i) = 0.5 + 0.4 * std::sin(6.283185307179586 * x);
  }
  g.DTime = 0.5 / kN / 9.0;   // Courant about 0.5: the fastest signal is about 9
  const std::array<double, 5> before = Totals(g);
  std::string why;
  SchemeCaller caller;
  ASSERT_TRUE(StepFixed(g, caller, SchemeLabel(scheme), 150, &why)) << why;
  const std::array<double, 5> after = Totals(g);
  // Round-off only: double sums to 1e-12 of the scale; single precision rounds every cell
  // value each step.
  const double tol = scheme == Scheme::kCorva ? 1e-12 : 2e-5;
  const double scale[5] = {before[0], 1.0, 8.0, before[3], before[0]};
  const char* names[5] = {"mass", "x momentum", "y momentum", "energy", "smoke"};
  for (int q = 0; q < 5; ++q) {
    EXPECT_NEAR(after[q], before[q], tol * scale[q]) << names[q];
  }
  // Something happened: the x momentum of Test 2's data changes locally a lot.
  double moved = 0.0;
  GasGrid start(kN);
  SetUpTwoState(start, kTestProblems[1]);
  for (int i = 1; i <= kN; ++i) moved = std::max(moved, std::fabs(g.Rho(i) - start.Rho(i)));
  EXPECT_GT(moved, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Corva, Conservation, ::testing::Values(Scheme::kCorva, Scheme::kCorva32),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
