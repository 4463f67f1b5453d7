// Operations still to be built: each does nothing yet. Whoever builds one removes it here.
#include "frmFluvane.h"

namespace fluvane {

void frmFluvane::SetUpTwoStateProblem(const TestProblem& /*t*/) {}
void frmFluvane::SetUpSoundWave() {}
void frmFluvane::FillGhostCells() {}
void frmFluvane::CallSchemeLibrary() {}
void frmFluvane::UpdateMflopMeter() {}
void frmFluvane::tmrMetronome_Timer() {}
void frmFluvane::cmdBegin_Click() {}
void frmFluvane::cmdPause_Click() {}
void frmFluvane::cmdContinue_Click() {}
void frmFluvane::cmdRestart_Click() {}
void frmFluvane::cmdTest1_Click() {}
void frmFluvane::cmdTest2_Click() {}
void frmFluvane::cmdTest3_Click() {}
void frmFluvane::cmdTest4_Click() {}
void frmFluvane::cmdTest5_Click() {}
void frmFluvane::cmdTest6_Click() {}
void frmFluvane::cmdTest7_Click() {}
void frmFluvane::cmdTest8_Click() {}
void frmFluvane::cmdSoundWave_Click() {}
void frmFluvane::cmdNumericalScheme_Click() {}
void frmFluvane::cmdBoundaryConditionType_Click() {}
void frmFluvane::cmdGetDiffConsts_Click() {}
void frmFluvane::cmdGetTitle_Click() {}
void frmFluvane::cmdDocumentation_Click() {}
void frmFluvane::cmdWriteSetUp_Click() {}
void frmFluvane::cmdReadSetUp_Click() {}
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
void frmFluvane::txtStoredStateNumber_Change() {}
void frmFluvane::vsbStoredStateNumber_Change() {}
void frmFluvane::cmdSelect_Click() {}
void frmFluvane::cmdDeselect_Click() {}
void frmFluvane::cmdReset_Click() {}
void frmFluvane::pctDensityPlot_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
void frmFluvane::pctPressurePlot_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
void frmFluvane::pctVelocityPlot_MouseDown(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {}
void frmFluvane::txtDensity_Change() {}
void frmFluvane::txtPressure_Change() {}
void frmFluvane::txtVelocity_Change() {}
void frmFluvane::txtMSelected_Change() {}
void frmFluvane::hsbDensity_Change() {}
void frmFluvane::hsbPressure_Change() {}
void frmFluvane::hsbVelocity_Change() {}
void frmFluvane::hsbMSelected_Change() {}
void frmFluvane::txtNGridCells_Change() {}
void frmFluvane::txtCourantNumber_Change() {}
void frmFluvane::txtMSec_Change() {}
void frmFluvane::txtNPeriods_Change() {}
void frmFluvane::txtNPlotsPerPeriod_Change() {}

}  // namespace fluvane
