// Implements the browsing of stored states: the stored-state bar and number box follow each
// other, and the chosen state is loaded into the live cells and drawn.
#include <algorithm>

#include "frmFluvane.h"
#include "number_text.h"
#include "scope_guard.h"

namespace fluvane {

bool frmFluvane::StoredStateShowable(int k) const {
  // The bar's range follows the run's count, which a set-up keeps while it empties the slots
  // after state 0 (and the range reaches one past the newest state): only a state the store
  // holds for the present problem is shown. A sound wave stores no state 0 before its Begin:
  // the store's state 0 is still the previous problem's.
  return k >= 0 && (k > 0 || HaveStoredStart) && k < std::max(NStoredStates, 1) &&
         StoredStateHeld(k);
}

void frmFluvane::LoadAndDrawStoredState(int k) {
  StoredOffset = (NGridCells + 2) * k;
  LoadStoredState(k);
  // In multiple-plot mode the state's curves go over the ones already drawn.
  PaintLinePlotsInPlotMode();
}

void frmFluvane::NameStoredStateInBox(int k) {
  const QString text = QString::number(k);
  if (txtStoredStateNumber->Text() != text) txtStoredStateNumber->SetText(text);
  else txtStoredStateNumber_Change();
}

void frmFluvane::vsbStoredStateNumber_Change() {
  const int k = vsbStoredStateNumber->Value();
  const int before = stored_state_bar_value_;
  stored_state_bar_value_ = k;
  if (browsing_quiet_ || Paused == 0) return;
  // A state the store does not hold is not shown: the bar goes back, and the box, the time,
  // the state number and the cells stay as they were.
  if (!StoredStateShowable(k)) {
    const ScopedValue quiet(browsing_quiet_, true);
    vsbStoredStateNumber->SetValue(before);
    return;
  }
  StoredStateNumber = k;
  {
    // The box follows; what its change operation would do more (the time, in its own pattern)
    // is done here.
    const ScopedValue quiet(browsing_quiet_, true);
    txtStoredStateNumber->SetText(Format(StoredStateNumber, "###0"));
  }
  txtTime->SetText("t=" + Format(StoredTime[StoredStateNumber], "#0.0####"));
  LoadAndDrawStoredState(StoredStateNumber);
}

void frmFluvane::vsbStoredStateNumber_Scroll() { vsbStoredStateNumber_Change(); }

void frmFluvane::txtStoredStateNumber_Change() {
  if (browsing_quiet_ || Paused == 0) return;
  const std::optional<double> v = ParseNumber(txtStoredStateNumber->Text());
  // Empty text, text that is not a number, a negative number and a state the store does not
  // hold are all refused without changing anything.
  if (!v || *v < 0) return;
  bool exact = true;
  const int k = CLng(*v, &exact);
  if (!exact || !StoredStateShowable(k)) return;
  StoredStateNumber = k;
  if (vsbStoredStateNumber->Value() != StoredStateNumber)
    vsbStoredStateNumber->SetValue(StoredStateNumber);
  else if (CellsStoredState != StoredStateNumber)
    // The bar names the state already, but the cells are another: after a pause between two
    // plot instants they are newer than the newest stored state, which both controls name.
    LoadAndDrawStoredState(StoredStateNumber);
  txtTime->SetText("t=" + Format(StoredTime[StoredStateNumber], "#0.####"));
}

void frmFluvane::ShowNewStoreInBrowsing() {
  // The cells already hold the new problem in full precision: nothing is loaded from the
  // store, whose state 0 is their single-precision copy.
  const ScopedValue quiet(browsing_quiet_, true);
  vsbStoredStateNumber->SetMin(0);
  vsbStoredStateNumber->SetMax(0);
  txtStoredStateNumber->SetText("0");
}

}  // namespace fluvane
