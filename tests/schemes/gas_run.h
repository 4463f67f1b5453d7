//! \file gas_run.h
//! \brief The window's state, reduced to what a scheme test needs: the two-state test problems
//! and the sound wave set up on a grid, and a run to a stop time through the engine's own
//! step (AdvanceOneStep), as the window's main loop takes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bounded_array.h"
#include "engine/scheme_call.h"
#include "engine/step.h"

namespace fluvane::testing {

// The twelve values of a two-state problem, in the window's order.
struct TestProblem {
  double RhoL, PL, UxL, UyL, RhoR, PR, UxR, UyR, XL, XJump, XR, TStop;
};

// The window's eight test buttons (Test 1 .. Test 8).
extern const std::array<TestProblem, 8> kTestProblems;

// The cell arrays of the window for N cells: cells and edges from -6, ghost cells included.
struct GasGrid {
  explicit GasGrid(int N);

  int N;
  int NBDY = 6;
  int MnBdry = 2, MxBdry = 2;
  double Gamma = 1.4;
  double CourantNumber = 0.85;
  double RhoFloor = 1e-8, AuxFloor = 1e-8, PFloor = 1e-8, VXZero = 1e-8;
  double difcon = 0.3, shkjmp = 0.2, wavhaf = 1.0;
  double Time = 0.0, DTime = 0.0;
  BoundedArray<double> X, Rho, P, VX, VY, FSmoke;
  BoundedArray<double> RhoNew, PNew, VXNew, VYNew, FSmokeNew;
  double CourantOut = 0.0;
  std::array<std::int32_t, 8> FlopCounts{};

  std::vector<double> Edges() const;  // X(1) .. X(N+1)
  SchemeGrid Grid() const;
  GasConstants Gas() const;
  SchemeConstants Constants() const;
  SchemeResults Results();
  StepState State();
  StepRules Rules() const;
  // The window's first time step: 0.1 x CourantNumber x the smallest cell-crossing time.
  void SetInitialDTime();
};

// Sets up a two-state problem as the test buttons do: continuation ends, a uniform grid on
// [XL, XR], cells 1..M the left state and M+1..N the right one, M = CLng((XJump-XL) N /
// (XR-XL) - 1e-5). The smoke marks the left gas (1) against the right (0).
void SetUpTwoState(GasGrid& g, const TestProblem& t);
// The jump position the grid really has, X(M+1).
double JumpEdge(const GasGrid& g, const TestProblem& t);

// Sets up the exact simple wave of amplitude a and harmonic n (simple_wave.h) on a periodic uniform grid of
// [0, 1], each cell holding the average mass, momentum and energy of the wave.
void SetUpSimpleWave(GasGrid& g, double a, int n);

struct RunReport {
  bool reached = false;         // ran to the stop time
  std::string failure;          // why not, if not
  int steps = 0, retries = 0;
  bool finite_positive = true;  // every result finite, densities and pressures > 0
  std::string first_bad;        // where that first failed
};

// Steps the grid with AdvanceOneStep up to exactly TStop: the last step is shortened to land on
// it, DTime has no cap, and a step may take up to 200 attempts. Every step's results are
// checked for finite values and positive density and pressure.
RunReport RunTo(GasGrid& g, SchemeCaller& caller, const std::string& scheme, double TStop);

// (1/N) sum |Rho(i) - reference(i)| over cells 1..N.
double L1Density(const GasGrid& g, const std::vector<double>& reference);

// The L1 density error of a two-state test problem at N cells, after a run to its stop time.
struct TestRun {
  RunReport report;
  double l1 = 0.0;
};
TestRun RunTestProblem(SchemeCaller& caller, const std::string& scheme, int test_number, int N);

// The L1 density error at the stop time of the initial cells left as they are: what a step
// that moves nothing would score.
double StandingStateL1(int test_number, int N);

}  // namespace fluvane::testing
