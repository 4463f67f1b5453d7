//! \file gas_run.cpp
//! \brief Implements the test problems' set-up and the runs to a stop time for scheme tests.
#include "gas_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exact_riemann.h"
#include "simple_wave.h"

namespace fluvane::testing {

const std::array<TestProblem, 8> kTestProblems{{
    {1, 1, 0.75, 0, 0.125, 0.1, 0, 0, 0, 0.3, 1, 0.2},
    {1, 1, 0.75, 1, 0.125, 0.1, 0, -8, 0, 0.3, 1, 0.2},
    {1, 0.4, -2, 0, 1, 0.4, 2, 0, 0, 0.5, 1, 0.15},
    {1, 0.000001, 1, 0, 1, 0.000001, -1, 0, 0, 0.5, 1, 1},
    {1, 1000, -19.59745, 0, 1, 0.01, -19.59745, 0, 0, 0.8, 1, 0.012},
    {5.99924, 460.894, 19.5975, 0, 5.99242, 46.095, -6.19633, 0, 0, 0.4, 1, 0.035},
    {1.4, 1, 0.1, 0, 1, 1, 0.1, 0, 0, 0.5, 1, 2},
    {0.1261192, 782.929, 8.904703, 0, 6.591493, 3.154487, 2.265421, 0, 0, 0.8, 1, 0.0078},
}};

GasGrid::GasGrid(int cells) : N(cells) {
  // All eleven arrays, results included, get the same index range, so one index names the same
  // cell in inputs and outputs, and the six ghost layers on each side fit.
  for (BoundedArray<double>* a : {&X, &Rho, &P, &VX, &VY, &FSmoke, &RhoNew, &PNew, &VXNew,
                                  &VYNew, &FSmokeNew}) {
    a->Resize(-6, N + 7);
  }
}

std::vector<double> GasGrid::Edges() const {
  std::vector<double> e;
  // N cells give N+1 edges, the form CellAverageDensities takes, so its entry i-1 belongs to cell
  // i.
  for (int i = 1; i <= N + 1; ++i) e.push_back(X(i));
  return e;
}

// The brace lists below fill the engine's structs by position, so their order must follow those
// structs' members.
SchemeGrid GasGrid::Grid() const { return {N, NBDY, X, Rho, P, VX, VY, FSmoke}; }

GasConstants GasGrid::Gas() const {
  return {Gamma, RhoFloor, AuxFloor, PFloor, VXZero, difcon, shkjmp, wavhaf};
}

SchemeConstants GasGrid::Constants() const {
  return {Gas(), DTime};
}

SchemeResults GasGrid::Results() {
  return {RhoNew, PNew, VXNew, VYNew, FSmokeNew, CourantOut, FlopCounts};
}

// The signal speed of a cell is max(|u+c|, |u-c|) with c = sqrt(gamma p / rho). For Test 1 at N =
// 100, the left cells give 0.01 / (0.75 + 1.183) = 0.00517 and the right ones 0.01 / 1.058 =
// 0.00945. DTime is then 0.85 x 0.1 x 0.00517 = 0.00044.
void GasGrid::SetInitialDTime() {
  double dtmin = 1e300;
  for (int i = 1; i <= N; ++i) {
    const double c = std::sqrt(Gamma * P(i) / Rho(i));
    const double v = std::max(std::fabs(VX(i) + c), std::fabs(VX(i) - c));
    dtmin = std::min(dtmin, (X(i + 1) - X(i)) / v);
  }
  DTime = CourantNumber * 0.1 * dtmin;
}

namespace {

// Both end edges are set directly, so X(N+1) is exactly xr whatever round-off the repeated
// additions of dx collect.
void UniformGrid(GasGrid& g, double xl, double xr) {
  const double dx = (xr - xl) / g.N;
  g.X(1) = xl;
  for (int i = 2; i <= g.N; ++i) g.X(i) = g.X(i - 1) + dx;
  g.X(g.N + 1) = xr;
}

int JumpCell(const GasGrid& g, const TestProblem& t) {
  // Subtracting 1e-5 before rounding sends exact halves down. For Test 1 at N = 100, 30 - 1e-5
  // rounds to M = 30. At N = 5, 1.5 - 1e-5 gives M = 1 rather than a tie.
  return static_cast<int>(std::nearbyint((t.XJump - t.XL) * g.N / (t.XR - t.XL) - 0.00001));
}

}  // namespace

void SetUpTwoState(GasGrid& g, const TestProblem& t) {
  // With continuation ends, the waves leave the interval freely.
  g.MnBdry = g.MxBdry = kBoundaryContinuation;
  UniformGrid(g, t.XL, t.XR);
  const int M = JumpCell(g, t);
  for (int i = 1; i <= g.N; ++i) {
    const bool left = i <= M;
    g.Rho(i) = left ? t.RhoL : t.RhoR;
    g.P(i) = left ? t.PL : t.PR;
    g.VX(i) = left ? t.UxL : t.UxR;
    g.VY(i) = left ? t.UyL : t.UyR;
    // The smoke marks which gas started where.
    g.FSmoke(i) = left ? 1.0 : 0.0;
  }
  g.Time = 0.0;
  g.SetInitialDTime();
}

// This is the jump the grid really holds. For Test 1 at N = 5, M = 1 and the edge is X(2) = 0.2,
// not XJump = 0.3. Reference averages start from here, so a coarse grid is not charged for its
// misplaced jump.
double JumpEdge(const GasGrid& g, const TestProblem& t) { return g.X(JumpCell(g, t) + 1); }

void SetUpSimpleWave(GasGrid& g, double a, int n) {
  g.MnBdry = g.MxBdry = kBoundaryPeriodic;
  UniformGrid(g, 0.0, 1.0);
  const SimpleWave wave(a, n, g.Gamma);
  for (int i = 1; i <= g.N; ++i) {
    // Cells are set from averages of the conserved quantities, not from point values. Velocity is
    // momentum over mass, and pressure is (gamma-1) times the energy left after the kinetic part
    // m^2/(2 rho).
    const SimpleWave::Conserved c = wave.CellAverage(g.X(i), g.X(i + 1), 0.0);
    g.Rho(i) = c.mass;
    g.VX(i) = c.momentum / c.mass;
    g.P(i) = (g.Gamma - 1.0) * (c.energy - 0.5 * c.momentum * c.momentum / c.mass);
    g.VY(i) = 0.0;
    // The smoke is 1 in cells whose left edge lies below 0.5.
    g.FSmoke(i) = g.X(i) < 0.5 ? 1.0 : 0.0;
  }
  g.Time = 0.0;
  g.SetInitialDTime();
}

namespace {

// Checks a step's results; names the first value that is not finite or, for density and
// pressure, not positive.
bool ResultsSound(const GasGrid& g, std::string* where) {
  // Only real cells are checked; ghost cells are ignored.
  for (int i = 1; i <= g.N; ++i) {
    const double v[5] = {g.RhoNew(i), g.PNew(i), g.VXNew(i), g.VYNew(i), g.FSmokeNew(i)};
    const bool finite = std::all_of(v, v + 5, [](double x) { return std::isfinite(x); });
    if (!finite || !(v[0] > 0.0) || !(v[1] > 0.0)) {
      char text[200];
      std::snprintf(text, sizeof(text), "t=%g cell %d: rho %g p %g vx %g vy %g smoke %g", g.Time,
                    i, v[0], v[1], v[2], v[3], v[4]);
      *where = text;
      return false;
    }
  }
  return true;
}

std::string Failure(const StepOutcome& step, const GasGrid& g) {
  const std::string at = " at t=" + std::to_string(g.Time);
  switch (step.status) {
    case StepStatus::kTaken:
      return {};
    // A failed library call keeps its own message, with no time added.
    case StepStatus::kCallFailed:
      return step.call.message;
    case StepStatus::kCourantNotFinite:
      return "Courant number not finite" + at;
    case StepStatus::kCourantStaysHigh:
      return "Courant number stayed at or above 1" + at;
    case StepStatus::kResultsNotFinite:
      return "results not finite" + at;
  }
  // Reached only by a status value outside the listed cases.
  return "unknown step status";
}

}  // namespace

StepState GasGrid::State() {
  return {N,      NBDY, MnBdry, MxBdry,    X,         Rho,   P,     VX,         VY,        FSmoke,
          RhoNew, PNew, VXNew,  VYNew,     FSmokeNew, Time,  DTime, CourantOut, FlopCounts};
}

StepRules GasGrid::Rules() const {
  return {Gas(), CourantNumber};
}

RunReport RunTo(GasGrid& g, SchemeCaller& caller, const std::string& scheme, double TStop) {
  // This bound ends a run whose steps shrink toward zero.
  constexpr int kMaxSteps = 2000000;
  StepRules rules = g.Rules();
  rules.MaxAttempts = 200;  // per step; a sound library needs one or two
  // LandOn makes the step that would pass TStop shorter, so it ends on TStop.
  rules.LandOn = TStop;
  StepState state = g.State();
  RunReport report;
  // The condition reads g.Time, so the loop ends only once the step has moved the grid's time up
  // to TStop.
  while (g.Time < TStop) {
    if (report.steps >= kMaxSteps) {
      report.failure = "too many steps";
      return report;
    }
    const StepOutcome step = AdvanceOneStep(caller, scheme, rules, state);
    // One attempt is the normal step; every further attempt counts as a retry.
    report.retries += step.attempts - 1;
    // Results that are not finite still count as written, so they are checked. Only the first bad
    // step is recorded, because finite_positive turns false and stops later checks.
    const bool results_written = step.status == StepStatus::kTaken ||
                                 step.status == StepStatus::kResultsNotFinite;
    if (report.finite_positive && results_written && !ResultsSound(g, &report.first_bad)) {
      report.finite_positive = false;
    }
    // The first step that is not taken ends the run, and reached stays false.
    if (!step.taken()) {
      report.failure = Failure(step, g);
      return report;
    }
    ++report.steps;
  }
  report.reached = true;
  return report;
}

double L1Density(const GasGrid& g, const std::vector<double>& reference) {
  double sum = 0.0;
  // reference must hold at least N values, indexed from 0.
  for (int i = 1; i <= g.N; ++i) sum += std::fabs(g.Rho(i) - reference[i - 1]);
  return sum / g.N;
}

namespace {

std::vector<double> ExactAverages(const GasGrid& g, const TestProblem& t) {
  const ExactRiemann exact({t.RhoL, t.UxL, t.PL}, {t.RhoR, t.UxR, t.PR}, g.Gamma);
  // The reference is taken at TStop, which matches the grid only because RunTo lands exactly on
  // it.
  return CellAverageDensities(exact, JumpEdge(g, t), t.TStop, g.Edges());
}

}  // namespace

double StandingStateL1(int test_number, int N) {
  // test_number counts from 1, like the buttons.
  const TestProblem& t = kTestProblems[test_number - 1];
  GasGrid g(N);
  SetUpTwoState(g, t);
  return L1Density(g, ExactAverages(g, t));
}

TestRun RunTestProblem(SchemeCaller& caller, const std::string& scheme, int test_number, int N) {
  const TestProblem& t = kTestProblems[test_number - 1];
  GasGrid g(N);
  SetUpTwoState(g, t);
  TestRun run;
  run.report = RunTo(g, caller, scheme, t.TStop);
  // l1 stays 0 for a run that did not reach TStop, so callers must check report.reached first.
  if (!run.report.reached) return run;
  run.l1 = L1Density(g, ExactAverages(g, t));
  return run;
}

}  // namespace fluvane::testing
