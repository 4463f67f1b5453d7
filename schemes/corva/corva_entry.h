//! \file corva_entry.h
//! \brief The body of the CORVA64 and CORVA32 entry points, written once for both precisions:
//!        checks the sizes, finds the middle pencils, sets the parameters, runs the step and
//!        adds its operation counts to the caller's counters.
#pragma once

#include <cstdint>

#include "corva/corva_step.h"

namespace fluvane::corva {


template <typename Real>
inline void CorvaEntry(const Real* X, const Real* Rho3D, const Real* P3D, const Real* VX3D,
                       const Real* VY3D, const Real* FSmoke, Real* RhoNew, Real* PNew,
                       Real* VXNew, Real* VYNew, Real* FSmokeNew, const Real* DTime,
                       Real* CourantOut, const Real* Gamma, const Real* RhoFloor,
                       const Real* PFloor, const Real* difcon, const Real* shkjmp,
                       const Real* wavhaf, const std::int32_t* VecLen, const std::int32_t* NBDY,
                       std::int32_t* FlopCounts) {
  const int n = *VecLen;
  const int nbdy = *NBDY;
  if (n < 1 || n > kMaxVecLen || nbdy < kGhosts || nbdy > 1000) return;   // nothing to do
  // The 25 pencils of a block are equal; the middle one (j = 0, k = 0) is 12 pencils in.
  const std::ptrdiff_t middle = std::ptrdiff_t(12) * (n + 2 * nbdy);
  const ChunkInputs<Real> in{X, Rho3D + middle, P3D + middle, VX3D + middle, VY3D + middle,
                             FSmoke, n, nbdy};
  const ChunkOutputs<Real> out{RhoNew, PNew, VXNew, VYNew, FSmokeNew, nbdy - 1};
  const CorvaParams<Real> k = MakeCorvaParams(*DTime, *Gamma, *RhoFloor, *PFloor, *difcon,
                                              *shkjmp, *wavhaf, kRiemannTol<Real>);
  // Work rows of one call; thread_local so no call allocates or shares them.
  thread_local CorvaWork<Real> work;
  Real courant = *CourantOut;
  FlopTally t = kMakeCorvaParamsOps;
  t += CorvaStep(in, k, out, courant, work);
  *CourantOut = courant;
  t.AddTo(FlopCounts);
}

}  // namespace fluvane::corva

// The step is a long run of independent per-cell loops that vectorise well. Where the
// compiler supports it, each library builds its entry body twice, for the baseline instruction
// set and for AVX2, with everything inlined into it, and the loader picks the one the processor
// runs. The results are the same bits: the build contracts no multiply-add, and vector and
// scalar operations round alike.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define CORVA_CLONES __attribute__((target_clones("avx2", "default"), flatten))
#else
#define CORVA_CLONES
#endif
