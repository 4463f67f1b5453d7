// Implements four of the run-parameter boxes of the window: the Courant number, the
// milliseconds per metronome tick, the time units to run and the stored states per time unit.
// Each validates its text at every change; a box that may not be edited at the moment is
// written back from its variable. The cells box, which regrids, is in regrid.cpp.
#include <QTimer>

#include "editing_common.h"

namespace fluvane {

namespace {

// A new number of stored-state slots re-sizes the store keeping what it holds.
void ResizeStore(frmFluvane& w) {
  w.NStateSlots =
      frmFluvane::StateSlotsFor(w.NGridCells, w.NPlotsPerPeriod, w.Periods, w.StoredValuesLimit);
  w.SizeStoredArrays(true);
}

}  // namespace

void frmFluvane::txtCourantNumber_Change() {
  // The time-step control reads the target at every step: a running run keeps its number.
  if (Paused == 0) {
    txtCourantNumber->SetText(GeneralText(CourantNumber));
    return;
  }
  const QString text = txtCourantNumber->Text();
  if (text.isEmpty() || text == ".") return;
  const std::optional<double> c = ParseNumber(text);
  // Only a target strictly between 0 and 1 keeps the scheme stable; others stay as typed.
  if (c && *c > 0 && *c < 1) CourantNumber = *c;
}

void frmFluvane::txtMSec_Change() {
  const std::optional<double> typed = editing::NumberIn(txtMSec);
  if (!typed || !(*typed > 0)) return;
  MSec = CLng(*typed);
  if (MSec < MSecMin) MSec = MSecMin;
  if (MSec > MSecMax) MSec = MSecMax;
  // A number outside the limits is shown as the one taken (this runs once more, unchanged).
  if (*typed != MSec) txtMSec->SetText(Format(MSec, "###0"));
  if (QTimer* metronome = Metronome()) metronome->setInterval(MSec);
}

void frmFluvane::txtNPeriods_Change() {
  if (!PausedAtTimeZero()) {
    txtNPeriods->SetText(GeneralText(Periods));
    return;
  }
  const std::optional<double> typed = editing::NumberIn(txtNPeriods);
  if (!typed || !(*typed > 0)) return;
  Periods = *typed;
  TStop = Periods * Period;
  ResizeStore(*this);
  ShowProblemSummary();
}

void frmFluvane::txtNPlotsPerPeriod_Change() {
  if (!PausedAtTimeZero()) {
    txtNPlotsPerPeriod->SetText(QString::number(NPlotsPerPeriod));
    return;
  }
  const std::optional<double> typed = editing::NumberIn(txtNPlotsPerPeriod);
  if (!typed || !(*typed > 0)) return;
  // A number that rounds to no plot at all (0.5 or less) would leave the plot interval
  // undefined, and one beyond the 32-bit range is no count: both are ignored like text.
  const std::optional<int> plots = editing::WholeNumberIn(txtNPlotsPerPeriod);
  if (!plots || *plots < 1) return;
  NPlotsPerPeriod = *plots;
  ResizeStore(*this);
  DTPlot = Period / NPlotsPerPeriod;
  TimeToNextPlot = DTPlot;
  if (DTPlot < DTime) DTime = DTPlot;
}

}  // namespace fluvane
