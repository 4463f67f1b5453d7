//! \file brevis_kernel.h
//! \brief The Brevis step of one chunk: PPM reconstruction, the characteristic-tracing
//!        half-step predictor, HLLC fluxes and a conservative update. It carries density,
//!        both velocities and pressure, and no smoke. It shares the reconstruction and the
//!        predictor with Lentis32; where Lentis32 iterates the two-shock Riemann solver and
//!        samples its fans, Brevis takes the non-iterative HLLC flux (fewer operations, and
//!        the better of the two in strong rarefactions, where the two-shock approximation
//!        departs from the true fan).
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984).
//!   Toro: E. F. Toro, "Riemann Solvers and Numerical Methods for Fluid Dynamics", 3rd ed.
//!         (2009), sec 10.4 (HLLC).
#pragma once

#include "kernels/eulerian_passes.h"
#include "kernels/hllc.h"
#include "kernels/kernel_math.h"

namespace fluvane::kern {

//! Per-call cost before the passes: the gas test, the guards and the gas constants.
inline constexpr FlopTally kBrevisSetupOps{.add = 2, .mul = 1, .div = 2, .merge = 1};

//! Advances cells 1..c.n by k.dt. Returns the larger of courant and the chunk's Courant
//! number; adds the operations it performed to tally. Leaves the results untouched for input
//! it cannot use (no cells, fewer than kStencil ghost cells, gamma not above 1).
template <typename Real>
Real BrevisStep(const EulerChunk<Real>& c, const EulerConstants<Real>& k, Real courant,
                FlopTally& tally) {
  constexpr int kNV = 4;
  const bool gas = k.gamma > Real(1);
  if (!gas || c.n < 1 || c.nbdy < kStencil) {
    tally.merge += 1;  // the gas test
    return courant;
  }
  Real rho_min, p_min;
  PositiveGuards(k, rho_min, p_min);
  const Real gm1 = k.gamma - Real(1);
  const Real igm1 = Real(1) / gm1;
  const HllcGas<Real> gas_consts{k.gamma, igm1, (k.gamma + Real(1)) / (Real(2) * k.gamma)};
  tally += kBrevisSetupOps;
  tally += kGuardOps;

  // HLLC fluxes at the pass's edges (the gas constants taken by value).
  const auto hllc_fluxes = [gas_consts](const TraceStates<Real, kNV>& t, int cells,
                                        Real (&flux)[kNV][kWorkLen], FlopTally& ops) {
    for (int i = kStencil - 1; i < cells + kStencil; ++i) {
      const HllcState<Real> wl{t.tl[kVarRho][i], t.tl[kVarU][i], t.tl[kVarP][i],
                               t.tl[kVarVy][i]};
      const HllcState<Real> wr{t.tr[kVarRho][i + 1], t.tr[kVarU][i + 1], t.tr[kVarP][i + 1],
                               t.tr[kVarVy][i + 1]};
      const HllcFlux<Real> f = SolveHllc(wl, wr, gas_consts);
      flux[kFluxMass][i] = f.mass;
      flux[kFluxMomX][i] = f.mom_x;
      flux[kFluxMomY][i] = f.mom_y;
      flux[kFluxEnergy][i] = f.energy;
    }
    ops += kHllcOps.Times(cells + 1);
  };
  return RunEulerPasses<Real, kNV>(c, k, rho_min, p_min, gm1, igm1, courant, tally,
                                   hllc_fluxes);
}

}  // namespace fluvane::kern
