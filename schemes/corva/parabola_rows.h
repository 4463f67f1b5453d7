//! \file parabola_rows.h
//! \brief Interpolation geometry of a grid and the limited parabolas of one variable over a
//!        range of cells, built from the one-cell kernels of kernels/ppm_interp.h.
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, J. Comput. Phys. 54 (1984) 174-201.
//!
//! The same two functions serve the Lagrangian step (widths = cell masses, the Lagrangian
//! coordinate of CW84 section 3) and the remap (widths = volumes of the Lagrangian cells).
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! Coefficients of CW84 eq 1.6 and 1.7 for the parabolas of cells lo..hi on a grid of widths
//! d; reads d[lo - 2 .. hi + 2].
template <typename Real>
inline FlopTally BuildGeometry(const Row<Real>& d, int lo, int hi, GridGeometry<Real>& g) {
  for (int i = lo - 1; i <= hi + 1; ++i) {
    const kern::SlopeCoefs<Real> k = kern::MakeSlopeCoefs(d[i - 1], d[i], d[i + 1]);
    g.slope_c_ip1[i] = k.c_ip1;
    g.slope_c_im1[i] = k.c_im1;
  }
  for (int i = lo - 1; i <= hi; ++i) {
    const kern::EdgeCoefs<Real> k = kern::MakeEdgeCoefs(d[i - 1], d[i], d[i + 1], d[i + 2]);
    g.edge_w[i] = k.w;
    g.edge_s_ip1[i] = k.s_ip1;
    g.edge_s_i[i] = k.s_i;
  }
  FlopTally t = kern::kMakeSlopeCoefsOps.Times(hi - lo + 3);
  t += kern::kMakeEdgeCoefsOps.Times(hi - lo + 2);
  return t;
}

//! How the cell slopes that enter the edge values are taken.
enum class Slopes {
  kMonotone,   // CW84 eq 1.8: zero at an extremum, at most twice either one-sided difference
  kCentred,    // CW84 eq 1.7 as it stands (the edge values of the fourth-order interpolant),
               // except in and next to cells flagged as shocks, which keep eq 1.8
};

//! The unlimited slope of CW84 eq 1.7.
template <typename Real>
inline Real CentredSlope(Real q_im1, Real q_i, Real q_ip1, const kern::SlopeCoefs<Real>& k) {
  return k.c_ip1 * (q_ip1 - q_i) + k.c_im1 * (q_i - q_im1);
}
inline constexpr FlopTally kCentredSlopeOps{.add = 3, .mul = 2};

//! Limited parabolas of q for cells lo..hi (reads q[lo - 2 .. hi + 2]) on the geometry g
//! (built for at least lo..hi): slopes (monotone unless kSlopes says otherwise), edge values,
//! then, in this order, contact steepening with weights eta (when kSteepen), flattening with
//! weights flat, and the monotonicity constraints (which every parabola gets). With
//! Slopes::kCentred it also reads w.shock[lo - 2 .. hi + 2].
template <bool kSteepen, Slopes kSlopes = Slopes::kMonotone, typename Real>
inline FlopTally BuildParabolas(const Row<Real>& q, const Row<Real>& flat, const Row<Real>& eta,
                                int lo, int hi, const GridGeometry<Real>& g, CorvaWork<Real>& w,
                                ParabolaRow<Real>& out) {
  // --- Step 1: slopes (CW84 eq 1.7, and 1.8 when monotone) ---
  for (int i = lo - 1; i <= hi + 1; ++i) {
    const kern::SlopeCoefs<Real> k{g.slope_c_ip1[i], g.slope_c_im1[i]};
    if constexpr (kSlopes == Slopes::kMonotone) {
      w.slope[i] = kern::MonotoneSlope(q[i - 1], q[i], q[i + 1], k);
    } else {
      const Real near_shock = Max(Max(w.shock[i - 1], w.shock[i]), w.shock[i + 1]);
      w.slope[i] = Select(near_shock > Real(0), kern::MonotoneSlope(q[i - 1], q[i], q[i + 1], k),
                          CentredSlope(q[i - 1], q[i], q[i + 1], k));
    }
  }
  // --- Step 2: value at each edge i+1/2 (CW84 eq 1.6) ---
  for (int i = lo - 1; i <= hi; ++i) {
    const kern::EdgeCoefs<Real> k{g.edge_w[i], g.edge_s_ip1[i], g.edge_s_i[i]};
    w.edge[i] = kern::EdgeValue(q[i], q[i + 1], w.slope[i], w.slope[i + 1], k);
  }
  // --- Step 3: steepen, flatten, limit; the parabola of each cell (CW84 eq 1.15, A.3, 1.10) ---
  for (int i = lo; i <= hi; ++i) {
    Real ql = w.edge[i - 1];
    Real qr = w.edge[i];
    if constexpr (kSteepen) {
      kern::SteepenEdges(q[i - 1], q[i + 1], w.slope[i - 1], w.slope[i + 1], eta[i], ql, qr);
    }
    kern::FlattenEdges(q[i], flat[i], ql, qr);
    kern::LimitParabola(q[i], ql, qr);
    const kern::Parabola<Real> a = kern::MakeParabola(ql, q[i], qr);
    out.ql[i] = a.ql;
    out.qr[i] = a.qr;
    out.dq[i] = a.dq;
    out.q6[i] = a.q6;
  }
  FlopTally per_cell = kern::kFlattenEdgesOps;
  per_cell += kern::kLimitParabolaOps;
  per_cell += kern::kMakeParabolaOps;
  if constexpr (kSteepen) per_cell += kern::kSteepenEdgesOps;
  FlopTally slope_ops = kern::kMonotoneSlopeOps;
  if constexpr (kSlopes == Slopes::kCentred) {
    slope_ops += kCentredSlopeOps;
    slope_ops += FlopTally{.merge = 3};   // the shock test and the choice
  }
  FlopTally t = slope_ops.Times(hi - lo + 3);
  t += kern::kEdgeValueOps.Times(hi - lo + 2);
  t += per_cell.Times(hi - lo + 1);
  return t;
}

//! True when q[lo..hi] all equal q[lo]; every comparison is made (and tallied).
template <typename Real>
inline bool IsUniform(const Row<Real>& q, int lo, int hi, FlopTally& t) {
  bool same = true;
  for (int i = lo + 1; i <= hi; ++i) same = same & (q[i] == q[lo]);
  t.merge += hi - lo;
  return same;
}

//! True when any of flag[lo..hi] is positive; every comparison is made (and tallied).
template <typename Real>
inline bool AnyFlag(const Row<Real>& flag, int lo, int hi, FlopTally& t) {
  bool any = false;
  for (int i = lo; i <= hi; ++i) any = any | (flag[i] > Real(0));
  t.merge += hi - lo + 1;
  return any;
}

//! The parabolas of cells lo..hi of a variable that is constant in each cell.
template <typename Real>
inline void ConstantParabolas(const Row<Real>& q, int lo, int hi, ParabolaRow<Real>& out) {
  for (int i = lo; i <= hi; ++i) {
    out.ql[i] = q[i];
    out.qr[i] = q[i];
    out.dq[i] = Real(0);
    out.q6[i] = Real(0);
  }
}

}  // namespace fluvane::corva
