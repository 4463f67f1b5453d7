//! \file entry_points.h
//! \brief The four scheme libraries' entry points, typed from their public headers, and their
//! arguments by name.
//!
//! The libraries are loaded with dlopen, so the engine never links the entry points; it takes
//! their types from the headers (decltype), so a change of a library's signature fails to
//! compile here instead of corrupting a call. Each library's arguments are filled by name in a
//! record (designated initialisers keep the header's order) and handed over by Invoke, the one
//! place that lists them by position.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scheme_table.h"
#include "schemes/brevis/brevis.h"
#include "schemes/corva/corva32.h"
#include "schemes/corva/corva64.h"
#include "schemes/lentis32/lentis32.h"

namespace fluvane {

using I32 = std::int32_t;

using Corva64Entry = decltype(&CORVA64);
using Corva32Entry = decltype(&CORVA32);
using Lentis32Entry = decltype(&LENTIS32);
using BrevisEntry = decltype(&BREVIS);

// The entry point type of each scheme.
template <Scheme S>
struct EntryPointOf;
template <>
struct EntryPointOf<Scheme::kCorva> {
  using type = Corva64Entry;
};
template <>
struct EntryPointOf<Scheme::kCorva32> {
  using type = Corva32Entry;
};
template <>
struct EntryPointOf<Scheme::kLentis32> {
  using type = Lentis32Entry;
};
template <>
struct EntryPointOf<Scheme::kBrevis> {
  using type = BrevisEntry;
};
template <Scheme S>
using EntryPoint = typename EntryPointOf<S>::type;

// The 26 arguments of CORVA64 (Real = double) and CORVA32 (Real = float): edges, the five
// pencil blocks, smoke; five results, ZeroNew and the smoke result; the time step, Courant
// in/out, gamma, four floors, three shock constants; VecLen, NBDY, counters.
template <typename Real>
struct CorvaArgs {
  const Real* X;
  const Real* Rho3D;
  const Real* P3D;
  const Real* VX3D;
  const Real* VY3D;
  const Real* Zero3D;
  const Real* FSmoke;
  Real* RhoNew;
  Real* PNew;
  Real* VXNew;
  Real* VYNew;
  Real* ZeroNew;
  Real* FSmokeNew;
  const Real* DTime;
  Real* CourantOut;
  const Real* Gamma;
  const Real* RhoFloor;
  const Real* AuxFloor;
  const Real* PFloor;
  const Real* VXZero;
  const Real* difcon;
  const Real* shkjmp;
  const Real* wavhaf;
  const I32* VecLen;
  const I32* NBDY;
  I32* FlopCounts;
};

// The caller's view of the Corva signature, which must be the header's for both precisions.
template <typename Real>
using CorvaEntry = void (*)(const Real*, const Real*, const Real*, const Real*, const Real*,
                            const Real*, const Real*, Real*, Real*, Real*, Real*, Real*, Real*,
                            const Real*, Real*, const Real*, const Real*, const Real*,
                            const Real*, const Real*, const Real*, const Real*, const Real*,
                            const I32*, const I32*, I32*);
static_assert(std::is_same_v<CorvaEntry<double>, Corva64Entry>,
              "the Corva arguments differ from corva64.h");
static_assert(std::is_same_v<CorvaEntry<float>, Corva32Entry>,
              "the Corva arguments differ from corva32.h");

template <typename Real>
inline void Invoke(CorvaEntry<Real> entry, const CorvaArgs<Real>& a) {
  entry(a.X, a.Rho3D, a.P3D, a.VX3D, a.VY3D, a.Zero3D, a.FSmoke, a.RhoNew, a.PNew, a.VXNew,
        a.VYNew, a.ZeroNew, a.FSmokeNew, a.DTime, a.CourantOut, a.Gamma, a.RhoFloor, a.AuxFloor,
        a.PFloor, a.VXZero, a.difcon, a.shkjmp, a.wavhaf, a.VecLen, a.NBDY, a.FlopCounts);
}

// The 23 arguments of LENTIS32: edges, rho, p, vx, vy twice, smoke; four results, ZeroNew,
// the smoke result; the time step, Courant in/out, gamma, four floors; VecLen, NBDY, counters.
struct Lentis32Args {
  const float* X;
  const float* Rho;
  const float* P;
  const float* VX;
  const float* VY;
  const float* VY2;
  const float* FSmoke;
  float* RhoNew;
  float* PNew;
  float* VXNew;
  float* VYNew;
  float* ZeroNew;
  float* FSmokeNew;
  const float* DTime;
  float* CourantOut;
  const float* Gamma;
  const float* RhoFloor;
  const float* AuxFloor;
  const float* PFloor;
  const float* VXZero;
  const I32* VecLen;
  const I32* NBDY;
  I32* FlopCounts;
};

using Lentis32Caller = void (*)(const float*, const float*, const float*, const float*,
                                const float*, const float*, const float*, float*, float*,
                                float*, float*, float*, float*, const float*, float*,
                                const float*, const float*, const float*, const float*,
                                const float*, const I32*, const I32*, I32*);
static_assert(std::is_same_v<Lentis32Caller, Lentis32Entry>,
              "the Lentis32 arguments differ from lentis32.h");

inline void Invoke(Lentis32Entry entry, const Lentis32Args& a) {
  entry(a.X, a.Rho, a.P, a.VX, a.VY, a.VY2, a.FSmoke, a.RhoNew, a.PNew, a.VXNew, a.VYNew,
        a.ZeroNew, a.FSmokeNew, a.DTime, a.CourantOut, a.Gamma, a.RhoFloor, a.AuxFloor,
        a.PFloor, a.VXZero, a.VecLen, a.NBDY, a.FlopCounts);
}

// The 45 arguments of BREVIS: edges; density x5, pressure x5, x velocity x5, y velocity x7,
// the middle zero pencil x7; four results, ZeroNew; the time step, Courant in/out, gamma, four
// floors; VecLen, NBDY, counters. No smoke.
struct BrevisArgs {
  const float* X;
  const float* Rho;
  const float* Rho2;
  const float* Rho3;
  const float* Rho4;
  const float* Rho5;
  const float* P;
  const float* P2;
  const float* P3;
  const float* P4;
  const float* P5;
  const float* VX;
  const float* VX2;
  const float* VX3;
  const float* VX4;
  const float* VX5;
  const float* VY;
  const float* VY2;
  const float* VY3;
  const float* VY4;
  const float* VY5;
  const float* VY6;
  const float* VY7;
  const float* Zero1;
  const float* Zero2;
  const float* Zero3;
  const float* Zero4;
  const float* Zero5;
  const float* Zero6;
  const float* Zero7;
  float* RhoNew;
  float* PNew;
  float* VXNew;
  float* VYNew;
  float* ZeroNew;
  const float* DTime;
  float* CourantOut;
  const float* Gamma;
  const float* RhoFloor;
  const float* AuxFloor;
  const float* PFloor;
  const float* VXZero;
  const I32* VecLen;
  const I32* NBDY;
  I32* FlopCounts;
};

using BrevisCaller = void (*)(
    const float*, const float*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*, float*,
    float*, float*, float*, float*, const float*, float*, const float*, const float*,
    const float*, const float*, const float*, const I32*, const I32*, I32*);
static_assert(std::is_same_v<BrevisCaller, BrevisEntry>,
              "the Brevis arguments differ from brevis.h");

inline void Invoke(BrevisEntry entry, const BrevisArgs& a) {
  entry(a.X, a.Rho, a.Rho2, a.Rho3, a.Rho4, a.Rho5, a.P, a.P2, a.P3, a.P4, a.P5, a.VX, a.VX2,
        a.VX3, a.VX4, a.VX5, a.VY, a.VY2, a.VY3, a.VY4, a.VY5, a.VY6, a.VY7, a.Zero1, a.Zero2,
        a.Zero3, a.Zero4, a.Zero5, a.Zero6, a.Zero7, a.RhoNew, a.PNew, a.VXNew, a.VYNew,
        a.ZeroNew, a.DTime, a.CourantOut, a.Gamma, a.RhoFloor, a.AuxFloor, a.PFloor, a.VXZero,
        a.VecLen, a.NBDY, a.FlopCounts);
}

}  // namespace fluvane
