//! \file step.cpp
//! \brief Implements the one time step of the gas: attempts, Courant retry, checks, copy-back
//! with the floors and time-step adaptation.
#include "engine/step.h"

#include <cmath>

#include "engine/ghost_cells.h"

namespace fluvane {
namespace {

bool FiniteOverCells(const BoundedArray<double>& a, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(a(i))) return false;
  return true;
}

// The library call of an attempt: the scheme SchemeName selects computes the new state of
// cells 1..N with time step dt, chunk by chunk (SchemeCaller::Call).
SchemeCallResult CallSchemeLibrary(SchemeCaller& caller, std::string_view SchemeName,
                                   const StepRules& k, StepState& s, double dt) {
  s.FlopCounts.fill(0);
  const SchemeGrid grid{s.NGridCells, s.NBDY, s.X, s.Rho, s.P, s.VX, s.VY, s.FSmoke};
  const SchemeConstants constants{k, dt};
  SchemeResults results{s.RhoNew, s.PNew, s.VXNew, s.VYNew, s.FSmokeNew, s.CourantOut,
                        s.FlopCounts};
  return caller.Call(SchemeName, k.metering, grid, constants, results);
}

// One attempt with time step dt: CourantOut = 0, the ghost fill, the library call.
SchemeCallResult Attempt(SchemeCaller& caller, std::string_view SchemeName,
                         const StepRules& k, StepState& s, double dt) {
  s.CourantOut = 0;
  FillGhostCells(s.NGridCells, s.NBDY, s.MnBdry, s.MxBdry, s.X, s.Rho, s.P, s.VX, s.VY,
                 s.FSmoke);
  return CallSchemeLibrary(caller, SchemeName, k, s, dt);
}

// Cells 1..N from the results, density and pressure held at their floors and velocities
// within VXZero of rest set to rest; the smoke has no floor.
void CopyBackWithFloors(const StepRules& k, StepState& s) {
  for (int i = 1; i <= s.NGridCells; ++i) {
    double rho = s.RhoNew(i), p = s.PNew(i), vx = s.VXNew(i), vy = s.VYNew(i);
    if (rho < k.RhoFloor) rho = k.RhoFloor;
    if (p < k.PFloor) p = k.PFloor;
    if (-k.VXZero < vx && vx < k.VXZero) vx = 0;
    if (-k.VXZero < vy && vy < k.VXZero) vy = 0;
    s.Rho(i) = rho;
    s.P(i) = p;
    s.VX(i) = vx;
    s.VY(i) = vy;
    s.FSmoke(i) = s.FSmokeNew(i);
  }
}

}  // namespace

StepOutcome AdvanceOneStep(SchemeCaller& caller, std::string_view SchemeName,
                           const StepRules& rules, StepState& s, const AfterCall& after_call) {
  StepOutcome out;
  bool lands = false;
  // Attempts, each with a smaller step while the library's Courant number is 1 or more.
  for (;;) {
    lands = s.DTime >= rules.LandOn - s.Time;
    out.dt = lands ? rules.LandOn - s.Time : s.DTime;
    out.call = Attempt(caller, SchemeName, rules, s, out.dt);
    ++out.attempts;
    if (after_call) after_call(out.call);
    if (!out.call.ok()) {
      out.status = StepStatus::kCallFailed;
      return out;
    }
    if (!std::isfinite(s.CourantOut)) {
      out.status = StepStatus::kCourantNotFinite;
      return out;
    }
    if (s.CourantOut < 1) break;
    if (out.attempts >= rules.MaxAttempts) {
      out.status = StepStatus::kCourantStaysHigh;
      return out;
    }
    s.DTime = 0.9 * s.DTime;
  }

  const int n = s.NGridCells;
  if (!FiniteOverCells(s.RhoNew, n) || !FiniteOverCells(s.PNew, n) ||
      !FiniteOverCells(s.VXNew, n) || !FiniteOverCells(s.VYNew, n) ||
      !FiniteOverCells(s.FSmokeNew, n)) {
    out.status = StepStatus::kResultsNotFinite;
    return out;
  }
  CopyBackWithFloors(rules, s);
  s.Time = lands ? rules.LandOn : s.Time + out.dt;

  // Time-step adaptation towards the target Courant number.
  const double c = s.CourantOut;
  if (c < 0.9 * rules.CourantNumber) {
    s.DTime = 1.025 * s.DTime;
    if (s.DTime > rules.MaxDTime) s.DTime = rules.MaxDTime;
  } else if (c > rules.CourantNumber) {
    s.DTime = (rules.CourantNumber / c) * s.DTime;
  }
  out.status = StepStatus::kTaken;
  return out;
}

}  // namespace fluvane
