//! \file entry_points.h
//! \brief The C signatures of the four scheme libraries' entry points, as the caller sees them.
//!
//! Every argument is passed by address, in the order of each library's public header.
//! Reals are double for CORVA64 and float for the others; VecLen, NBDY and the eight counters
//! are int32_t. Inputs are const here: a library changes none of them. (g++ gives function
//! types no language linkage, so these plain pointer types call the extern "C" functions.)
#pragma once

#include <cstdint>

namespace fluvane {

using I32 = std::int32_t;

// 26 arguments: edges, the five pencil blocks (rho, p, vx, vy, zeros), smoke; five results,
// ZeroNew and the smoke result; dt, Courant in/out, gamma, four floors, difcon, shkjmp, wavhaf;
// VecLen, NBDY, counters.
template <typename Real>
using CorvaEntry = void (*)(const Real* X, const Real* Rho3D, const Real* P3D, const Real* VX3D,
                            const Real* VY3D, const Real* Zero3D, const Real* FSmoke,
                            Real* RhoNew, Real* PNew, Real* VXNew, Real* VYNew, Real* ZeroNew,
                            Real* FSmokeNew, const Real* DTime, Real* CourantOut,
                            const Real* Gamma, const Real* RhoFloor, const Real* AuxFloor,
                            const Real* PFloor, const Real* VXZero, const Real* difcon,
                            const Real* shkjmp, const Real* wavhaf, const I32* VecLen,
                            const I32* NBDY, I32* FlopCounts);

// 23 arguments: edges, rho, p, vx, vy twice, smoke; four results, ZeroNew, smoke result; dt,
// Courant in/out, gamma, four floors; VecLen, NBDY, counters.
using Lentis32Entry = void (*)(const float* X, const float* Rho, const float* P,
                               const float* VX, const float* VY, const float* VYAgain,
                               const float* FSmoke, float* RhoNew, float* PNew, float* VXNew,
                               float* VYNew, float* ZeroNew, float* FSmokeNew,
                               const float* DTime, float* CourantOut, const float* Gamma,
                               const float* RhoFloor, const float* AuxFloor,
                               const float* PFloor, const float* VXZero, const I32* VecLen,
                               const I32* NBDY, I32* FlopCounts);

// 45 arguments: edges; rho x5, p x5, vx x5, vy x7, the middle zero pencil x7; four results,
// ZeroNew; dt, Courant in/out, gamma, four floors; VecLen, NBDY, counters. No smoke.
using BrevisEntry = void (*)(
    const float* X, const float* Rho1, const float* Rho2, const float* Rho3, const float* Rho4,
    const float* Rho5, const float* P1, const float* P2, const float* P3, const float* P4,
    const float* P5, const float* VX1, const float* VX2, const float* VX3, const float* VX4,
    const float* VX5, const float* VY1, const float* VY2, const float* VY3, const float* VY4,
    const float* VY5, const float* VY6, const float* VY7, const float* Zero1,
    const float* Zero2, const float* Zero3, const float* Zero4, const float* Zero5,
    const float* Zero6, const float* Zero7, float* RhoNew, float* PNew, float* VXNew,
    float* VYNew, float* ZeroNew, const float* DTime, float* CourantOut, const float* Gamma,
    const float* RhoFloor, const float* AuxFloor, const float* PFloor, const float* VXZero,
    const I32* VecLen, const I32* NBDY, I32* FlopCounts);

using Corva64Entry = CorvaEntry<double>;
using Corva32Entry = CorvaEntry<float>;

}  // namespace fluvane
