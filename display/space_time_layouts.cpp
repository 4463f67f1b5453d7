// Implements the two layouts of the space-time picture (a click makes it small, a double click
// makes it big, over the whole block of the four pictures) and the mouse pick of a stored
// state and a cell in it while the run is paused.
#include <algorithm>
#include <cmath>

#include "editing_common.h"
#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

void frmFluvane::pctSpaceTime_Click() {
  pctSpaceTime->MoveTwips(7920, 6240, 6800, 2895);
  SpaceTimeBig = 0;
  txtPressureMin->show();
  txtPressureMax->show();
  txtDensityMin->show();
  txtDensityMax->show();
  // The velocity plot's own label and limits come back.
  if (SoundWaveMode == 0) {
    lblVelocityPlot->SetCaption("Velocity");
    txtVelocityMin->SetText(Format(VXMin, "##0.0####"));
    txtVelocityMax->SetText(Format(VXMax, "##0.0####"));
  } else {
    lblVelocityPlot->SetCaption("R-  Riemann Invariant");
    txtVelocityMin->SetText(Format(RMinusMin, "##0.0######"));
    txtVelocityMax->SetText(Format(RMinusMax, "##0.0######"));
  }
  pctSpaceTime_Paint();
}

void frmFluvane::pctSpaceTime_DblClick() {
  pctSpaceTime->MoveTwips(120, 2520, 14600, 6615);
  pctSpaceTime->raise();  // over the four pictures and the labels and bar between them
  SpaceTimeBig = 1;
  txtPressureMin->hide();
  txtPressureMax->hide();
  txtDensityMin->hide();
  txtDensityMax->hide();
  // With the two velocity limit boxes below the picture, the image's legend.
  lblVelocityPlot->SetCaption(lstGrayVariable->Text());
  pctSpaceTime_Paint();
}

void frmFluvane::pctSpaceTime_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
  if (Paused == 0 || NStoredStates <= 1) return;
  const int n_cells = NGridCells;
  if (n_cells < 1 || !this->X.Has(1) || !this->X.Has(n_cells + 1)) return;

  // The stored state: equal bands from state 0 at the bottom edge to the newest at the top.
  const double n = NStoredStates;
  const double height = std::abs(pctSpaceTime->ScaleHeight());
  const double width = pctSpaceTime->ScaleWidth();
  const int k = CLng(n - Y / (height / n));
  // A press above the top edge (dragged in from outside) picks the newest state.
  const int j = std::clamp(k - 1, 0, NStoredStates - 1);

  // The cell: the last one whose left edge lies at or left of the pointer mapped onto the grid;
  // left of the grid, the first cell.
  const double span = this->X(n_cells + 1) - this->X(1);
  const double xpos = X / (width / span);
  const int m = std::max(editing::LastCellWithEdgeLeftOf(*this, xpos, true), 1);

  // A slot the store does not hold (emptied by a set-up, or past a smaller store) is not
  // picked: nothing changes.
  if (!StoredStateShowable(j) || !editing::IsRealCell(*this, m)) return;
  LoadStoredState(j);

  MSelected = m;
  RhoSelected = Rho(m);
  PSelected = P(m);
  VXSelected = VX(m);
  txtDensity->SetText(Format(RhoSelected, "##0.0####"));
  txtPressure->SetText(Format(PSelected, "##0.0####"));
  txtVelocity->SetText(Format(VXSelected, "##0.0####"));
  txtMSelected->SetText(Format(MSelected, "###0"));

  StoredStateNumber = j;
  // The box names the picked state, and with it the bar and the time box, also when it named
  // that state before the pick (over cells newer than it).
  NameStoredStateInBox(j);

  pctDensityPlot_Paint();
  pctPressurePlot_Paint();
  pctVelocityPlot_Paint();
  pctSpaceTime_Paint();
}

}  // namespace fluvane
