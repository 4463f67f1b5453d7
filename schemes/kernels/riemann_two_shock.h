//! \file riemann_two_shock.h
//! \brief Iterative two-shock Riemann solver for the gamma-law gas, one interface at a time,
//!        and the sampling of its solution on a fixed interface.
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, J. Comput. Phys. 54 (1984) 174-201, section 2.
//!   vL79  B. van Leer, "Towards the ultimate conservative difference scheme V",
//!         J. Comput. Phys. 32 (1979) 101-136 (the two-shock approximation).
//!
//! API
//!   GasState<Real>{rho, u, p}                 a primitive state beside the interface
//!   TwoShockParams<Real> MakeTwoShockParams(gamma, pfloor, tol, max_iter)
//!   TwoShockResult<Real> SolveTwoShock(left, right, params, tally)
//!       (built from TwoShockStart, TwoShockStep and TwoShockFinish, which a caller may also
//!       run itself, for example two steps at every interface in one vectorised loop)
//!       pstar, ustar: pressure and velocity of the star region;
//!       w_l, w_r: Lagrangian wave speeds (mass flux through each wave) at the last iterate;
//!       csq_l, csq_r: squared Lagrangian sound speeds gamma p rho of the two states;
//!       iterations: Newton steps taken (1 .. max_iter).
//!       Adds kTwoShockSetupOps + iterations * kTwoShockIterOps + kTwoShockFinishOps to tally.
//!   GasState<Real> SampleTwoShock(left, right, solution, params)
//!       the state at x/t = 0 of the interface (CW84 section 2); kSampleTwoShockOps operations.
//!
//! Both waves are treated as shocks: each wave's Lagrangian speed is W = C sqrt(1 + (gamma+1)
//! / (2 gamma) (p*/p - 1)) also for p* < p, which is exact for shocks and accurate to second
//! order in the pressure jump for rarefactions (vL79); p* follows from Newton's method on
//! u*_R(p*) - u*_L(p*) = 0 with the derivative of CW84 eq 2.8.
#pragma once

#include "kernels/kernel_math.h"

namespace fluvane::kern {

template <typename Real>
struct GasState {
  Real rho, u, p;
};

template <typename Real>
struct TwoShockParams {
  Real gamma;
  Real gp1o2g;   // (gamma + 1) / (2 gamma)
  Real pfloor;   // p* never falls below it
  Real tol;      // iteration stops when |change of p*| < tol p*
  int max_iter;  // at most this many Newton steps
};

template <typename Real>
inline TwoShockParams<Real> MakeTwoShockParams(Real gamma, Real pfloor, Real tol, int max_iter) {
  return {gamma, (gamma + Real(1)) / (Real(2) * gamma), pfloor, tol, max_iter < 1 ? 1 : max_iter};
}
// MakeTwoShockParams does 1 add, 1 mul and 1 div (a caller that tallies adds them).

template <typename Real>
struct TwoShockResult {
  Real pstar, ustar;
  Real w_l, w_r;
  Real csq_l, csq_r;
  int iterations;
};

inline constexpr FlopTally kTwoShockSetupOps{.add = 5, .mul = 8, .div = 1, .merge = 1, .sqrt = 2};
inline constexpr FlopTally kTwoShockIterOps{.add = 14, .mul = 13, .div = 7, .merge = 5, .sqrt = 2};
inline constexpr FlopTally kTwoShockFinishOps{.add = 1, .mul = 2, .div = 1};

//! The Newton iteration at one interface, for callers that run its steps themselves (for
//! example a fixed number of them over many interfaces at once).
template <typename Real>
struct TwoShockIterate {
  Real c_l, c_r, csq_l, csq_r;              // Lagrangian sound speeds C and C^2 of the states
  Real pstar;                               // the present iterate of p*
  Real ustar_l, ustar_r, z_l, z_r, z_sum;   // from the last step: u* of each wave, CW84's Z
  Real w_l, w_r;                            // from the last step: Lagrangian wave speeds
};

//! Sound speeds and the acoustic first guess of p* (kTwoShockSetupOps).
template <typename Real>
inline TwoShockIterate<Real> TwoShockStart(const GasState<Real>& l, const GasState<Real>& r,
                                           const TwoShockParams<Real>& k) {
  TwoShockIterate<Real> s;
  s.csq_l = k.gamma * l.p * l.rho;                                    // (CW84 section 2)
  s.csq_r = k.gamma * r.p * r.rho;
  s.c_l = Sqrt(s.csq_l);
  s.c_r = Sqrt(s.csq_r);
  // Acoustic first guess: the linearised star pressure (CW84 section 2, with W = C).
  const Real guess =
      (s.c_r * l.p + s.c_l * r.p - s.c_l * s.c_r * (r.u - l.u)) / (s.c_l + s.c_r);
  s.pstar = Max(guess, k.pfloor);
  s.ustar_l = l.u;
  s.ustar_r = r.u;
  s.z_l = s.c_l;
  s.z_r = s.c_r;
  s.z_sum = s.c_l + s.c_r;
  s.w_l = s.c_l;
  s.w_r = s.c_r;
  return s;
}

//! One Newton step (kTwoShockIterOps); true when p* changed by less than tol p*.
template <typename Real>
inline bool TwoShockStep(const GasState<Real>& l, const GasState<Real>& r,
                         const TwoShockParams<Real>& k, TwoShockIterate<Real>& s) {
  constexpr double kSmall = 1e-6;   // keeps the root argument positive for gamma near 1
  const Real pstar = s.pstar;
  s.w_l = s.c_l * Sqrt(Max(Real(1) + k.gp1o2g * (pstar / l.p - Real(1)), Real(kSmall)));  // (CW84 section 2)
  s.w_r = s.c_r * Sqrt(Max(Real(1) + k.gp1o2g * (pstar / r.p - Real(1)), Real(kSmall)));
  s.ustar_l = l.u - (pstar - l.p) / s.w_l;                            // (CW84 section 2)
  s.ustar_r = r.u + (pstar - r.p) / s.w_r;
  const Real w2_l = s.w_l * s.w_l;
  const Real w2_r = s.w_r * s.w_r;
  s.z_l = Real(2) * w2_l * s.w_l / (w2_l + s.csq_l);                  // (CW84 eq 2.8)
  s.z_r = Real(2) * w2_r * s.w_r / (w2_r + s.csq_r);
  s.z_sum = s.z_l + s.z_r;
  const Real p_new =
      Max(pstar - s.z_l * s.z_r * (s.ustar_r - s.ustar_l) / s.z_sum, k.pfloor);  // (CW84 eq 2.8)
  const bool done = Abs(p_new - pstar) < k.tol * p_new;
  s.pstar = p_new;
  return done;
}

//! p* and u* from the last step (kTwoShockFinishOps).
template <typename Real>
inline TwoShockResult<Real> TwoShockFinish(const TwoShockIterate<Real>& s, int iterations) {
  TwoShockResult<Real> o;
  o.pstar = s.pstar;
  o.ustar = (s.z_l * s.ustar_l + s.z_r * s.ustar_r) / s.z_sum;        // (CW84 section 2)
  o.w_l = s.w_l;
  o.w_r = s.w_r;
  o.csq_l = s.csq_l;
  o.csq_r = s.csq_r;
  o.iterations = iterations;
  return o;
}

template <typename Real>
inline TwoShockResult<Real> SolveTwoShock(const GasState<Real>& l, const GasState<Real>& r,
                                          const TwoShockParams<Real>& k, FlopTally& tally) {
  TwoShockIterate<Real> s = TwoShockStart(l, r, k);
  int it = 0;
  while (it < k.max_iter) {
    ++it;
    if (TwoShockStep(l, r, k, s)) break;
  }
  tally += kTwoShockSetupOps;
  tally += kTwoShockIterOps.Times(it);
  tally += kTwoShockFinishOps;
  return TwoShockFinish(s, it);
}

inline constexpr FlopTally kSampleTwoShockOps{.add = 12, .mul = 11, .div = 6, .merge = 7, .sqrt = 2};

//! The state on the interface x/t = 0 (CW84 section 2): the side is chosen by the sign of u*;
//! a compressive wave (p* > p) is a shock moving at u -+ W/rho, an expansive one a fan between
//! the head u -+ c and the tail u* -+ c*, across which the state is interpolated linearly
//! (as in CW84 section 2).
template <typename Real>
inline GasState<Real> SampleTwoShock(const GasState<Real>& l, const GasState<Real>& r,
                                     const TwoShockResult<Real>& s, const TwoShockParams<Real>& k) {
  constexpr double kTinyVolume = 1e-30;
  const bool left = s.ustar >= Real(0);
  const Real sgn = Select(left, Real(1), Real(-1));
  const Real rho_s = Select(left, l.rho, r.rho);
  const Real u_s = Select(left, l.u, r.u);
  const Real p_s = Select(left, l.p, r.p);
  const Real w_s = Select(left, s.w_l, s.w_r);
  const Real csq_s = Select(left, s.csq_l, s.csq_r);
  // Star density from the jump in specific volume across the wave (CW84 section 2).
  const Real tau_star = Max(Real(1) / rho_s - (s.pstar - p_s) / (w_s * w_s), Real(kTinyVolume));
  const Real rho_star = Real(1) / tau_star;
  const Real c_s = Sqrt(csq_s) / rho_s;
  const Real c_star = Sqrt(k.gamma * s.pstar * tau_star);
  const bool shock = s.pstar > p_s;
  const Real head = Select(shock, u_s - sgn * w_s / rho_s, u_s - sgn * c_s);   
  const Real tail = Select(shock, head, s.ustar - sgn * c_star);
  const bool outside = sgn * head > Real(0);   // the wave has not reached the interface
  const bool inside_star = sgn * tail < Real(0);
  const Real span = tail - head;
  const Real frac = -head / Select(Abs(span) > Real(0), span, Real(1));
  GasState<Real> o;
  o.rho = Select(outside, rho_s, Select(inside_star, rho_star, rho_s + frac * (rho_star - rho_s)));
  o.u = Select(outside, u_s, Select(inside_star, s.ustar, u_s + frac * (s.ustar - u_s)));
  o.p = Select(outside, p_s, Select(inside_star, s.pstar, p_s + frac * (s.pstar - p_s)));
  return o;
}

}  // namespace fluvane::kern
