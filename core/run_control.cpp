// Implements the window's run control: Begin, Pause, Continue and Restart.
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "frmFluvane.h"
#include "number_text.h"
#include "scope_guard.h"

namespace fluvane {

namespace {

// Whether a step of dt taken at `time` moves on a run that ends at `stop`: a number above 0
// that still changes the time, now and at the stop time.
bool MovesOn(double time, double stop, double dt) {
  if (!std::isfinite(dt) || !(dt > 0) || !(time + dt > time)) return false;
  return !std::isfinite(stop) || stop + dt > stop;
}

// The real cell (1 to N) whose signals cross it fastest: the speed |VX| + c of the faster
// acoustic wave, as the first time step takes it. An end cell holds the gas of the cell beside
// it, or of the end row next to that cell, and its crossing time counts as that cell's. A
// speed that is not a finite number crosses the cell at once. `crossing` is the smallest
// crossing time of all, end cells included; the speeds and `own_crossing` are those of the
// named cell's own gas. Beside it, the real cells too fast for any first step to move on a run
// that ends at `stop`, counted, with the first and the last of them, and the smallest crossing
// time of the other cells (infinite when there are none).
struct FastestCell {
  int cell = -1;
  double crossing = 0, own_crossing = 0, speed = 0, sound = 0;
  int too_fast = 0, first = 0, last = 0;
  double others = std::numeric_limits<double>::infinity();
};

FastestCell FastestCellOf(const frmFluvane& w, double stop) {
  FastestCell f;
  const int n = w.NGridCells;
  if (n < 1 || !w.X.Has(n + 2)) return f;
  for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX})
    if (!a->Has(0) || !a->Has(n + 1)) return f;
  struct Gas {
    double speed, sound, crossing;
  };
  const auto gas_of = [&w](int i) {
    Gas g;
    g.sound = std::sqrt(w.Gamma * w.P(i) / w.Rho(i));
    g.speed = std::abs(w.VX(i)) + g.sound;
    g.crossing = (w.X(i + 1) - w.X(i)) / g.speed;
    if (!std::isfinite(g.speed) || !(g.crossing >= 0)) g.crossing = 0;
    return g;
  };
  for (int i = 1; i <= n; ++i) {
    const Gas own = gas_of(i);
    double t = own.crossing;
    if (i == 1) t = std::min(t, gas_of(0).crossing);
    if (i == n) t = std::min(t, gas_of(n + 1).crossing);
    if (!MovesOn(w.Time, stop, 0.1 * t)) {
      if (f.too_fast++ == 0) f.first = i;
      f.last = i;
    } else {
      f.others = std::min(f.others, t);
    }
    if (f.cell >= 0 && !(t < f.crossing)) continue;
    f.cell = i;
    f.crossing = t;
    f.own_crossing = own.crossing;
    f.speed = own.speed;
    f.sound = own.sound;
  }
  return f;
}

// The time units that the store's most slots hold at the present cells and plots per time
// unit: the longest run it keeps whole.
double UnitsTheStoreHolds(const frmFluvane& w) {
  return frmFluvane::StateSlotsFor(w.NGridCells, w.NPlotsPerPeriod,
                                   std::numeric_limits<double>::infinity(),
                                   w.StoredValuesLimit) /
         static_cast<double>(w.NPlotsPerPeriod);
}

// The most time units, rounded down to two significant digits and written as the time-units
// box reads them back, for a run from t=0 that a step of `step` moves on to its end and whose
// every state the store keeps; empty when there are none.
QString UnitsToRun(const frmFluvane& w, double step) {
  const int n = w.NGridCells;
  const int plots = w.NPlotsPerPeriod;
  const auto fits = [&](double units) {
    const double stop = units * w.Period;
    return units > 0 && MovesOn(0, stop, step) && w.StoreWouldReach(n, plots, units, stop);
  };
  // Within the store's most slots, and within 2^52 steps, where the step still changes t.
  double bound = std::min(UnitsTheStoreHolds(w), std::ldexp(step, 52) / w.Period);
  for (int k = 0; k < 1000 && bound > 0 && std::isfinite(bound); ++k) {
    const double digit = std::pow(10.0, std::floor(std::log10(bound)) - 1);
    const double rounded = std::floor(bound / digit) * digit;
    const QString text = GeneralText(rounded);
    if (fits(ParseNumber(text).value_or(0))) return text;
    bound = rounded - digit;
  }
  return {};
}

}  // namespace

bool frmFluvane::StepMovesRunOn(double dt) const {
  // A step below the resolution of the stop time (from a Courant number of 1e-300, say) would
  // leave the run creeping for ever short of its end.
  return MovesOn(Time, TStop, dt);
}

bool frmFluvane::TimeStepUsable() const { return StepMovesRunOn(DTime); }

QString frmFluvane::UnusableTimeStepText() const {
  const QString said = "The time step is " + GeneralText(DTime) +
                       ": with it the run cannot advance to its stop time.";
  // The largest first step any Courant number below 1 gives on these cells: a tenth of the
  // smallest crossing time, of a cell by its fastest signal or of a cell's width at the
  // set-up's sound speed SoundSpeed0. When it would move the run on, the Courant number makes
  // the step too small. When it would move on only a run of ordinary length, one the store
  // keeps whole (the stop time of a longer run may be too large for any step that the gas
  // allows to change it), the run is too long. Otherwise the gas is too fast: its fastest
  // signals cross a cell in a time far below the run's, whose time unit is the sound crossing
  // time of cell 1 at the set-up.
  const double ordinary = std::min(TStop, Period * UnitsTheStoreHolds(*this));
  const FastestCell f = FastestCellOf(*this, ordinary);
  const double by_sound_speed0 =
      X.Has(2) ? (X(2) - X(1)) / SoundSpeed0 : std::numeric_limits<double>::infinity();
  const bool by_cells = f.cell >= 0 && !(by_sound_speed0 < f.crossing);
  const double largest = by_cells ? f.crossing : by_sound_speed0;
  if (StepMovesRunOn(0.1 * largest) || !(by_cells || std::isfinite(by_sound_speed0)))
    return said + " Type a Courant number that is not so small (above 0 and below 1), then press "
                  "Restart to begin the run again.";
  const auto rounded = [](double v) { return QString::number(v, 'g', 4); };
  const QString units_now =
      StopTimeFromTheBoxes() ? GeneralText(Periods) : rounded(TStop / Period);
  const QString to_run = " or less in Time Units to Run";
  if (MovesOn(Time, ordinary, 0.1 * largest)) {
    // The present step moves a run of ordinary length on, or else the Courant number makes it
    // too small for one as well: the time units are then those for the step of a Courant
    // number of 0.1.
    const bool courant_too = !MovesOn(Time, ordinary, DTime);
    const QString units =
        UnitsToRun(*this, courant_too ? std::min(0.01 * largest, DTPlot) : DTime);
    if (!units.isEmpty()) {
      const QString courant = "the Courant number (" + GeneralText(CourantNumber) + ")";
      const QString why = courant_too ? " The run is too long, and " + courant +
                                            " too small even for a shorter run."
                                      : " Neither " + courant +
                                            " nor the gas makes it too small: the run is too long.";
      const QString first = courant_too ? "Type a Courant number from 0.1 to below 1, press "
                                          "Restart, type "
                            : Time == 0 ? "Type "
                                        : "Press Restart, type ";
      return said + why + " It lasts " + units_now + " time units, until t=" + rounded(TStop) +
             ", and that far from t=0 no time step that the gas allows (with any Courant number "
             "below 1) changes t any more. " +
             first + units + to_run + " (a run the store keeps whole), and press Begin.";
    }
  }
  const QString no_courant = " The Courant number (" + GeneralText(CourantNumber) +
                             ") is not what makes it so small, and no Courant number would help:";
  if (!by_cells)
    return said + no_courant + " the set-up's sound speed \"SoundSpeed0\", " +
           GeneralText(SoundSpeed0) +
           ", bounds the time step to the time it takes to cross a cell. Read a set-up file "
           "whose \"SoundSpeed0\" is not so large, and press Begin.";
  const int i = f.cell;
  const bool flow = std::abs(VX(i)) > f.sound;
  QString text = said + no_courant + " the gas in cell " + QString::number(i) +
                 " carries its signals at " + rounded(f.speed) + " (its velocity " +
                 GeneralText(VX(i)) + " and its sound speed " + rounded(f.sound) +
                 ", from the pressure " + GeneralText(P(i)) + " and the density " +
                 GeneralText(Rho(i)) + "), so they cross the cell in " +
                 rounded(f.own_crossing) + ", while the run lasts until t=" + rounded(TStop) +
                 ".";
  const QString change = flow ? "a smaller velocity" : "a smaller pressure or a larger density";
  const QString select = Time == 0 ? "Select" : "Press Restart, then select";
  if (f.too_fast > 1) {
    // Many cells of such a gas (a first Select lays its values over the whole grid): one
    // Select at a time would only name the next of them.
    text += " The gas of " + QString::number(f.too_fast) + " cells, from cell " +
            QString::number(f.first) + " to cell " + QString::number(f.last) + ", is that fast.";
  }
  // A run longer than an ordinary one may be too long as well for the step that the other
  // cells allow (with the present Courant number, or with 0.1 when it is smaller, which is
  // named in its own turn): the time units are then those for that step.
  const double other_step =
      std::min(std::max(CourantNumber, 0.1) * 0.1 * std::min(f.others, by_sound_speed0), DTPlot);
  const QString units = ordinary < TStop && !MovesOn(Time, TStop, other_step)
                            ? UnitsToRun(*this, other_step)
                            : QString();
  if (!units.isEmpty())
    text += " The run is too long as well: " + units_now +
            " time units are too many even for the time step of a gas that is not so fast.";
  // Select on cell 1 or N gives the end cell beyond it the same values.
  text += " " + select +
          (f.too_fast > 1 ? " the control points among them with " + change +
                                " (the cells between control points follow them)"
                          : " cell " + QString::number(i) + " with " + change) +
          " (or change the set-up file)" +
          (units.isEmpty() ? QString() : ", type " + units + to_run) + ", and press Begin.";
  return text;
}

bool frmFluvane::StopTimeFromTheBoxes() const {
  // The time-units box sets the stop time whenever it changes, and so does every set-up but
  // the test buttons', which bring a stop time of their own.
  return TStop == Period * Periods;
}

bool frmFluvane::StoreWouldReach(int cells, int plots, double periods, double stop) const {
  return StateSlotsFor(cells, plots, periods, StoredValuesLimit) >=
         SlotsToReach(stop, Period / plots);
}

QString frmFluvane::WaysToKeepTheWholeRun(long long asked) const {
  const int n = NGridCells;
  const int plots = NPlotsPerPeriod;
  const bool own_stop = !StopTimeFromTheBoxes();
  // The most slots a store on this many cells can have, however long the run.
  const auto limit = [this](int cells) {
    return StateSlotsFor(cells, 1, std::numeric_limits<double>::infinity(), StoredValuesLimit);
  };
  const auto asked_with = [this](int p) { return SlotsToReach(TStop, Period / p); };

  // The cells and plots per time unit of each way; the time units follow from them.
  struct Way { int cells, plots; };
  std::vector<Way> ways;
  if (limit(n) >= asked) {
    ways.push_back({n, plots});
  } else {
    // Fewer plots per time unit: the most whose run the limit holds.
    if (plots > 1) {
      const double units = TStop / Period;
      int m = plots - 1;
      if (units > 0 && std::isfinite(units))
        m = static_cast<int>(std::clamp(std::floor(limit(n) / units), 1.0, m * 1.0));
      while (m < plots - 1 && asked_with(m + 1) <= limit(n)) ++m;
      while (m >= 1 && asked_with(m) > limit(n)) --m;
      if (m >= 1) ways.push_back({n, m});
    }
    // Fewer cells: the most whose store has room for the run's states (within the bar's cap).
    if (asked <= kMaxStateSlots) {
      const long long most = StoredValuesLimit / (asked + 1) - 2;
      if (most >= std::max(6, NSelected) && most < n &&
          (SoundWaveMode == 0 || SoundWaveRefusal(static_cast<int>(most)).isEmpty()))
        ways.push_back({static_cast<int>(most), plots});
    }
  }

  QStringList texts;
  for (const Way& way : ways) {
    QStringList typed;
    if (way.cells != n) typed << QString::number(way.cells) + " in N Grid Cells";
    if (way.plots != plots) typed << QString::number(way.plots) + " in Plots / Time Unit";
    double periods = Periods;
    double stop = TStop;
    const long long run_slots = asked_with(way.plots);
    if (StateSlotsAsked(way.plots, Periods) < run_slots) {
      // Time units for a whole number of plot intervals up to the stop time. A test's own
      // stop time comes back with its button, and more time units only add slots; a stop
      // time of the box moves with the number typed, which must then be this one.
      const QString units = GeneralText(static_cast<double>(run_slots) / way.plots);
      periods = ParseNumber(units).value_or(Periods);
      if (!own_stop) stop = periods * Period;
      typed << units + (own_stop ? " or more" : "") + " in Time Units to Run";
    }
    if (!typed.isEmpty() && StoreWouldReach(way.cells, way.plots, periods, stop))
      texts << typed.join(" and ");
  }
  if (texts.isEmpty())
    return "No number of plots per time unit or of cells keeps the whole run in the store.";
  QString text = "To keep the whole run, press Restart, type " + texts[0];
  if (texts.size() > 1) text += " (or " + texts[1] + ")";
  return text + (own_stop ? ", press the test button again and press Begin."
                          : " and press Begin.");
}

void frmFluvane::TellWhenTheStoreIsTooSmall() {
  // The store keeps states 0 to NStateSlots - 1, the first at the start and one at each plot
  // instant, and reaches the stop time when every plot instant before it has a slot. It falls
  // short when the limits of memory and of the stored-state bar leave fewer slots than the
  // boxes ask for, when their product rounds down, or when a test's own stop time lies past
  // the run length in the boxes. The run then goes on to its end without storing more.
  const long long asked = SlotsToReach(TStop, DTPlot);
  if (NStateSlots >= asked) return;
  const int kept = NStateSlots;
  const QString units = StopTimeFromTheBoxes() ? GeneralText(Periods)
                                               : QString::number(TStop / Period, 'g', 4);
  const QString text =
      "The store has room for " + QString::number(kept) + " of the " + QString::number(asked) +
      " states this run asks for (" + QString::number(NPlotsPerPeriod) +
      " plots per time unit for " + units + " time units on " + QString::number(NGridCells) +
      " cells). States are kept up to about t=" + QString::number((kept - 1) * DTPlot, 'g', 4) +
      "; the run goes on to t=" + QString::number(TStop, 'g', 4) +
      " without storing more. " + WaysToKeepTheWholeRun(asked);
  if (text == StoreNoticeTold) return;
  StoreNoticeTold = text;
  dialogs_->Notice(text, "Stored states");
}

void frmFluvane::cmdBegin_Click() {
  if (Time != 0.0) return;
  // A run that cannot advance is not started.
  if (!TimeStepUsable()) {
    Paused = 1;
    dialogs_->MsgBox(UnusableTimeStepText(), "Begin");
    return;
  }
  const int n = NGridCells;
  SizeStoredArrays(false);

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
  TellWhenTheStoreIsTooSmall();
}

void frmFluvane::cmdPause_Click() { Paused = 1; }

void frmFluvane::cmdContinue_Click() {
  // With nothing stored there is no state to continue from: the click does nothing.
  if (NStoredStates < 1) return;
  if (!TimeStepUsable()) {
    Paused = 1;
    dialogs_->MsgBox(UnusableTimeStepText(), "Continue");
    return;
  }
  const int newest = NStoredStates - 1;
  if (StoredStateShowable(newest) && (StoredStateNumber != newest || CellsFromStore)) {
    // The student browsed: the newest stored state is loaded (through the stored-state box
    // and bar) and the run goes on from it at its own time, with its next plot instant one
    // plot interval later.
    StoredStateNumber = newest;
    Time = StoredTime[StoredStateNumber];
    TimeToNextPlot = DTPlot;
    NameStoredStateInBox(StoredStateNumber);
  } else {
    // The cells hold the newest state or a newer one (a pause between plot instants), and
    // Time is theirs; or the newest slot is one a set-up emptied, which has no time of this
    // problem, and the cells and the present time stay. Either way nothing is loaded, and the
    // box and the bar name the state on display (a drag of the bar or a number typed while the
    // run went on may have left them apart).
    const ScopedValue quiet(browsing_quiet_, true);
    txtStoredStateNumber->SetText(QString::number(StoredStateNumber));
    vsbStoredStateNumber->SetValue(StoredStateNumber);
  }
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
  StoreState(0);
  StoredOffset = n + 2;
  PlotRangesFromData();
  NStoredStates = 1;
  if (DTime > DTPlot) DTime = DTPlot;

  {
    // The bar, which stood at the run's newest state, goes back to state 0 without loading
    // it: the cells hold it already.
    const ScopedValue quiet(browsing_quiet_, true);
    vsbStoredStateNumber->SetMin(0);
    vsbStoredStateNumber->SetMax(NStoredStates - 1);
  }
  // State 0 is the state on display, whatever the number box showed before: its number, and
  // with it the marks of the control points.
  StoredStateNumber = 0;
  txtStoredStateNumber->SetText("0");
  txtTime->SetText("t=" + Format(Time, "#0.0####"));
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
  CellsFromStore = true;
  CellsStoredState = k;
}

}  // namespace fluvane
