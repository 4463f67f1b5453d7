// The sound-wave set-up against its formulas written out step by step: cell averages of the
// three invariants' sines, the half-cell start left of the reference point, the march across
// the grid with each cell's density on its own isentrope, the ranges, the periodic ghost cells
// and the first time step. The wave has all three invariants, three different harmonics and a
// mean velocity that is not zero, so that every term shows.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

using testing::PressSoundWave;
using testing::WindowTest;

struct Invariant {
  double amplitude;
  int harmonic;
};

struct WaveParams {
  Invariant r_plus, r_minus, r_zero;
  double u0;
};

struct ExpectedWave {
  std::vector<double> rho, p, vx;  // cells 0 to N+1
  double rho_min, rho_max, p_min, p_max, vx_min, vx_max;
  double dtime;
};

// The wave on the window's present grid, with its gas and run settings.
ExpectedWave Expected(const frmFluvane& w, const WaveParams& a) {
  const int n = w.NGridCells;
  const double gamma = w.Gamma;
  const double pi = 4 * std::atan(1.0);
  const double length = w.X(n + 1) - w.X(1);
  const double d = w.X(2) - w.X(1);
  // S(i): the average over cell i of sin(2 pi n x / L), x from the left edge X(1).
  auto sine = [&](const Invariant& inv, int i) {
    const double k = inv.harmonic * pi / length;
    return std::sin(k * (w.X(i) + w.X(i + 1))) * std::sin(k * d) / (k * d);
  };
  auto entropy = [&](int i) { return 1 / gamma + a.r_zero.amplitude * sine(a.r_zero, i); };
  auto density = [&](double p, int i) { return std::pow(p / entropy(i), 1 / gamma); };

  ExpectedWave e;
  e.rho.assign(n + 2, 0.0);
  e.p = e.rho;
  e.vx = e.rho;

  // Cell 0, half a cell left of the reference state (density 1, pressure 1/Gamma, impedance 1).
  const double p0 = 1 / gamma;
  double drp = a.r_plus.amplitude * (sine(a.r_plus, 1) - sine(a.r_plus, 0));
  double drm = a.r_minus.amplitude * (sine(a.r_minus, 1) - sine(a.r_minus, 0));
  e.vx[0] = a.u0 - 0.25 * (drp + drm);
  double p_star = p0 - 0.25 * (drp - drm);
  double z_star = std::sqrt(gamma * p_star * density(p_star, 0));
  e.p[0] = p0 - 0.125 * (z_star + 1) * (drp - drm);
  e.rho[0] = density(e.p[0], 0);
  double z_prev = std::sqrt(gamma * e.p[0] * e.rho[0]);

  e.rho_min = e.rho_max = 1;
  e.p_min = e.p_max = p0;
  e.vx_min = e.vx_max = a.u0;
  double dtmin = d / 1.0;
  for (int i = 1; i <= n; ++i) {
    drp = a.r_plus.amplitude * (sine(a.r_plus, i) - sine(a.r_plus, i - 1));
    drm = a.r_minus.amplitude * (sine(a.r_minus, i) - sine(a.r_minus, i - 1));
    e.vx[i] = e.vx[i - 1] + 0.5 * (drp + drm);
    p_star = e.p[i - 1] + 0.5 * z_prev * (drp - drm);
    z_star = std::sqrt(gamma * p_star * density(p_star, i));
    e.p[i] = e.p[i - 1] + 0.25 * (z_prev + z_star) * (drp - drm);
    e.rho[i] = density(e.p[i], i);
    const double z = std::sqrt(e.p[i] * gamma * e.rho[i]);
    z_prev = z;
    e.rho_min = std::min(e.rho_min, e.rho[i]);
    e.rho_max = std::max(e.rho_max, e.rho[i]);
    e.p_min = std::min(e.p_min, e.p[i]);
    e.p_max = std::max(e.p_max, e.p[i]);
    e.vx_min = std::min(e.vx_min, e.vx[i]);
    e.vx_max = std::max(e.vx_max, e.vx[i]);
    const double c = z / e.rho[i];
    const double t =
        (w.X(i + 1) - w.X(i)) / std::max(std::abs(e.vx[i] + c), std::abs(e.vx[i] - c));
    dtmin = std::min(dtmin, t);
  }
  e.dtime = std::min(dtmin * w.CourantNumber, 1.0 / w.NPlotsPerPeriod);

  // Periodic ghost cells.
  e.rho[0] = e.rho[n];
  e.p[0] = e.p[n];
  e.vx[0] = e.vx[n];
  e.rho[n + 1] = e.rho[1];
  e.p[n + 1] = e.p[1];
  e.vx[n + 1] = e.vx[1];
  return e;
}

// The same formulas evaluated in a different order round differently by a few units in the
// last place, and every step of the march adds a little; a wrong factor or a wrong harmonic
// moves the values by 1e-4 or more.
constexpr double kTol = 1e-12;

void ExpectWave(const frmFluvane& w, const ExpectedWave& e) {
  const int n = w.NGridCells;
  for (int i = 0; i <= n + 1; ++i) {
    ASSERT_NEAR(w.Rho(i), e.rho[i], kTol) << "cell " << i;
    ASSERT_NEAR(w.P(i), e.p[i], kTol) << "cell " << i;
    ASSERT_NEAR(w.VX(i), e.vx[i], kTol) << "cell " << i;
    ASSERT_EQ(w.VY(i), 0.0) << "cell " << i;
  }
  EXPECT_NEAR(w.RhoMin, e.rho_min, kTol);
  EXPECT_NEAR(w.RhoMax, e.rho_max, kTol);
  EXPECT_NEAR(w.PMin, e.p_min, kTol);
  EXPECT_NEAR(w.PMax, e.p_max, kTol);
  EXPECT_NEAR(w.VXMin, e.vx_min, kTol);
  EXPECT_NEAR(w.VXMax, e.vx_max, kTol);
  EXPECT_NEAR(w.DTime, e.dtime, kTol * e.dtime);
  EXPECT_EQ(w.Period, 1.0);
  EXPECT_EQ(w.DTPlot, 1.0 / w.NPlotsPerPeriod);
  EXPECT_EQ(w.TimeToNextPlot, w.DTPlot);
  EXPECT_EQ(w.TStop, w.Periods);
}

TEST_F(WindowTest, SoundWaveMarchOfThreeInvariantsWithAMeanVelocity) {
  const WaveParams a{{0.2, 1}, {0.15, 2}, {0.1, 3}, 0.3};
  PressSoundWave(*w, {"0.2", "1", "0.15", "2", "0.1", "3", "0.3"});
  ASSERT_TRUE(prompts->Messages().empty());
  ASSERT_EQ(w->SoundWaveMode, 1);
  ASSERT_EQ(w->NGridCells, 400);

  // On 400 cells the fastest cell's crossing time sets the step, below the plot interval.
  const ExpectedWave fine = Expected(*w, a);
  ASSERT_LT(fine.dtime, w->DTPlot);
  ASSERT_LT(fine.dtime, 0.0025 * w->CourantNumber);  // faster than the reference sound speed
  {
    SCOPED_TRACE("400 cells");
    ExpectWave(*w, fine);
  }

  // The cells box lays 64 cells and builds the wave there; the step is capped at the plot
  // interval.
  w->txtNGridCells->SetText("64");
  ASSERT_EQ(w->NGridCells, 64);
  const ExpectedWave coarse = Expected(*w, a);
  ASSERT_EQ(coarse.dtime, w->DTPlot);
  {
    SCOPED_TRACE("64 cells");
    ExpectWave(*w, coarse);
  }
}

}  // namespace
}  // namespace fluvane
