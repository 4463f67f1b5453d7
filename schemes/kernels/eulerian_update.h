//! \file eulerian_update.h
//! \brief Courant number of a pass and the conservative update of its cells from the
//!        interface fluxes.
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984), sec 3.
//!   Toro: E. F. Toro, "Riemann Solvers and Numerical Methods for Fluid Dynamics", 3rd ed.
//!         (2009), eq 6.7 (conservative update).
#pragma once

#include "kernels/eulerian_reconstruct.h"
#include "kernels/kernel_math.h"

namespace fluvane::kern {

//! Fluxes at the right edge of each work cell, in the order of the conserved variables.
enum EulerFluxVar { kFluxMass = 0, kFluxMomX = 1, kFluxMomY = 2, kFluxEnergy = 3,
                    kFluxSmoke = 4 };

//! --- Courant number: max over the pass's cells of (|u| + c) dt / width. A cell whose
//! width, density or pressure as received is not positive lies past the grid and is left
//! out (its dtdx is 0 when the width is not positive). ---
inline constexpr FlopTally kCourantOpsPerCell{.add = 1, .mul = 2, .div = 1, .merge = 4,
                                           .sqrt = 1};
template <typename Real, int NV>
inline Real PassCourant(const EulerWork<Real, NV>& w, int cells, Real gamma, Real courant) {
  Real number[kWorkLen];  // a loop of its own, so that it vectorises
  for (int k = kStencil; k < cells + kStencil; ++k) {
    const Real c = Sqrt(gamma * w.q[kVarP][k] / w.q[kVarRho][k]);
    const bool dense = w.rho_raw[k] > Real(0);
    const bool pressed = w.p_raw[k] > Real(0);
    number[k] = Select(dense && pressed, (Abs(w.q[kVarU][k]) + c) * w.dtdx[k], Real(0));
  }
  for (int k = kStencil; k < cells + kStencil; ++k) courant = Max(courant, number[k]);
  return courant;
}

//! --- Conservative update of the pass's cells (Toro eq 6.7), then back to primitive
//! variables with density and pressure kept at or above their guards. ---
//! The energy conserved is that of the x motion, p / (gamma - 1) + rho u^2 / 2. In one
//! dimension the transverse kinetic energy rho vy^2 / 2 obeys a conservation law of its own
//! (vy moves with the mass, unchanged by shocks and fans), so it is left out of the energy and
//! vy is carried with the mass as the smoke is: put into the energy, the part of it that the
//! differencing smears away at a jump of vy (a shear contact) would turn into heat there, which
//! the flow never does.
inline constexpr FlopTally kUpdateOpsPerCell{.add = 10, .mul = 16, .div = 1, .merge = 2};
inline constexpr FlopTally kUpdateSmokeOpsPerCell{.add = 2, .mul = 3};
template <typename Real, int NV, int NF>
inline void UpdatePass(const EulerChunk<Real>& c, int offset, int cells,
                       const EulerWork<Real, NV>& w, const Real (&flux)[NF][kWorkLen],
                       Real gm1, Real igm1, Real rho_min, Real p_min) {
  constexpr bool kSmoke = NF > kFluxSmoke;
  for (int k = kStencil; k < cells + kStencil; ++k) {
    const int out = offset + (k - kStencil + 1) + c.nbdy - 1;  // result element of the cell
    const Real rho = w.q[kVarRho][k], u = w.q[kVarU][k], p = w.q[kVarP][k];
    const Real vy = w.q[kVarVy][k];
    const Real dtdx = w.dtdx[k];
    const Real mom_x = rho * u;
    const Real mom_y = rho * vy;
    const Real energy = p * igm1 + Real(0.5) * rho * (u * u);
    const Real mass_new = rho - dtdx * (flux[kFluxMass][k] - flux[kFluxMass][k - 1]);
    const Real mom_x_new = mom_x - dtdx * (flux[kFluxMomX][k] - flux[kFluxMomX][k - 1]);
    const Real mom_y_new = mom_y - dtdx * (flux[kFluxMomY][k] - flux[kFluxMomY][k - 1]);
    const Real energy_new =
        energy - dtdx * (flux[kFluxEnergy][k] - flux[kFluxEnergy][k - 1]);
    const Real rho_new = Max(mass_new, rho_min);
    const Real irho = Real(1) / rho_new;
    const Real u_new = mom_x_new * irho;
    const Real vy_new = mom_y_new * irho;
    const Real kinetic = Real(0.5) * rho_new * (u_new * u_new);
    c.rho_new[out] = rho_new;
    c.u_new[out] = u_new;
    c.vy_new[out] = vy_new;
    c.p_new[out] = Max(gm1 * (energy_new - kinetic), p_min);
    if constexpr (kSmoke) {
      const Real s = w.q[kVarSmoke][k];
      const Real mass_smoke = rho * s - dtdx * (flux[kFluxSmoke][k] - flux[kFluxSmoke][k - 1]);
      c.smoke_new[out] = mass_smoke * irho;
    }
  }
}

}  // namespace fluvane::kern
