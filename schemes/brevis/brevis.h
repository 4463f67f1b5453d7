/*! \file brevis.h
 *  \brief Brevis: the short, fast member of the PPM schemes. One explicit step of the
 *         gamma-law gas on a chunk of cells, in single precision: piecewise parabolic
 *         reconstruction (with contact steepening, shock flattening and monotonicity
 *         constraints), the characteristic-tracing half-step predictor, the
 *         HLLC approximate Riemann solver and a conservative update. It carries no smoke.
 *
 *  Loaded with dlopen from libbrevis.so; BREVIS is its only exported symbol.
 *
 *  Index conventions. The chunk's cells are numbered 1..VecLen; NBDY ghost cells lie on each
 *  side. An array "of cells" is passed as the address of the element of chunk cell 1 - NBDY
 *  and holds cells 1 - NBDY .. VecLen + NBDY, so chunk cell i is at ptr[i - (1 - NBDY)]. The
 *  edges X are passed from chunk edge 1 - NBDY and hold edges 1 - NBDY .. VecLen + NBDY + 1;
 *  cell i spans X(i) .. X(i+1). Results are written for cells 1..VecLen only, into the same
 *  element positions of the result arrays. Units are those of the caller, consistent
 *  (length, time, density, pressure, velocity = length / time).
 *
 *  The step reads cells 1 - 4 .. VecLen + 4 (NBDY must be at least 4), changes no input,
 *  allocates nothing and keeps no state between calls. Called from one thread at a time;
 *  re-entrant (every call works on its own stack).
 *
 *  Energy. The energy the step conserves is that of the x motion, P / (Gamma - 1) +
 *  Rho VX^2 / 2. The transverse velocity VY moves with the mass, as the smoke does (the y
 *  momentum Rho VY is conserved), and the transverse kinetic energy Rho VY^2 / 2 is kept out
 *  of the energy: in one dimension it obeys a conservation law of its own, since VY is
 *  continuous across shocks and fans and jumps only at contacts. Counted into the energy, the
 *  smearing of a VY jump at a shear contact would turn part of it into heat, a heating the
 *  flow does not have; kept apart, the x motion does not depend on VY at all, and what the
 *  smearing takes of the transverse kinetic energy is dropped, not made into heat.
 *
 *  Operation counters (added to, never reset): FlopCounts[0] all floating-point operations,
 *  [1] additions and subtractions, [2] multiplications, [3] divisions (reciprocals),
 *  [4] conditional merges (comparisons, min, max, abs), [5] square roots, [6] other roots
 *  (none), [7] exponentials and powers (none).
 */
#ifndef FLUVANE_SCHEMES_BREVIS_BREVIS_H_
#define FLUVANE_SCHEMES_BREVIS_BREVIS_H_

#include <stdint.h>

#if defined(_WIN32)
#define BREVIS_API __declspec(dllexport)
#else
#define BREVIS_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*! BREVIS(): advance the chunk by one time step *DTime.
 *
 *   #      argument      dir     type            extent / meaning
 *   1      X             in      const float*    edges 1-NBDY .. VecLen+NBDY+1; length
 *   2      Rho           in      const float*    cells 1-NBDY .. VecLen+NBDY; density (> 0)
 *   3-6    Rho2..Rho5    -       const float*    the same address as Rho; not read
 *   7      P             in      const float*    cells as Rho; pressure (> 0)
 *   8-11   P2..P5        -       const float*    the same address as P; not read
 *   12     VX            in      const float*    cells as Rho; x velocity (normal to edges)
 *   13-16  VX2..VX5      -       const float*    the same address as VX; not read
 *   17     VY            in      const float*    cells as Rho; y velocity (transverse)
 *   18-23  VY2..VY7      -       const float*    the same address as VY; not read
 *   24-30  Zero1..Zero7  -       const float*    a pencil of zeros; not read
 *   31     RhoNew        out     float*          cells 1..VecLen written; new density
 *   32     PNew          out     float*          cells 1..VecLen written; new pressure
 *   33     VXNew         out     float*          cells 1..VecLen written; new x velocity
 *   34     VYNew         out     float*          cells 1..VecLen written; new y velocity
 *   35     ZeroNew       -       float*          not written
 *   36     DTime         in      const float*    time step; time
 *   37     CourantOut    in-out  float*          left at max(received, max over cells
 *                                                1..VecLen of (|u| + c) DTime / (X(i+1)-X(i)))
 *   38     Gamma         in      const float*    ratio of specific heats, > 1
 *   39     RhoFloor      in      const float*    new densities are >= this
 *   40     AuxFloor      -       const float*    not used
 *   41     PFloor        in      const float*    new pressures are >= this
 *   42     VXZero        -       const float*    not used (the caller zeroes tiny velocities)
 *   43     VecLen        in      const int32_t*  number of cells to advance, >= 1
 *   44     NBDY          in      const int32_t*  ghost cells on each side, >= 4
 *   45     FlopCounts    in-out  int32_t[8]      operation counters, added to (see above)
 *
 * With VecLen < 1, NBDY < 4, Gamma not above 1 or a null pointer it writes no result and
 * leaves CourantOut as received.
 */
BREVIS_API void BREVIS(const float* X, const float* Rho, const float* Rho2, const float* Rho3,
                       const float* Rho4, const float* Rho5, const float* P, const float* P2,
                       const float* P3, const float* P4, const float* P5, const float* VX,
                       const float* VX2, const float* VX3, const float* VX4, const float* VX5,
                       const float* VY, const float* VY2, const float* VY3, const float* VY4,
                       const float* VY5, const float* VY6, const float* VY7,
                       const float* Zero1, const float* Zero2, const float* Zero3,
                       const float* Zero4, const float* Zero5, const float* Zero6,
                       const float* Zero7, float* RhoNew, float* PNew, float* VXNew,
                       float* VYNew, float* ZeroNew, const float* DTime, float* CourantOut,
                       const float* Gamma, const float* RhoFloor, const float* AuxFloor,
                       const float* PFloor, const float* VXZero, const int32_t* VecLen,
                       const int32_t* NBDY, int32_t* FlopCounts);

#ifdef __cplusplus
}
#endif

#endif  // FLUVANE_SCHEMES_BREVIS_BREVIS_H_
