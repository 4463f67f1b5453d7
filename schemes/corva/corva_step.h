//! \file corva_step.h
//! \brief One time step of one chunk by the Lagrangian-plus-remap PPM of Colella and Woodward
//!        (1984): the driver that runs the stages in order.
//!
//! REFERENCES
//!   CW84  P. Colella and P. R. Woodward, "The piecewise parabolic method (PPM) for
//!         gas-dynamical simulations", J. Comput. Phys. 54 (1984) 174-201.
//!
//! Stages (each in its own file):
//!   LoadChunk              read the cells, floors, masses, sound speeds, energies
//!   ChunkCourant           (|u| + c) dt / dx over cells 1..n
//!   ComputeShockSwitches   shock flags (shkjmp) and flattening weights (wavhaf)
//!   ComputeLagrangianStates  parabolas in mass, domain-of-dependence averages at each edge
//!   SolveEdgeRiemannProblems two-shock Riemann solver at each edge
//!   UpdateLagrangian       moved edges, new density, velocity and energy of each cell
//!   BuildRemapParabolas    parabolas of the moved cells in volume, density steepened
//!   ComputeRemapFluxes     what crosses the fixed edges, plus viscosity at shocks (difcon)
//!   UpdateFixedCells       conserved sums on the fixed grid, primitive results
//! The cone of dependence of cells 1..n reaches exactly 6 cells to each side, so neighbouring
//! chunks compute the same fluxes through their common edge and the step is conservative
//! whatever the chunking.
#pragma once

#include "corva/corva_work.h"
#include "corva/edge_riemann.h"
#include "corva/lagrangian_states.h"
#include "corva/lagrangian_update.h"
#include "corva/load_chunk.h"
#include "corva/remap_fluxes.h"
#include "corva/remap_parabolas.h"
#include "corva/remap_update.h"
#include "corva/shock_switches.h"

namespace fluvane::corva {

//! Advances cells 1..in.n by k.dt. Raises courant to the chunk's Courant number if larger.
//! Returns the operations performed. Needs 1 <= in.n <= kMaxVecLen and in.nbdy >= kGhosts.
template <typename Real>
inline FlopTally CorvaStep(const ChunkInputs<Real>& in, const CorvaParams<Real>& k,
                           const ChunkOutputs<Real>& out, Real& courant, CorvaWork<Real>& w) {
  w.n = in.n;
  FlopTally t = LoadChunk(in, k, w);
  t += ChunkCourant(k, w, courant);
  t += ComputeShockSwitches(k, w);
  t += ComputeLagrangianStates(k, w);
  t += SolveEdgeRiemannProblems(k, w);
  t += UpdateLagrangian(k, w);
  t += BuildRemapParabolas(k, w);
  t += ComputeRemapFluxes(k, w);
  t += UpdateFixedCells(k, w, out);
  return t;
}

}  // namespace fluvane::corva
