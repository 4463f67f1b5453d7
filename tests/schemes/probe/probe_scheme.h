// A stand-in scheme library for the caller's tests: it records what every call receives and
// returns the inputs unchanged, so the chunking, pencils, copies and gathering can be checked
// from the library's side of the interface.
#pragma once

#include <cstdint>
#include <vector>

namespace fluvane::probe {

struct ProbeCall {
  int entry = 0;  // 0 CORVA64, 1 CORVA32, 2 LENTIS32, 3 BREVIS
  int VecLen = 0;
  int NBDY = 0;
  double courant_in = 0.0;
  std::int32_t counts_in[8] = {};
  bool pencils_identical = true;  // every one of the 25 pencils equals the middle one
  bool aliases_ok = true;         // repeated arguments share one address
  bool zeros_ok = true;           // the zero block (or middle zero pencil) is all zero
  // What the call read: cells 1-NBDY..VecLen+NBDY (X: one more edge), widened to double.
  std::vector<double> X, Rho, P, VX, VY, FSmoke;
  // DTime, Gamma, RhoFloor, AuxFloor, PFloor, VXZero, then difcon, shkjmp, wavhaf if taken.
  std::vector<double> scalars;
};

// What the probe writes, so a test can tell gathered results from leftovers.
inline constexpr double kSmokeShift = 0.5;      // FSmokeNew = FSmoke + 0.5
inline constexpr double kCourantStep = 0.25;    // CourantOut = value received + 0.25
inline constexpr double kJunk = -777.0;         // written outside cells 1..VecLen

using ProbeLog = std::vector<ProbeCall>;
using ProbeLogFn = ProbeLog* (*)();

}  // namespace fluvane::probe
