//! \file lentis32.cpp
//! \brief The LENTIS32 entry point: unpacks the argument list and runs the float kernel.
#include "lentis32/lentis32.h"

#include "lentis32/lentis32_kernel.h"

// The four unnamed parameters are accepted only to keep the exported argument order. They are
// never read, and a null there does not stop the step.
extern "C" void LENTIS32(const float* X, const float* Rho, const float* P, const float* VX,
                         const float* VY, const float*, const float* FSmoke, float* RhoNew,
                         float* PNew, float* VXNew, float* VYNew, float*, float* FSmokeNew,
                         const float* DTime, float* CourantOut, const float* Gamma,
                         const float* RhoFloor, const float*, const float* PFloor,
                         const float*, const int32_t* VecLen, const int32_t* NBDY,
                         int32_t* FlopCounts) {
  using fluvane::kern::EulerChunk;
  using fluvane::kern::EulerConstants;
  // Every pointer the step dereferences is listed here. One null among them returns before
  // anything is read or written, so the results, CourantOut and FlopCounts stay as received.
  const void* needed[] = {X,     Rho,        P,     VX,       VY,     FSmoke, RhoNew,
                          PNew,  VXNew,      VYNew, FSmokeNew, DTime, CourantOut, Gamma,
                          RhoFloor, PFloor,  VecLen, NBDY,    FlopCounts};
  for (const void* ptr : needed) {
    if (ptr == nullptr) return;
  }
  // VecLen and NBDY are read through their pointers only after the null check. Lentis32Step itself
  // rejects VecLen below 1, NBDY below its stencil and Gamma not above 1.
  const EulerChunk<float> chunk{X,      Rho,  P,     VX,    VY,        FSmoke, RhoNew,
                                PNew,   VXNew, VYNew, FSmokeNew, *VecLen, *NBDY};
  const EulerConstants<float> constants{*DTime, *Gamma, *RhoFloor, *PFloor};
  // Operations are counted into a fresh local tally and then added to FlopCounts, so the caller's
  // counters grow across calls and are never reset here.
  fluvane::kern::FlopTally tally;
  *CourantOut = fluvane::kern::Lentis32Step(chunk, constants, *CourantOut, tally);
  tally.AddTo(FlopCounts);
}
