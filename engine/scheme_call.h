//! \file scheme_call.h
//! \brief One step attempt through a scheme library: choice by name, chunks, pencils,
//! single-precision copies, gathering, and the elapsed time for the Mflop/s meter.
//!
//! Every attempt of a time step (AdvanceOneStep, step.h) hands the live arrays to
//! SchemeCaller::Call after filling the ghost cells (FillGhostCells). The caller keeps its work
//! arrays between attempts: they are sized once and only grow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bounded_array.h"
#include "engine/ghost_cells.h"
#include "engine/scheme_table.h"

namespace fluvane {

// The live state of a step: real cells 1..NGridCells with their NBDY ghost cells filled.
// Cell arrays must cover 1-NBDY..N+NBDY and X 1-NBDY..N+NBDY+1; a cell array that also holds
// index N+NBDY+1 has it copied for Lentis32's last chunk (zero otherwise).
struct SchemeGrid {
  int NGridCells;
  int NBDY;
  const BoundedArray<double>& X;
  const BoundedArray<double>& Rho;
  const BoundedArray<double>& P;
  const BoundedArray<double>& VX;
  const BoundedArray<double>& VY;
  const BoundedArray<double>& FSmoke;
};

// The gas and scheme constants that every library call receives.
struct GasConstants {
  double Gamma;
  double RhoFloor;
  double AuxFloor;
  double PFloor;
  double VXZero;
  double difcon;
  double shkjmp;
  double wavhaf;
};

// The scalars handed to the library for one call (as single copies for the 32-bit schemes):
// the constants and the time step of the attempt.
struct SchemeConstants : GasConstants {
  double DTime;
};

// Where an attempt's results go: cells 1..N of the five arrays, the Courant number (the window
// sets it to 0 before each attempt; the caller passes it on from chunk to chunk) and the eight
// operation counters (set to 0 at the start of each attempt).
struct SchemeResults {
  BoundedArray<double>& RhoNew;
  BoundedArray<double>& PNew;
  BoundedArray<double>& VXNew;
  BoundedArray<double>& VYNew;
  BoundedArray<double>& FSmokeNew;
  double& CourantOut;
  std::array<std::int32_t, 8>& FlopCounts;
};

enum class SchemeCallStatus {
  kOk,
  kUnknownScheme,       // SchemeName is none of the four
  kBadGrid,             // N < 1, NBDY < 0, or arrays too short for N and NBDY
  kLibraryNotLoadable,  // dlopen failed
  kEntryPointMissing,   // dlsym failed
  kValueOutOfRange,     // a value does not fit single precision, or is not finite
};

struct SchemeCallResult {
  SchemeCallStatus status = SchemeCallStatus::kOk;
  // Empty when the step was taken; otherwise a sentence for a message box that names the
  // scheme or library and the reason. After a failure no result has been written.
  std::string message;
  // Seconds the chunk loop took (pencils, calls, gathering; not the single-precision
  // conversions), by a monotonic clock; 0 unless metering.
  double elapsed_seconds = 0.0;
  int NRepeat = 1;  // calls per chunk this attempt

  bool ok() const { return status == SchemeCallStatus::kOk; }
};

class SchemeCaller {
 public:
  // Libraries are loaded from library_folder, or from the executable's folder when it is
  // empty, each on its first use; the handles are kept for the caller's lifetime.
  explicit SchemeCaller(std::string library_folder = {});
  ~SchemeCaller();
  SchemeCaller(const SchemeCaller&) = delete;
  SchemeCaller& operator=(const SchemeCaller&) = delete;

  // One step attempt of the whole grid with the scheme SchemeName selects. With metering every
  // library call is repeated RepeatCount(true, N) times and the chunk loop is timed.
  SchemeCallResult Call(std::string_view SchemeName, bool metering, const SchemeGrid& grid,
                        const SchemeConstants& constants, SchemeResults& results);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

}  // namespace fluvane
