//! \file step.h
//! \brief The one function that advances the gas one time step: attempts through the chosen
//! scheme library with the Courant retry, the finite-value check, the copy-back with the floors
//! and the time-step adaptation. The window's main loop, the accuracy suites and the benchmarks
//! all step through it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "bounded_array.h"
#include "engine/scheme_call.h"

namespace fluvane {

// The state a step reads and writes, by reference to its owner's members. Cell arrays cover
// 1-NBDY..N+NBDY (X one more), the result arrays at least cells 1..N.
struct StepState {
  int NGridCells;
  int NBDY;
  int MnBdry;
  int MxBdry;
  BoundedArray<double>& X;
  BoundedArray<double>& Rho;
  BoundedArray<double>& P;
  BoundedArray<double>& VX;
  BoundedArray<double>& VY;
  BoundedArray<double>& FSmoke;
  BoundedArray<double>& RhoNew;
  BoundedArray<double>& PNew;
  BoundedArray<double>& VXNew;
  BoundedArray<double>& VYNew;
  BoundedArray<double>& FSmokeNew;
  double& Time;
  double& DTime;
  double& CourantOut;
  std::array<std::int32_t, 8>& FlopCounts;
};

// What a step is to do: the gas and scheme constants, the target Courant number and the
// limits that differ between the window and the test runs.
struct StepRules : GasConstants {
  double CourantNumber;
  // DTime never grows past this (the window: the plot interval).
  double MaxDTime = std::numeric_limits<double>::infinity();
  // Attempts of one step before giving up because the Courant number stays at 1 or more.
  int MaxAttempts = 100;
  // When finite, a step that would pass this time is shortened to end on it exactly.
  double LandOn = std::numeric_limits<double>::infinity();
  // Metering: every library call is repeated and the chunk loop timed (SchemeCaller::Call).
  bool metering = false;
};

enum class StepStatus {
  kTaken,              // the cells hold the new state, Time and DTime are advanced
  kCallFailed,         // the library could not be called (see StepOutcome::call)
  kCourantNotFinite,   // the library returned a Courant number that is not a number
  kCourantStaysHigh,   // still >= 1 after MaxAttempts ever smaller time steps
  kResultsNotFinite,   // the new state holds values that are not numbers
};

struct StepOutcome {
  StepStatus status = StepStatus::kTaken;
  int attempts = 0;     // library calls made, retries included
  double dt = 0.0;      // the time step taken (Time grew by it)
  SchemeCallResult call;  // the last library call
  bool taken() const { return status == StepStatus::kTaken; }
};

// Called right after every library call of a step, successful or not (the window's Mflop/s
// meter reads the counters here, once per attempt).
using AfterCall = std::function<void(const SchemeCallResult&)>;

// Advances the state one time step with the scheme SchemeName selects:
//   1. attempt: CourantOut = 0, ghost cells by the boundary types, one library call with the
//      time step DTime (cut to end on LandOn when that comes first);
//   2. while the Courant number is 1 or more, DTime = 0.9 DTime and attempt again, at most
//      MaxAttempts calls in all;
//   3. results that are not finite never reach the cells;
//   4. copy-back of cells 1..N: density and pressure at least their floors, velocities within
//      VXZero of 0 set to 0, smoke as it is;
//   5. Time grows by the step; DTime grows by 1.025 (to at most MaxDTime) when the Courant
//      number was below 0.9 CourantNumber, and shrinks by CourantNumber / CourantOut when it
//      was above CourantNumber.
// When the step is not taken the cells, Time and DTime are as the last attempt left them
// (DTime possibly reduced by the retries); the result arrays hold that attempt's output.
StepOutcome AdvanceOneStep(SchemeCaller& caller, std::string_view SchemeName,
                           const StepRules& rules, StepState& s,
                           const AfterCall& after_call = {});

}  // namespace fluvane
