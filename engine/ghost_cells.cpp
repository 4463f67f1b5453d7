//! \file ghost_cells.cpp
//! \brief Implements the ghost-cell fill by boundary type.
#include "engine/ghost_cells.h"

#include <algorithm>
#include <array>

namespace fluvane {
namespace {

using Array = BoundedArray<double>;

bool Covers(const Array& a, int lo, int hi) { return a.Has(lo) && a.Has(hi); }

// Both ends periodic. Going outwards one layer at a time, every source is a real cell or a
// ghost cell filled in an earlier round, so a grid shorter than NBDY wraps round correctly.
void FillPeriodic(int N, int NBDY, Array& X, const std::array<Array*, 5>& cells) {
  const double L = X(N + 1) - X(1);
  for (int i = 1; i <= NBDY; ++i) {
    X(1 - i) = X(N + 1 - i) - L;
    X(N + 1 + i) = L + X(1 + i);
    for (Array* A : cells) {
      (*A)(N + i) = (*A)(i);
      (*A)(1 - i) = (*A)(N + 1 - i);
    }
  }
}

// Reflecting wall at X(1): ghost cell 1-i mirrors cell i, VX with its sign changed. Past the
// far end of a short grid the mirror repeats cell N, and each further ghost is as wide as it.
void FillLeftReflecting(int N, int NBDY, Array& X, Array& VX,
                        const std::array<Array*, 5>& cells) {
  for (int i = 1; i <= NBDY; ++i) {
    const int src = std::min(i, N);
    X(1 - i) = i <= N ? 2.0 * X(1) - X(1 + i) : X(2 - i) - (X(N + 1) - X(N));
    for (Array* A : cells) (*A)(1 - i) = (*A)(src);
    VX(1 - i) = -VX(src);
  }
}

void FillLeftContinuation(int NBDY, Array& X, const std::array<Array*, 5>& cells) {
  for (int i = 1; i <= NBDY; ++i) {
    X(1 - i) = X(2 - i) - X(2) + X(1);
    for (Array* A : cells) (*A)(1 - i) = (*A)(1);
  }
}

// Reflecting wall at X(N+1): ghost cell N+i mirrors cell N+1-i; a short grid repeats cell 1.
void FillRightReflecting(int N, int NBDY, Array& X, Array& VX,
                         const std::array<Array*, 5>& cells) {
  for (int i = 1; i <= NBDY; ++i) {
    const int src = N + 1 - std::min(i, N);
    X(N + 1 + i) = i <= N ? 2.0 * X(N + 1) - X(N + 1 - i) : X(N + i) + (X(2) - X(1));
    for (Array* A : cells) (*A)(N + i) = (*A)(src);
    VX(N + i) = -VX(src);
  }
}

void FillRightContinuation(int N, int NBDY, Array& X, const std::array<Array*, 5>& cells) {
  for (int i = 1; i <= NBDY; ++i) {
    X(N + 1 + i) = X(N + i) + X(N + 1) - X(N);
    for (Array* A : cells) (*A)(N + i) = (*A)(N);
  }
}

}  // namespace

bool FillGhostCells(int N, int NBDY, int MnBdry, int MxBdry, Array& X, Array& Rho, Array& P,
                    Array& VX, Array& VY, Array& FSmoke) {
  if (N < 1 || NBDY < 0) return false;
  const std::array<Array*, 5> cells{&Rho, &P, &VX, &VY, &FSmoke};
  if (!Covers(X, 1 - NBDY, N + 1 + NBDY)) return false;
  for (const Array* A : cells) {
    if (!Covers(*A, 1 - NBDY, N + NBDY)) return false;
  }
  if (MnBdry == kBoundaryPeriodic) {
    FillPeriodic(N, NBDY, X, cells);
    return true;
  }
  if (MnBdry == kBoundaryReflecting) {
    FillLeftReflecting(N, NBDY, X, VX, cells);
  } else {
    FillLeftContinuation(NBDY, X, cells);
  }
  if (MxBdry == kBoundaryReflecting) {
    FillRightReflecting(N, NBDY, X, VX, cells);
  } else {
    FillRightContinuation(N, NBDY, X, cells);
  }
  return true;
}

}  // namespace fluvane
