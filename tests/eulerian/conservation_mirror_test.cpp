// The Eulerian kernels are conservative and mirror-symmetric: on a periodic grid the sums of
// mass, both momenta, the energy of the x motion and smoke stay what they were; and a mirrored problem (cells in
// reverse order, x velocity negated) gives the mirrored solution.
#include <gtest/gtest.h>

#include <cmath>

#include "brevis/brevis_kernel.h"
#include "eulerian_grid.h"
#include "lentis32/lentis32_kernel.h"

namespace fluvane::testing {
namespace {

struct KernelCase {
  const char* name;
  EulerKernel<double> kernel;
  bool smoke;
};

constexpr double kGamma = 1.4;

// A dense, hot, moving slab with a shear layer and smoke in a light gas: shocks, contacts and
// rarefactions that cross the periodic boundary during the run.
void SetUpSlab(TestGrid<double>& g, bool mirrored) {
  for (int i = 1; i <= g.n; ++i) {
    const int j = mirrored ? g.n + 1 - i : i;  // the cell whose state this one takes
    const double x = g.Centre(j);
    const bool slab = x > 0.2 && x < 0.45;
    const double sign = mirrored ? -1.0 : 1.0;
    g.rho[g.Idx(i)] = slab ? 2.0 + std::sin(20.0 * x) : 0.5;
    g.p[g.Idx(i)] = slab ? 5.0 : 0.4 + 0.1 * x;
    g.u[g.Idx(i)] = sign * (slab ? 1.5 : -0.3 * std::cos(6.0 * x));
    g.vy[g.Idx(i)] = slab ? 0.7 : -0.2;
    g.smoke[g.Idx(i)] = slab ? 1.0 : 0.1 * x;
  }
}

struct Totals {
  double mass, mom_x, mom_y, energy, smoke;
};

Totals Sum(const TestGrid<double>& g) {
  auto at = [&g](const std::vector<double>& a, int i) { return a[g.Idx(i)]; };
  return {CellSum(g, [&](int i) { return at(g.rho, i); }),
          CellSum(g, [&](int i) { return at(g.rho, i) * at(g.u, i); }),
          CellSum(g, [&](int i) { return at(g.rho, i) * at(g.vy, i); }),
          CellSum(g, [&](int i) {
            // The transverse kinetic energy is kept apart (eulerian_update.h).
            const double u = at(g.u, i);
            return at(g.p, i) / (kGamma - 1.0) + 0.5 * at(g.rho, i) * u * u;
          }),
          CellSum(g, [&](int i) { return at(g.rho, i) * at(g.smoke, i); })};
}

// A fixed Courant number of about 0.8 from the largest signal speed of the start.
double StableStep(const TestGrid<double>& g) {
  double speed = 0.0;
  for (int i = 1; i <= g.n; ++i) {
    const double c = std::sqrt(kGamma * g.p[g.Idx(i)] / g.rho[g.Idx(i)]);
    speed = std::max(speed, std::fabs(g.u[g.Idx(i)]) + c);
  }
  return 0.6 * (1.0 / g.n) / speed;
}

class EulerianKernel : public ::testing::TestWithParam<KernelCase> {};

TEST_P(EulerianKernel, ConservesEverySumOnAPeriodicGrid) {
  const KernelCase& c = GetParam();
  TestGrid<double> g(317);  // two chunks, the first cut into two passes inside the kernel
  SetUpSlab(g, false);
  const Totals before = Sum(g);
  const kern::EulerConstants<double> k{StableStep(g), kGamma, 1e-8, 1e-8};
  kern::FlopTally tally;
  double peak_courant = 0.0;
  for (int step = 0; step < 120; ++step) {
    peak_courant = std::max(peak_courant, StepGrid(g, Boundary::kPeriodic, c.kernel, k, tally,
                                                   c.smoke));
  }
  ASSERT_LT(peak_courant, 1.0);
  const Totals after = Sum(g);
  EXPECT_NEAR(after.mass, before.mass, 1e-13 * std::fabs(before.mass));
  EXPECT_NEAR(after.mom_x, before.mom_x, 1e-12 * before.mass);
  EXPECT_NEAR(after.mom_y, before.mom_y, 1e-12 * before.mass);
  EXPECT_NEAR(after.energy, before.energy, 1e-13 * std::fabs(before.energy));
  if (c.smoke) {
    EXPECT_NEAR(after.smoke, before.smoke, 1e-13 * before.mass);
  }
  // Something did move: the slab's momentum reached the light gas.
  EXPECT_GT(std::fabs(g.u[g.Idx(250)] - (-0.3 * std::cos(6.0 * g.Centre(250)))), 1e-3);
}

TEST_P(EulerianKernel, MirroredProblemGivesTheMirroredSolution) {
  const KernelCase& c = GetParam();
  TestGrid<double> g(256), m(256);  // edges exact in binary, so every width is the same
  SetUpSlab(g, false);
  SetUpSlab(m, true);
  const kern::EulerConstants<double> k{StableStep(g), kGamma, 1e-8, 1e-8};
  kern::FlopTally tally;
  for (int step = 0; step < 60; ++step) {
    const double cg = StepGrid(g, Boundary::kContinuation, c.kernel, k, tally, c.smoke);
    const double cm = StepGrid(m, Boundary::kContinuation, c.kernel, k, tally, c.smoke);
    ASSERT_DOUBLE_EQ(cg, cm) << "step " << step;
  }
  double worst = 0.0;
  for (int i = 1; i <= g.n; ++i) {
    const int j = g.n + 1 - i;
    worst = std::max(worst, std::fabs(g.rho[g.Idx(i)] - m.rho[m.Idx(j)]));
    worst = std::max(worst, std::fabs(g.p[g.Idx(i)] - m.p[m.Idx(j)]));
    worst = std::max(worst, std::fabs(g.u[g.Idx(i)] + m.u[m.Idx(j)]));
    worst = std::max(worst, std::fabs(g.vy[g.Idx(i)] - m.vy[m.Idx(j)]));
    if (c.smoke) worst = std::max(worst, std::fabs(g.smoke[g.Idx(i)] - m.smoke[m.Idx(j)]));
  }
  // Every formula sums its off-centre terms symmetrically, so the mirror is exact to the bit.
  EXPECT_EQ(worst, 0.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Eulerian, EulerianKernel,
    ::testing::Values(KernelCase{"Lentis32", kern::Lentis32Step<double>, true},
                      KernelCase{"Brevis", kern::BrevisStep<double>, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane::testing
