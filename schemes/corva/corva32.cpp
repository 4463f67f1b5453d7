// libcorva32.so: the Corva step in single precision.
#include "corva/corva32.h"

#include "corva/corva_entry.h"

namespace {

// Step has internal linkage and takes only the 22 arguments the scheme uses; CORVA_CLONES is
// applied here and not to the exported symbol.
CORVA_CLONES void Step(const float* X, const float* Rho3D, const float* P3D, const float* VX3D,
                       const float* VY3D, const float* FSmoke, float* RhoNew, float* PNew,
                       float* VXNew, float* VYNew, float* FSmokeNew, const float* DTime,
                       float* CourantOut, const float* Gamma, const float* RhoFloor,
                       const float* PFloor, const float* difcon, const float* shkjmp,
                       const float* wavhaf, const int32_t* VecLen, const int32_t* NBDY,
                       int32_t* FlopCounts) {
  // The checks and the work live in CorvaEntry<float>; the double library instantiates the same
  // template, so the two precisions share one code path.
  fluvane::corva::CorvaEntry<float>(X, Rho3D, P3D, VX3D, VY3D, FSmoke, RhoNew, PNew, VXNew,
                                    VYNew, FSmokeNew, DTime, CourantOut, Gamma, RhoFloor, PFloor,
                                    difcon, shkjmp, wavhaf, VecLen, NBDY, FlopCounts);
}

}  // namespace

// The four parameters whose names are commented out (Zero3D, ZeroNew, AuxFloor and VXZero) are
// accepted only to keep the common 26-argument interface and are not passed on.
extern "C" void CORVA32(const float* X, const float* Rho3D, const float* P3D,
                        const float* VX3D, const float* VY3D, const float* /*Zero3D*/,
                        const float* FSmoke, float* RhoNew, float* PNew, float* VXNew,
                        float* VYNew, float* /*ZeroNew*/, float* FSmokeNew,
                        const float* DTime, float* CourantOut, const float* Gamma,
                        const float* RhoFloor, const float* /*AuxFloor*/, const float* PFloor,
                        const float* /*VXZero*/, const float* difcon, const float* shkjmp,
                        const float* wavhaf, const int32_t* VecLen, const int32_t* NBDY,
                        int32_t* FlopCounts) {
  // The other 22 arguments go to Step in their original order, as the same pointers, none
  // dereferenced here.
  Step(X, Rho3D, P3D, VX3D, VY3D, FSmoke, RhoNew, PNew, VXNew, VYNew, FSmokeNew, DTime,
       CourantOut, Gamma, RhoFloor, PFloor, difcon, shkjmp, wavhaf, VecLen, NBDY, FlopCounts);
}
