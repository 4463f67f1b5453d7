// The hand-kept operation tallies of the Eulerian kernels equal what the kernels execute: the
// same templates run with the counting real type on problems with shocks, contacts and
// rarefactions, so that every data-dependent path (two-shock iterations, sampling, guards)
// is taken.
#include <gtest/gtest.h>

#include "brevis/brevis_kernel.h"
#include "lentis32/lentis32_kernel.h"
#include "eulerian_grid.h"
#include "support/counted_real.h"

namespace fluvane::testing {
namespace {

using Real = Counted<double>;

struct CountCase {
  const char* name;
  EulerKernel<Real> kernel;
  bool smoke;
};

// Two-state problems with strong shocks, a contact and a near-vacuum rarefaction side by side.
void SetUpShocks(TestGrid<Real>& g) {
  for (int i = 1; i <= g.n; ++i) {
    const double x = g.Centre(i);
    const bool left = x < 0.3, middle = x >= 0.3 && x < 0.6;
    g.rho[g.Idx(i)] = left ? 1.0 : middle ? 0.125 : 3.0;
    g.p[g.Idx(i)] = left ? 1000.0 : middle ? 0.1 : 0.01;
    g.u[g.Idx(i)] = left ? 0.75 : middle ? -2.0 : 2.0;
    g.vy[g.Idx(i)] = left ? 1.0 : -8.0;
    g.smoke[g.Idx(i)] = left ? 1.0 : 0.0;
  }
}

class OperationCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(OperationCount, HandTallyEqualsCountedOperations) {
  const CountCase& c = GetParam();
  // 230 cells make two chunks of which the first is cut into two passes by no one: the
  // kernel's own pass loop is exercised with a chunk of 230 below.
  for (int cells : {230, 37}) {
    TestGrid<Real> g(cells);
    SetUpShocks(g);
    const kern::EulerConstants<Real> k{Real(2e-5), Real(1.4), Real(1e-8), Real(1e-8)};
    for (int step = 0; step < 8; ++step) {
      kern::FlopTally hand;
      g_counted_tally = kern::FlopTally{};
      g.FillGhosts(Boundary::kContinuation);
      TestGrid<Real> out = g;
      const kern::EulerChunk<Real> chunk{
          g.x.data(),   g.rho.data(), g.p.data(),   g.u.data(),  g.vy.data(),
          c.smoke ? g.smoke.data() : nullptr,        out.rho.data(), out.p.data(),
          out.u.data(), out.vy.data(), c.smoke ? out.smoke.data() : nullptr, g.n,
          TestGrid<Real>::kNbdy};
      c.kernel(chunk, k, Real(0), hand);
      const kern::FlopTally counted = g_counted_tally;
      EXPECT_EQ(hand.add, counted.add) << c.name << " cells " << cells << " step " << step;
      EXPECT_EQ(hand.mul, counted.mul) << c.name << " cells " << cells << " step " << step;
      EXPECT_EQ(hand.div, counted.div) << c.name << " cells " << cells << " step " << step;
      EXPECT_EQ(hand.merge, counted.merge) << c.name << " cells " << cells << " step " << step;
      EXPECT_EQ(hand.sqrt, counted.sqrt) << c.name << " cells " << cells << " step " << step;
      EXPECT_EQ(hand.root + hand.exp, counted.root + counted.exp) << c.name;
      ASSERT_GT(hand.Total(), 200 * cells) << "the kernel did not run";
      g = out;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Eulerian, OperationCount,
    ::testing::Values(CountCase{"Lentis32", kern::Lentis32Step<Real>, true},
                      CountCase{"Brevis", kern::BrevisStep<Real>, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane::testing
