//! \file hllc.h
//! \brief HLLC approximate Riemann solver flux for the gamma-law gas with a transverse
//!        velocity.
//!
//! REFERENCES:
//!   Toro: E. F. Toro, "Riemann Solvers and Numerical Methods for Fluid Dynamics", 3rd ed.,
//!         Springer (2009), chapter 10.
//!
//! Wave speeds from the pressure-based estimate (Toro sec 10.5.2); the flux is taken on the
//! upwind side of the contact as F_K + min/max(S_K, 0) (U*_K - U_K), which equals Toro's
//! four-case selection (Toro eq 10.71) with every branch replaced by a select, so the cost is
//! fixed.
#pragma once

#include "kernels/kernel_math.h"

namespace fluvane::kern {

template <typename Real>
struct HllcState {
  Real rho, u, p, vy;
};

//! Fluxes of mass, x momentum, y momentum and the energy of the x motion,
//! p / (gamma - 1) + rho u^2 / 2, through one interface. The transverse kinetic energy has a
//! conservation law of its own and is not part of it (eulerian_update.h).
template <typename Real>
struct HllcFlux {
  Real mass, mom_x, mom_y, energy;
};

//! Gas constants the solver uses, computed once per call of a kernel.
template <typename Real>
struct HllcGas {
  Real gamma;      //!< ratio of specific heats
  Real igm1;       //!< 1 / (gamma - 1)
  Real shock_fac;  //!< (gamma + 1) / (2 gamma), Toro eq 10.69
};

inline constexpr FlopTally kHllcOps{.add = 35, .mul = 30, .div = 8, .merge = 11, .sqrt = 4};
template <typename Real>
inline HllcFlux<Real> SolveHllc(const HllcState<Real>& wl, const HllcState<Real>& wr,
                                const HllcGas<Real>& g) {
  constexpr double kTiny = 1e-30;
  const Real c_l = Sqrt(g.gamma * wl.p / wl.rho);
  const Real c_r = Sqrt(g.gamma * wr.p / wr.rho);
  // Primitive-variable pressure estimate (Toro eq 10.67), never negative.
  const Real rho_c_bar = Real(0.25) * (wl.rho + wr.rho) * (c_l + c_r);
  const Real p_pvrs = Real(0.5) * ((wl.p + wr.p) - (wr.u - wl.u) * rho_c_bar);
  const Real p_star = Max(Real(0), p_pvrs);
  // Shock-aware speed factors (Toro eq 10.68-10.69): 1 for a rarefaction.
  const Real q_l = Sqrt(Real(1) + g.shock_fac * Max(Real(0), p_star / wl.p - Real(1)));
  const Real q_r = Sqrt(Real(1) + g.shock_fac * Max(Real(0), p_star / wr.p - Real(1)));
  const Real s_l = wl.u - c_l * q_l;
  const Real s_r = wr.u + c_r * q_r;
  // Mass fluxes through the outer waves (negative on the left, positive on the right).
  const Real m_l = wl.rho * (s_l - wl.u);
  const Real m_r = wr.rho * (s_r - wr.u);
  const Real s_star = ((wr.p - wl.p) + (m_l * wl.u - m_r * wr.u)) / (m_l - m_r);  // Toro eq 10.70
  // Upwind side of the contact; its outer wave counts only while it moves left (right).
  const bool left = s_star >= Real(0);
  const HllcState<Real> w{Select(left, wl.rho, wr.rho), Select(left, wl.u, wr.u),
                          Select(left, wl.p, wr.p), Select(left, wl.vy, wr.vy)};
  const Real s_out = Select(left, Min(s_l, Real(0)), Max(s_r, Real(0)));
  const Real m = Select(left, m_l, m_r);
  // The outer wave never meets the contact; the guard only keeps the divisions finite.
  const Real gap = Select(left, s_l, s_r) - s_star;
  const Real gap_safe = Select(left, Min(gap, Real(-kTiny)), Max(gap, Real(kTiny)));
  // Flux and conserved state of the upwind side.
  const Real e = w.p * g.igm1 + Real(0.5) * w.rho * (w.u * w.u);
  const Real f_mass = w.rho * w.u;
  // Star state (Toro eq 10.73); rho (S - u) = m, so p / (rho (S - u)) = p / m.
  const Real rho_star = m / gap_safe;
  const Real d_mass = rho_star - w.rho;
  const Real d_mom_x = rho_star * s_star - f_mass;
  const Real e_star = rho_star * (e / w.rho + (s_star - w.u) * (s_star + w.p / m));
  const Real d_energy = e_star - e;
  HllcFlux<Real> f;
  f.mass = f_mass + s_out * d_mass;
  f.mom_x = (f_mass * w.u + w.p) + s_out * d_mom_x;
  f.mom_y = f.mass * w.vy;  // the transverse velocity is carried by the mass flux
  f.energy = (e + w.p) * w.u + s_out * d_energy;
  // The star pressure p* = p_K + rho_K (S_K - u_K)(S* - u_K) (Toro eq 10.36) turns negative
  // between two strongly diverging streams. Where the star flux is taken, it is raised to 0:
  // both the momentum flux (by the lift of p*) and the energy flux (by S* times the lift)
  // follow, the interface still carries one flux for both neighbours, and near-vacuum
  // expansions converge as they should.
  const Real p_star_hllc = w.p + m * (s_star - w.u);
  const Real lift = Max(p_star_hllc, Real(0)) - p_star_hllc;
  const bool star_l = s_l < Real(0);
  const bool star_r = s_r > Real(0);
  const Real applied = Select(left, Select(star_l, lift, Real(0)), Select(star_r, lift, Real(0)));
  f.mom_x += applied;
  f.energy += applied * s_star;
  return f;
}

}  // namespace fluvane::kern
