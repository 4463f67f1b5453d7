//! \file eulerian_hancock.h
//! \brief Half-step predictor of the edge values of a cell (MUSCL-Hancock form on the
//!        parabolic edge values).
//!
//! REFERENCES:
//!   Toro: E. F. Toro, "Riemann Solvers and Numerical Methods for Fluid Dynamics", 3rd ed.
//!         (2009), sec 14.4 (MUSCL-Hancock), eq 14.35 in primitive variables.
//!
//! The slope of the cell is the difference of its limited parabolic edge values, so the
//! predictor keeps the steepened contacts and flattened shocks of the reconstruction. Both
//! edges move by the same half-step change; density and pressure stay above their guards.
#pragma once

#include "kernels/eulerian_reconstruct.h"
#include "kernels/kernel_math.h"

namespace fluvane::kern {

inline const FlopTally kHancockCostPerCell{.add = 15, .mul = 12, .div = 1, .merge = 4};
template <typename Real, int NV>
inline void HancockPass(int cells, Real gamma, Real rho_min, Real p_min,
                        EulerWork<Real, NV>& w) {
  for (int k = kStencil - 1; k <= cells + kStencil; ++k) {
    const Real rho = w.q[kVarRho][k], u = w.q[kVarU][k], p = w.q[kVarP][k];
    const Real half = Real(0.5) * w.dtdx[k];
    const Real d_rho = w.qr[kVarRho][k] - w.ql[kVarRho][k];
    const Real d_u = w.qr[kVarU][k] - w.ql[kVarU][k];
    const Real d_p = w.qr[kVarP][k] - w.ql[kVarP][k];
    const Real d_vy = w.qr[kVarVy][k] - w.ql[kVarVy][k];
    // Primitive-variable Euler equations: W_t = -A(W) W_x over half a step (Toro eq 14.35).
    const Real step_rho = -half * (u * d_rho + rho * d_u);
    const Real step_u = -half * (u * d_u + d_p / rho);
    const Real step_p = -half * (gamma * p * d_u + u * d_p);
    const Real step_vy = -half * (u * d_vy);
    w.ql[kVarRho][k] = Max(w.ql[kVarRho][k] + step_rho, rho_min);
    w.qr[kVarRho][k] = Max(w.qr[kVarRho][k] + step_rho, rho_min);
    w.ql[kVarU][k] += step_u;
    w.qr[kVarU][k] += step_u;
    w.ql[kVarP][k] = Max(w.ql[kVarP][k] + step_p, p_min);
    w.qr[kVarP][k] = Max(w.qr[kVarP][k] + step_p, p_min);
    w.ql[kVarVy][k] += step_vy;
    w.qr[kVarVy][k] += step_vy;
  }
}

}  // namespace fluvane::kern
