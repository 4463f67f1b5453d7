//! \file remap_fluxes.h
//! \brief What crosses each fixed edge when the Lagrangian grid is mapped back: the mass
//!        between the fixed and the moved edge, from the parabola of the cell it belongs to,
//!        and the momentum, energy and smoke it carries; plus the viscosity at shocks.
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, J. Comput. Phys. 54 (1984) 174-201, sections 3, 4.
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

namespace detail {
//! Mean of a parabola over the part of cell j next to edge e: its right part when the edge
//! moved right (the mass of the cell on the left crossed the fixed edge), else its left part.
template <typename Real>
inline Real CrossingMean(const ParabolaRow<Real>& par, int j, bool moved_right, Real y) {
  const kern::Parabola<Real> a{par.ql[j], par.qr[j], par.dq[j], par.q6[j]};
  return moved_right ? kern::AverageRightPart(a, y) : kern::AverageLeftPart(a, y);
}
static_assert(kern::kAverageRightPartOps == kern::kAverageLeftPartOps);
}  // namespace detail

//! flux_m[e] (mass), flux_mu, flux_mv, flux_ms (mass times u, v, smoke) and flux_me (total
//! energy)
//! through the fixed edges e = 1 .. n+1, positive to the right.
template <typename Real>
inline FlopTally ComputeRemapFluxes(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  constexpr double kMaxDiffusion = 0.2;        // the viscosity never exceeds this diffusion number
  constexpr double kViscosityPerDifcon = 0.3;  // tuned on the test problems (difcon 0.3 default)
  for (int e = 1; e <= w.n + 1; ++e) {
    // --- Step 1: the volume between the fixed and the moved edge, and whose it is ---
    const Real dvol = k.dt * w.u_star[e];
    const bool right = dvol > Real(0);
    const int j = right ? e - 1 : e;
    const Real y = Min(Abs(dvol) / w.dx_lag[j], Real(1));
    // --- Step 2: means of the parabolas over it (CW84 eq 1.12) ---
    // Mass, momenta and smoke move as density times a mean per mass. Away from shocks the
    // internal energy moves as a density of its own and the kinetic energy with the momenta,
    // so a contact in pressure balance keeps its pressure (the remap of the total energy per
    // mass would not: the mean of rho times the mean of 1/rho exceeds 1). Next to a flagged
    // shock the total energy moves as a density of its own, as conservation across the jump
    // demands; a product of separate means of density and energy per mass there heats or
    // cools the shocked gas wrongly.
    const Real flux_m = dvol * detail::CrossingMean(w.par_rho, j, right, y);
    const Real u_mean = detail::CrossingMean(w.par_u, j, right, y);
    const Real v_mean = detail::CrossingMean(w.par_v, j, right, y);
    const Real flux_mu = flux_m * u_mean;
    const Real flux_mv = flux_m * v_mean;
    const Real flux_me_contact = dvol * detail::CrossingMean(w.par_eint, j, right, y) +
                                 Real(0.5) * (flux_mu * u_mean + flux_mv * v_mean);
    const Real flux_me_shock = dvol * detail::CrossingMean(w.par_etot, j, right, y);
    const Real near_shock =
        Max(Max(w.shock[e - 2], w.shock[e - 1]), Max(w.shock[e], w.shock[e + 1]));
    const Real flux_me = Select(near_shock > Real(0), flux_me_shock, flux_me_contact);
    const Real flux_ms = flux_m * detail::CrossingMean(w.par_s, j, right, y);
    // --- Step 3: viscosity at compressions (CW84 section 4) ---
    // Momentum and total energy (not mass: contacts next to a shock stay sharp) diffuse with
    // the flux nu (U[e-1] - U[e]), nu = 0.3 difcon max(u[e-1] - u[e], 0) dt, only where the
    // step's data flagged a shock, so smooth flow is left alone; the diffusion number is capped.
    // The kinetic energy it removes stays in the cells as heat. It quiets the noise behind
    // slowly moving shocks.
    const Real compression = Max(w.u[e - 1] - w.u[e], Real(0));
    const Real shocked = Max(w.shock[e - 1], w.shock[e]);
    const Real nu = Min(Real(kViscosityPerDifcon) * k.difcon * compression * k.dt * shocked,
                        Real(kMaxDiffusion) * Min(w.dx_lag[e - 1], w.dx_lag[e]));
    const Real rho_a = w.rho_lag[e - 1];
    const Real rho_b = w.rho_lag[e];
    w.flux_m[e] = flux_m;
    w.flux_mu[e] = flux_mu + nu * (rho_a * w.u_lag[e - 1] - rho_b * w.u_lag[e]);
    w.flux_mv[e] = flux_mv + nu * (rho_a * w.v[e - 1] - rho_b * w.v[e]);
    w.flux_me[e] = flux_me + nu * (w.ener_lag[e - 1] - w.ener_lag[e]);
    w.flux_ms[e] = flux_ms;
  }
  FlopTally per_edge{.add = 9, .mul = 22, .div = 1, .merge = 11};
  per_edge += kern::kAverageRightPartOps.Times(6);
  return per_edge.Times(w.n + 1);
}

}  // namespace fluvane::corva
