//! \file shock_switches.h
//! \brief Shock flags and flattening weights of the cells, from the data at the start of the
//!        step (CW84 appendix, with shkjmp and wavhaf as the user's knobs).
#pragma once

#include "corva/corva_work.h"

namespace fluvane::corva {

//! shock[i] for cells -4 .. n+5 and flat[i] for cells -3 .. n+4.
template <typename Real>
inline FlopTally ComputeShockSwitches(const CorvaParams<Real>& k, CorvaWork<Real>& w) {
  const int n = w.n;
  for (int i = 2 - kGhosts; i <= n + kGhosts - 1; ++i) {
    w.shock[i] = kern::ShockFlag(w.p[i - 1], w.p[i + 1], w.u[i - 1], w.u[i + 1], k.shkjmp);
  }
  for (int i = 3 - kGhosts; i <= n + kGhosts - 2; ++i) {
    w.flat[i] = kern::FlatteningCoefficient(w.p[i - 2], w.p[i - 1], w.p[i + 1], w.p[i + 2],
                                            w.shock[i], k.wavhaf);
  }
  FlopTally t = kern::kShockFlagOps.Times(n + 2 * kGhosts - 2);
  t += kern::kFlatteningCoefficientOps.Times(n + 2 * kGhosts - 4);
  return t;
}

}  // namespace fluvane::corva
