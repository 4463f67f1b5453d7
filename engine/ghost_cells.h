//! \file ghost_cells.h
//! \brief Ghost cells at both ends of the grid by the boundary types.
#pragma once

#include "bounded_array.h"

namespace fluvane {

// Boundary types of MnBdry and MxBdry. Any value other than these two means continuation.
inline constexpr int kBoundaryPeriodic = 4;
inline constexpr int kBoundaryReflecting = 1;
inline constexpr int kBoundaryContinuation = 2;

// Fills the NBDY ghost cells at each end of the real cells 1..N: values of Rho, P, VX, VY and
// FSmoke in cells 1-NBDY..0 and N+1..N+NBDY, and the ghost edges X(1-NBDY)..X(0) and
// X(N+2)..X(N+1+NBDY). The real cells and edges X(1)..X(N+1) are only read.
//   MnBdry = 4: both ends periodic (MxBdry is not looked at);
//   otherwise the left end by MnBdry and the right end by MxBdry: 1 reflecting wall (VX changes
//   sign, VY and smoke are mirrored as they are), anything else continuation (copies of the end
//   cell, ghost cells as wide as it).
// With fewer real cells than ghost layers (N < NBDY) a reflecting end mirrors cells 1..N and
// repeats the far end cell (each further ghost cell as wide as that cell); a periodic grid wraps
// round as many times as needed. Returns false and writes nothing when N < 1, NBDY < 0 or the
// arrays do not cover 1-NBDY..N+NBDY (X: 1-NBDY..N+1+NBDY).
bool FillGhostCells(int N, int NBDY, int MnBdry, int MxBdry, BoundedArray<double>& X,
                    BoundedArray<double>& Rho, BoundedArray<double>& P, BoundedArray<double>& VX,
                    BoundedArray<double>& VY, BoundedArray<double>& FSmoke);

}  // namespace fluvane
