// libcorva64.so: the Corva step in double precision.
#include "corva/corva64.h"

#include "corva/corva_entry.h"

namespace {

// This is the double twin of the single-precision Step: internal linkage, the 22 arguments the
// scheme reads, and the CORVA_CLONES attribute kept off the exported name.
CORVA_CLONES void Step(const double* X, const double* Rho3D, const double* P3D, const double* VX3D,
                       const double* VY3D, const double* FSmoke, double* RhoNew, double* PNew,
                       double* VXNew, double* VYNew, double* FSmokeNew, const double* DTime,
                       double* CourantOut, const double* Gamma, const double* RhoFloor,
                       const double* PFloor, const double* difcon, const double* shkjmp,
                       const double* wavhaf, const int32_t* VecLen, const int32_t* NBDY,
                       int32_t* FlopCounts) {
  // CorvaEntry<double> does the validation and the step; float and double share this one template,
  // differing only in the element type.
  fluvane::corva::CorvaEntry<double>(X, Rho3D, P3D, VX3D, VY3D, FSmoke, RhoNew, PNew, VXNew,
                                    VYNew, FSmokeNew, DTime, CourantOut, Gamma, RhoFloor, PFloor,
                                    difcon, shkjmp, wavhaf, VecLen, NBDY, FlopCounts);
}

}  // namespace

// Zero3D, ZeroNew, AuxFloor and VXZero keep only their commented-out names: they fill out the
// 26-argument interface common to the schemes and go no further.
extern "C" void CORVA64(const double* X, const double* Rho3D, const double* P3D,
                        const double* VX3D, const double* VY3D, const double* /*Zero3D*/,
                        const double* FSmoke, double* RhoNew, double* PNew, double* VXNew,
                        double* VYNew, double* /*ZeroNew*/, double* FSmokeNew,
                        const double* DTime, double* CourantOut, const double* Gamma,
                        const double* RhoFloor, const double* /*AuxFloor*/, const double* PFloor,
                        const double* /*VXZero*/, const double* difcon, const double* shkjmp,
                        const double* wavhaf, const int32_t* VecLen, const int32_t* NBDY,
                        int32_t* FlopCounts) {
  // This forwards the remaining 22 pointers to Step unchanged and in order; nothing is read or
  // written here.
  Step(X, Rho3D, P3D, VX3D, VY3D, FSmoke, RhoNew, PNew, VXNew, VYNew, FSmokeNew, DTime,
       CourantOut, Gamma, RhoFloor, PFloor, difcon, shkjmp, wavhaf, VecLen, NBDY, FlopCounts);
}
