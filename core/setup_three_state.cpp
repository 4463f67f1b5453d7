// Implements the window's start-up problem: a gas at rest between two reflecting walls with
// three constant pressures, 1000 in the left tenth, 0.01 in the middle and 100 in the right
// tenth, and the set-up sequence that writes it into the boxes.
#include "frmFluvane.h"
#include "number_text.h"
#include "quantities.h"

namespace fluvane {

void frmFluvane::SetUpThreeStateProblem() {
  const int n = NGridCells;
  const int m1 = CLng(n / 10.0);
  const int m2 = CLng((9 * n) / 10.0);

  // Arrays (the store keeps its present number of slots).
  SizeCellArrays();
  SizeStoredArrays(false);
  for (BoundedArray<double>* a : {&SelectedX, &SelectedRho, &SelectedP, &SelectedVX})
    a->ResizeKeep(0, n + 2);
  SelectedCell.ResizeKeep(0, n + 2);

  // Reflecting walls at both ends.
  MnBdry = 1;
  MxBdry = 1;

  // Uniform grid: a running sum between the two exact ends.
  NGridCellsR = n;
  DX = 1.0 / n;
  X(1) = 0;
  X(n + 1) = 1;
  for (int i = 2; i <= n; ++i) X(i) = X(i - 1) + DX;

  // The list: six control points and the two end entries, 1e-7 inside the cell edges at
  // 0, 0.1, 0.9 and 1.
  const int cells[8] = {0, 1, m1, m1 + 1, m2, m2 + 1, n, n + 1};
  const double xs[8] = {-1e-7, 1e-7, 0.0999999, 0.1000001, 0.8999999, 0.9000001, 0.9999999,
                        1.0000001};
  for (int k = 0; k < 8; ++k) {
    SelectedCell(k) = cells[k];
    SelectedX(k) = xs[k];
  }
  NSelected = 6;

  // The three states with their entries, and the first plot ranges.
  struct State { double rho, p, vx; int first_cell, last_cell, first_entry, last_entry; };
  const State states[3] = {{1, 1000, 0, 0, m1, 0, 2},
                           {1, 0.01, 0, m1 + 1, m2, 3, 4},
                           {1, 100, 0, m2 + 1, n + 1, 5, 7}};
  for (int s = 0; s < 3; ++s) {
    const State& st = states[s];
    RhoSelected = st.rho;
    PSelected = st.p;
    VXSelected = st.vx;
    if (s == 0) {
      RhoMax = 1.05;
      PMax = 1050;
      VXMax = 1.05 * SoundSpeed0;
    } else {
      RhoMin = RhoSelected - 0.05 * RhoMax;
      if (RhoMin < 0) RhoMin = 0;
      PMin = PSelected - 0.05 * PMax;
      if (PMin < 0) PMin = 0;
      VXMin = -VXMax;
    }
    for (int k = st.first_entry; k <= st.last_entry; ++k) {
      SelectedRho(k) = RhoSelected;
      SelectedP(k) = PSelected;
      SelectedVX(k) = VXSelected;
    }
    for (int i = st.first_cell; i <= st.last_cell; ++i) {
      Rho(i) = RhoSelected;
      P(i) = PSelected;
      VX(i) = VXSelected;
      VY(i) = 0;
      FSmoke(i) = 0;
    }
  }
  MSelected = m2;

  // Ghost edges, sound speeds and the first time step, smoke, stored state 0, time scales.
  X(0) = 2 * X(1) - X(2);
  X(n + 2) = 2 * X(n + 1) - X(n);
  DTime = CourantNumber * 0.1 * SmallestCrossingTime();
  SetSmokeStripes();
  StoreState(0);
  SetTimeScales();

  WriteBuiltInSetUpControls();

  // The summary in the title label, and the line plots.
  if (NSelected == 6 && TitleWritable()) lblStudentID->SetCaption(ThreeStateSummary());
  RepaintLinePlots();
}

// The writes every built-in problem makes once its cells are set: the value controls, the
// present cell, the parameter boxes, the timer, the time box, the stored-state bar and the
// Courant box. Each write runs its control's change operation when it changes the control.
void frmFluvane::WriteBuiltInSetUpControls() {
  WriteValueControls();
  txtNGridCells->SetText(Format(NGridCells, "###0"));
  WriteRunLengthBoxes();
  WriteTimerAndRunControls();
}

// The three value controls, and the present cell's box and bar.
void frmFluvane::WriteValueControls() {
  const int n = NGridCells;
  for (const Quantity quantity : {Quantity::Density, Quantity::Pressure, Quantity::Velocity}) {
    const QuantityMembers r = MembersOf(*this, quantity);
    const char* pattern = quantity == Quantity::Velocity ? "#0.00####" : "##0.0####";
    r.bar->SetMin(-10000);
    r.bar->SetMax(10000);
    r.bar->SetSmallChange(10);
    r.bar->SetLargeChange(50);
    const double q = (r.selected - r.range_min) / (r.range_max - r.range_min);
    const int span = r.bar->Max() - r.bar->Min();
    r.bar->SetValue(CInt(span * q + r.bar->Min()));
    r.value_box->SetText(Format(r.selected, pattern));
    r.min_box->SetText(Format(r.range_min, "##0.0####"));
    r.max_box->SetText(Format(r.range_max, "##0.0####"));
  }

  // Present cell.
  const int m = MSelected;
  hsbMSelected->SetMin(1);
  hsbMSelected->SetMax(CInt(n));
  hsbMSelected->SetSmallChange(1);
  hsbMSelected->SetLargeChange(CInt(std::max(1, CLng(n / 25.0))));
  MSelected = m;
  txtMSelected->SetText(Format(MSelected, "###0"));
  hsbMSelected->SetValue(CInt(MSelected));
}

// After the cells box: the stored states per time unit and the time units to run.
void frmFluvane::WriteRunLengthBoxes() {
  txtNPlotsPerPeriod->SetText(Format(NPlotsPerPeriod, "##0"));
  txtNPeriods->SetText(Format(Periods, "#0.####"));
}

// The timer, the cap of the first time step, the time box, the stored-state bar and the
// Courant box.
void frmFluvane::WriteTimerAndRunControls() {
  // Timer interval.
  MSecMin = 1;
  MSecMax = 2000;
  MSec = 5;
  txtMSec->SetText(Format(MSec, "###0"));

  // DTime within the plot interval, the time box, the stored-state bar, the Courant box.
  if (DTime > DTPlot) DTime = DTPlot;
  txtTime->SetText("t=" + Format(Time, "#0.0####"));
  vsbStoredStateNumber->SetMin(0);
  vsbStoredStateNumber->SetMax(NStoredStates);
  txtCourantNumber->SetText(Format(CourantNumber, "#0.0##"));
}

}  // namespace fluvane
