//! \file edge_riemann.h
//! \brief The Riemann problem of every edge of the Lagrangian step: pressure and velocity of
//!        the star region by the two-shock solver.
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! u_star[e] and p_star[e] for edges -2 .. n+4.
template <typename Real>
inline FlopTally SolveEdgeRiemannProblems(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  FlopTally t;
  for (int e = 3 - kGhosts; e <= w.n + kGhosts - 2; ++e) {
    const kern::GasState<Real> left{w.rho_l[e], w.u_l[e], w.p_l[e]};
    const kern::GasState<Real> right{w.rho_r[e], w.u_r[e], w.p_r[e]};
    const kern::TwoShockResult<Real> s = kern::SolveTwoShock(left, right, k.riemann, t);
    w.u_star[e] = s.ustar;
    w.p_star[e] = s.pstar;
  }
  return t;
}

}  // namespace fluvane::corva
