//! \file lentis32_kernel.h
//! \brief The Lentis32 step of one chunk: direct Eulerian PPM. Parabolic reconstruction,
//!        characteristic tracing in the Eulerian frame, the two-shock Riemann solver at the
//!        fixed interfaces and a conservative update of mass, both momenta, energy and smoke.
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984), sec 3.
//!   vL79: B. van Leer, J. Comput. Phys. 32, 101-136 (1979) (two-shock approximation).
//!
//! Every constant is built in: the shock and flattening switches of eulerian_reconstruct.h,
//! and the two-shock iteration below.
#pragma once

#include "kernels/eulerian_passes.h"
#include "kernels/kernel_math.h"
#include "kernels/riemann_two_shock.h"

namespace fluvane::kern {

//! Fluxes through one interface from its Godunov state (CW84 eq 3.9); the transverse velocity
//! and the smoke are those of the side the contact comes from. The energy flux is that of the
//! x motion only: the transverse kinetic energy is kept apart (eulerian_update.h).
inline constexpr FlopTally kLentisFaceFluxOps{.add = 2, .mul = 9, .merge = 1};
template <typename Real, int NF>
inline void LentisFaceFlux(const GasState<Real>& face, Real ustar, Real vy_l, Real vy_r,
                           Real smoke_l, Real smoke_r, Real g_gm1, Real (&flux)[NF][kWorkLen],
                           int k) {
  const bool from_left = ustar >= Real(0);
  const Real vy = Select(from_left, vy_l, vy_r);
  const Real mass = face.rho * face.u;
  flux[kFluxMass][k] = mass;
  flux[kFluxMomX][k] = mass * face.u + face.p;
  flux[kFluxMomY][k] = mass * vy;
  // (E_x + p) u = u p gamma / (gamma - 1) + mass u^2 / 2
  flux[kFluxEnergy][k] = face.u * face.p * g_gm1 +
                         Real(0.5) * mass * (face.u * face.u);
  flux[kFluxSmoke][k] = mass * Select(from_left, smoke_l, smoke_r);
}

//! Per-call cost before the passes: the gas test, the guards and the gas constants.
inline constexpr FlopTally kLentisSetupOps{.add = 2, .mul = 2, .div = 2, .merge = 1};

//! Advances cells 1..c.n by k.dt. Returns the larger of courant and the chunk's Courant
//! number; adds the operations it performed to tally. Leaves the results untouched for input
//! it cannot use (no cells, fewer than kStencil ghost cells, gamma not above 1).
template <typename Real>
Real Lentis32Step(const EulerChunk<Real>& c, const EulerConstants<Real>& k, Real courant,
                  FlopTally& tally) {
  constexpr int kNV = 5;
  constexpr double kTolerance = 1e-5;  // relative change of p* that ends the iteration
  constexpr int kMaxIterations = 6;
  const bool gas = k.gamma > Real(1);
  if (!gas || c.n < 1 || c.nbdy < kStencil) {
    tally.merge += 1;  // the gas test
    return courant;
  }
  Real rho_min, p_min;
  PositiveGuards(k, rho_min, p_min);
  const Real gm1 = k.gamma - Real(1);
  const Real igm1 = Real(1) / gm1;
  const Real g_gm1 = k.gamma * igm1;
  const TwoShockParams<Real> rp = MakeTwoShockParams(k.gamma, p_min, Real(kTolerance),
                                                     kMaxIterations);
  tally += kLentisSetupOps;
  tally += kGuardOps;

  // Two-shock Riemann problems at the interfaces (iterated one by one), then their states on
  // the interfaces and the fluxes (a loop without iterations, which vectorises). Inlined into
  // the pass driver, where the fluxes and the traced states are its own arrays: called as a
  // function the sampling loop would not vectorise, for the compiler could not rule out that
  // the flux stores overwrite the traced states.
  const auto two_shock_fluxes = [rp, g_gm1](const TraceStates<Real, kNV>& t, int cells,
                                            Real (&flux)[kNV][kWorkLen], FlopTally& ops)
      __attribute__((always_inline)) {
    struct {
      Real p[kWorkLen], u[kWorkLen], w_l[kWorkLen], w_r[kWorkLen], csq_l[kWorkLen],
          csq_r[kWorkLen];
    } star;  // the star states of the interfaces, between the two loops
    for (int i = kStencil - 1; i < cells + kStencil; ++i) {
      const GasState<Real> wl{t.tl[kVarRho][i], t.tl[kVarU][i], t.tl[kVarP][i]};
      const GasState<Real> wr{t.tr[kVarRho][i + 1], t.tr[kVarU][i + 1], t.tr[kVarP][i + 1]};
      const TwoShockResult<Real> s = SolveTwoShock(wl, wr, rp, ops);
      star.p[i] = s.pstar;
      star.u[i] = s.ustar;
      star.w_l[i] = s.w_l;
      star.w_r[i] = s.w_r;
      star.csq_l[i] = s.csq_l;
      star.csq_r[i] = s.csq_r;
    }
    for (int i = kStencil - 1; i < cells + kStencil; ++i) {
      const GasState<Real> wl{t.tl[kVarRho][i], t.tl[kVarU][i], t.tl[kVarP][i]};
      const GasState<Real> wr{t.tr[kVarRho][i + 1], t.tr[kVarU][i + 1], t.tr[kVarP][i + 1]};
      TwoShockResult<Real> s;
      s.pstar = star.p[i];
      s.ustar = star.u[i];
      s.w_l = star.w_l[i];
      s.w_r = star.w_r[i];
      s.csq_l = star.csq_l[i];
      s.csq_r = star.csq_r[i];
      s.iterations = 0;
      const GasState<Real> face = SampleTwoShock(wl, wr, s, rp);
      LentisFaceFlux(face, s.ustar, t.tl[kVarVy][i], t.tr[kVarVy][i + 1], t.tl[kVarSmoke][i],
                     t.tr[kVarSmoke][i + 1], g_gm1, flux, i);
    }
    ops += kSampleTwoShockOps.Times(cells + 1);
    ops += kLentisFaceFluxOps.Times(cells + 1);
  };
  return RunEulerPasses<Real, kNV>(c, k, rho_min, p_min, gm1, igm1, courant, tally,
                                   two_shock_fluxes);
}

}  // namespace fluvane::kern
