//! \file corva_work.h
//! \brief Parameters and per-call work rows of the Corva Lagrangian-plus-remap PPM step.
//!
//! Every row is indexed by chunk cell (or chunk edge) number i, from 1 - kGhosts up to
//! kMaxVecLen + kGhosts + 1, so the code reads like the equations: rho[i - 1], p_star[i].
//! The rows live in fixed arrays (no allocation in a call); a chunk of up to kMaxVecLen cells
//! fits.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "kernels/kernel_math.h"
#include "kernels/ppm_interp.h"
#include "kernels/riemann_two_shock.h"

namespace fluvane::corva {

using kern::FlopTally;
using kern::Abs;
using kern::Max;
using kern::Min;
using kern::Select;
using kern::Sqrt;

inline constexpr int kGhosts = 6;        // ghost cells each side that the stencil needs
inline constexpr int kMaxVecLen = 256;   // largest chunk one call accepts

//! Relative tolerance of the Riemann iteration for each precision.
template <typename Real> inline constexpr double kRiemannTol = 1e-6;
template <> inline constexpr double kRiemannTol<float> = 1e-5;
inline constexpr int kRiemannMaxIter = 12;   // Newton steps at most per edge (at least 2)

//! What one step needs besides the cell data: the time step, the gas, the floors and the
//! shock constants (documented in corva64.h).
template <typename Real>
struct CorvaParams {
  Real dt;
  Real gamma, gm1;           // gamma and gamma - 1
  Real rho_floor, p_floor;   // results never fall below these
  Real difcon;               // viscosity at shocks
  Real shkjmp;               // relative pressure jump that marks a shock
  Real wavhaf;               // strength and reach of the flattening
  kern::TwoShockParams<Real> riemann;
};

template <typename Real>
inline CorvaParams<Real> MakeCorvaParams(Real dt, Real gamma, Real rho_floor, Real p_floor,
                                         Real difcon, Real shkjmp, Real wavhaf, double tol) {
  CorvaParams<Real> k;
  k.dt = dt;
  k.gamma = gamma;
  k.gm1 = gamma - Real(1);
  k.rho_floor = rho_floor;
  k.p_floor = p_floor;
  k.difcon = difcon;
  k.shkjmp = shkjmp;
  k.wavhaf = wavhaf;
  k.riemann = kern::MakeTwoShockParams(gamma, p_floor, Real(tol), kRiemannMaxIter);
  return k;
}
inline constexpr FlopTally kMakeCorvaParamsOps{.add = 2, .mul = 1, .div = 1};

//! One row of values, indexed by chunk cell or edge number.
template <typename Real>
class Row {
 public:
  static constexpr int kLo = 1 - kGhosts;
  static constexpr int kHi = kMaxVecLen + kGhosts + 1;
  Real& operator[](int i) { Check(i); return v_[i - kLo]; }
  const Real& operator[](int i) const { Check(i); return v_[i - kLo]; }

 private:
  static void Check([[maybe_unused]] int i) {
#if defined(FLUVANE_BOUNDS_CHECK)
    if (i < kLo || i > kHi) {
      std::fprintf(stderr, "corva Row: index %d outside %d..%d\n", i, kLo, kHi);
      std::abort();
    }
#endif
  }
  Real v_[kHi - kLo + 1];
};

//! Coefficients of the interpolation on one grid (CW84 eq 1.6, 1.7), one set per cell.
template <typename Real>
struct GridGeometry {
  Row<Real> slope_c_ip1, slope_c_im1, edge_w, edge_s_ip1, edge_s_i;
};

//! Parabolas of one variable, one per cell (CW84 eq 1.5).
template <typename Real>
struct ParabolaRow {
  Row<Real> ql, qr, dq, q6;
};

//! Everything one step works on. Names: x edges, dx widths, dm masses; *_l / *_r the states
//! left and right of an edge; *_lag the values after the Lagrangian step.
template <typename Real>
struct CorvaWork {
  int n;   // cells in the chunk
  // Cell data read from the caller (floored), and derived values.
  Row<Real> x, dx, rho, u, v, p, s, dm, c_lag, energy;
  // Shock switches of the original data.
  Row<Real> shock, flat;
  // Interpolation geometry of the mass grid (Lagrangian step) and of the volume grid after
  // the Lagrangian step (remap).
  GridGeometry<Real> mass_geom, vol_geom;
  // Scratch for the slopes and edge values of one variable.
  Row<Real> slope, edge;
  // Lagrangian step: edge states and the solution of each edge's Riemann problem.
  Row<Real> rho_l, u_l, p_l, rho_r, u_r, p_r;
  Row<Real> u_star, p_star;
  // The Newton iteration of each edge's Riemann problem between its passes.
  Row<Real> rs_c_l, rs_c_r, rs_csq_l, rs_csq_r, rs_pstar, rs_ustar_l, rs_ustar_r, rs_z_l, rs_z_r,
      rs_z_sum;
  bool rs_done[Row<Real>::kHi - Row<Real>::kLo + 1];
  // Lagrangian step: parabolas of pressure in the mass coordinate (density and velocity use
  // par_rho and par_u below, which the remap fills anew afterwards).
  ParabolaRow<Real> par_p;
  // Values after the Lagrangian step.
  Row<Real> dx_lag, rho_lag, u_lag, energy_lag, eint_lag, ener_lag;
  // Remap: parabolas on the Lagrangian grid and the fluxes through the fixed edges.
  ParabolaRow<Real> par_rho, par_u, par_v, par_eint, par_s, par_etot;
  Row<Real> d2_rho, eta;
  Row<Real> flux_m, flux_mu, flux_mv, flux_me, flux_ms;
};

}  // namespace fluvane::corva
