// The probe library: all four entry points, each recording its call (see probe_scheme.h).
#include "probe_scheme.h"

#include <cstring>

// C linkage and default visibility keep the names unmangled and exported, so the loader can find
// the entry points by symbol.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace fluvane::probe {
namespace {

// Every entry point appends one record here. ProbeCalls hands out its address so a test can read
// the log across the library boundary; nothing here ever clears it.
ProbeLog g_log;

template <typename Real>
std::vector<double> Read(const Real* p, int n) {
  // Float inputs are widened to double, so one record type serves both precisions.
  return std::vector<double>(p, p + n);
}

template <typename Real>
bool PencilsIdentical(const Real* block, int len) {
  const Real* middle = block + 12 * len;
  for (int k = 0; k < 25; ++k) {
    if (std::memcmp(block + k * len, middle, sizeof(Real) * len) != 0) return false;
  }
  return true;
}

template <typename Real>
bool AllZero(const Real* p, int n) {
  for (int i = 0; i < n; ++i) {
    // The comparison is numeric, so -0.0 counts as zero.
    if (p[i] != Real(0)) return false;
  }
  return true;
}

// Writes the identity step into cells 1..VecLen and junk into the rest of each result array
// (chunk cells 1-NBDY..VecLen+NBDY+1) and the whole allowed part of ZeroNew.
template <typename Real>
void Answer(ProbeCall& call, const Real* Rho, const Real* P, const Real* VX, const Real* VY,
            const Real* FSmoke, Real* RhoNew, Real* PNew, Real* VXNew, Real* VYNew,
            Real* ZeroNew, Real* FSmokeNew, Real* CourantOut, std::int32_t* counts) {
  const int V = call.VecLen, B = call.NBDY;
  // Each result array is taken to hold V + 2B + 1 entries, the first one being cell 1-B. With V =
  // 100 and B = 6 that is 113 entries, and entries 6..105 are cells 1..100.
  const int total = V + 2 * B + 1;
  Real* outs[5] = {RhoNew, PNew, VXNew, VYNew, FSmokeNew};
  const Real* ins[5] = {Rho, P, VX, VY, FSmoke};
  for (int a = 0; a < 5; ++a) {
    // A null output, such as BREVIS's missing smoke, is skipped.
    if (outs[a] == nullptr) continue;
    for (int e = 0; e < total; ++e) {
      const bool real_cell = e >= B && e < B + V;
      // The smoke is moved by kSmokeShift, so a test can see that the smoke result came from this
      // call and not from its input.
      outs[a][e] = real_cell ? ins[a][e] + Real(a == 4 ? kSmokeShift : 0.0) : Real(kJunk);
    }
  }
  // ZeroNew is not checked for null and receives only junk.
  for (int e = 0; e < total; ++e) ZeroNew[e] = Real(kJunk);
  // Courant and counts are recorded before they are changed. The increments let a test see whether
  // the caller carries them from call to call; with V = 100, counts[0] gains 100 and counts[7]
  // gains 800.
  call.courant_in = static_cast<double>(*CourantOut);
  std::memcpy(call.counts_in, counts, sizeof(call.counts_in));
  *CourantOut = *CourantOut + Real(kCourantStep);
  for (int c = 0; c < 8; ++c) counts[c] += V * (c + 1);
}

template <typename Real>
void RecordInputs(ProbeCall& call, const Real* X, const Real* Rho, const Real* P,
                  const Real* VX, const Real* VY, const Real* FSmoke) {
  // The arrays hold n = V + 2B cell values, and X holds n + 1 edges.
  const int n = call.VecLen + 2 * call.NBDY;
  call.X = Read(X, n + 1);
  call.Rho = Read(Rho, n);
  call.P = Read(P, n);
  call.VX = Read(VX, n);
  call.VY = Read(VY, n);
  if (FSmoke != nullptr) call.FSmoke = Read(FSmoke, n);
}

// This body serves both CORVA entries, with entry 0 for double and 1 for float. Only the middle
// pencil of each 3D block is recorded and answered from. The other pencils only have to equal it,
// and Zero3D must be zero in all 25.
template <typename Real>
void Corva(int entry, const Real* X, const Real* Rho3D, const Real* P3D, const Real* VX3D,
           const Real* VY3D, const Real* Zero3D, const Real* FSmoke, Real* RhoNew, Real* PNew,
           Real* VXNew, Real* VYNew, Real* ZeroNew, Real* FSmokeNew, const Real* DTime,
           Real* CourantOut, const Real* Gamma, const Real* RhoFloor, const Real* AuxFloor,
           const Real* PFloor, const Real* VXZero, const Real* difcon, const Real* shkjmp,
           const Real* wavhaf, const std::int32_t* VecLen, const std::int32_t* NBDY,
           std::int32_t* counts) {
  ProbeCall call;
  call.entry = entry;
  call.VecLen = *VecLen;
  call.NBDY = *NBDY;
  const int len = call.VecLen + 2 * call.NBDY;
  for (const Real* block : {Rho3D, P3D, VX3D, VY3D, Zero3D}) {
    // The result is an AND over all five blocks, so one block that differs clears the flag.
    call.pencils_identical = call.pencils_identical && PencilsIdentical(block, len);
  }
  call.zeros_ok = AllZero(Zero3D, 25 * len);
  const int mid = 12 * len;
  RecordInputs(call, X, Rho3D + mid, P3D + mid, VX3D + mid, VY3D + mid, FSmoke);
  // Nine scalars are recorded in this order, with DTime first.
  for (const Real* s : {DTime, Gamma, RhoFloor, AuxFloor, PFloor, VXZero, difcon, shkjmp, wavhaf}) {
    call.scalars.push_back(static_cast<double>(*s));
  }
  Answer(call, Rho3D + mid, P3D + mid, VX3D + mid, VY3D + mid, FSmoke, RhoNew, PNew, VXNew,
         VYNew, ZeroNew, FSmokeNew, CourantOut, counts);
  // The record is stored after Answer, so it holds the Courant value and counts as they came in.
  g_log.push_back(std::move(call));
}

}  // namespace
}  // namespace fluvane::probe

using fluvane::probe::ProbeCall;
using fluvane::probe::ProbeLog;
using I32 = std::int32_t;

PROBE_EXPORT ProbeLog* ProbeCalls() { return &fluvane::probe::g_log; }

PROBE_EXPORT void CORVA64(const double* X, const double* Rho3D, const double* P3D,
                          const double* VX3D, const double* VY3D, const double* Zero3D,
                          const double* FSmoke, double* RhoNew, double* PNew, double* VXNew,
                          double* VYNew, double* ZeroNew, double* FSmokeNew, const double* DTime,
                          double* CourantOut, const double* Gamma, const double* RhoFloor,
                          const double* AuxFloor, const double* PFloor, const double* VXZero,
                          const double* difcon, const double* shkjmp, const double* wavhaf,
                          const I32* VecLen, const I32* NBDY, I32* counts) {
  fluvane::probe::Corva(0, X, Rho3D, P3D, VX3D, VY3D, Zero3D, FSmoke, RhoNew, PNew, VXNew, VYNew,
                        ZeroNew, FSmokeNew, DTime, CourantOut, Gamma, RhoFloor, AuxFloor, PFloor,
                        VXZero, difcon, shkjmp, wavhaf, VecLen, NBDY, counts);
}

PROBE_EXPORT void CORVA32(const float* X, const float* Rho3D, const float* P3D,
                          const float* VX3D, const float* VY3D, const float* Zero3D,
                          const float* FSmoke, float* RhoNew, float* PNew, float* VXNew,
                          float* VYNew, float* ZeroNew, float* FSmokeNew, const float* DTime,
                          float* CourantOut, const float* Gamma, const float* RhoFloor,
                          const float* AuxFloor, const float* PFloor, const float* VXZero,
                          const float* difcon, const float* shkjmp, const float* wavhaf,
                          const I32* VecLen, const I32* NBDY, I32* counts) {
  fluvane::probe::Corva(1, X, Rho3D, P3D, VX3D, VY3D, Zero3D, FSmoke, RhoNew, PNew, VXNew, VYNew,
                        ZeroNew, FSmokeNew, DTime, CourantOut, Gamma, RhoFloor, AuxFloor, PFloor,
                        VXZero, difcon, shkjmp, wavhaf, VecLen, NBDY, counts);
}

// Entry 2 has no 3D blocks. The caller must pass one VY pointer twice, and six scalars are
// recorded.
PROBE_EXPORT void LENTIS32(const float* X, const float* Rho, const float* P, const float* VX,
                           const float* VY, const float* VYAgain, const float* FSmoke,
                           float* RhoNew, float* PNew, float* VXNew, float* VYNew,
                           float* ZeroNew, float* FSmokeNew, const float* DTime,
                           float* CourantOut, const float* Gamma, const float* RhoFloor,
                           const float* AuxFloor, const float* PFloor, const float* VXZero,
                           const I32* VecLen, const I32* NBDY, I32* counts) {
  ProbeCall call;
  call.entry = 2;
  call.VecLen = *VecLen;
  call.NBDY = *NBDY;
  call.aliases_ok = VY == VYAgain;
  fluvane::probe::RecordInputs(call, X, Rho, P, VX, VY, FSmoke);
  for (const float* s : {DTime, Gamma, RhoFloor, AuxFloor, PFloor, VXZero}) {
    call.scalars.push_back(*s);
  }
  fluvane::probe::Answer(call, Rho, P, VX, VY, FSmoke, RhoNew, PNew, VXNew, VYNew, ZeroNew,
                         FSmokeNew, CourantOut, counts);
  fluvane::probe::g_log.push_back(std::move(call));
}

// Entry 3 takes each input as repeated pointers. aliases_ok needs every group to be a single
// pointer, since the lambda compares each member with the group's first. zeros_ok checks only Z1,
// over V + 2B values.
PROBE_EXPORT void BREVIS(
    const float* X, const float* R1, const float* R2, const float* R3, const float* R4,
    const float* R5, const float* P1, const float* P2, const float* P3, const float* P4,
    const float* P5, const float* U1, const float* U2, const float* U3, const float* U4,
    const float* U5, const float* V1, const float* V2, const float* V3, const float* V4,
    const float* V5, const float* V6, const float* V7, const float* Z1, const float* Z2,
    const float* Z3, const float* Z4, const float* Z5, const float* Z6, const float* Z7,
    float* RhoNew, float* PNew, float* VXNew, float* VYNew, float* ZeroNew, const float* DTime,
    float* CourantOut, const float* Gamma, const float* RhoFloor, const float* AuxFloor,
    const float* PFloor, const float* VXZero, const I32* VecLen, const I32* NBDY, I32* counts) {
  ProbeCall call;
  call.entry = 3;
  call.VecLen = *VecLen;
  call.NBDY = *NBDY;
  const auto same = [](std::initializer_list<const float*> ps) {
    for (const float* p : ps) {
      if (p != *ps.begin()) return false;
    }
    return true;
  };
  call.aliases_ok = same({R1, R2, R3, R4, R5}) && same({P1, P2, P3, P4, P5}) &&
                    same({U1, U2, U3, U4, U5}) && same({V1, V2, V3, V4, V5, V6, V7}) &&
                    same({Z1, Z2, Z3, Z4, Z5, Z6, Z7});
  call.zeros_ok = fluvane::probe::AllZero(Z1, call.VecLen + 2 * call.NBDY);
  // The explicit <float> is needed because a nullptr argument cannot deduce Real. With no smoke,
  // the record keeps no FSmoke and Answer skips that output.
  fluvane::probe::RecordInputs<float>(call, X, R1, P1, U1, V1, nullptr);
  for (const float* s : {DTime, Gamma, RhoFloor, AuxFloor, PFloor, VXZero}) {
    call.scalars.push_back(*s);
  }
  fluvane::probe::Answer<float>(call, R1, P1, U1, V1, nullptr, RhoNew, PNew, VXNew, VYNew,
                                ZeroNew, nullptr, CourantOut, counts);
  fluvane::probe::g_log.push_back(std::move(call));
}
