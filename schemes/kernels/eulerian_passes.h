//! \file eulerian_passes.h
//! \brief The pass driver of the Eulerian kernels (Lentis32 and Brevis): the chunk is advanced
//!        in passes of at most kMaxPassCells cells, each loading its cells, tracing their edge
//!        states, taking the kernel's own fluxes at the edges and updating the cells.
//!
//! REFERENCES:
//!   CW84: P. Colella and P. R. Woodward, J. Comput. Phys. 54, 174-201 (1984), sec 3.
#pragma once

#include "kernels/eulerian_reconstruct.h"
#include "kernels/eulerian_trace.h"
#include "kernels/eulerian_update.h"
#include "kernels/kernel_math.h"

namespace fluvane::kern {

//! Advances cells 1..c.n, NV variables (smoke as the fifth when NV is 5), in passes:
//!   steps 1 to 3  load, Courant number as received, parabolas, traced edge states;
//!   step 4        face_fluxes(t, cells, flux, tally) fills flux[v][i] for the edges
//!                 i = kStencil - 1 .. cells + kStencil - 1 from the traced states t and adds
//!                 its operations to tally;
//!   step 5        conservative update of the pass's cells.
//! Returns the larger of courant and the chunk's Courant number.
template <typename Real, int NV, typename FaceFluxes>
inline Real RunEulerPasses(const EulerChunk<Real>& c, const EulerConstants<Real>& k,
                           Real rho_min, Real p_min, Real gm1, Real igm1, Real courant,
                           FlopTally& tally, FaceFluxes&& face_fluxes) {
  EulerWork<Real, NV> w;
  TraceStates<Real, NV> t;
  Real flux[NV][kWorkLen];
  for (int offset = 0; offset < c.n; offset += kMaxPassCells) {
    const int cells = c.n - offset < kMaxPassCells ? c.n - offset : kMaxPassCells;
    // --- Steps 1 to 3: load, Courant number, parabolas, traced edge states ---
    courant = TracedEdgeStates(c, offset, cells, k, rho_min, p_min, courant, w, t, tally);
    // --- Step 4: the kernel's fluxes at the pass's edges ---
    face_fluxes(t, cells, flux, tally);
    // --- Step 5: conservative update ---
    UpdatePass(c, offset, cells, w, flux, gm1, igm1, rho_min, p_min);
    tally += kUpdateOpsPerCell.Times(cells);
    if constexpr (NV > kFluxSmoke) tally += kUpdateSmokeOpsPerCell.Times(cells);
  }
  return courant;
}

}  // namespace fluvane::kern
