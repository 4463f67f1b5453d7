//! \file lagrangian_update.h
//! \brief The Lagrangian step: each cell's edges move with the star velocities, its momentum
//!        and total energy change by the star pressure forces and work (CW84 section 3).
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! Cells -2 .. n+3: width, density, velocity, specific total energy, and internal and total
//! energy per volume after the step. The transverse velocity and the smoke move with the mass and do not
//! change. The energies are those of the x motion: the transverse kinetic energy is kept apart
//! (corva64.h).
template <typename Real>
inline FlopTally UpdateLagrangian(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  constexpr double kMinWidth = 1e-6;   // a cell never shrinks below this part of its width
  const int lo = 4 - kGhosts;
  const int hi = w.n + kGhosts - 3;
  const Real eint_floor = k.p_floor / k.gm1;
  for (int i = lo; i <= hi; ++i) {
    const Real dx_lag = w.dx[i] + k.dt * (w.u_star[i + 1] - w.u_star[i]);
    w.dx_lag[i] = Max(dx_lag, Real(kMinWidth) * w.dx[i]);
    w.rho_lag[i] = w.dm[i] / w.dx_lag[i];
    const Real dtdm = k.dt / w.dm[i];
    w.u_lag[i] = w.u[i] - dtdm * (w.p_star[i + 1] - w.p_star[i]);      // (CW84 section 3)
    w.energy_lag[i] = w.energy[i] -
        dtdm * (w.u_star[i + 1] * w.p_star[i + 1] - w.u_star[i] * w.p_star[i]);  // (CW84 section 3)
    const Real kinetic = Real(0.5) * (w.u_lag[i] * w.u_lag[i]);
    w.eint_lag[i] = Max(w.rho_lag[i] * (w.energy_lag[i] - kinetic), eint_floor);
    w.ener_lag[i] = w.rho_lag[i] * w.energy_lag[i];
  }
  constexpr FlopTally kOpsPerCell{.add = 7, .mul = 10, .div = 2, .merge = 2};
  FlopTally t = kOpsPerCell.Times(hi - lo + 1);
  t.div += 1;   // eint_floor
  return t;
}

}  // namespace fluvane::corva
