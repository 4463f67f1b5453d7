// Implements the rebuild of a problem from the selected-cell list: the list's entries are
// replayed through the present cell's boxes and Select, which lay the profile between them.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "frmFluvane.h"
#include "number_text.h"
#include "scope_guard.h"
#include "setup_file.h"

namespace fluvane {

void frmFluvane::ApplySetUp() {
  const int n = NGridCells;

  // Arrays, grid, and the background of the two end entries: the cells after the last control
  // point are filled towards the right end entry. Select fills them towards end cell N+1, which
  // holds that entry's values until Begin stores its own there: after a Restart the window's
  // profile ends on Begin's end cells, while the list, and a file, keep the end entries.
  AllocateArrays();
  const int right_end = std::max(NSelected, 0) + 1;
  for (int i = 0; i <= n + 1; ++i) {
    const int e = i < n ? 0 : right_end;
    Rho(i) = SelectedRho(e);
    P(i) = SelectedP(e);
    VX(i) = SelectedVX(e);
    VY(i) = 0;
    FSmoke(i) = 0;
    SoundSpeedSq(i) = P(i) * Gamma / Rho(i);
    SoundSpeed(i) = std::sqrt(SoundSpeedSq(i));
  }
  SetSmokeStripes();

  // The Courant box with two decimals, and the cells box. The file reader and a typed number
  // come here with the box showing N already, unless the number was typed in another form
  // ("4e2", "0400"): the box's change operation then regrids to the same N and rebuilds once
  // more, nested, before this run goes on.
  txtCourantNumber->SetText(Format(CourantNumber, "#0.0#"));
  txtNGridCells->SetText(QString::number(n));

  // Run bookkeeping.
  MSelected = n / 2;
  StoredTime[0] = Time;
  NGridCellsR = n;
  Paused = 1;
  StoredOffset = 0;
  NStoredStates = 0;
  MultiplePlots = 0;
  StoredStateNumber = 0;

  // Replay of the entries through the present cell's boxes and Select.
  // The plot ranges by the rule the file reader checks a list against.
  setupfile::EntryAxis rho{SelectedRho(1), SelectedRho(1)};
  setupfile::EntryAxis p{SelectedP(1), SelectedP(1)};
  setupfile::EntryAxis vx{SelectedVX(1), SelectedVX(1)};
  const int count = NSelected;
  if (count >= 1) {
    // Select places each entry anew by the present grid's cells, but a control point stands
    // where it was recorded: a regrid through a coarse grid (every prefix of a typed number)
    // must not move it. The replay leaves each entry at its own place in the list.
    std::vector<double> recorded(count + 1);
    std::vector<int> recorded_cell(count + 1, -1);
    for (int k = 1; k <= count; ++k) {
      if (SelectedX.Has(k)) recorded[k] = SelectedX(k);
      if (SelectedCell.Has(k)) recorded_cell[k] = SelectedCell(k);
    }
    {
      // The replay's own record of what it left for its end; a replay that encloses this one
      // (none does today) gets its record back at the end, however this one ends.
      const ScopedValue<ListReplay> replay(list_replay_, ListReplay{});
      list_replay_.replaying = true;
      list_replay_.deferring = DeferListWork;
      // The work left for the end is done then, also when the replay ends early.
      ScopeExit finish([this] { FinishListReplay(); });
      // Nothing of the window is seen while the replay runs, and most of what a change of a
      // box's text costs is laying the text out for the screen: the boxes show no text
      // meanwhile (their texts and change operations are as always) and show it again at the end.
      std::vector<TextBox*> unshown;
      ScopeExit show_again([&unshown] {
        for (TextBox* box : unshown) box->setEchoMode(QLineEdit::Normal);
      });
      if (list_replay_.deferring) {
        for (TextBox* box : findChildren<TextBox*>()) {
          if (box->echoMode() != QLineEdit::Normal) continue;
          box->setEchoMode(QLineEdit::NoEcho);
          unshown.push_back(box);
        }
      }
      for (int k = 1; k <= count; ++k) {
        MSelected = SelectedCell(k);
        txtMSelected->SetText(Format(MSelected, "###0"));
        txtMSelected_Change();

        // The cell's values as the last paint saw them, for the fitted axes of a deferred paint.
        if (list_replay_.deferring && Rho.Has(MSelected) && P.Has(MSelected) && VX.Has(MSelected))
          list_replay_.written.push_back({MSelected, Rho(MSelected), P(MSelected), VX(MSelected)});

        PSelected = SelectedP(k);
        if (P.Has(MSelected)) P(MSelected) = PSelected;
        p.Take(PSelected);
        p.Axis(p.hi, PMin, PMax);

        VXSelected = SelectedVX(k);
        if (VX.Has(MSelected)) VX(MSelected) = VXSelected;
        vx.Take(VXSelected);
        vx.Axis(std::sqrt(P(1) * Gamma / Rho(1)), VXMin, VXMax);

        if (VY.Has(MSelected)) VY(MSelected) = 0;
        if (FSmoke.Has(MSelected)) {
          FSmoke(MSelected) = 0;
          if (list_replay_.deferring) list_replay_.smoke_cleared.push_back(MSelected);
        }
        NGridCellsR = n;

        RhoSelected = SelectedRho(k);
        if (Rho.Has(MSelected)) Rho(MSelected) = RhoSelected;
        rho.Take(RhoSelected);
        rho.Axis(rho.hi, RhoMin, RhoMax);

        txtPressure->SetText(ReplayPressureText(PSelected));
        txtPressure_Change();
        txtDensity->SetText(ReplayDensityText(RhoSelected));
        txtDensity_Change();
        txtVelocity->SetText(Format(VXSelected, "#0.0000##"));
        txtVelocity_Change();

        cmdSelect_Click();
        // A cell may hold two entries (a jump on the edge of an end cell of a small grid); Select
        // gives both the cell's values. Each of the cell's entries takes its recorded place again.
        const int m = MSelected;
        if (!SelectedCell.Has(k) || SelectedCell(k) != m) continue;
        int first = k, last = k;
        while (first > 1 && SelectedCell(first - 1) == m) --first;
        while (last < count && SelectedCell(last + 1) == m) ++last;
        for (int i = first; i <= last; ++i)
          if (recorded_cell[i] == m && SelectedX.Has(i)) SelectedX(i) = recorded[i];
      }
      show_again.Now();
      finish.Now();
    }
  } else {
    ShowProblemWithoutControlPoints();
  }
  // With the record of the enclosing replay back, the run-length boxes show the time units and
  // the stored states per unit in force, with or without control points.
  txtNPeriods->SetText(GeneralText(Periods));
  txtNPeriods_Change();
  txtNPlotsPerPeriod->SetText(QString::number(NPlotsPerPeriod));
  txtNPlotsPerPeriod_Change();

  // First time step, time scales, stored state 0, summary.
  DTime = CourantNumber * 0.1 * SoundSpeedsAndCrossingTime(DX / SoundSpeed0);
  SetTimeScales();
  StoreState(0);
  ShowProblemSummary();
}

void frmFluvane::ShowProblemWithoutControlPoints() {
  // The plot ranges stay as the window gave them wherever they hold the cells' values; a value
  // outside widens its range by the rule of the running plots, unless the span would then pass
  // the largest number. A file's ranges hold its end rows' values already: the reader has set
  // them so, or refused the file.
  const auto hold = [](double v, double& lo, double& hi, bool clamp_at_zero) {
    if (!(v > hi || v < lo)) return;
    double a = lo, b = hi;
    Widen(v, a, b, clamp_at_zero);
    if (!std::isfinite(b - a)) return;
    lo = a;
    hi = b;
  };
  for (int i = 0; i <= NGridCells + 1; ++i) {
    hold(Rho(i), RhoMin, RhoMax, true);
    hold(P(i), PMin, PMax, true);
    hold(VX(i), VXMin, VXMax, false);
  }
  // No entry moves the present cell to its place: the middle cell is shown where the cells
  // box's regrid or a file read left the bar and the box at another cell. Its values are shown
  // as they stand, each on its bar in the ranges now in force, and the plots are drawn anew.
  ShowPresentCellAsItStands();
  ShowValueBarsAsTheyStand();
  RepaintLinePlotsLeavingPresentCell();
}

QString frmFluvane::ReplayPressureText(double p) { return Format(p, "0.0000##"); }
QString frmFluvane::ReplayDensityText(double rho) { return Format(rho, "#0.0000##"); }

void frmFluvane::TimeStepAndStripesForNewProfile() {
  if (list_replay_.deferring) {
    list_replay_.time_step = true;
    list_replay_.stripes = true;
    list_replay_.smoke_cleared.clear();
    return;
  }
  SetInitialDTime();
  SetSmokeStripes();
}

void frmFluvane::CurvesLeftForLater() {
  list_replay_.curves = true;
  list_replay_.written.clear();
}

void frmFluvane::LimitBoxLeftForLater(TextBox* box, double value) {
  for (auto& [noted, v] : list_replay_.limit_boxes) {
    if (noted != box) continue;
    v = value;
    return;
  }
  list_replay_.limit_boxes.push_back({box, value});
}

// The work the replay left, done once. The stripes cover cells 1 to N whatever the profile,
// and the replay's own clearing of a cell's smoke after the last Select stands over them; the
// time step's ghost edges depend on the grid alone (its time step and sound speeds are
// worked out anew after the replay); the limit boxes show what the last paint gave them; the
// fitted axes of the sound-wave plots are those of the cells as the last paint saw them.
void frmFluvane::FinishListReplay() {
  ListReplay& r = list_replay_;
  r.deferring = false;
  if (r.stripes) {
    SetSmokeStripes();
    for (const int i : r.smoke_cleared) FSmoke(i) = 0;
  }
  if (r.time_step) SetInitialDTime();
  WriteLimitBoxesLeftForLater();
  if (!r.curves) return;
  if (SoundWaveMode != 0) {
    const auto set = [this](const ListReplay::CellValues& c) {
      Rho(c.i) = c.rho;
      P(c.i) = c.p;
      VX(c.i) = c.vx;
    };
    std::vector<ListReplay::CellValues> now;
    for (const ListReplay::CellValues& c : r.written)
      now.push_back({c.i, Rho(c.i), P(c.i), VX(c.i)});
    for (auto it = r.written.rbegin(); it != r.written.rend(); ++it) set(*it);
    FitSoundWavePlotAxes();
    for (const ListReplay::CellValues& c : now) set(c);
  }
  DrawLinePlotCurves();
}

}  // namespace fluvane
