// The exact Riemann solver the accuracy suite measures against: star states of Toro's five
// test problems, conservation of its cell averages, and the vacuum case.
#include <gtest/gtest.h>

#include <cmath>

#include "exact_riemann.h"
#include "simple_wave.h"

namespace fluvane::testing {
namespace {

struct StarCase {
  GasState left, right;
  double pstar, ustar, rho_left_star, rho_right_star;  // Toro 2009, Table 4.3
};

class ExactStarStates : public ::testing::TestWithParam<StarCase> {};

TEST_P(ExactStarStates, MatchToroTable) {
  const StarCase& c = GetParam();
  const ExactRiemann exact(c.left, c.right, 1.4);
  ASSERT_FALSE(exact.Vacuum());
  EXPECT_NEAR(exact.PStar(), c.pstar, 1e-5 * std::max(1.0, c.pstar));
  EXPECT_NEAR(exact.UStar(), c.ustar, 1e-5 * std::max(1.0, std::fabs(c.ustar)));
  const double tiny = 1e-9;
  EXPECT_NEAR(exact.Sample(exact.UStar() - tiny).rho, c.rho_left_star, 1e-4 * c.rho_left_star);
  EXPECT_NEAR(exact.Sample(exact.UStar() + tiny).rho, c.rho_right_star, 1e-4 * c.rho_right_star);
}

INSTANTIATE_TEST_SUITE_P(
    Toro, ExactStarStates,
    ::testing::Values(
        StarCase{{1.0, 0.0, 1.0}, {0.125, 0.0, 0.1}, 0.30313, 0.92745, 0.42632, 0.26557},
        StarCase{{1.0, -2.0, 0.4}, {1.0, 2.0, 0.4}, 0.00189, 0.0, 0.02185, 0.02185},
        StarCase{{1.0, 0.0, 1000.0}, {1.0, 0.0, 0.01}, 460.894, 19.5975, 0.57506, 5.99924},
        StarCase{{1.0, 0.0, 0.01}, {1.0, 0.0, 100.0}, 46.0950, -6.19633, 5.99242, 0.57511},
        StarCase{{5.99924, 19.5975, 460.894}, {5.99242, -6.19633, 46.0950}, 1691.64, 8.68975,
                 14.2823, 31.0426}));

// The cell averages keep mass: what the cells hold at time t is the initial mass plus what
// flowed in at the left end minus what flowed out at the right (the waves stay inside).
TEST(ExactCellAverages, ConserveMassBetweenTheBoundaryFluxes) {
  struct Case {
    GasState l, r;
    double x0, t;
  };
  for (const Case& c : {Case{{1, 0.75, 1}, {0.125, 0, 0.1}, 0.3, 0.2},
                        Case{{1, -2, 0.4}, {1, 2, 0.4}, 0.5, 0.15},
                        Case{{5.99924, 19.5975, 460.894}, {5.99242, -6.19633, 46.095}, 0.4, 0.035},
                        Case{{1, -19.59745, 1000}, {1, -19.59745, 0.01}, 0.8, 0.012}}) {
    const ExactRiemann exact(c.l, c.r, 1.4);
    std::vector<double> edges;
    const int n = 137;  // cells that do not line up with the waves
    for (int i = 0; i <= n; ++i) edges.push_back(double(i) / n);
    const std::vector<double> avg = CellAverageDensities(exact, c.x0, c.t, edges);
    double mass = 0.0;
    for (int i = 0; i < n; ++i) mass += avg[i] * (edges[i + 1] - edges[i]);
    const double expected = c.l.rho * c.x0 + c.r.rho * (1 - c.x0) + c.t * (c.l.rho * c.l.u - c.r.rho * c.r.u);
    EXPECT_NEAR(mass, expected, 1e-12 * std::max(1.0, expected));
  }
}

TEST(ExactRiemann, SeparatingStatesLeaveAVacuumBetweenTwoFans) {
  const GasState l{1.0, -4.0, 0.4}, r{1.0, 4.0, 0.4};  // 5 (cL + cR) < uR - uL
  const ExactRiemann exact(l, r, 1.4);
  ASSERT_TRUE(exact.Vacuum());
  const double c = std::sqrt(1.4 * 0.4);
  EXPECT_EQ(exact.Sample(-4.0 - c - 1e-9).rho, 1.0);
  EXPECT_EQ(exact.Sample(0.0).rho, 0.0);
  EXPECT_EQ(exact.Sample(0.0).p, 0.0);
  const GasState fan = exact.Sample(-4.0 + c);  // inside the left fan
  EXPECT_GT(fan.rho, 0.0);
  EXPECT_LT(fan.rho, 1.0);
  EXPECT_NEAR(fan.u + 5.0 * std::sqrt(1.4 * fan.p / fan.rho), -4.0 + 5.0 * c, 1e-12);  // R+ kept
  EXPECT_EQ(exact.Sample(4.0 + c + 1e-9).rho, 1.0);
}

// The simple wave carries its velocity profile along characteristics: after one crossing it is
// back, steepened only by the nonlinear speed difference, and mass is kept.
TEST(SimpleWave, KeepsMassAndTheLeftGoingInvariant) {
  const SimpleWave wave(0.01, 1, 1.4);
  double mass0 = 0.0, mass1 = 0.0;
  const int n = 64;
  for (int i = 0; i < n; ++i) {
    mass0 += wave.CellAverage(double(i) / n, double(i + 1) / n, 0.0).mass / n;
    mass1 += wave.CellAverage(double(i) / n, double(i + 1) / n, 1.0).mass / n;
  }
  EXPECT_NEAR(mass1, mass0, 1e-13);
  for (double x : {0.1, 0.37, 0.8}) {
    const GasState s = wave.At(x, 0.7);
    EXPECT_NEAR(s.u - 5.0 * std::sqrt(1.4 * s.p / s.rho), -5.0, 1e-13);
  }
  EXPECT_NEAR(wave.At(0.25, 0.0).u, 0.01, 1e-15);
  EXPECT_NEAR(wave.At(0.25 + 1.0 + 1.2 * 0.01, 1.0).u, 0.01, 1e-13);  // the crest moved on
}

}  // namespace
}  // namespace fluvane::testing
