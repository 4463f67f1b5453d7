//! \file ppm_interp.h
//! \brief Piecewise parabolic interpolation, one cell at a time: edge values, monotonicity
//!        constraints, contact steepening, shock flattening and the averages of the parabola
//!        over part of a cell.
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, "The piecewise parabolic method (PPM) for
//!         gas-dynamical simulations", J. Comput. Phys. 54 (1984) 174-201.
//!
//! API (every function works on the scalars of one cell; the caller keeps the loop over cells)
//!   Grid geometry, once per grid (widths d may be lengths, volumes or masses):
//!     SlopeCoefs<Real>  MakeSlopeCoefs(d_im1, d_i, d_ip1)            CW84 eq 1.7
//!     EdgeCoefs<Real>   MakeEdgeCoefs(d_im1, d_i, d_ip1, d_ip2)      CW84 eq 1.6
//!   Edge values of one variable q:
//!     Real MonotoneSlope(q_im1, q_i, q_ip1, SlopeCoefs)              CW84 eq 1.7, 1.8
//!     Real MonotoneSlopeUniform(q_im1, q_i, q_ip1)                    same, equal widths
//!     Real EdgeValue(q_i, q_ip1, dq_i, dq_ip1, EdgeCoefs)  -> q at i+1/2, CW84 eq 1.6
//!     Real EdgeValueUniform(q_i, q_ip1, dq_i, dq_ip1)                 CW84 eq 1.9
//!   Switches (each returns a weight in [0, 1]):
//!     Real ShockFlag(p_im1, p_ip1, u_im1, u_ip1, shkjmp)             1 in a compressive jump
//!     Real FlatteningCoefficient(p_im2, p_im1, p_ip1, p_ip2, shock, wavhaf)   CW84 appendix,
//!                                          ramp constants 0.85 and 3 (CW84: 0.75 and 10)
//!     Real SecondDifference(q_im1, q_i, q_ip1, d_im1, d_i, d_ip1)    CW84 eq 1.17
//!     Real ContactFlag(rho_im1, rho_ip1, p_im1, p_ip1, gamma, shock) CW84 eq 1.16 test
//!     Real SteepeningWeight(q_im1, q_ip1, d2q_im1, d2q_ip1, d_im1, d_i, d_ip1, contact)
//!                                                                     CW84 eq 1.16, 1.17
//!   Edge corrections, applied in this order to ql (= q at i-1/2) and qr (= q at i+1/2):
//!     void SteepenEdges(q_im1, q_ip1, dq_im1, dq_ip1, eta, ql, qr)    CW84 eq 1.15
//!     void FlattenEdges(q_i, f, ql, qr)                               CW84 appendix
//!     void LimitParabola(q_i, ql, qr)                                 CW84 eq 1.10
//!   The parabola and its averages:
//!     Parabola<Real> MakeParabola(ql, q_i, qr)                        CW84 eq 1.5
//!     Real AverageRightPart(Parabola, y)  mean over the right fraction y of the cell  (eq 1.12)
//!     Real AverageLeftPart(Parabola, y)   mean over the left fraction y of the cell   (eq 1.12)
//!
//! Every function performs a fixed number of operations whatever its data (choices are made
//! with Select, never with a branch), given by the constant k<Name>Ops next to it; a caller that
//! keeps a FlopTally adds these constants. tests/corva checks each one with the counting real.
#pragma once

#include "kernels/kernel_math.h"

namespace fluvane::kern {

// --------------------------------------------------------------------------------------------
// Grid geometry
// --------------------------------------------------------------------------------------------

//! Slope of cell i: dq_i = c_ip1 (q_ip1 - q_i) + c_im1 (q_i - q_im1).
template <typename Real>
struct SlopeCoefs {
  Real c_ip1, c_im1;
};

//! q at i+1/2 = q_i + w (q_ip1 - q_i) + s_ip1 dq_ip1 + s_i dq_i.
template <typename Real>
struct EdgeCoefs {
  Real w, s_ip1, s_i;
};

template <typename Real>
inline SlopeCoefs<Real> MakeSlopeCoefs(Real d_im1, Real d_i, Real d_ip1) {
  const Real f = d_i / (d_im1 + d_i + d_ip1);                        // (CW84 eq 1.7)
  return {f * (Real(2) * d_im1 + d_i) / (d_ip1 + d_i),
          f * (d_i + Real(2) * d_ip1) / (d_im1 + d_i)};
}
inline constexpr FlopTally kMakeSlopeCoefsOps{.add = 6, .mul = 4, .div = 3};

template <typename Real>
inline EdgeCoefs<Real> MakeEdgeCoefs(Real d_im1, Real d_i, Real d_ip1, Real d_ip2) {
  const Real d_sum2 = d_i + d_ip1;
  const Real inv_s = Real(1) / (d_im1 + d_sum2 + d_ip2);             // 1 / sum of 4 widths
  const Real left = (d_im1 + d_i) / (Real(2) * d_i + d_ip1);
  const Real right = (d_ip2 + d_ip1) / (Real(2) * d_ip1 + d_i);
  EdgeCoefs<Real> k;
  // (CW84 eq 1.6), the three groups of terms multiplying (q_ip1 - q_i), dq_ip1 and dq_i.
  k.w = d_i / d_sum2 + inv_s * (Real(2) * d_ip1 * d_i / d_sum2) * (left - right);
  k.s_ip1 = -inv_s * d_i * left;
  k.s_i = inv_s * d_ip1 * right;
  return k;
}
inline constexpr FlopTally kMakeEdgeCoefsOps{.add = 9, .mul = 10, .div = 5};

// --------------------------------------------------------------------------------------------
// Edge values
// --------------------------------------------------------------------------------------------

//! Monotonised slope (CW84 eq 1.8): zero at an extremum, else limited to twice either
//! one-sided difference.
template <typename Real>
inline Real MonotoneSlope(Real q_im1, Real q_i, Real q_ip1, const SlopeCoefs<Real>& k) {
  const Real dq_p = q_ip1 - q_i;
  const Real dq_m = q_i - q_im1;
  const Real dq = k.c_ip1 * dq_p + k.c_im1 * dq_m;                   // (CW84 eq 1.7)
  const Real lim = Min(Min(Abs(dq), Real(2) * Abs(dq_m)), Real(2) * Abs(dq_p));
  return Select(dq_p * dq_m > Real(0), Select(dq < Real(0), -lim, lim), Real(0));
}
inline constexpr FlopTally kMonotoneSlopeOps{.add = 3, .mul = 5, .merge = 7};

template <typename Real>
inline Real MonotoneSlopeUniform(Real q_im1, Real q_i, Real q_ip1) {
  const Real dq_p = q_ip1 - q_i;
  const Real dq_m = q_i - q_im1;
  const Real dq = Real(0.5) * (dq_p + dq_m);                          // (CW84 eq 1.7, d const)
  const Real lim = Min(Min(Abs(dq), Real(2) * Abs(dq_m)), Real(2) * Abs(dq_p));
  return Select(dq_p * dq_m > Real(0), Select(dq < Real(0), -lim, lim), Real(0));
}
inline constexpr FlopTally kMonotoneSlopeUniformOps{.add = 3, .mul = 4, .merge = 7};

template <typename Real>
inline Real EdgeValue(Real q_i, Real q_ip1, Real dq_i, Real dq_ip1, const EdgeCoefs<Real>& k) {
  return q_i + k.w * (q_ip1 - q_i) + k.s_ip1 * dq_ip1 + k.s_i * dq_i;  // (CW84 eq 1.6)
}
inline constexpr FlopTally kEdgeValueOps{.add = 4, .mul = 3};

template <typename Real>
inline Real EdgeValueUniform(Real q_i, Real q_ip1, Real dq_i, Real dq_ip1) {
  return Real(0.5) * (q_i + q_ip1) - Real(1.0 / 6.0) * (dq_ip1 - dq_i);  // (CW84 eq 1.9)
}
inline constexpr FlopTally kEdgeValueUniformOps{.add = 3, .mul = 2};

// --------------------------------------------------------------------------------------------
// Shock and contact switches
// --------------------------------------------------------------------------------------------

//! 1 where cell i sits in a compression whose relative pressure jump across its neighbours
//! exceeds shkjmp, else 0 (the shock test of the CW84 appendix, shkjmp in place of epsilon).
template <typename Real>
inline Real ShockFlag(Real p_im1, Real p_ip1, Real u_im1, Real u_ip1, Real shkjmp) {
  const bool steep = Abs(p_ip1 - p_im1) > shkjmp * Min(p_ip1, p_im1);
  const bool compressive = u_ip1 < u_im1;
  return Select(steep && compressive, Real(1), Real(0));
}
inline constexpr FlopTally kShockFlagOps{.add = 1, .mul = 1, .merge = 4};

//! Flattening weight of cell i (CW84 appendix): the ratio z of the pressure jump across
//! one neighbour to that across two measures how steep a shock is; the weight ramps from 0 at
//! wavhaf z = 0.85 to 1 at wavhaf z = 1.18. A larger wavhaf flattens more strongly and reaches
//! cells further from the jump (smaller z); wavhaf = 0 never flattens.
//! Cells without the shock flag are not flattened.
template <typename Real>
inline Real FlatteningCoefficient(Real p_im2, Real p_im1, Real p_ip1, Real p_ip2, Real shock,
                                  Real wavhaf) {
  // CW84 ramp from omega^(1) = 0.75 with slope omega^(2) = 10; we start later and ramp more
  // gently (0.85, 3): on the two-state test problems this keeps moderate shocks two cells
  // sharper and flattens strong ones as fully as before.
  constexpr double kOmega1 = 0.85;   // (CW84 appendix, omega^(1), raised)
  constexpr double kOmega2 = 3.0;    // (CW84 appendix, omega^(2), lowered)
  constexpr double kTiny = 1e-30;    // keeps a flat far stencil from dividing by zero
  const Real z = Abs(p_ip1 - p_im1) / Max(Abs(p_ip2 - p_im2), Real(kTiny));
  const Real ramp = Real(kOmega2) * (wavhaf * z - Real(kOmega1));
  return shock * Max(Real(0), Min(Real(1), ramp));                    // (CW84 appendix)
}
inline constexpr FlopTally kFlatteningCoefficientOps{.add = 3, .mul = 3, .div = 1, .merge = 5};

//! Second difference of cell i on a grid of widths d (CW84 eq 1.17).
template <typename Real>
inline Real SecondDifference(Real q_im1, Real q_i, Real q_ip1, Real d_im1, Real d_i, Real d_ip1) {
  return ((q_ip1 - q_i) / (d_ip1 + d_i) - (q_i - q_im1) / (d_i + d_im1)) /
         (d_im1 + d_i + d_ip1);
}
inline constexpr FlopTally kSecondDifferenceOps{.add = 7, .div = 3};

//! 1 where cell i looks like a contact rather than a shock: the relative density jump across
//! the neighbours, times gamma K0, outweighs the relative pressure jump (CW84 eq 1.16 test),
//! and the cell is not flagged as a shock.
template <typename Real>
inline Real ContactFlag(Real rho_im1, Real rho_ip1, Real p_im1, Real p_ip1, Real gamma,
                        Real shock) {
  constexpr double kK0 = 0.1;   // (CW84 eq 1.16, K0)
  const Real lhs = gamma * Real(kK0) * Abs(rho_ip1 - rho_im1) * Min(p_ip1, p_im1);
  const Real rhs = Abs(p_ip1 - p_im1) * Min(rho_ip1, rho_im1);
  const bool contact_like = lhs >= rhs;                               // cross-multiplied
  const bool no_shock = shock < Real(0.5);
  return Select(contact_like && no_shock, Real(1), Real(0));
}
inline constexpr FlopTally kContactFlagOps{.add = 2, .mul = 4, .merge = 6};

//! Weight eta in [0, 1] that blends the edge values of cell i towards the steep profile of a
//! contact (CW84 eq 1.16, 1.17); d2q_im1 and d2q_ip1 are SecondDifference of the neighbours,
//! contact is ContactFlag of the cell.
template <typename Real>
inline Real SteepeningWeight(Real q_im1, Real q_ip1, Real d2q_im1, Real d2q_ip1, Real d_im1,
                             Real d_i, Real d_ip1, Real contact) {
  constexpr double kEta1 = 20.0;     // (CW84 eq 1.16, eta^(1))
  constexpr double kEta2 = 0.01;     // (CW84 eq 1.16, eta^(2))
  constexpr double kEpsilon = 0.01;  // (CW84 eq 1.16, epsilon)
  const Real dq = q_ip1 - q_im1;
  const Real h_m = Real(0.5) * (d_im1 + d_i);    // centre distance i-1 .. i
  const Real h_p = Real(0.5) * (d_i + d_ip1);    // centre distance i .. i+1
  const Real cubes = h_m * h_m * h_m + h_p * h_p * h_p;
  const Real guarded = Select(Abs(dq) > Real(0), dq, Real(1));
  const Real eta_tilde = -(d2q_ip1 - d2q_im1) * cubes / ((h_m + h_p) * guarded);  // (eq 1.17)
  const bool inflected = d2q_ip1 * d2q_im1 < Real(0);
  const bool large = Abs(dq) - Real(kEpsilon) * Min(Abs(q_ip1), Abs(q_im1)) > Real(0);
  const Real eta = Max(Real(0), Min(Real(kEta1) * (eta_tilde - Real(kEta2)), Real(1)));
  return Select(inflected && large, contact * eta, Real(0));
}
inline constexpr FlopTally kSteepeningWeightOps{.add = 8, .mul = 12, .div = 1, .merge = 10};

// --------------------------------------------------------------------------------------------
// Edge corrections
// --------------------------------------------------------------------------------------------

//! Blend the edge values with those of a discontinuity between the neighbours (CW84 eq 1.15).
template <typename Real>
inline void SteepenEdges(Real q_im1, Real q_ip1, Real dq_im1, Real dq_ip1, Real eta, Real& ql,
                         Real& qr) {
  const Real ql_d = q_im1 + Real(0.5) * dq_im1;
  const Real qr_d = q_ip1 - Real(0.5) * dq_ip1;
  ql = ql + eta * (ql_d - ql);
  qr = qr + eta * (qr_d - qr);
}
inline constexpr FlopTally kSteepenEdgesOps{.add = 6, .mul = 4};

//! Flatten towards the cell mean with weight f (CW84 appendix).
template <typename Real>
inline void FlattenEdges(Real q_i, Real f, Real& ql, Real& qr) {
  ql = ql + f * (q_i - ql);
  qr = qr + f * (q_i - qr);
}
inline constexpr FlopTally kFlattenEdgesOps{.add = 4, .mul = 2};

//! Monotonicity constraints (CW84 eq 1.10): a cell at an extremum becomes constant; an edge
//! value that would put an extremum of the parabola inside the cell is moved so that the
//! parabola's derivative vanishes at the opposite edge.
template <typename Real>
inline void LimitParabola(Real q_i, Real& ql, Real& qr) {
  const Real dq = qr - ql;
  const Real q_mid = q_i - Real(0.5) * (ql + qr);
  const Real dq_q_mid = dq * q_mid;
  const Real dq2_6 = Real(1.0 / 6.0) * dq * dq;
  const bool extremum = (qr - q_i) * (q_i - ql) <= Real(0);
  const bool over_left = dq_q_mid > dq2_6;
  const bool over_right = -dq2_6 > dq_q_mid;
  const Real q3 = Real(3) * q_i;
  const Real ql_new = Select(extremum, q_i, Select(over_left, q3 - Real(2) * qr, ql));
  const Real qr_new = Select(extremum, q_i, Select(over_right, q3 - Real(2) * ql, qr));
  ql = ql_new;
  qr = qr_new;
}
inline constexpr FlopTally kLimitParabolaOps{.add = 7, .mul = 8, .merge = 3};

// --------------------------------------------------------------------------------------------
// The parabola and its averages
// --------------------------------------------------------------------------------------------

template <typename Real>
struct Parabola {
  Real ql, qr, dq, q6;   // edge values, their difference, the curvature term (CW84 eq 1.5)
};

template <typename Real>
inline Parabola<Real> MakeParabola(Real ql, Real q_i, Real qr) {
  return {ql, qr, qr - ql, Real(6) * (q_i - Real(0.5) * (ql + qr))};  // (CW84 eq 1.5)
}
inline constexpr FlopTally kMakeParabolaOps{.add = 3, .mul = 2};

//! Mean of the parabola over the right-most fraction y (0..1) of the cell (CW84 eq 1.12).
template <typename Real>
inline Real AverageRightPart(const Parabola<Real>& a, Real y) {
  return a.qr - Real(0.5) * y * (a.dq - (Real(1) - Real(2.0 / 3.0) * y) * a.q6);
}
inline constexpr FlopTally kAverageRightPartOps{.add = 3, .mul = 4};

//! Mean of the parabola over the left-most fraction y (0..1) of the cell (CW84 eq 1.12).
template <typename Real>
inline Real AverageLeftPart(const Parabola<Real>& a, Real y) {
  return a.ql + Real(0.5) * y * (a.dq + (Real(1) - Real(2.0 / 3.0) * y) * a.q6);
}
inline constexpr FlopTally kAverageLeftPartOps{.add = 3, .mul = 4};

}  // namespace fluvane::kern
