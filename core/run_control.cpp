// Implements the window's run control: Begin, Pause, Continue and Restart.
#include <algorithm>
#include <cmath>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

void frmFluvane::cmdBegin_Click() {
  if (Time != 0.0) return;
  const int n = NGridCells;
  SizeStoredArrays(false);
  StoredCapacity = (n + 2) * NStateSlots;

  // Ghost cells of state 0 by the kind of problem, not by the boundary types.
  BoundedArray<double>* arrays[5] = {&Rho, &P, &VX, &VY, &FSmoke};
  for (BoundedArray<double>* a : arrays) {
    if (SoundWaveMode == 0) {
      (*a)(0) = (*a)(1);
      (*a)(n + 1) = (*a)(n);
    } else {
      (*a)(0) = (*a)(n);
      (*a)(n + 1) = (*a)(1);
    }
  }
  if (SoundWaveMode == 0) {
    VX(0) = -VX(1);
    VX(n + 1) = -VX(n);
  }

  StoreState(0);
  StoredOffset = n + 2;
  PlotRangesFromData();
  cmdNumericalScheme->SetCaption(SchemeName);
  ShowProblemSummary();
  NStoredStates = 1;
  Paused = 0;
}

void frmFluvane::cmdPause_Click() { Paused = 1; }

void frmFluvane::cmdContinue_Click() {
  // With nothing stored there is no state to continue from: the click does nothing.
  if (NStoredStates < 1) return;
  const int newest = NStoredStates - 1;
  if (StoredStateNumber != newest) {
    // The student browsed back: the newest stored state is loaded (through the stored-state
    // box and bar) and the run goes on from it at its own time.
    StoredStateNumber = newest;
    // A slot that a set-up emptied has no time of this problem: the present time stays.
    if (StoredStateHeld(newest)) Time = StoredTime[StoredStateNumber];
    txtStoredStateNumber->SetText(QString::number(StoredStateNumber));
    // The bar may already stand at the newest state although older cells are shown.
    LoadStoredState(StoredStateNumber);
  }
  // Otherwise the cells hold the newest state or a newer one (a pause between plot instants):
  // Time is that of the cells, and stays.
  Paused = 0;
}

void frmFluvane::cmdRestart_Click() {
  // Without a stored state 0 of the present problem there is nothing to go back to; the click
  // says so and changes nothing.
  if (!HaveStoredStart || StoredRho.Empty()) {
    Paused = 1;
    dialogs_->MsgBox("There is no starting state of the present problem to restart from. "
                     "Set up a problem, or press Begin first.",
                     "Restart");
    return;
  }
  const int n = NGridCells;
  TimeToNextPlot = DTPlot;
  Time = 0;
  MflopTotal = 0;
  MflopSeconds = 0;
  Paused = 1;

  for (int i = 0; i <= n + 1; ++i) {
    Rho(i) = StoredRho(i);
    P(i) = StoredP(i);
    VX(i) = StoredVX(i);
    VY(i) = StoredVY(i);
    FSmoke(i) = StoredFSmoke(i);
  }
  DTime = CourantNumber * 0.1 * SmallestCrossingTime();

  SizeStoredArrays(false);
  StoredCapacity = (n + 2) * NStateSlots;
  StoreState(0);
  StoredOffset = n + 2;
  PlotRangesFromData();
  NStoredStates = 1;
  if (DTime > DTPlot) DTime = DTPlot;

  txtTime->SetText("t=" + Format(Time, "#0.0####"));
  vsbStoredStateNumber->SetMin(0);
  vsbStoredStateNumber->SetMax(NStoredStates - 1);
  txtCourantNumber->SetText(Format(CourantNumber, "#0.0##"));
  RepaintLinePlots();
}

bool frmFluvane::StoredStateHeld(int k) const {
  const int n = NGridCells;
  const long long b = static_cast<long long>(n + 2) * k;
  if (k < 0 || n < 1 || StoredRho.Empty() || b + n + 1 > StoredRho.Hi()) return false;
  // A set-up clears the store and writes state 0 only, while the counters keep the earlier
  // run's count: the slots in between hold zeros. Every state the window stores has densities
  // at or above the floor.
  return StoredRho(static_cast<int>(b) + 1) > 0;
}

void frmFluvane::LoadStoredState(int k) {
  const int n = NGridCells;
  const int b = (n + 2) * k;
  if (!StoredStateHeld(k)) return;
  for (int i = 0; i <= n + 1; ++i) {
    Rho(i) = StoredRho(b + i);
    P(i) = StoredP(b + i);
    VX(i) = StoredVX(b + i);
    VY(i) = StoredVY(b + i);
    FSmoke(i) = StoredFSmoke(b + i);
  }
}

}  // namespace fluvane
