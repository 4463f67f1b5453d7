// Implements the browsing of stored states: the stored-state bar and number box follow each
// other, and the chosen state is loaded into the live cells and drawn.
#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

void frmFluvane::vsbStoredStateNumber_Change() {
  if (Paused == 0) return;
  const int k = vsbStoredStateNumber->Value();
  // The bar's range follows the store, but a state the store does not hold is never loaded.
  if (k < 0 || k >= std::max(NStoredStates, 1)) return;
  StoredStateNumber = k;
  txtStoredStateNumber->SetText(Format(StoredStateNumber, "###0"));
  txtTime->SetText("t=" + Format(StoredTime[StoredStateNumber], "#0.0####"));
  StoredOffset = (NGridCells + 2) * StoredStateNumber;
  LoadStoredState(StoredStateNumber);
  // In multiple-plot mode the state's curves go over the ones already drawn.
  PaintLinePlotsInPlotMode();
}

void frmFluvane::vsbStoredStateNumber_Scroll() { vsbStoredStateNumber_Change(); }

void frmFluvane::txtStoredStateNumber_Change() {
  if (Paused == 0) return;
  const std::optional<double> v = ParseNumber(txtStoredStateNumber->Text());
  // Empty text, text that is not a number, a negative number and a state the store does not
  // hold are all refused without changing anything.
  if (!v || *v < 0) return;
  bool exact = true;
  const int k = CLng(*v, &exact);
  if (!exact || k >= std::max(NStoredStates, 1)) return;
  StoredStateNumber = k;
  if (vsbStoredStateNumber->Value() != StoredStateNumber)
    vsbStoredStateNumber->SetValue(StoredStateNumber);
  txtTime->SetText("t=" + Format(StoredTime[StoredStateNumber], "#0.####"));
}

}  // namespace fluvane
