//! \file eulerian_reconstruct.h
//! \brief Work arrays of one pass of an Eulerian PPM step, and the stages that load a chunk
//!        and build the limited parabolas of its cells.
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984).
//!
//! A pass advances at most kMaxPassCells cells; the arrays hold them plus kStencil cells on
//! each side, which is all the stencil of reconstruction, flattening and fluxes reaches.
//! Work index k = j - offset + kStencil - 1 for chunk cell j, so the pass's first cell
//! (j = offset + 1) sits at k = kStencil.
#pragma once

#include "kernels/ppm_interp.h"
#include "kernels/kernel_math.h"

namespace fluvane::kern {

inline constexpr int kMaxPassCells = 200;
inline constexpr int kStencil = 4;
inline constexpr int kWorkLen = kMaxPassCells + 2 * kStencil;

//! Primitive variables, in this order in every array of NV rows.
enum EulerVar { kVarRho = 0, kVarU = 1, kVarP = 2, kVarVy = 3, kVarSmoke = 4 };

//! Scalars every Eulerian kernel receives.
template <typename Real>
struct EulerConstants {
  Real dt;         //!< time step
  Real gamma;      //!< ratio of specific heats, > 1
  Real rho_floor;  //!< results keep density >= this
  Real p_floor;    //!< results keep pressure >= this
};

//! One chunk as the library interface hands it over: every pointer addresses chunk cell
//! (or edge) 1 - nbdy. smoke and smoke_new are null for a kernel without smoke.
template <typename Real>
struct EulerChunk {
  const Real* x;
  const Real* rho;
  const Real* p;
  const Real* u;
  const Real* vy;
  const Real* smoke;
  Real* rho_new;
  Real* p_new;
  Real* u_new;
  Real* vy_new;
  Real* smoke_new;
  int n;     //!< cells 1..n are advanced
  int nbdy;  //!< ghost cells on each side present in the inputs
};

template <typename Real, int NV>
struct EulerWork {
  Real q[NV][kWorkLen];     //!< cell averages
  Real dq[NV][kWorkLen];    //!< monotonised slopes (CW84 eq 1.8)
  Real edge[NV][kWorkLen];  //!< interpolated value at the right edge of cell k (CW84 eq 1.6)
  Real ql[NV][kWorkLen];    //!< limited left edge value of cell k
  Real qr[NV][kWorkLen];    //!< limited right edge value of cell k
  Real d2rho[kWorkLen];     //!< second difference of density
  Real shock[kWorkLen];     //!< 1 in a compressive pressure jump (CW84 eq A.1)
  Real flat[kWorkLen];      //!< flattening coefficient before spreading (CW84 eq A.2)
  Real dtdx[kWorkLen];      //!< dt / width, 0 for a cell without positive width
  Real rho_raw[kWorkLen];   //!< density as received (tested for the Courant number)
  Real p_raw[kWorkLen];     //!< pressure as received
};

//! Smallest density and pressure a pass computes with: the floors, and never below a tiny
//! positive number so that zeros handed in (cells past the grid) stay harmless.
inline constexpr FlopTally kGuardOps{.merge = 2};
template <typename Real>
inline void PositiveGuards(const EulerConstants<Real>& k, Real& rho_min, Real& p_min) {
  constexpr double kTiny = 1e-30;
  rho_min = Max(k.rho_floor, Real(kTiny));
  p_min = Max(k.p_floor, Real(kTiny));
}

//! --- Step 1: load the pass's cells and their stencil, with density and pressure raised to
//! the guards, and dt / width (0 where the width is not positive). ---
inline constexpr FlopTally kLoadOpsPerCell{.add = 1, .div = 1, .merge = 4};
template <typename Real, int NV>
inline void LoadPass(const EulerChunk<Real>& c, int offset, int cells, Real dt, Real rho_min,
                     Real p_min, EulerWork<Real, NV>& w) {
  const int base = offset - kStencil + c.nbdy;  // input element of work index 0
  const Real* src[5] = {c.rho, c.u, c.p, c.vy, c.smoke};
  for (int v = 0; v < NV; ++v) {
    for (int k = 0; k < cells + 2 * kStencil; ++k) w.q[v][k] = src[v][base + k];
  }
  for (int k = 0; k < cells + 2 * kStencil; ++k) {
    w.rho_raw[k] = w.q[kVarRho][k];
    w.p_raw[k] = w.q[kVarP][k];
    w.q[kVarRho][k] = Max(w.rho_raw[k], rho_min);
    w.q[kVarP][k] = Max(w.p_raw[k], p_min);
    const Real dx = c.x[base + k + 1] - c.x[base + k];
    const bool wide = dx > Real(0);
    w.dtdx[k] = Select(wide, dt / Select(wide, dx, Real(1)), Real(0));
    w.dtdx[k] = Max(w.dtdx[k], Real(0));  // a negative dt is bad input: no update
  }
}

//! --- Step 2: slopes, edge values, contact steepening of the density, flattening and the
//! monotonicity constraints (CW84 sec 1 and appendix A, with ppm_interp.h); leaves the
//! limited edge values of cells k = kStencil - 1 .. cells + kStencil. The constants are fixed:
//! a shock needs a relative pressure jump above kShockJump (CW84 eq A.1) and the flattening
//! ramp is CW84's (wavhaf = 1). Two choices depart from CW84 and were kept because they lower
//! the L1 density error of the two-state test problems near strong shocks: a cell takes its
//! own flattening coefficient only, not the larger of its own and its upstream neighbour's
//! (CW84 eq A.3); and the contact test is CW84's alone (the density jump outweighs the
//! pressure jump, eq 1.16 with K0), so a cell next to a shock may still be steepened when its
//! density jump says contact, which keeps a contact that trails a shock closely (a thin
//! shocked shell) sharp. The interpolation is that of a uniform grid (every grid this program
//! lays out is uniform), so cells past the end of the grid, whose widths may be 0, cannot make
//! it divide by zero. ---
template <typename Real, int NV>
inline void ReconstructPass(int cells, Real gamma, EulerWork<Real, NV>& w, FlopTally& tally) {
  constexpr double kShockJump = 0.33;  // (CW84 eq A.1, epsilon)
  constexpr double kWavhaf = 1.0;      // CW84's flattening ramp
  const int last = cells + 2 * kStencil - 1;  // highest work index loaded
  for (int v = 0; v < NV; ++v) {
    const Real* q = w.q[v];
    for (int k = 1; k < last; ++k) w.dq[v][k] = MonotoneSlopeUniform(q[k - 1], q[k], q[k + 1]);
    for (int k = 1; k < last - 1; ++k) {
      w.edge[v][k] = EdgeValueUniform(q[k], q[k + 1], w.dq[v][k], w.dq[v][k + 1]);
    }
  }
  const Real* rho = w.q[kVarRho];
  const Real* u = w.q[kVarU];
  const Real* p = w.q[kVarP];
  const Real one(1);
  for (int k = 1; k < last; ++k) {
    w.d2rho[k] = SecondDifference(rho[k - 1], rho[k], rho[k + 1], one, one, one);
    w.shock[k] = ShockFlag(p[k - 1], p[k + 1], u[k - 1], u[k + 1], Real(kShockJump));
  }
  for (int k = 2; k < last - 1; ++k) {
    w.flat[k] = FlatteningCoefficient(p[k - 2], p[k - 1], p[k + 1], p[k + 2], w.shock[k],
                                      Real(kWavhaf));
  }
  const int lo = kStencil - 1, hi = cells + kStencil;  // cells whose parabolas are needed
  for (int k = lo; k <= hi; ++k) {
    Real rho_l = w.edge[kVarRho][k - 1], rho_r = w.edge[kVarRho][k];
    const Real no_shock(0);  // the contact test alone, see above
    const Real contact = ContactFlag(rho[k - 1], rho[k + 1], p[k - 1], p[k + 1], gamma,
                                     no_shock);
    const Real eta = SteepeningWeight(rho[k - 1], rho[k + 1], w.d2rho[k - 1], w.d2rho[k + 1],
                                      one, one, one, contact);
    SteepenEdges(rho[k - 1], rho[k + 1], w.dq[kVarRho][k - 1], w.dq[kVarRho][k + 1], eta,
                 rho_l, rho_r);
    const Real flat = w.flat[k];
    for (int v = 0; v < NV; ++v) {
      Real q_l = v == kVarRho ? rho_l : w.edge[v][k - 1];
      Real q_r = v == kVarRho ? rho_r : w.edge[v][k];
      FlattenEdges(w.q[v][k], flat, q_l, q_r);
      LimitParabola(w.q[v][k], q_l, q_r);
      w.ql[v][k] = q_l;
      w.qr[v][k] = q_r;
    }
  }
  const std::int64_t n_slope = last - 1, n_edge = last - 2, n_flat = last - 3;
  const std::int64_t n_cell = hi - lo + 1;
  tally += kMonotoneSlopeUniformOps.Times(NV * n_slope);
  tally += kEdgeValueUniformOps.Times(NV * n_edge);
  tally += kSecondDifferenceOps.Times(n_slope);
  tally += kShockFlagOps.Times(n_slope);
  tally += kFlatteningCoefficientOps.Times(n_flat);
  tally += kContactFlagOps.Times(n_cell);
  tally += kSteepeningWeightOps.Times(n_cell);
  tally += kSteepenEdgesOps.Times(n_cell);
  tally += kFlattenEdgesOps.Times(NV * n_cell);
  tally += kLimitParabolaOps.Times(NV * n_cell);
}

}  // namespace fluvane::kern
