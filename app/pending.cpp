// Operations still to be built: each does nothing yet. Whoever builds one removes it here.
#include "frmFluvane.h"

namespace fluvane {

void frmFluvane::SetUpTwoStateProblem(const TestProblem& /*t*/) {}
void frmFluvane::SetUpSoundWave() {}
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

}  // namespace fluvane
