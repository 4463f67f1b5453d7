//! \file eulerian_trace.h
//! \brief Characteristic tracing in the Eulerian frame: the time-averaged states on both
//!        edges of a cell, from the averages of its parabolas over the domains of dependence
//!        of the three characteristic families.
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984), sec 3
//!         (direct Eulerian formulation) and eq 1.12 (averages of the parabola).
//!   MC02: G. H. Miller and P. Colella, J. Comput. Phys. 183, 26-82 (2002), sec 4.2
//!         (the reference state and the characteristic projection in primitive variables).
//!
//! For the right edge of a cell (the left state of the interface i+1/2) only waves moving
//! right reach the edge within the step. The reference state is the average over the
//! domain of the fastest one, u + c; each slower family that also moves right corrects it by
//! its own amplitude (CW84 eq 3.5-3.7): W = W_ref - sum_k [l_k . (W_ref - W_k)] r_k, with the
//! left and right eigenvectors of the primitive system (rho, u, p) at the cell average. The
//! passive variables (transverse velocity, smoke) move with u. The left edge mirrors this.
#pragma once

#include "kernels/eulerian_reconstruct.h"
#include "kernels/eulerian_update.h"
#include "kernels/kernel_math.h"
#include "kernels/ppm_interp.h"

namespace fluvane::kern {

//! Time-averaged states on the two edges of each cell: tl is the left state of the
//! interface at the cell's right edge, tr the right state of the interface at its left edge.
template <typename Real, int NV>
struct TraceStates {
  Real tl[NV][kWorkLen];
  Real tr[NV][kWorkLen];
};

//! Cost of one cell with NV variables (three of them the gas variables, the rest passive).
inline constexpr FlopTally kTraceCellOps{.add = 22, .mul = 22, .div = 3, .merge = 14,
                                         .sqrt = 1};

template <typename Real, int NV>
inline void TracePass(int cells, Real gamma, Real rho_min, Real p_min,
                      const EulerWork<Real, NV>& w, TraceStates<Real, NV>& t,
                      FlopTally& tally) {
  const int lo = kStencil - 1, hi = cells + kStencil;
  Real y_0[kWorkLen], z_0[kWorkLen];  // cell fractions the passive variables sweep
  for (int k = lo; k <= hi; ++k) {
    const Real rho = w.q[kVarRho][k], u = w.q[kVarU][k], p = w.q[kVarP][k];
    const Real dtdx = w.dtdx[k];
    const Parabola<Real> a_rho = MakeParabola(w.ql[kVarRho][k], rho, w.qr[kVarRho][k]);
    const Parabola<Real> a_u = MakeParabola(w.ql[kVarU][k], u, w.qr[kVarU][k]);
    const Parabola<Real> a_p = MakeParabola(w.ql[kVarP][k], p, w.qr[kVarP][k]);
    const Real c = Sqrt(gamma * p / rho);
    const Real ic = Real(1) / c;
    const Real ic2 = ic * ic;
    const Real half_ic2 = Real(0.5) * ic2;
    const Real half_rho_ic = Real(0.5) * rho * ic;
    const Real c_over_rho = c / rho;   // r_(+-) = (1, +-c/rho, c^2)
    const Real csq = c * c;
    const Real u_minus_c = u - c;
    const Real u_plus_c = u + c;

    // --- Right edge: families moving right, fractions of the cell they sweep ---
    const Real y_m = Max(u_minus_c, Real(0)) * dtdx;
    y_0[k] = Max(u, Real(0)) * dtdx;
    const Real y_p = Max(u_plus_c, Real(0)) * dtdx;
    const Real rho_ref = AverageRightPart(a_rho, y_p);
    const Real u_ref = AverageRightPart(a_u, y_p);
    const Real p_ref = AverageRightPart(a_p, y_p);
    const Real u_m = AverageRightPart(a_u, y_m);
    const Real p_m = AverageRightPart(a_p, y_m);
    const Real rho_0 = AverageRightPart(a_rho, y_0[k]);
    const Real p_0 = AverageRightPart(a_p, y_0[k]);
    // Amplitudes l_k . (W_ref - W_k) of the slower families (MC02 eq 89).
    const Real beta_m = Select(u_minus_c > Real(0),
                               half_ic2 * (p_ref - p_m) - half_rho_ic * (u_ref - u_m), Real(0));
    const Real beta_0 = Select(u > Real(0), (rho_ref - rho_0) - (p_ref - p_0) * ic2, Real(0));
    t.tl[kVarRho][k] = Max(rho_ref - beta_m - beta_0, rho_min);
    t.tl[kVarU][k] = u_ref + beta_m * c_over_rho;
    t.tl[kVarP][k] = Max(p_ref - beta_m * csq, p_min);

    // --- Left edge: families moving left ---
    const Real z_m = Max(-u_minus_c, Real(0)) * dtdx;
    z_0[k] = Max(-u, Real(0)) * dtdx;
    const Real z_p = Max(-u_plus_c, Real(0)) * dtdx;
    const Real rho_ref_l = AverageLeftPart(a_rho, z_m);
    const Real u_ref_l = AverageLeftPart(a_u, z_m);
    const Real p_ref_l = AverageLeftPart(a_p, z_m);
    const Real u_p = AverageLeftPart(a_u, z_p);
    const Real p_p = AverageLeftPart(a_p, z_p);
    const Real rho_0_l = AverageLeftPart(a_rho, z_0[k]);
    const Real p_0_l = AverageLeftPart(a_p, z_0[k]);
    const Real beta_p = Select(u_plus_c < Real(0),
                               half_ic2 * (p_ref_l - p_p) + half_rho_ic * (u_ref_l - u_p),
                               Real(0));
    const Real beta_0_l = Select(u < Real(0), (rho_ref_l - rho_0_l) - (p_ref_l - p_0_l) * ic2,
                                 Real(0));
    t.tr[kVarRho][k] = Max(rho_ref_l - beta_p - beta_0_l, rho_min);
    t.tr[kVarU][k] = u_ref_l - beta_p * c_over_rho;
    t.tr[kVarP][k] = Max(p_ref_l - beta_p * csq, p_min);
  }
  // --- Passive variables: carried by the flow, they see only the family u ---
  for (int v = kVarVy; v < NV; ++v) {
    for (int k = lo; k <= hi; ++k) {
      const Parabola<Real> a = MakeParabola(w.ql[v][k], w.q[v][k], w.qr[v][k]);
      t.tl[v][k] = AverageRightPart(a, y_0[k]);
      t.tr[v][k] = AverageLeftPart(a, z_0[k]);
    }
  }
  const std::int64_t n = hi - lo + 1;
  tally += kTraceCellOps.Times(n);
  tally += kMakeParabolaOps.Times(NV * n);
  tally += kAverageRightPartOps.Times((7 + (NV - 3)) * n);
  tally += kAverageLeftPartOps.Times((7 + (NV - 3)) * n);
}

//! Steps 1 to 3 of a pass, shared by the Eulerian kernels: load the cells, take their Courant
//! number as received, build the limited parabolas and trace the time-averaged edge states.
//! Returns the larger of courant and the pass's Courant number.
template <typename Real, int NV>
inline Real TracedEdgeStates(const EulerChunk<Real>& c, int offset, int cells,
                             const EulerConstants<Real>& k, Real rho_min, Real p_min,
                             Real courant, EulerWork<Real, NV>& w, TraceStates<Real, NV>& t,
                             FlopTally& tally) {
  // --- Step 1: load; Courant number of the cells as received ---
  LoadPass(c, offset, cells, k.dt, rho_min, p_min, w);
  courant = PassCourant(w, cells, k.gamma, courant);
  tally += kLoadOpsPerCell.Times(cells + 2 * kStencil);
  tally += kCourantOpsPerCell.Times(cells);
  // --- Step 2: limited parabolas (CW84 sec 1) ---
  ReconstructPass(cells, k.gamma, w, tally);
  // --- Step 3: time-averaged edge states by characteristic tracing (CW84 sec 3) ---
  TracePass(cells, k.gamma, rho_min, p_min, w, t, tally);
  return courant;
}

}  // namespace fluvane::kern
