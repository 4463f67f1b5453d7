// Implements the rebuild of a problem from the selected-cell list: the list's entries are
// replayed through the present cell's boxes and Select, which lay the profile between them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

namespace {

// The running range of one variable over the replayed entries, and the axis it gives: both
// bounds 5 % of the span out, or 5 % of `flat` when the span is not above 0.
struct EntryRange {
  double lo, hi;
  void Take(double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  void Axis(double flat, double& min_out, double& max_out) const {
    double margin = 0.05 * (hi - lo);
    if (!(margin > 0)) margin = 0.05 * flat;
    max_out = hi + margin;
    min_out = lo - margin;
  }
};

}  // namespace

void frmFluvane::ApplySetUp() {
  const int n = NGridCells;

  // Arrays, grid, and the background of entries 0 and 1.
  AllocateArrays();
  for (int i = 0; i <= n + 1; ++i) {
    const int e = i < n ? 0 : 1;
    Rho(i) = SelectedRho(e);
    P(i) = SelectedP(e);
    VX(i) = SelectedVX(e);
    VY(i) = 0;
    FSmoke(i) = 0;
    SoundSpeedSq(i) = P(i) * Gamma / Rho(i);
    SoundSpeed(i) = std::sqrt(SoundSpeedSq(i));
  }
  SetSmokeStripes();

  // The Courant box with two decimals, and the cells box (whose change operation may
  // regrid and rebuild once more, nested, before this run goes on).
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
  EntryRange rho{SelectedRho(1), SelectedRho(1)};
  EntryRange p{SelectedP(1), SelectedP(1)};
  EntryRange vx{SelectedVX(1), SelectedVX(1)};
  const int count = NSelected;
  if (count >= 1) {
    // Select places each entry anew by the present grid's cells, but a control point stands
    // where it was recorded: a regrid through a coarse grid (every prefix of a typed number)
    // must not move it. The replay leaves each entry at its own place in the list.
    std::vector<double> recorded(count + 1);
    for (int k = 1; k <= count; ++k) recorded[k] = SelectedX.Has(k) ? SelectedX(k) : 0.0;
    for (int k = 1; k <= count; ++k) {
      MSelected = SelectedCell(k);
      txtMSelected->SetText(Format(MSelected, "###0"));
      txtMSelected_Change();

      PSelected = SelectedP(k);
      if (P.Has(MSelected)) P(MSelected) = PSelected;
      p.Take(PSelected);
      p.Axis(p.hi, PMin, PMax);

      VXSelected = SelectedVX(k);
      if (VX.Has(MSelected)) VX(MSelected) = VXSelected;
      vx.Take(VXSelected);
      vx.Axis(std::sqrt(P(1) * Gamma / Rho(1)), VXMin, VXMax);

      if (VY.Has(MSelected)) VY(MSelected) = 0;
      if (FSmoke.Has(MSelected)) FSmoke(MSelected) = 0;
      NGridCellsR = n;

      RhoSelected = SelectedRho(k);
      if (Rho.Has(MSelected)) Rho(MSelected) = RhoSelected;
      rho.Take(RhoSelected);
      rho.Axis(rho.hi, RhoMin, RhoMax);

      txtPressure->SetText(Format(PSelected, "0.0000##"));
      txtPressure_Change();
      txtDensity->SetText(Format(RhoSelected, "#0.0000##"));
      txtDensity_Change();
      txtVelocity->SetText(Format(VXSelected, "#0.0000##"));
      txtVelocity_Change();

      cmdSelect_Click();
      if (SelectedX.Has(k) && SelectedCell(k) == MSelected) SelectedX(k) = recorded[k];
    }
    txtNPeriods->SetText(GeneralText(Periods));
    txtNPeriods_Change();
    txtNPlotsPerPeriod->SetText(QString::number(NPlotsPerPeriod));
    txtNPlotsPerPeriod_Change();
  }

  // First time step, time scales, stored state 0, summary.
  DTime = CourantNumber * 0.1 * SoundSpeedsAndCrossingTime(DX / SoundSpeed0);
  SetTimeScales();
  StoreState(0);
  ShowProblemSummary();
}

}  // namespace fluvane
