//! \file edge_riemann.h
//! \brief The Riemann problem of every edge of the Lagrangian step: pressure and velocity of
//!        the star region by the two-shock solver.
//!
//! The Newton iteration runs in passes: two steps at every edge in one loop without branches
//! (it vectorises), then further steps only at the edges that have not converged, then p* and
//! u* everywhere. Each edge takes at least two and at most kRiemannMaxIter steps.
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

namespace detail {
template <typename Real>
inline kern::TwoShockIterate<Real> LoadIterate(const CorvaWork<Real>& w, int e) {
  kern::TwoShockIterate<Real> s;
  s.c_l = w.rs_c_l[e];
  s.c_r = w.rs_c_r[e];
  s.csq_l = w.rs_csq_l[e];
  s.csq_r = w.rs_csq_r[e];
  s.pstar = w.rs_pstar[e];
  s.ustar_l = w.rs_ustar_l[e];
  s.ustar_r = w.rs_ustar_r[e];
  s.z_l = w.rs_z_l[e];
  s.z_r = w.rs_z_r[e];
  s.z_sum = w.rs_z_sum[e];
  s.w_l = s.c_l;   // not needed after the iteration
  s.w_r = s.c_r;
  return s;
}
template <typename Real>
inline void StoreIterate(const kern::TwoShockIterate<Real>& s, CorvaWork<Real>& w, int e) {
  w.rs_c_l[e] = s.c_l;
  w.rs_c_r[e] = s.c_r;
  w.rs_csq_l[e] = s.csq_l;
  w.rs_csq_r[e] = s.csq_r;
  w.rs_pstar[e] = s.pstar;
  w.rs_ustar_l[e] = s.ustar_l;
  w.rs_ustar_r[e] = s.ustar_r;
  w.rs_z_l[e] = s.z_l;
  w.rs_z_r[e] = s.z_r;
  w.rs_z_sum[e] = s.z_sum;
}
}  // namespace detail

//! u_star[e] and p_star[e] for edges -2 .. n+4.
template <typename Real>
inline FlopTally SolveEdgeRiemannProblems(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  static_assert(kRiemannMaxIter >= 2);
  const int lo = 3 - kGhosts;
  const int hi = w.n + kGhosts - 2;
  const auto left = [&w](int e) { return kern::GasState<Real>{w.rho_l[e], w.u_l[e], w.p_l[e]}; };
  const auto right = [&w](int e) { return kern::GasState<Real>{w.rho_r[e], w.u_r[e], w.p_r[e]}; };
  // --- Pass 1: first guess and two Newton steps everywhere ---
  for (int e = lo; e <= hi; ++e) {
    const kern::GasState<Real> l = left(e), r = right(e);
    kern::TwoShockIterate<Real> s = kern::TwoShockStart(l, r, k.riemann);
    kern::TwoShockStep(l, r, k.riemann, s);
    w.rs_done[e - Row<Real>::kLo] = kern::TwoShockStep(l, r, k.riemann, s);
    detail::StoreIterate(s, w, e);
  }
  // --- Pass 2: more steps where p* still moved ---
  int extra_steps = 0;
  for (int e = lo; e <= hi; ++e) {
    if (w.rs_done[e - Row<Real>::kLo]) continue;
    const kern::GasState<Real> l = left(e), r = right(e);
    kern::TwoShockIterate<Real> s = detail::LoadIterate(w, e);
    for (int it = 2; it < kRiemannMaxIter; ++it) {
      ++extra_steps;
      if (kern::TwoShockStep(l, r, k.riemann, s)) break;
    }
    detail::StoreIterate(s, w, e);
  }
  // --- Pass 3: the star values (CW84 section 2) ---
  for (int e = lo; e <= hi; ++e) {
    const kern::TwoShockResult<Real> s = kern::TwoShockFinish(detail::LoadIterate(w, e), 2);
    w.u_star[e] = s.ustar;
    w.p_star[e] = s.pstar;
  }
  FlopTally per_edge = kern::kTwoShockSetupOps;
  per_edge += kern::kTwoShockIterOps.Times(2);
  per_edge += kern::kTwoShockFinishOps;
  FlopTally t = per_edge.Times(hi - lo + 1);
  t += kern::kTwoShockIterOps.Times(extra_steps);
  return t;
}

}  // namespace fluvane::corva
