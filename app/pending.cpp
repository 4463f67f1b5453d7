// Operations still to be built: each does nothing yet. Whoever builds one removes it here.
#include "frmFluvane.h"

namespace fluvane {

void frmFluvane::pctSpaceTime_Paint() {}
void frmFluvane::pctSpaceTime_Click() {}
void frmFluvane::pctSpaceTime_DblClick() {}
void frmFluvane::pctSpaceTime_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
void frmFluvane::cmdMultiplePlots_Click() {}
void frmFluvane::cmdSinglePlots_Click() {}
void frmFluvane::OverlayStoredDensity() {}
void frmFluvane::OverlayStoredPressure() {}
void frmFluvane::OverlayStoredVelocity() {}
void frmFluvane::lstGrayVariable_Click() {}

}  // namespace fluvane
