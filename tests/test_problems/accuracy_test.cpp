// Accuracy through the window's own path: each test button and the sound wave, run in each
// scheme from Begin by metronome ticks until the run stops itself, compared at the final time
// with the exact solution's cell averages. A fault anywhere on the path (set-up, ghost cells,
// chunked library calls, copy-back, time-step control, stop) shows as a larger error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "exact_riemann.h"
#include "gas_run.h"
#include "library_files.h"
#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// L1 density errors at N = 400 that the libraries reach through their own test driver; the
// window must stay within 1.25 times them. Test 4 stops at its first plot instant near
// t = 2.11 instead of 1, with both shocks still inside the grid: twice its figure of 3.0e-2.
// Test 2 is Test 1 with transverse velocities, which ride with the mass and leave the density
// alone, in the exact solution and in every library: it has Test 1's figure.
constexpr double kFigure[8] = {1.12e-3, 1.12e-3, 2.94e-3, 2 * 3.0e-2,
                               8.7e-3,  9.5e-2,  1.22e-3, 1.40e-1};

class WindowAccuracy : public testing::WindowTest, public ::testing::WithParamInterface<Scheme> {
 protected:
  void SetUp() override {
    SKIP_UNLESS_BUILT(GetParam());
    MakeWindow();
  }
  QString Name() const { return QString::fromStdString(testing::SchemeLabel(GetParam())); }
};

// Mean |Rho(i) - exact cell average| over cells 1 to N at the window's present time.
double DensityL1(const frmFluvane& w, const testing::TestProblem& t) {
  const int n = w.NGridCells;
  const testing::ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, w.Gamma);
  std::vector<double> edges;
  for (int i = 1; i <= n + 1; ++i) edges.push_back(w.X(i));
  const double jump = w.X(w.SelectedCell(3));
  const std::vector<double> avg = testing::CellAverageDensities(exact, jump, w.Time, edges);
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += std::fabs(w.Rho(i) - avg[i - 1]);
  return sum / n;
}

TEST_P(WindowAccuracy, EveryTestButtonRunToItsStopMeetsTheFigures) {
  std::string row = "window L1 N=400 " + Name().toStdString() + ":";
  for (int test = 1; test <= 8; ++test) {
    SCOPED_TRACE("Test " + std::to_string(test));
    if (w->Time != 0) w->cmdRestart_Click();
    testing::PressTest(*w, test);
    const testing::TestProblem& t = testing::kTestProblems[test - 1];
    ASSERT_EQ(w->SelectedRho(2), t.RhoL);
    ASSERT_EQ(w->SelectedP(3), t.PR);
    ASSERT_EQ(w->SelectedVX(3), t.UxR);
    ASSERT_EQ(w->TStop, t.TStop);
    w->SchemeName = Name();
    ASSERT_TRUE(testing::RunToStop(*w));
    // Begin tells of Test 7's stop time, past the store of 1.5 time units; nothing else is said.
    const std::vector<QString> said = prompts->Messages();
    ASSERT_EQ(said.size(), test == 7 ? 1u : 0u)
        << (said.empty() ? std::string() : said[0].toStdString());
    prompts->ClearRequests();
    // The stop comes at the first plot instant at or after the stop time.
    EXPECT_GE(w->Time, t.TStop);
    EXPECT_LT(w->Time, t.TStop + 2 * w->DTPlot);
    const double l1 = DensityL1(*w, t);
    EXPECT_LE(l1, 1.25 * kFigure[test - 1]);
    char cell[40];
    std::snprintf(cell, sizeof(cell), "  T%d %.3e (t=%.4g)", test, l1, w->Time);
    row += cell;
    if (test == 4) {
      EXPECT_NEAR(w->Time, 2.113, 0.01);
      // Both shocks are still inside the grid at that time.
      const testing::ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, w->Gamma);
      EXPECT_GT(0.5 + exact.Breaks().front() * w->Time, 0.0);
      EXPECT_LT(0.5 + exact.Breaks().back() * w->Time, 1.0);
    }
    if (test == 7) {
      // The store is full by time 1.5; the run goes on without snapshots to its stop.
      EXPECT_EQ(w->NStoredStates, w->NStateSlots);
      EXPECT_EQ(w->NStoredStates, 600);
      EXPECT_NEAR(w->StoredTime[599], 599 * 0.0025, 0.003);
    }
  }
  std::printf("%s\n", row.c_str());
}

// Mean |VX(i) - u(i)| over cells 1 to N, against the cell averages of the linear wave
// u = 0.5 A sin(2 pi (x - t)) at the window's present time, relative to its amplitude 0.5 A.
double SoundWaveError(const frmFluvane& w, double amplitude) {
  const int n = w.NGridCells;
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    const double a = w.X(i), b = w.X(i + 1);
    const double u = 0.5 * amplitude *
                     (std::cos(2 * kPi * (a - w.Time)) - std::cos(2 * kPi * (b - w.Time))) /
                     (2 * kPi * (b - a));
    sum += std::fabs(w.VX(i) - u);
  }
  return sum / n / (0.5 * amplitude);
}

// A small R+ wave (harmonic 1, u0 = 0, so it travels at speed 1) set up by the button on n
// cells and run to its stop.
double RunSoundWave(frmFluvane& w, ScriptedDialogs& prompts, const QString& scheme, int n,
                    const char* amplitude) {
  if (w.Time != 0) w.cmdRestart_Click();
  w.txtNGridCells->SetText(QString::number(n));
  EXPECT_EQ(w.NGridCells, n);
  testing::PressSoundWave(w, {amplitude, "1", "0", "1", "0", "1", "0"});
  w.SchemeName = scheme;
  EXPECT_TRUE(testing::RunToStop(w));
  EXPECT_TRUE(prompts.Messages().empty());
  EXPECT_GE(w.Time, 1.5);
  return SoundWaveError(w, std::atof(amplitude));
}

// Corva at 64 and 128 cells. At amplitude 1e-4 the wave is linear to well within the error and
// its velocities (5e-5) lie far above the velocity floor VXZero = 1e-8. At amplitude 1e-6 the
// floor is 2 % of the velocity amplitude: at every step it zeroes the cells near the wave's
// nodes, and the error stays near 5-8 % without falling; with the floor at 0 the same path
// falls at second order there too.
TEST_P(WindowAccuracy, SmallSoundWaveMatchesTheLinearSolution) {
  if (GetParam() == Scheme::kCorva) {
    const double coarse = RunSoundWave(*w, *prompts, Name(), 64, "1e-4");
    const double fine = RunSoundWave(*w, *prompts, Name(), 128, "1e-4");
    std::printf("window sound wave %s A=1e-4: relative L1 velocity N=64 %.3e  N=128 %.3e  "
                "ratio %.2f\n",
                Name().toStdString().c_str(), coarse, fine, coarse / fine);
    EXPECT_LT(coarse, 0.05);
    EXPECT_GE(coarse / fine, 3.5);

    w->VXZero = 0;
    const double coarse6 = RunSoundWave(*w, *prompts, Name(), 64, "1e-6");
    const double fine6 = RunSoundWave(*w, *prompts, Name(), 128, "1e-6");
    std::printf("window sound wave %s A=1e-6, VXZero 0: N=64 %.3e  N=128 %.3e  ratio %.2f\n",
                Name().toStdString().c_str(), coarse6, fine6, coarse6 / fine6);
    EXPECT_LT(coarse6, 0.05);
    EXPECT_GE(coarse6 / fine6, 3.5);
  } else {
    const double e = RunSoundWave(*w, *prompts, Name(), 100, "1e-3");
    std::printf("window sound wave %s A=1e-3: relative L1 velocity N=100 %.3e\n",
                Name().toStdString().c_str(), e);
    EXPECT_LT(e, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, WindowAccuracy, ::testing::ValuesIn(testing::kAllSchemes),
                         [](const auto& p) { return testing::SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane
