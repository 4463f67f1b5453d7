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

//! Mass, momentum and total energy of the sliver of cell j at edge e next to a strong wave of
//! the edge (see ComputeRemapFluxes, step 3): the star state up to the volume of the layer
//! the wave has swept, W dt / rho*, and beyond it the mean of the rest of the cell. Signed
//! like dvol.
template <typename Real>
inline void SharpSliver(const CorvaParams<Real>& k, const CorvaWork<Real>& w, int e, int j,
                        bool moved_right, Real dvol, Real& mass, Real& momentum,
                        Real& energy) {
  constexpr double kMaxLayer = 0.5;      // a layer never holds more than this part of its cell
  constexpr double kSmall = 1e-6;        // keeps W^2 positive for the deepest expansions
  constexpr double kTinyVolume = 1e-30;
  // The wave's Lagrangian speed W and the star density behind it, from the states of the
  // edge's Riemann problem on the cell's side: W^2 = C^2 (1 + (gamma+1)/(2 gamma) (p*/p - 1)),
  // 1/rho* = 1/rho - (p* - p)/W^2 (CW84 section 2; the two-shock approximation for expansions
  // too, as in the solver).
  const Real rho_side = Select(moved_right, w.rho_l[e], w.rho_r[e]);
  const Real p_side = Select(moved_right, w.p_l[e], w.p_r[e]);
  const Real csq = Select(moved_right, w.rs_csq_l[e], w.rs_csq_r[e]);
  const Real p_st = w.p_star[e];
  const Real wave_sq =
      csq * Max(Real(1) + k.riemann.gp1o2g * (p_st / p_side - Real(1)), Real(kSmall));
  const Real wave = Sqrt(wave_sq);
  const Real rho_st =
      Real(1) / Max(Real(1) / rho_side - (p_st - p_side) / wave_sq, Real(kTinyVolume));
  const Real u_st = w.u_star[e];
  const Real dm_j = w.dm[j];
  const Real dx_j = w.dx_lag[j];
  const Real vol_layer = Min(Min(wave * k.dt, Real(kMaxLayer) * dm_j) / rho_st,
                             Real(kMaxLayer) * dx_j);
  const Real m_layer = rho_st * vol_layer;
  const Real e_st = p_st / (k.gm1 * rho_st) + Real(0.5) * (u_st * u_st);
  const Real vol = Min(Abs(dvol), dx_j);
  const Real vol_in_layer = Min(vol, vol_layer);
  const Real vol_beyond = Max(vol - vol_layer, Real(0));
  const Real m_rest = dm_j - m_layer;
  const Real rho_rest = m_rest / (dx_j - vol_layer);
  const Real u_rest = (dm_j * w.u_lag[j] - m_layer * u_st) / m_rest;
  const Real e_rest = (dm_j * w.energy_lag[j] - m_layer * e_st) / m_rest;
  const Real m_a = rho_st * vol_in_layer;
  const Real m_b = rho_rest * vol_beyond;
  const Real sgn = Select(moved_right, Real(1), Real(-1));
  mass = sgn * (m_a + m_b);
  momentum = sgn * (m_a * u_st + m_b * u_rest);
  energy = sgn * (m_a * e_st + m_b * e_rest);
}
inline constexpr FlopTally kSharpSliverOps{.add = 13, .mul = 22, .div = 9, .merge = 8, .sqrt = 1};
}  // namespace detail

//! flux_m[e] (mass), flux_mu, flux_mv, flux_ms (mass times u, v, smoke) and flux_me (total
//! energy)
//! through the fixed edges e = 1 .. n+1, positive to the right.
template <typename Real>
inline FlopTally ComputeRemapFluxes(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  constexpr double kMaxDiffusion = 0.2;        // the viscosity never exceeds this diffusion number
  constexpr double kViscosityPerDifcon = 0.3;  // tuned on the test problems (difcon 0.3 default)
  constexpr double kSharpWave = 0.2;   // relative pressure jump of a wave kept sharp in the remap
  int sharp_edges = 0;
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
    // cools the shocked gas wrongly. The energy is that of the x motion: the transverse kinetic
    // energy the remap smears away at a shear contact is dropped, not made into heat (corva64.h).
    const Real flux_m = dvol * detail::CrossingMean(w.par_rho, j, right, y);
    const Real u_mean = detail::CrossingMean(w.par_u, j, right, y);
    const Real v_mean = detail::CrossingMean(w.par_v, j, right, y);
    const Real flux_mu = flux_m * u_mean;
    const Real flux_me_contact = dvol * detail::CrossingMean(w.par_eint, j, right, y) +
                                 Real(0.5) * (flux_mu * u_mean);
    const Real flux_me_shock = dvol * detail::CrossingMean(w.par_etot, j, right, y);
    const Real near_shock =
        Max(Max(w.shock[e - 2], w.shock[e - 1]), Max(w.shock[e], w.shock[e + 1]));
    const Real flux_me = Select(near_shock > Real(0), flux_me_shock, flux_me_contact);
    // --- Step 3: the sliver next to a strong wave ---
    // The Lagrangian step sends each wave of the edge's Riemann problem into the cells on
    // either side; after the step a layer of mass W dt next to the edge holds the star state
    // and the rest of the cell what it held before. The cell's parabola knows only the cell
    // mean: it puts part of the star state deep into the cell and part of the cell's old state
    // into the sliver, which smears a wave that has just formed over several cells and, next
    // to a shock running into fast gas, heats the gas before the shock reaches it. Where the
    // wave is strong (relative pressure jump above kSharpWave) the sliver takes the star state
    // up to the layer's volume and the mean of the rest of the cell beyond it; every amount
    // the sliver carries stays within what the cell holds, so the remap stays conservative.
    // An expansion above the threshold is kept sharp in full; a compression comes in gradually,
    // in full from a jump of 1.2 (kSharpWave + 1) on: the moderate compressions behind a slowly
    // moving strong shock come and go from step to step, and switched in at once they stir
    // noise into the entropy behind it.
    const Real p_side = Select(right, w.p_l[e], w.p_r[e]);
    const Real p_st = w.p_star[e];
    const Real jump = Abs(p_st - p_side);
    const Real p_min = Min(p_st, p_side);
    const bool strong = jump > Real(kSharpWave) * p_min;
    Real mass = flux_m, momentum = flux_mu, energy = flux_me;
    if (strong) {
      ++sharp_edges;
      Real sharp_m, sharp_mu, sharp_me;
      detail::SharpSliver(k, w, e, j, right, dvol, sharp_m, sharp_mu, sharp_me);
      const Real weight =
          Select(p_st > p_side, Min(Real(1), jump / p_min - Real(kSharpWave)), Real(1));
      mass = flux_m + weight * (sharp_m - flux_m);
      momentum = flux_mu + weight * (sharp_mu - flux_mu);
      energy = flux_me + weight * (sharp_me - flux_me);
    }
    const Real flux_ms = mass * detail::CrossingMean(w.par_s, j, right, y);
    // --- Step 4: viscosity at compressions (CW84 section 4) ---
    // Momentum and total energy (not mass: contacts next to a shock stay sharp) diffuse with
    // the flux nu (U[e-1] - U[e]), nu = 0.3 difcon max(u[e-1] - u[e], 0) dt, only where the
    // step's data flagged a shock, so smooth flow is left alone; the diffusion number is capped.
    // The kinetic energy it removes stays in the cells as heat. It quiets the noise behind
    // slowly moving shocks. The transverse velocity, which a shock leaves as it is, moves with
    // the mass alone, as the smoke does: its momentum diffused without the mass would change vy
    // across the density jump of every shock.
    const Real compression = Max(w.u[e - 1] - w.u[e], Real(0));
    const Real shocked = Max(w.shock[e - 1], w.shock[e]);
    const Real nu = Min(Real(kViscosityPerDifcon) * k.difcon * compression * k.dt * shocked,
                        Real(kMaxDiffusion) * Min(w.dx_lag[e - 1], w.dx_lag[e]));
    const Real rho_a = w.rho_lag[e - 1];
    const Real rho_b = w.rho_lag[e];
    w.flux_m[e] = mass;
    w.flux_mu[e] = momentum +
                   nu * (rho_a * w.u_lag[e - 1] - rho_b * w.u_lag[e]);
    w.flux_mv[e] = mass * v_mean;
    w.flux_me[e] = energy + nu * (w.ener_lag[e - 1] - w.ener_lag[e]);
    w.flux_ms[e] = flux_ms;
  }
  FlopTally per_edge{.add = 7, .mul = 19, .div = 1, .merge = 14};
  per_edge += kern::kAverageRightPartOps.Times(6);
  FlopTally t = per_edge.Times(w.n + 1);
  FlopTally per_sharp_edge = detail::kSharpSliverOps;
  per_sharp_edge += FlopTally{.add = 7, .mul = 3, .div = 1, .merge = 2};   // the weight
  t += per_sharp_edge.Times(sharp_edges);
  return t;
}

}  // namespace fluvane::corva
