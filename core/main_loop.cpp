// Implements the main loop of the window: the metronome's tick, which advances the live state
// by a number of time steps through the chosen scheme library, adapts the time step to the
// target Courant number, stores a snapshot at every plot instant and stops at the stop time.
#include <algorithm>
#include <cmath>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

namespace {

bool AllFinite(const BoundedArray<double>& a, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(a(i))) return false;
  return true;
}

// Sizes an array for the grid only when its bounds change, so a run allocates nothing per tick.
void SizeFor(BoundedArray<double>& a, int lo, int hi) {
  if (a.Lo() != lo || a.Hi() != hi) a.Resize(lo, hi);
}

}  // namespace

int frmFluvane::StepsPerTick() const {
  int steps = NGridCells / 30;
  if (SoundWaveMode == 1 && RhoMax < 1.08) {
    const double q = 0.1 / DTime;
    steps = std::isfinite(q) ? CLng(std::min(q, static_cast<double>(kMaxStepsPerTick))) : 1;
  }
  return std::clamp(steps, 1, kMaxStepsPerTick);
}

void frmFluvane::StopRunWithMessage(const QString& text) {
  Paused = 1;
  dialogs_->MsgBox(text, "Run paused");
}

void frmFluvane::tmrMetronome_Timer() {
  if (Paused != 0) return;
  // A message box opened by a step runs its own event loop; ticks that come meanwhile wait.
  if (in_tick_) return;
  if (!TimeStepUsable()) {
    StopRunWithMessage(UnusableTimeStepText());
    return;
  }
  in_tick_ = true;

  const int steps = StepsPerTick();
  for (int s = 0; s < steps; ++s)
    if (!TakeOneStep()) break;

  FillGhostCells();
  WidenOverCells();
  MultiplePlots = 0;
  RepaintLinePlots();
  MultiplePlots = 0;
  in_tick_ = false;
  PaintSpaceTimeAfterTick();
}

bool frmFluvane::TakeOneStep() {
  const int n = NGridCells;
  SizeFor(RhoNew, -6, n + 7);
  SizeFor(PNew, -6, n + 7);
  SizeFor(VXNew, -6, n + 7);

  // Attempts, each with a smaller step while the library's Courant number is 1 or more.
  for (int attempt = 1;; ++attempt) {
    CourantOut = 0;
    FillGhostCells();
    CallSchemeLibrary();
    if (!LastSchemeCall.ok()) {
      StopRunWithMessage(QString::fromStdString(LastSchemeCall.message));
      return false;
    }
    if (!std::isfinite(CourantOut)) {
      StopRunWithMessage("The scheme " + SchemeName +
                         " returned a Courant number that is not a number. The run is paused "
                         "at the last good state.");
      return false;
    }
    if (CourantOut < 1) break;
    if (attempt >= kMaxCourantAttempts) {
      StopRunWithMessage("The scheme " + SchemeName + " still reports a Courant number of " +
                         GeneralText(CourantOut) + " after " +
                         QString::number(kMaxCourantAttempts) +
                         " ever smaller time steps. The run is paused at the last good state.");
      return false;
    }
    DTime = 0.9 * DTime;
  }

  // Results that are not numbers never reach the cells.
  if (!AllFinite(RhoNew, n) || !AllFinite(PNew, n) || !AllFinite(VXNew, n) ||
      !AllFinite(VYNew, n) || !AllFinite(FSmokeNew, n)) {
    StopRunWithMessage("The scheme " + SchemeName +
                       " returned values that are not numbers. The run is paused at the last "
                       "good state.");
    return false;
  }

  // Copy-back with the floors.
  for (int i = 1; i <= n; ++i) {
    Rho(i) = RhoNew(i);
    P(i) = PNew(i);
    VX(i) = VXNew(i);
    VY(i) = VYNew(i);
    FSmoke(i) = FSmokeNew(i);
    if (Rho(i) < RhoFloor) Rho(i) = RhoFloor;
    if (P(i) < PFloor) P(i) = PFloor;
    if (-VXZero < VX(i) && VX(i) < VXZero) VX(i) = 0;
    if (-VXZero < VY(i) && VY(i) < VXZero) VY(i) = 0;
  }
  CellsFromStore = false;

  Time = Time + DTime;
  txtTime->SetText("t=" + Format(Time, "#0.0####"));
  TimeToNextPlot = TimeToNextPlot - DTime;

  // Time-step adaptation towards the target Courant number.
  const double c = CourantOut;
  if (c < 0.9 * CourantNumber) {
    DTime = 1.025 * DTime;
    if (DTime > DTPlot) DTime = DTPlot;
  } else if (c > CourantNumber) {
    DTime = (CourantNumber / c) * DTime;
  }

  if (TimeToNextPlot <= 0) {
    TimeToNextPlot = TimeToNextPlot + DTPlot;
    WidenOverCells();
    StoredOffset = (n + 2) * NStoredStates;
    if (StoredOffset + n + 1 <= StoredCapacity) {
      FillGhostCells();
      StoreState(NStoredStates);
      StoredOffset = StoredOffset + n + 2;
      NStoredStates = NStoredStates + 1;
      StoredStateNumber = NStoredStates - 1;
      if (StoredStateNumber >= static_cast<int>(StoredTime.size()))
        StoredTime.resize(StoredStateNumber + 1, 0.0);
      StoredTime[StoredStateNumber] = Time;
      vsbStoredStateNumber->SetMax(NStoredStates - 1);
      txtStoredStateNumber->SetText(QString::number(StoredStateNumber));
      const int m = std::max(1, 1000 / n);
      if (NStoredStates % m == 0) pctSpaceTime_Paint();
    }
    if (Time >= TStop) {
      pctSpaceTime_Paint();
      Paused = 1;
      return false;
    }
  }
  return true;
}

}  // namespace fluvane
