// Implements the main loop of the window: the metronome's tick, which advances the live state
// by a number of time steps (the engine's AdvanceOneStep), shows the time, stores a snapshot
// at every plot instant and stops at the stop time.
#include <algorithm>
#include <cmath>

#include "engine/step.h"
#include "frmFluvane.h"
#include "number_text.h"
#include "scope_guard.h"

namespace fluvane {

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
  RhoNew.Reshape(-6, n + 7);
  PNew.Reshape(-6, n + 7);
  VXNew.Reshape(-6, n + 7);

  StepState state{NGridCells, NBDY,   MnBdry,    MxBdry,     X,          Rho,        P,
                  VX,         VY,     FSmoke,    RhoNew,     PNew,       VXNew,      VYNew,
                  FSmokeNew,  Time,   DTime,     CourantOut, FlopCounts};
  StepRules rules{{Gamma, RhoFloor, AuxFloor, PFloor, VXZero, difcon, shkjmp, wavhaf},
                  CourantNumber};
  rules.MaxDTime = DTPlot;
  rules.MaxAttempts = kMaxCourantAttempts;
  rules.metering = MflopMetering != 0;
  // The Mflop/s meter counts every attempt, repeated ones included.
  const StepOutcome step = AdvanceOneStep(
      *scheme_caller_, SchemeName.toStdString(), rules, state,
      [this](const SchemeCallResult& call) {
        LastSchemeCall = call;
        if (call.ok()) UpdateMflopMeter();
      });

  switch (step.status) {
    case StepStatus::kTaken:
      break;
    case StepStatus::kCallFailed:
      StopRunWithMessage(QString::fromStdString(step.call.message));
      return false;
    case StepStatus::kCourantNotFinite:
      StopRunWithMessage("The scheme " + SchemeName +
                         " returned a Courant number that is not a number. The run is paused "
                         "at the last good state.");
      return false;
    case StepStatus::kCourantStaysHigh:
      StopRunWithMessage("The scheme " + SchemeName + " still reports a Courant number of " +
                         GeneralText(CourantOut) + " after " +
                         QString::number(kMaxCourantAttempts) +
                         " ever smaller time steps. The run is paused at the last good state.");
      return false;
    case StepStatus::kResultsNotFinite:
      // Results that are not numbers never reach the cells.
      StopRunWithMessage("The scheme " + SchemeName +
                         " returned values that are not numbers. The run is paused at the last "
                         "good state.");
      return false;
  }

  // The cells hold a computed state now, no longer one loaded from the store.
  CellsFromStore = false;
  CellsStoredState = -1;

  txtTime->SetText("t=" + Format(Time, "#0.0####"));
  TimeToNextPlot = TimeToNextPlot - step.dt;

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
      // The bar and the box both name the newest state, so that once the run pauses or stops
      // a typed number of another state differs from the bar's and loads that state. The bar
      // follows quietly: the cells hold the state just stored, in full precision.
      vsbStoredStateNumber->SetMax(NStoredStates - 1);
      {
        const ScopedValue quiet(browsing_quiet_, true);
        vsbStoredStateNumber->SetValue(StoredStateNumber);
      }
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
