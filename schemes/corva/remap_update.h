//! \file remap_update.h
//! \brief New conserved amounts of the fixed cells from the Lagrangian cells and the remap
//!        fluxes, and the primitive results written for the caller.
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! Where the results of cells 1..n go (element of cell i at [i + shift]).
template <typename Real>
struct ChunkOutputs {
  Real* rho;
  Real* p;
  Real* vx;
  Real* vy;
  Real* smoke;
  int shift;
};

//! Cells 1..n: mass, momenta, energy and smoke after the remap; density and pressure at least
//! their floors.
template <typename Real>
inline FlopTally UpdateFixedCells(const CorvaParams<Real>& k, const CorvaWork<Real>& w,
                                  const ChunkOutputs<Real>& out) {
  for (int i = 1; i <= w.n; ++i) {
    const Real m_lag = w.dm[i];
    const Real mass = Max(m_lag + w.flux_m[i] - w.flux_m[i + 1], k.rho_floor * w.dx[i]);
    const Real inv_mass = Real(1) / mass;
    const Real u = (m_lag * w.u_lag[i] + w.flux_mu[i] - w.flux_mu[i + 1]) * inv_mass;
    const Real v = (m_lag * w.v[i] + w.flux_mv[i] - w.flux_mv[i + 1]) * inv_mass;
    const Real e = (m_lag * w.energy_lag[i] + w.flux_me[i] - w.flux_me[i + 1]) * inv_mass;
    const Real s = (m_lag * w.s[i] + w.flux_ms[i] - w.flux_ms[i + 1]) * inv_mass;
    const Real rho = Max(mass / w.dx[i], k.rho_floor);
    const Real p = Max(k.gm1 * rho * (e - Real(0.5) * (u * u)), k.p_floor);
    out.rho[i + out.shift] = rho;
    out.p[i + out.shift] = p;
    out.vx[i + out.shift] = u;
    out.vy[i + out.shift] = v;
    out.smoke[i + out.shift] = s;
  }
  constexpr FlopTally kOpsPerCell{.add = 11, .mul = 13, .div = 2, .merge = 3};
  return kOpsPerCell.Times(w.n);
}

}  // namespace fluvane::corva
