/*! \file lentis32.h
 *  \brief Lentis32: direct Eulerian PPM in single precision. One explicit step of the
 *         gamma-law gas on a chunk of cells: piecewise parabolic reconstruction (contact
 *         steepening, shock flattening, monotonicity constraints), characteristic tracing in
 *         the Eulerian frame, the iterative two-shock Riemann solver at the fixed cell edges
 *         and a conservative update of mass, x and y momentum, energy and smoke. Every
 *         constant of the method is built in.
 *
 *  Loaded with dlopen from liblentis32.so; LENTIS32 is its only exported symbol.
 *
 *  Index conventions. The chunk's cells are numbered 1..VecLen; NBDY ghost cells lie on each
 *  side. An array "of cells" is passed as the address of the element of chunk cell 1 - NBDY
 *  and holds cells 1 - NBDY .. VecLen + NBDY, so chunk cell i is at ptr[i - (1 - NBDY)]. The
 *  edges X are passed from chunk edge 1 - NBDY and hold edges 1 - NBDY .. VecLen + NBDY + 1;
 *  cell i spans X(i) .. X(i+1). Results are written for cells 1..VecLen only, into the same
 *  element positions of the result arrays. Units are those of the caller, consistent
 *  (length, time, density, pressure, velocity = length / time; smoke is a mass fraction).
 *
 *  The step reads cells 1 - 4 .. VecLen + 4 (NBDY must be at least 4), changes no input,
 *  allocates nothing and keeps no state between calls. Called from one thread at a time;
 *  re-entrant (every call works on its own stack).
 *
 *  Cells past the end of the grid. The caller never shortens the last chunk, so its cells
 *  beyond the grid may hold zeros (width, density and pressure 0). Such a cell, one whose
 *  width, density or pressure as received is not positive, is left out of the Courant
 *  number, and its results are finite (density and pressure at their floors, no update where
 *  the width is not positive); they are meant to be ignored.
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
#ifndef FLUVANE_SCHEMES_LENTIS32_LENTIS32_H_
#define FLUVANE_SCHEMES_LENTIS32_LENTIS32_H_

#include <stdint.h>

#if defined(_WIN32)
#define LENTIS32_API __declspec(dllexport)
#else
#define LENTIS32_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*! LENTIS32(): advance the chunk by one time step *DTime.
 *
 *   #   argument     dir     type            extent / meaning
 *   1   X            in      const float*    edges 1-NBDY .. VecLen+NBDY+1; length
 *   2   Rho          in      const float*    cells 1-NBDY .. VecLen+NBDY; density
 *   3   P            in      const float*    cells as Rho; pressure
 *   4   VX           in      const float*    cells as Rho; x velocity (normal to the edges)
 *   5   VY           in      const float*    cells as Rho; y velocity (transverse)
 *   6   VY2          -       const float*    the same address as VY; not read
 *   7   FSmoke       in      const float*    cells as Rho; smoke (passive mass fraction)
 *   8   RhoNew       out     float*          cells 1..VecLen written; new density
 *   9   PNew         out     float*          cells 1..VecLen written; new pressure
 *   10  VXNew        out     float*          cells 1..VecLen written; new x velocity
 *   11  VYNew        out     float*          cells 1..VecLen written; new y velocity
 *   12  ZeroNew      -       float*          not written
 *   13  FSmokeNew    out     float*          cells 1..VecLen written; new smoke
 *   14  DTime        in      const float*    time step; time
 *   15  CourantOut   in-out  float*          left at max(received, max over cells 1..VecLen
 *                                            of (|u| + c) DTime / (X(i+1) - X(i))), cells
 *                                            past the grid left out (see above)
 *   16  Gamma        in      const float*    ratio of specific heats, > 1
 *   17  RhoFloor     in      const float*    new densities are >= this
 *   18  AuxFloor     -       const float*    not used
 *   19  PFloor       in      const float*    new pressures are >= this
 *   20  VXZero       -       const float*    not used (the caller zeroes tiny velocities)
 *   21  VecLen       in      const int32_t*  number of cells to advance, >= 1
 *   22  NBDY         in      const int32_t*  ghost cells on each side, >= 4
 *   23  FlopCounts   in-out  int32_t[8]      operation counters, added to (see above)
 *
 * With VecLen < 1, NBDY < 4, Gamma not above 1 or a null pointer it writes no result and
 * leaves CourantOut as received.
 */
LENTIS32_API void LENTIS32(const float* X, const float* Rho, const float* P, const float* VX,
                           const float* VY, const float* VY2, const float* FSmoke,
                           float* RhoNew, float* PNew, float* VXNew, float* VYNew,
                           float* ZeroNew, float* FSmokeNew, const float* DTime,
                           float* CourantOut, const float* Gamma, const float* RhoFloor,
                           const float* AuxFloor, const float* PFloor, const float* VXZero,
                           const int32_t* VecLen, const int32_t* NBDY, int32_t* FlopCounts);

#ifdef __cplusplus
}
#endif

#endif  // FLUVANE_SCHEMES_LENTIS32_LENTIS32_H_
