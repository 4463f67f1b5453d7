// Implements the two plot modes of the line plots (single: each change of the present cell or
// of the stored state on display clears the plots first; multiple: the new curves are laid over
// the old ones) and the overlays of every stored state of one variable.
#include "frmFluvane.h"

namespace fluvane {
namespace {

// Paints every stored state of one variable into its plot, one over another: the variable's
// live array is loaded with each state in turn and the plot painted without clearing. The
// other live arrays keep their values; this one ends holding the newest state.
void OverlayStored(frmFluvane& w, const ZeroedArray<float>& stored, BoundedArray<double>& live,
                   void (frmFluvane::*paint)()) {
  const int states = w.NStoredStates;  // taken once
  const int n = w.NGridCells;
  if (states < 1 || n < 1 || !live.Has(0) || !live.Has(n + 1)) return;
  for (int k = 0; k < states; ++k) {
    const int b = (n + 2) * k;
    // A count left from a larger store names states the arrays no longer hold.
    if (stored.Empty() || b < stored.Lo() || b + n + 1 > stored.Hi()) break;
    for (int i = 0; i <= n + 1; ++i) live(i) = stored(b + i);
    (w.*paint)();
  }
}

}  // namespace

void frmFluvane::cmdMultiplePlots_Click() { MultiplePlots = 1; }

void frmFluvane::cmdSinglePlots_Click() {
  MultiplePlots = 0;
  PaintLinePlotsInPlotMode();
}

void frmFluvane::OverlayStoredDensity() {
  OverlayStored(*this, StoredRho, Rho, &frmFluvane::pctDensityPlot_Paint);
}

void frmFluvane::OverlayStoredPressure() {
  OverlayStored(*this, StoredP, P, &frmFluvane::pctPressurePlot_Paint);
}

void frmFluvane::OverlayStoredVelocity() {
  OverlayStored(*this, StoredVX, VX, &frmFluvane::pctVelocityPlot_Paint);
}

}  // namespace fluvane
