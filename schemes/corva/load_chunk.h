//! \file load_chunk.h
//! \brief Reads one chunk from the caller's arrays into the work rows, and its Courant number.
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! The caller's input addresses, each already moved to the first element the chunk uses
//! (cell 1 - nbdy; for the pencil blocks, the middle pencil).
template <typename Real>
struct ChunkInputs {
  const Real* x;       // edges 1 - nbdy .. n + nbdy + 1
  const Real* rho;     // cells 1 - nbdy .. n + nbdy
  const Real* p;
  const Real* vx;
  const Real* vy;
  const Real* smoke;
  int n, nbdy;
};

//! Cells 1 - kGhosts .. n + kGhosts and their edges: floors on density and pressure, widths,
//! masses, Lagrangian sound speeds C = sqrt(gamma p rho) and specific energies of the x
//! motion, p / (gamma - 1) / rho + u^2 / 2 (the transverse kinetic energy is kept apart,
//! see corva64.h).
template <typename Real>
inline FlopTally LoadChunk(const ChunkInputs<Real>& in, const CorvaParams<Real>& k,
                           CorvaWork<Real>& w) {
  const int n = in.n;
  const int shift = in.nbdy - 1;   // element of cell i is [i + shift]
  for (int i = 1 - kGhosts; i <= n + kGhosts + 1; ++i) w.x[i] = in.x[i + shift];
  for (int i = 1 - kGhosts; i <= n + kGhosts; ++i) {
    const Real rho = Max(in.rho[i + shift], k.rho_floor);
    const Real p = Max(in.p[i + shift], k.p_floor);
    const Real u = in.vx[i + shift];
    const Real v = in.vy[i + shift];
    w.rho[i] = rho;
    w.p[i] = p;
    w.u[i] = u;
    w.v[i] = v;
    w.s[i] = in.smoke[i + shift];
    w.dx[i] = w.x[i + 1] - w.x[i];
    w.dm[i] = rho * w.dx[i];
    w.c_lag[i] = Sqrt(k.gamma * p * rho);
    w.energy[i] = p / (k.gm1 * rho) + Real(0.5) * (u * u);
  }
  constexpr FlopTally kOpsPerCell{.add = 2, .mul = 6, .div = 1, .merge = 2, .sqrt = 1};
  return kOpsPerCell.Times(n + 2 * kGhosts);
}

//! Largest (|u| + c) dt / dx over cells 1..n, at least `courant` (the value received).
template <typename Real>
inline FlopTally ChunkCourant(const CorvaParams<Real>& k, const CorvaWork<Real>& w,
                              Real& courant) {
  Real c_max = courant;
  for (int i = 1; i <= w.n; ++i) {
    const Real signal = Abs(w.u[i]) + w.c_lag[i] / w.rho[i];
    c_max = Max(c_max, signal * k.dt / w.dx[i]);
  }
  courant = c_max;
  constexpr FlopTally kOpsPerCell{.add = 1, .mul = 1, .div = 2, .merge = 2};
  return kOpsPerCell.Times(w.n);
}

}  // namespace fluvane::corva
