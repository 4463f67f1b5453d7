//! \file lagrangian_states.h
//! \brief Left and right states of every edge for the Lagrangian step: parabolas of density,
//!        velocity and pressure in the mass coordinate, averaged over the mass that a sound
//!        wave crosses in one time step (the characteristic domain of dependence).
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, J. Comput. Phys. 54 (1984) 174-201, section 3.
#pragma once

#include "corva/parabola_rows.h"

namespace fluvane::corva {

//! States at edges -2 .. n+4 (rho_l[e], u_l[e], p_l[e] from cell e-1; *_r[e] from cell e),
//! from the parabolas of cells -3 .. n+4. Fills par_rho, par_u and par_p.
template <typename Real>
inline FlopTally ComputeLagrangianStates(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  const int lo = 3 - kGhosts;
  const int hi = w.n + kGhosts - 2;
  // --- Step 1: parabolas in the mass coordinate (CW84 section 3) ---
  FlopTally t = BuildGeometry(w.dm, lo, hi, w.mass_geom);
  t += BuildParabolas<false>(w.rho, w.flat, w.flat, lo, hi, w.mass_geom, w, w.par_rho);
  t += BuildParabolas<false>(w.u, w.flat, w.flat, lo, hi, w.mass_geom, w, w.par_u);
  t += BuildParabolas<false>(w.p, w.flat, w.flat, lo, hi, w.mass_geom, w, w.par_p);
  // --- Step 2: averages over the mass C dt next to each edge (CW84 eq 1.12, section 3) ---
  for (int i = lo; i <= hi; ++i) {
    const Real y = Min(w.c_lag[i] * k.dt / w.dm[i], Real(1));
    const kern::Parabola<Real> a_rho{w.par_rho.ql[i], w.par_rho.qr[i], w.par_rho.dq[i], w.par_rho.q6[i]};
    const kern::Parabola<Real> a_u{w.par_u.ql[i], w.par_u.qr[i], w.par_u.dq[i], w.par_u.q6[i]};
    const kern::Parabola<Real> a_p{w.par_p.ql[i], w.par_p.qr[i], w.par_p.dq[i], w.par_p.q6[i]};
    w.rho_l[i + 1] = Max(kern::AverageRightPart(a_rho, y), k.rho_floor);
    w.u_l[i + 1] = kern::AverageRightPart(a_u, y);
    w.p_l[i + 1] = Max(kern::AverageRightPart(a_p, y), k.p_floor);
    w.rho_r[i] = Max(kern::AverageLeftPart(a_rho, y), k.rho_floor);
    w.u_r[i] = kern::AverageLeftPart(a_u, y);
    w.p_r[i] = Max(kern::AverageLeftPart(a_p, y), k.p_floor);
  }
  FlopTally per_cell{.mul = 1, .div = 1, .merge = 5};
  per_cell += kern::kAverageRightPartOps.Times(3);
  per_cell += kern::kAverageLeftPartOps.Times(3);
  t += per_cell.Times(hi - lo + 1);
  return t;
}

}  // namespace fluvane::corva
