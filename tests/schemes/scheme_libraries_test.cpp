// The four scheme libraries through the full call path, as the main loop uses them: short runs
// of every test problem, the Courant number over all chunks, smoke, the transverse velocity,
// and repeated calls.
// A light suite: the sanitizer build runs it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "exact_riemann.h"
#include "gas_run.h"
#include "library_files.h"

namespace fluvane::testing {
namespace {

class SmokeRun : public ::testing::TestWithParam<std::tuple<Scheme, int>> {};

// N = 100: every problem runs to its stop time with finite values and positive density and
// pressure, and the waves really move: the error is at most half that of the initial state
// left standing (Test 8 at this resolution scores about a third of it).
TEST_P(SmokeRun, ReachesTheStopTimeFiniteAndPositive) {
  const auto [scheme, test] = GetParam();
  SKIP_UNLESS_BUILT(scheme);
  SchemeCaller caller;
  const TestRun run = RunTestProblem(caller, SchemeLabel(scheme), test, 100);
  ASSERT_TRUE(run.report.reached) << run.report.failure;
  EXPECT_TRUE(run.report.finite_positive) << run.report.first_bad;
  EXPECT_LT(run.l1, 0.5 * StandingStateL1(test, 100)) << "Test " << test;
  std::printf("%-8s Test %d  N=100  L1 %.3e  steps %d  retries %d\n", SchemeLabel(scheme).c_str(),
              test, run.l1, run.report.steps, run.report.retries);
}

INSTANTIATE_TEST_SUITE_P(Libraries, SmokeRun,
                         ::testing::Combine(::testing::ValuesIn(kAllSchemes),
                                            ::testing::Range(1, 9)),
                         [](const auto& p) {
                           return SchemeLabel(std::get<0>(p.param)) + "_Test" +
                                  std::to_string(std::get<1>(p.param));
                         });

// A uniform gas with a fast stream in a few cells of one chunk.
GasGrid FastStreamGrid(int N, int fast_from) {
  GasGrid g(N);
  SetUpTwoState(g, kTestProblems[6]);
  for (int i = 1; i <= N; ++i) {
    g.Rho(i) = 1.0;
    g.P(i) = 1.0;
    g.VX(i) = 0.1;
  }
  for (int i = fast_from; i < fast_from + 5; ++i) g.VX(i) = 2.0;
  FillGhostCells(N, g.NBDY, g.MnBdry, g.MxBdry, g.X, g.Rho, g.P, g.VX, g.VY, g.FSmoke);
  g.DTime = 0.2 / N;
  return g;
}

// max (|u| + c) DTime / dx over cells 1..N, from the values as the library receives them
// (in single precision a cell width near x = 1 is known only to about 1e-7 / dx).
double ExpectedCourant(const GasGrid& g, bool single) {
  const auto in = [single](double v) { return single ? double(float(v)) : v; };
  double c_max = 0.0;
  for (int i = 1; i <= g.N; ++i) {
    const double c = std::sqrt(in(g.Gamma) * in(g.P(i)) / in(g.Rho(i)));
    const double dx = in(g.X(i + 1)) - in(g.X(i));
    c_max = std::max(c_max, (std::fabs(in(g.VX(i))) + c) * in(g.DTime) / dx);
  }
  return c_max;
}

class SchemeLibrary : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override { SKIP_UNLESS_BUILT(GetParam()); }
  std::string Name() const { return SchemeLabel(GetParam()); }
};

// The Courant number of the whole step is the largest over all chunks, wherever the fast cells
// are: in the first chunk it must survive the later chunks, in the last one Lentis32's cells
// past N (ghost values, then zeros) must not raise it.
TEST_P(SchemeLibrary, CourantOutIsTheLargestOverAllChunks) {
  for (const auto& [N, fast] : {std::pair{401, 10}, std::pair{401, 395}, std::pair{4801, 4795},
                                std::pair{4801, 30}}) {
    GasGrid g = FastStreamGrid(N, fast);
    SchemeCaller caller;
    SchemeResults results = g.Results();
    const SchemeCallResult r = caller.Call(Name(), false, g.Grid(), g.Constants(), results);
    ASSERT_TRUE(r.ok()) << r.message;
    const double expected = ExpectedCourant(g, InfoOf(GetParam()).single_precision);
    EXPECT_NEAR(g.CourantOut, expected, 1e-5 * expected)
        << "N " << N << ", fast cells from " << fast;
    for (int i = 1; i <= N; ++i) {
      ASSERT_TRUE(std::isfinite(g.RhoNew(i)) && std::isfinite(g.PNew(i))) << "cell " << i;
    }
  }
}

// Smoke moves with the gas in Corva, Corva32 and Lentis32; Brevis carries none and leaves
// FSmokeNew at 0 in every cell.
TEST_P(SchemeLibrary, SmokeIsCarriedExceptByBrevis) {
  GasGrid g(400);
  SetUpTwoState(g, kTestProblems[0]);
  for (int step = 0; step < 3; ++step) {
    g.FSmokeNew.Fill(-1.0);
    FillGhostCells(g.N, g.NBDY, g.MnBdry, g.MxBdry, g.X, g.Rho, g.P, g.VX, g.VY, g.FSmoke);
    g.CourantOut = 0.0;
    SchemeCaller caller;
    SchemeResults results = g.Results();
    ASSERT_TRUE(caller.Call(Name(), false, g.Grid(), g.Constants(), results).ok());
    for (int i = 1; i <= g.N; ++i) {
      if (GetParam() == Scheme::kBrevis) {
        ASSERT_EQ(g.FSmokeNew(i), 0.0) << "cell " << i;
      } else {
        ASSERT_GE(g.FSmokeNew(i), -1e-6) << "cell " << i;
        ASSERT_LE(g.FSmokeNew(i), 1.0 + 1e-6) << "cell " << i;
      }
    }
    if (GetParam() != Scheme::kBrevis) {
      EXPECT_NEAR(g.FSmokeNew(100), 1.0, 1e-6);
      EXPECT_NEAR(g.FSmokeNew(300), 0.0, 1e-6);
    }
    for (int i = 1; i <= g.N; ++i) {
      g.Rho(i) = g.RhoNew(i);
      g.P(i) = g.PNew(i);
      g.VX(i) = g.VXNew(i);
      g.FSmoke(i) = g.FSmokeNew(i);
    }
  }
}

// The transverse velocity rides with the mass and its kinetic energy is kept out of the
// energy, so it cannot act on the x motion: Test 2 (Test 1 plus vy = 1 | -8) steps through
// the same time steps to the same density, pressure and x velocity, bit for bit. Its vy stays
// within the two initial values and jumps at the contact only, 1 behind it and -8 ahead (the
// jump spreads over about 6 cells at N = 200); the shock, which Corva's viscosity marks, and
// the fan leave it as it is.
TEST_P(SchemeLibrary, TransverseVelocityLeavesTheXMotionAlone) {
  constexpr int kN = 200;
  SchemeCaller caller;
  GasGrid plain(kN), shear(kN);
  SetUpTwoState(plain, kTestProblems[0]);
  SetUpTwoState(shear, kTestProblems[1]);
  const TestProblem& t = kTestProblems[1];
  const RunReport a = RunTo(plain, caller, Name(), t.TStop);
  const RunReport b = RunTo(shear, caller, Name(), t.TStop);
  ASSERT_TRUE(a.reached && b.reached) << a.failure << b.failure;
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.retries, b.retries);
  for (int i = 1; i <= kN; ++i) {
    ASSERT_EQ(plain.Rho(i), shear.Rho(i)) << "cell " << i;
    ASSERT_EQ(plain.P(i), shear.P(i)) << "cell " << i;
    ASSERT_EQ(plain.VX(i), shear.VX(i)) << "cell " << i;
  }
  const ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, shear.Gamma);
  const double contact = JumpEdge(shear, t) + exact.UStar() * t.TStop;
  for (int i = 1; i <= kN; ++i) {
    const double x = 0.5 * (shear.X(i) + shear.X(i + 1));
    const double vy = shear.VY(i);
    ASSERT_GE(vy, t.UyR - 1e-6) << "cell " << i;
    ASSERT_LE(vy, t.UyL + 1e-6) << "cell " << i;
    if (x < contact - 0.04) {
      EXPECT_NEAR(vy, t.UyL, 1e-4) << "cell " << i;
    } else if (x > contact + 0.04) {
      EXPECT_NEAR(vy, t.UyR, 1e-4) << "cell " << i;
    }
  }
}

// Metering repeats each call 201 times with the same arguments: the library must change no
// input, so the results are those of a single call, and the counters 201 times as large.
TEST_P(SchemeLibrary, RepeatedCallsGiveTheSameStep) {
  GasGrid g(400);
  SetUpTwoState(g, kTestProblems[5]);
  FillGhostCells(g.N, g.NBDY, g.MnBdry, g.MxBdry, g.X, g.Rho, g.P, g.VX, g.VY, g.FSmoke);
  SchemeCaller caller;
  SchemeResults results = g.Results();
  ASSERT_TRUE(caller.Call(Name(), false, g.Grid(), g.Constants(), results).ok());
  const BoundedArray<double> once = g.RhoNew;
  const auto counts_once = g.FlopCounts;
  const double courant_once = g.CourantOut;
  EXPECT_GT(counts_once[0], 0);

  g.CourantOut = 0.0;
  const SchemeCallResult r = caller.Call(Name(), true, g.Grid(), g.Constants(), results);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.NRepeat, 201);
  EXPECT_GT(r.elapsed_seconds, 0.0);
  EXPECT_EQ(g.CourantOut, courant_once);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.FlopCounts[c], 201 * counts_once[c]) << "counter " << c;
  for (int i = 1; i <= g.N; ++i) ASSERT_EQ(g.RhoNew(i), once(i)) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(Libraries, SchemeLibrary, ::testing::ValuesIn(kAllSchemes),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
