// Accuracy of the four scheme libraries against exact solutions, stepped as the main loop
// steps: L1 density errors of the two-state test problems at N = 400, their fall from N = 200
// to N = 800, and the convergence order of a smooth sound wave. Prints the errors as tables
// for tuning the schemes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "gas_run.h"
#include "library_files.h"
#include "simple_wave.h"

namespace fluvane::testing {
namespace {

// L1 density figures at N = 400 for every library (Test 2, Test 1 with transverse velocities
// that leave the density alone, has Test 1's); Corva and Corva32 must reach 0.8 times them.
constexpr double kFigure[8] = {1.12e-3, 1.12e-3, 2.94e-3, 3.0e-2, 8.7e-3, 9.5e-2, 1.22e-3,
                               1.40e-1};

double Limit(Scheme s, int test) {
  const bool corva = s == Scheme::kCorva || s == Scheme::kCorva32;
  return kFigure[test - 1] * (corva ? 0.8 : 1.0);
}

class Accuracy : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override { SKIP_UNLESS_BUILT(GetParam()); }
  std::string Name() const { return SchemeLabel(GetParam()); }
};

TEST_P(Accuracy, TestProblemsAt400CellsMeetTheFigures) {
  SchemeCaller caller;
  std::string row = "L1 at N=400  " + Name() + ":";
  std::string limits = "   limit     " + std::string(Name().size(), ' ') + " ";
  for (int test = 1; test <= 8; ++test) {
    const TestRun run = RunTestProblem(caller, Name(), test, 400);
    ASSERT_TRUE(run.report.reached) << "Test " << test << ": " << run.report.failure;
    EXPECT_TRUE(run.report.finite_positive) << "Test " << test << ": " << run.report.first_bad;
    char cell[32];
    std::snprintf(cell, sizeof(cell), "  T%d %.3e", test, run.l1);
    row += cell;
    std::snprintf(cell, sizeof(cell), "  T%d %.3e", test, Limit(GetParam(), test));
    limits += cell;
    EXPECT_LE(run.l1, Limit(GetParam(), test)) << "Test " << test;
  }
  std::printf("%s\n%s\n", row.c_str(), limits.c_str());
}

TEST_P(Accuracy, ErrorFallsAtLeast2Point5TimesFrom200To800Cells) {
  SchemeCaller caller;
  for (int test : {1, 3, 5, 7}) {
    const TestRun coarse = RunTestProblem(caller, Name(), test, 200);
    const TestRun fine = RunTestProblem(caller, Name(), test, 800);
    ASSERT_TRUE(coarse.report.reached && fine.report.reached)
        << coarse.report.failure << fine.report.failure;
    const double ratio = coarse.l1 / fine.l1;
    std::printf("%-8s Test %d  L1 N=200 %.3e  N=800 %.3e  ratio %.2f\n", Name().c_str(), test,
                coarse.l1, fine.l1, ratio);
    EXPECT_GE(ratio, 2.5) << "Test " << test;
  }
}

// The exact simple wave of amplitude 1e-2, two wavelengths over the periodic grid, run for
// one crossing. It stays smooth (characteristics cross only after about 6.6 crossings), and
// two wavelengths make the truncation error at 256 cells about eight times that of one, some
// ten times the round-off of single-precision states (one wavelength at this amplitude leaves
// the 32-bit libraries at their round-off floor by 256 cells).
double SoundWaveL1(SchemeCaller& caller, const std::string& scheme, int N, RunReport* report) {
  constexpr double kAmplitude = 1e-2;
  constexpr int kHarmonic = 2;
  constexpr double kStop = 1.0;
  GasGrid g(N);
  SetUpSimpleWave(g, kAmplitude, kHarmonic);
  *report = RunTo(g, caller, scheme, kStop);
  const SimpleWave wave(kAmplitude, kHarmonic, g.Gamma);
  std::vector<double> exact;
  for (int i = 1; i <= N; ++i) exact.push_back(wave.CellAverage(g.X(i), g.X(i + 1), kStop).mass);
  return L1Density(g, exact);
}

TEST_P(Accuracy, SoundWaveConvergesAtOrder1Point8From64To256Cells) {
  SchemeCaller caller;
  double l1[3];
  const int grids[3] = {64, 128, 256};
  for (int k = 0; k < 3; ++k) {
    RunReport report;
    l1[k] = SoundWaveL1(caller, Name(), grids[k], &report);
    ASSERT_TRUE(report.reached) << report.failure;
    ASSERT_TRUE(report.finite_positive) << report.first_bad;
  }
  const double order = std::log(l1[0] / l1[2]) / std::log(4.0);
  std::printf("%-8s sound wave L1 N=64 %.3e  N=128 %.3e  N=256 %.3e  order %.2f\n",
              Name().c_str(), l1[0], l1[1], l1[2], order);
  EXPECT_GE(order, 1.8);
}

INSTANTIATE_TEST_SUITE_P(Libraries, Accuracy, ::testing::ValuesIn(kAllSchemes),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
