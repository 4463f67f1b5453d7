// Operations still to be built: each does nothing yet. Whoever builds one removes it here.
#include "frmFluvane.h"

namespace fluvane {

void frmFluvane::cmdNumericalScheme_Click() {}
void frmFluvane::cmdBoundaryConditionType_Click() {}
void frmFluvane::cmdGetDiffConsts_Click() {}
void frmFluvane::cmdGetTitle_Click() {}
void frmFluvane::cmdDocumentation_Click() {}
void frmFluvane::cmdWriteSetUp_Click() {}
void frmFluvane::cmdReadSetUp_Click() {}

}  // namespace fluvane
