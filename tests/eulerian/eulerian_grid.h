//! \file eulerian_grid.h
//! \brief A whole 1-D grid for driving an Eulerian kernel template directly in any real type:
//!        ghost-cell fill (periodic or continuation), chunked steps of at most 200 cells, and
//!        the sums the conservation test needs.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "kernels/eulerian_reconstruct.h"
#include "kernels/kernel_math.h"

namespace fluvane::testing {

enum class Boundary { kPeriodic, kContinuation };

template <typename Real>
struct TestGrid {
  static constexpr int kNbdy = 6;
  static constexpr int kChunk = 200;
  int n = 0;
  // Element i + kNbdy - 1 holds cell i (1 - kNbdy .. n + kNbdy); x one more (edges).
  std::vector<Real> x, rho, p, u, vy, smoke;

  explicit TestGrid(int cells, double x_left = 0.0, double x_right = 1.0) : n(cells) {
    const int len = n + 2 * kNbdy;
    for (auto* a : {&rho, &p, &u, &vy, &smoke}) a->assign(len, Real(0));
    x.assign(len + 1, Real(0));
    const double dx = (x_right - x_left) / n;
    for (int i = 1 - kNbdy; i <= n + kNbdy + 1; ++i) x[Idx(i)] = Real(x_left + (i - 1) * dx);
  }
  static int Idx(int i) { return i + kNbdy - 1; }
  double Centre(int i) const {
    return 0.5 * (static_cast<double>(x[Idx(i)]) + static_cast<double>(x[Idx(i + 1)]));
  }

  void FillGhosts(Boundary b) {
    for (auto* a : {&rho, &p, &u, &vy, &smoke}) {
      for (int g = 1; g <= kNbdy; ++g) {
        if (b == Boundary::kPeriodic) {
          (*a)[Idx(1 - g)] = (*a)[Idx(n + 1 - g)];
          (*a)[Idx(n + g)] = (*a)[Idx(g)];
        } else {
          (*a)[Idx(1 - g)] = (*a)[Idx(1)];
          (*a)[Idx(n + g)] = (*a)[Idx(n)];
        }
      }
    }
  }
};

//! The kernel signature shared by the Eulerian schemes.
template <typename Real>
using EulerKernel = std::function<Real(const kern::EulerChunk<Real>&,
                                       const kern::EulerConstants<Real>&, Real,
                                       kern::FlopTally&)>;

//! One step of the whole grid: ghost fill, chunks of at most 200 cells, copy-back of cells
//! 1..n. Returns the Courant number the kernel reports; adds its tally.
template <typename Real>
Real StepGrid(TestGrid<Real>& g, Boundary b, const EulerKernel<Real>& kernel,
              const kern::EulerConstants<Real>& k, kern::FlopTally& tally,
              bool with_smoke = true) {
  g.FillGhosts(b);
  TestGrid<Real> out = g;
  Real courant(0);
  for (int offset = 0; offset < g.n; offset += TestGrid<Real>::kChunk) {
    const int len = std::min(TestGrid<Real>::kChunk, g.n - offset);
    const kern::EulerChunk<Real> c{&g.x[offset],       &g.rho[offset],
                                   &g.p[offset],       &g.u[offset],
                                   &g.vy[offset],      with_smoke ? &g.smoke[offset] : nullptr,
                                   &out.rho[offset],   &out.p[offset],
                                   &out.u[offset],     &out.vy[offset],
                                   with_smoke ? &out.smoke[offset] : nullptr,
                                   len,                TestGrid<Real>::kNbdy};
    courant = kernel(c, k, courant, tally);
  }
  g = out;
  return courant;
}

//! Sum over cells 1..n of f(cell) times the cell width.
template <typename Real>
double CellSum(const TestGrid<Real>& g, const std::function<double(int)>& f) {
  double s = 0.0;
  for (int i = 1; i <= g.n; ++i) {
    const double dx = static_cast<double>(g.x[g.Idx(i + 1)]) - static_cast<double>(g.x[g.Idx(i)]);
    s += f(i) * dx;
  }
  return s;
}

}  // namespace fluvane::testing
