//! \file brevis.cpp
//! \brief The BREVIS entry point: unpacks the argument list and runs the float kernel.
#include "brevis/brevis.h"

#include "brevis/brevis_kernel.h"

// The unnamed parameters are the duplicate arrays, the zero pencils, ZeroNew, AuxFloor and VXZero;
// they stay in the signature so the caller's 45-argument call lines up, and the body never touches
// them.
extern "C" void BREVIS(const float* X, const float* Rho, const float*, const float*,
                       const float*, const float*, const float* P, const float*, const float*,
                       const float*, const float*, const float* VX, const float*,
                       const float*, const float*, const float*, const float* VY,
                       const float*, const float*, const float*, const float*, const float*,
                       const float*, const float*, const float*, const float*, const float*,
                       const float*, const float*, const float*, float* RhoNew, float* PNew,
                       float* VXNew, float* VYNew, float*, const float* DTime,
                       float* CourantOut, const float* Gamma, const float* RhoFloor,
                       const float*, const float* PFloor, const float*,
                       const int32_t* VecLen, const int32_t* NBDY, int32_t* FlopCounts) {
  using fluvane::kern::EulerChunk;
  using fluvane::kern::EulerConstants;
  // These are the 17 pointers the step dereferences; a null among them makes the call return
  // before it writes any result or counter.
  const void* needed[] = {X, Rho, P, VX, VY, RhoNew, PNew, VXNew, VYNew, DTime, CourantOut,
                          Gamma, RhoFloor, PFloor, VecLen, NBDY, FlopCounts};
  for (const void* ptr : needed) {
    if (ptr == nullptr) return;
  }
  // VecLen and NBDY are read once into the chunk by value; BrevisStep returns the received Courant
  // number unchanged when n < 1 or nbdy < kStencil.
  const EulerChunk<float> chunk{X,      Rho,  P,     VX,      VY,      nullptr,
                                RhoNew, PNew, VXNew, VYNew,   nullptr, *VecLen, *NBDY};
  const EulerConstants<float> constants{*DTime, *Gamma, *RhoFloor, *PFloor};
  // The fresh tally holds only this call's operations; AddTo then adds them onto the caller's
  // counters.
  fluvane::kern::FlopTally tally;
  *CourantOut = fluvane::kern::BrevisStep(chunk, constants, *CourantOut, tally);
  tally.AddTo(FlopCounts);
}
