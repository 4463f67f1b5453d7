// Steps a grid a fixed number of times through the scheme-call path (ghost fill, chunks,
// pencils, single-precision copies), copying the results back without floors, so tests can
// compare runs step by step.
#pragma once

#include <string>

#include "gas_run.h"

namespace fluvane::testing {

// Returns false (and a message in *why) when the library could not be called.
inline bool StepFixed(GasGrid& g, SchemeCaller& caller, const std::string& scheme, int steps,
                      std::string* why) {
  for (int s = 0; s < steps; ++s) {
    FillGhostCells(g.N, g.NBDY, g.MnBdry, g.MxBdry, g.X, g.Rho, g.P, g.VX, g.VY, g.FSmoke);
    g.CourantOut = 0.0;
    g.FlopCounts = {};
    SchemeResults res = g.Results();
    const SchemeCallResult r = caller.Call(scheme, false, g.Grid(), g.Constants(), res);
    if (!r.ok()) {
      *why = r.message;
      return false;
    }
    for (int i = 1; i <= g.N; ++i) {
      g.Rho(i) = g.RhoNew(i);
      g.P(i) = g.PNew(i);
      g.VX(i) = g.VXNew(i);
      g.VY(i) = g.VYNew(i);
      g.FSmoke(i) = g.FSmokeNew(i);
    }
  }
  return true;
}

}  // namespace fluvane::testing
