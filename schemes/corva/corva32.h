/*
 * corva32.h - public interface of libcorva32.so, the single-precision Corva scheme.
 *
 * Corva advances one chunk of cells of a one-dimensional ideal (gamma-law) gas by one time step,
 * here in single precision, with the piecewise parabolic method in Lagrangian-plus-remap form
 * (Colella and Woodward, J. Comput. Phys. 54, 1984): parabolic interpolation in the mass coordinate with the
 * monotonicity constraints, shock flattening, averages over the characteristic domains of
 * dependence, an iterative two-shock Riemann solver at every edge, the Lagrangian update, and
 * a conservative parabolic remap of mass, x and y momentum, energy and smoke back onto
 * the fixed grid, with contact steepening of the density. Next to a strong wave of an edge's
 * Riemann problem (relative pressure jump above 0.2) the remap moves the star state the wave
 * has left behind the edge, so waves that have just formed stay sharp.
 *
 * The energy it conserves is that of the x motion, p / (gamma - 1) + rho vx^2 / 2. The
 * transverse velocity vy moves with the mass in the Lagrangian step and is remapped as mass
 * times vy, as the smoke is; the transverse kinetic energy rho vy^2 / 2 is kept out of the
 * energy. In one dimension it obeys a conservation law of its own (vy is continuous across
 * shocks and fans and jumps only at contacts), and counted into the energy, the part of it the
 * remap smears away at a shear contact would turn into heat there, a heating the flow does not
 * have. Kept apart, the x motion does not depend on vy at all.
 *
 * Indices below are chunk cell indices: cell i of the chunk spans edges i and i+1; cells 1 ..
 * VecLen are advanced; cells 1-NBDY .. 0 and VecLen+1 .. VecLen+NBDY are ghost cells. An array
 * said to start at element e is passed as the address of element e. Units are those of the
 * caller's data (any consistent set). The caller allocates everything.
 *
 * The shock constants:
 *   shkjmp  A cell is flagged as being in a shock where the pressures of its two neighbours
 *           differ by more than shkjmp times the smaller one while the flow compresses there
 *           (neighbour velocities approaching). The flag switches on flattening, switches off
 *           contact steepening, enables the viscosity and makes the remap move the energy
 *           as a density of its own next to the cell. Default 0.2; 0 flags every compression,
 *           a large value none.
 *   wavhaf  Strength and reach of the flattening in flagged cells. The flattening weight
 *           (0 = full parabola, 1 = constant in the cell) is min(1, max(0, 3 (wavhaf z -
 *           0.85))), z being the ratio of the pressure jump across the two neighbours to that
 *           across the four nearest cells (z near 1 in the middle of a sharp shock). Default
 *           1.0; larger values flatten harder and further from the shock's centre, 0 never
 *           flattens.
 *   difcon  Coefficient of the viscosity at shocks: through every edge next to a flagged cell
 *           where the velocity decreases, x momentum and energy per volume U (not
 *           the mass, so contacts stay sharp) diffuse with the flux
 *           0.3 * difcon * (u_left - u_right) * DTime * (U_left - U_right) per unit area, the
 *           diffusion number being capped at 0.2; the x kinetic energy it takes becomes heat.
 *           Default 0.3; 0 switches it off. It damps the noise behind slowly moving shocks and
 *           is needed on the strongest ones (Tests 4 and 8 of the window).
 *   Smooth flow without pressure jumps beyond shkjmp is left exactly as it is by all three.
 *
 * Threading: the entry point keeps no state between calls; its work space is per thread, so
 * calls from different threads do not interfere. It allocates nothing after a thread's first
 * call.
 */
#ifndef FLUVANE_CORVA32_H
#define FLUVANE_CORVA32_H

#include <stdint.h>

#if defined(_WIN32)
#define CORVA32_API __declspec(dllexport)
#else
#define CORVA32_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*! CORVA32() : advance cells 1..VecLen of one chunk by one time step.
 *
 *  1  X          in   const float*   cell edges 1-NBDY .. VecLen+NBDY+1 (length)
 *  2  Rho3D      in   const float*   block of 25 equal pencils (5 x 5), each with cells
 *                                    1-NBDY .. VecLen+NBDY (VecLen+2*NBDY values), density;
 *                                    only the middle pencil (j = 0, k = 0, 12 pencils into
 *                                    the block) is read
 *  3  P3D        in   const float*   the same layout, pressure
 *  4  VX3D       in   const float*   the same layout, x velocity (along the chunk)
 *  5  VY3D       in   const float*   the same layout, y velocity (transverse)
 *  6  Zero3D     in   const float*   the same layout, zeros; not read
 *  7  FSmoke     in   const float*   cells 1-NBDY .. VecLen+NBDY, smoke fraction (a passive
 *                                    marker carried with the mass)
 *  8  RhoNew     out  float*         starts at cell 1-NBDY; cells 1..VecLen get the new density
 *  9  PNew       out  float*         the same, new pressure
 * 10  VXNew      out  float*         the same, new x velocity
 * 11  VYNew      out  float*         the same, new y velocity
 * 12  ZeroNew    out  float*         starts at cell 1-NBDY; not touched
 * 13  FSmokeNew  out  float*         the same as RhoNew, new smoke fraction
 * 14  DTime      in   const float*   time step (time)
 * 15  CourantOut in/out float*       on return the larger of the value received and
 *                                    max over cells 1..VecLen of (|u|+c) DTime / (X(i+1)-X(i))
 * 16  Gamma      in   const float*   ratio of specific heats (> 1)
 * 17  RhoFloor   in   const float*   density floor: inputs and results below it are raised to it
 * 18  AuxFloor   in   const float*   accepted for the common interface; not used
 * 19  PFloor     in   const float*   pressure floor, as RhoFloor
 * 20  VXZero     in   const float*   accepted for the common interface (the caller applies it);
 *                                    not used
 * 21  difcon     in   const float*   shock constant, see above (dimensionless, >= 0)
 * 22  shkjmp     in   const float*   shock constant, see above (dimensionless, >= 0)
 * 23  wavhaf     in   const float*   shock constant, see above (dimensionless, >= 0)
 * 24  VecLen     in   const int32_t* number of cells in the chunk, 1..256
 * 25  NBDY       in   const int32_t* ghost cells at each end, at least 6 (the stencil uses 6)
 * 26  FlopCounts in/out int32_t*     eight counters; the operations of this call are added:
 *                                    [0] all, [1] adds and subtracts, [2] multiplies,
 *                                    [3] divisions, [4] conditional merges (comparisons, min,
 *                                    max, abs, selects), [5] square roots, [6] other roots
 *                                    (none), [7] exponentials and powers (none)
 *
 *  No input is changed. With VecLen outside 1..256 or NBDY below 6 the call does nothing.
 *  For positive densities and pressures and DTime within the Courant limit, the results are
 *  finite, density and pressure at least their floors; mass, momenta and energy are
 *  conserved to roundoff across chunks (neighbouring chunks agree on the fluxes through their
 *  common edge).
 */
CORVA32_API void CORVA32(const float* X, const float* Rho3D, const float* P3D,
                         const float* VX3D, const float* VY3D, const float* Zero3D,
                         const float* FSmoke, float* RhoNew, float* PNew, float* VXNew,
                         float* VYNew, float* ZeroNew, float* FSmokeNew, const float* DTime,
                         float* CourantOut, const float* Gamma, const float* RhoFloor,
                         const float* AuxFloor, const float* PFloor, const float* VXZero,
                         const float* difcon, const float* shkjmp, const float* wavhaf,
                         const int32_t* VecLen, const int32_t* NBDY, int32_t* FlopCounts);

#ifdef __cplusplus
}
#endif

#endif /* FLUVANE_CORVA32_H */
