// Implements the eight test buttons: each sets continuation ends and sets up its two-state
// problem (a left and a right constant state of the gas separated by a jump) by the set-up
// sequence of the built-in problems, with its own grid interval, stop time and summary.
#include <algorithm>
#include <cmath>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

namespace {

// Left state, right state, interval, jump and stop time of each button: shock tubes,
// rarefactions, colliding streams and a contact, mostly the tests of Toro 2009 (Riemann Solvers
// and Numerical Methods for Fluid Dynamics, chapters 4 and 6).
constexpr TestProblem kTests[8] = {
    {1, 1, 0.75, 0, 0.125, 0.1, 0, 0, 0, 0.3, 1, 0.2},
    {1, 1, 0.75, 1, 0.125, 0.1, 0, -8, 0, 0.3, 1, 0.2},
    {1, 0.4, -2, 0, 1, 0.4, 2, 0, 0, 0.5, 1, 0.15},
    {1, 0.000001, 1, 0, 1, 0.000001, -1, 0, 0, 0.5, 1, 1},
    {1, 1000, -19.59745, 0, 1, 0.01, -19.59745, 0, 0, 0.8, 1, 0.012},
    {5.99924, 460.894, 19.5975, 0, 5.99242, 46.095, -6.19633, 0, 0, 0.4, 1, 0.035},
    {1.4, 1, 0.1, 0, 1, 1, 0.1, 0, 0, 0.5, 1, 2},
    {0.1261192, 782.929, 8.904703, 0, 6.591493, 3.154487, 2.265421, 0, 0, 0.8, 1, 0.0078},
};

QString F(double v) { return Format(v, "####0.0#####"); }
const QString kSep = ",     ";        // a comma and five blanks
const QString kWideSep = ",       ";  // a comma and seven blanks

}  // namespace

QString frmFluvane::TestProblemSummary(const TestProblem& t) const {
  return "RhoL = " + F(t.RhoL) + kSep + "PL = " + F(t.PL) + kSep + "UxL = " + F(t.UxL) + kSep +
         "UyL = " + F(t.UyL) + kSep + "XL = " + F(t.XL) + kSep + "XJump = " + F(t.XJump) +
         kWideSep + clock_->DateText() + "       " + "Gamma = " + F(Gamma) + kWideSep + "\r\n" +
         "RhoR = " + F(t.RhoR) + kSep + "PR = " + F(t.PR) + kSep + "UxR = " + F(t.UxR) + kSep +
         "UyR = " + F(t.UyR) + kSep + "XR = " + F(t.XR) + kSep + "TStop = " + F(t.TStop) +
         kWideSep + clock_->TimeText() + "    " + StudentName;
}

void frmFluvane::SetUpTwoStateProblem(const TestProblem& t) {
  const int n = NGridCells;

  // The summary comes first, from the record.
  if (TitleWritable()) lblStudentID->SetCaption(TestProblemSummary(t));

  // Arrays: cells, work arrays and the store for the present number of slots; the list keeps
  // its contents.
  SizeCellArrays();
  SizeStoredArrays(false);
  for (BoundedArray<double>* a : {&SelectedX, &SelectedRho, &SelectedP, &SelectedVX})
    a->ResizeKeep(0, n + 2);
  SelectedCell.ResizeKeep(0, n + 2);

  // The grid on the record's interval: a running sum between the two exact ends.
  NGridCellsR = n;
  DX = (t.XR - t.XL) / NGridCellsR;
  X(1) = t.XL;
  X(n + 1) = t.XR;
  for (int i = 2; i <= n; ++i) X(i) = X(i - 1) + DX;

  // The jump cell M, the left state's last: a jump at a cell centre puts that cell on the right
  // side, a jump on an edge falls between the two cells that share it. Every record has
  // 1 <= M <= N-1 on every grid the cells box accepts.
  const int m = std::clamp(
      CLng((t.XJump - t.XL) * NGridCellsR / (t.XR - t.XL) - 0.00001), 1, std::max(1, n - 1));
  MSelected = m;
  const int cells[6] = {0, 1, m, m + 1, n, n + 1};
  const double xs[6] = {t.XL - 0.0000001,    t.XL + 0.0000001, t.XJump - 0.0000001,
                        t.XJump + 0.0000001, t.XR - 0.0000001, t.XR + 0.0000001};
  for (int k = 0; k < 6; ++k) {
    SelectedCell(k) = cells[k];
    SelectedX(k) = xs[k];
  }
  NSelected = 4;

  // Cells, list values and first plot ranges, one variable after the other. The density and
  // pressure axes reach 5 % above the larger state and 5 % of that below the smaller one,
  // never below 0.
  auto lay = [&](double left, double right, double& selected, double& lo, double& hi,
                 BoundedArray<double>& entries, BoundedArray<double>& cell_values) {
    selected = left;
    hi = 1.05 * left;
    lo = left - 0.05 * hi;
    for (int k = 0; k <= 2; ++k) entries(k) = left;
    for (int i = 0; i <= m; ++i) cell_values(i) = left;
    selected = right;
    if (1.05 * right > hi) hi = 1.05 * right;
    const double c = right - 0.05 * hi;
    if (c < lo) lo = c;
    if (lo < 0) lo = 0;
    for (int k = 3; k <= 5; ++k) entries(k) = right;
    for (int i = m + 1; i <= n + 1; ++i) cell_values(i) = right;
  };
  lay(t.RhoL, t.RhoR, RhoSelected, RhoMin, RhoMax, SelectedRho, Rho);
  lay(t.PL, t.PR, PSelected, PMin, PMax, SelectedP, P);
  SoundSpeed0 = std::sqrt(Gamma * std::max(t.PL / t.RhoL, t.PR / t.RhoR));

  // The velocity axis: 5 % of the reference sound speed around both states, not clamped.
  VXSelected = t.UxL;
  VXMin = t.UxL - 0.05 * SoundSpeed0;
  VXMax = t.UxL + 0.05 * SoundSpeed0;
  for (int k = 0; k <= 2; ++k) SelectedVX(k) = t.UxL;
  for (int i = 0; i <= m; ++i) {
    VX(i) = t.UxL;
    VY(i) = t.UyL;
  }
  VXSelected = t.UxR;
  if (t.UxR - 0.05 * SoundSpeed0 < VXMin) VXMin = t.UxR - 0.05 * SoundSpeed0;
  if (t.UxR + 0.05 * SoundSpeed0 > VXMax) VXMax = t.UxR + 0.05 * SoundSpeed0;
  for (int k = 3; k <= 5; ++k) SelectedVX(k) = t.UxR;
  for (int i = m + 1; i <= n + 1; ++i) {
    VX(i) = t.UxR;
    VY(i) = t.UyR;
  }

  // Ghost edges, sound speeds and the smallest crossing time, smoke, stored state 0, first
  // time step (capped below, after the time scales).
  X(0) = 2 * X(1) - X(2);
  X(n + 2) = 2 * X(n + 1) - X(n);
  const double dtmin = SmallestCrossingTime();
  SetSmokeStripes();
  StoreState(0);
  DTime = CourantNumber * 0.1 * dtmin;

  WriteValueControls();
  // The grid and run-length boxes show the problem's numbers without reading them back: what
  // a box showed before (an empty box, a text of the student's, a refused number) must not
  // regrid, rebuild the list's profile over the record's cells or set the stop time from the
  // time units; the record's cells, transverse velocities and stop time stand.
  txtNGridCells->ShowText(Format(n, "###0"));

  // Time scales: the plot interval from the left state's sound speed, the stop time from the
  // record (the time units to run are not used).
  Period = 1 / SoundSpeed(1);
  DTPlot = Period / NPlotsPerPeriod;
  TStop = t.TStop;
  TimeToNextPlot = DTPlot;

  txtNPlotsPerPeriod->ShowText(Format(NPlotsPerPeriod, "##0"));
  txtNPeriods->ShowText(Format(Periods, "#0.####"));
  WriteTimerAndRunControls();
  RepaintLinePlots();
}

void frmFluvane::cmdTest1_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[0]);
}
void frmFluvane::cmdTest2_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[1]);
}
void frmFluvane::cmdTest3_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[2]);
}
void frmFluvane::cmdTest4_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[3]);
}
void frmFluvane::cmdTest5_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[4]);
}
void frmFluvane::cmdTest6_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[5]);
}
void frmFluvane::cmdTest7_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[6]);
}
void frmFluvane::cmdTest8_Click() {
  MnBdry = 2;
  MxBdry = 2;
  SetUpTwoStateProblem(kTests[7]);
}

}  // namespace fluvane
