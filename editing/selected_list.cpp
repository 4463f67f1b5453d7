// Implements the editing of the selected-cell list: Select makes the present cell a control
// point of the initial profile, Deselect removes one, Reset keeps only the first and the last.
// Between two neighbouring control points the profile is linear in cell index.
#include <algorithm>
#include <cmath>

#include "editing_common.h"

namespace fluvane {

namespace {

constexpr double kEdgeOffset = 1e-7;  // an entry sits this far inside its cell's edge

// The cell arrays hold cells 0 to N+1 and the edges 0 to N+2 of the present grid.
bool GridReady(const frmFluvane& w) {
  const int n = w.NGridCells;
  if (n < 1 || !w.X.Has(0) || !w.X.Has(n + 2)) return false;
  for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX, &w.VY, &w.FSmoke, &w.SoundSpeedSq,
                                        &w.SoundSpeed})
    if (!a->Has(0) || !a->Has(n + 1)) return false;
  return true;
}

void SetSoundSpeed(frmFluvane& w, int i) {
  w.SoundSpeedSq(i) = w.P(i) * w.Gamma / w.Rho(i);
  w.SoundSpeed(i) = std::sqrt(w.SoundSpeedSq(i));
}

// Cells strictly between a and b take values linear in cell index between those of cells a
// and b, by running increments from cell a; `clear_transverse` also zeroes VY and the smoke.
void FillLinear(frmFluvane& w, int a, int b, bool clear_transverse) {
  if (a < 0 || b > w.NGridCells + 1 || b - a < 2) return;
  const double inv = 1.0 / (b - a);
  const double d_rho = (w.Rho(b) - w.Rho(a)) * inv;
  const double d_p = (w.P(b) - w.P(a)) * inv;
  const double d_vx = (w.VX(b) - w.VX(a)) * inv;
  for (int i = a + 1; i < b; ++i) {
    w.Rho(i) = w.Rho(i - 1) + d_rho;
    w.P(i) = w.P(i - 1) + d_p;
    w.VX(i) = w.VX(i - 1) + d_vx;
    SetSoundSpeed(w, i);
    if (clear_transverse) {
      w.VY(i) = 0;
      w.FSmoke(i) = 0;
    }
  }
}

void SetEntry(frmFluvane& w, int k, int cell, double x, double rho, double p, double vx) {
  w.SelectedCell(k) = cell;
  w.SelectedX(k) = x;
  w.SelectedRho(k) = rho;
  w.SelectedP(k) = p;
  w.SelectedVX(k) = vx;
}

// Entries first to last move up by one place (the highest first) or down by one place (the
// lowest first), all five arrays.
template <typename T>
void ShiftRun(BoundedArray<T>& a, int first, int last, bool up) {
  if (up) std::copy_backward(a.At(first), a.At(last + 1), a.At(last + 2));
  else std::copy(a.At(first), a.At(last + 1), a.At(first - 1));
}

void ShiftEntries(frmFluvane& w, int first, int last, bool up) {
  if (last < first) return;
  ShiftRun(w.SelectedCell, first, last, up);
  for (BoundedArray<double>* a : {&w.SelectedX, &w.SelectedRho, &w.SelectedP, &w.SelectedVX})
    ShiftRun(*a, first, last, up);
}

void SetCell(frmFluvane& w, int i, double rho, double p, double vx) {
  w.Rho(i) = rho;
  w.P(i) = p;
  w.VX(i) = vx;
  w.VY(i) = 0;
  w.FSmoke(i) = 0;
}

// A ghost cell takes all seven values of its neighbouring real cell.
void CopyCell(frmFluvane& w, int from, int to) {
  w.Rho(to) = w.Rho(from);
  w.P(to) = w.P(from);
  w.VX(to) = w.VX(from);
  w.VY(to) = w.VY(from);
  w.FSmoke(to) = w.FSmoke(from);
  w.SoundSpeedSq(to) = w.SoundSpeedSq(from);
  w.SoundSpeed(to) = w.SoundSpeed(from);
}

// After any change of the list: the time step and the stripes for the new profile, the
// caption, and the three plots cleared and painted.
void AfterListChange(frmFluvane& w) {
  w.TimeStepAndStripesForNewProfile();
  w.ShowProblemSummary();
  w.RepaintLinePlots();
}

// Removes control point `cell` (0: none) and joins its two neighbouring stretches into one.
void DeselectCell(frmFluvane& w, int cell) {
  if (!GridReady(w)) return;
  const int s = w.NSelected;
  if (cell >= 1) w.MSelected = cell;
  if (cell >= 1 && s >= 1 && editing::ListHolds(w, s + 1)) {
    int k = 0;
    for (int i = 1; i <= s; ++i)
      if (w.SelectedCell(i) == cell) k = i;
    if (k > 0) {
      ShiftEntries(w, k + 1, s + 1, false);
      w.NSelected = s - 1;
      if (w.NSelected > 0) FillLinear(w, w.SelectedCell(k - 1), w.SelectedCell(k), false);
      // Once the run has begun, the cells so changed are no stored state of it. Before, they
      // are the problem being edited, which Begin stores as its state 0.
      if (w.Time != 0) w.CellsStoredState = -1;
    }
  }
  AfterListChange(w);
}

// The position of a new entry j for cell m: 1e-7 inside the cell's right edge, or inside its
// left edge when the entry before it is the neighbouring cell, so that two neighbouring
// control cells stand 2e-7 apart across their common edge and a regrid keeps the jump there.
double EntryPosition(const frmFluvane& w, int j, int m) {
  const int n = w.NGridCells;
  if (m == 1) return w.X(1) + kEdgeOffset;
  if (m == n) return w.X(n + 1) - kEdgeOffset;
  if (w.SelectedCell(j - 1) == m - 1) return w.X(m) + kEdgeOffset;
  return w.X(m + 1) - kEdgeOffset;
}

// Inserts cell m as a control point and returns its entry number.
int InsertControlPoint(frmFluvane& w, int m, double rho, double p, double vx) {
  const int n = w.NGridCells;
  const int s = w.NSelected;
  if (s == 0) {
    // The first control point sets the whole grid: it stands with cells 1 and N.
    if (m != 1 && m != n) {
      const int cells[5] = {0, 1, m, n, n + 1};
      const double xs[5] = {w.X(1) - kEdgeOffset, w.X(1) + kEdgeOffset, w.X(m + 1) - kEdgeOffset,
                            w.X(n + 1) - kEdgeOffset, w.X(n + 1) + kEdgeOffset};
      for (int e = 0; e < 5; ++e) SetEntry(w, e, cells[e], xs[e], rho, p, vx);
      w.NSelected = 3;
    } else {
      const int cells[4] = {0, 1, n, n + 1};
      const double xs[4] = {w.X(1) - kEdgeOffset, w.X(1) + kEdgeOffset, w.X(n + 1) - kEdgeOffset,
                            w.X(n + 1) + kEdgeOffset};
      for (int e = 0; e < 4; ++e) SetEntry(w, e, cells[e], xs[e], rho, p, vx);
      w.NSelected = 2;
    }
    for (int e = 0; e <= w.NSelected + 1; ++e) SetCell(w, w.SelectedCell(e), rho, p, vx);
    return 2;
  }
  // Entry 0 is the left end (cell 0), so the new entry goes after it at the least.
  int j = 1;
  for (int i = 1; i <= s; ++i)
    if (w.SelectedCell(i) < m) j = i + 1;
  ShiftEntries(w, j, s + 1, true);
  SetEntry(w, j, m, EntryPosition(w, j, m), rho, p, vx);
  SetCell(w, m, rho, p, vx);
  w.NSelected = s + 1;
  return j;
}

}  // namespace

void frmFluvane::cmdSelect_Click() {
  if (!PausedAtTimeZero()) return;
  if (!GridReady(*this)) return;
  const int m = MSelected;
  const int n = NGridCells;
  const std::optional<double> rho_typed = editing::NumberIn(txtDensity);
  const std::optional<double> p_typed = editing::NumberIn(txtPressure);
  const std::optional<double> v_typed = editing::NumberIn(txtVelocity);
  // A cell needs a number in every box; a present cell off the grid is no cell to select.
  // Such a Select changes nothing.
  if (!rho_typed || !p_typed || !v_typed) return;
  if (!editing::IsRealCell(*this, m)) return;
  const int s = NSelected;
  if (s < 0 || !editing::ListHolds(*this, s + 1)) return;

  // The entries the cell holds already: none, one, or two (a two-state set-up on a small grid
  // puts its jump on the edge of an end cell, where the jump's point and the end point share
  // the cell).
  int first = 0, last = 0;
  for (int i = 1; i <= s; ++i) {
    if (SelectedCell(i) != m) continue;
    if (first == 0) first = i;
    last = i;
  }
  // Room for the list as this Select leaves it: a new cell moves the right end entry up by one
  // place, a cell in the list leaves it where it stands, and a first Select makes entries 0 to
  // 4. A list with a point in every cell and two in one fills its arrays, and stays editable.
  if (!editing::ListHolds(*this, std::max(s + (first > 0 ? 1 : 2), 4))) return;
  // The value boxes' floors keep the sound speed of the new cell defined. A density of 0 or
  // below is raised to the floor too: the density box shows any density below 0.0000005 as
  // 0, and the rebuild from the list replays the entries through the boxes.
  const double rho = std::max(*rho_typed, RhoFloor);
  const double p = std::max(*p_typed, PFloor);
  const double v = *v_typed;
  // A value that would stretch a plot range beyond the largest number is refused, as the
  // value boxes refuse it.
  if (!editing::SpanStaysFinite(std::min(rho, RhoMin), std::max(rho, RhoMax)) ||
      !editing::SpanStaysFinite(std::min(p, PMin), std::max(p, PMax)) ||
      !editing::SpanStaysFinite(std::min(v, VXMin), std::max(v, VXMax)))
    return;

  // Plot ranges take the values in, without margin.
  if (rho > RhoMax) RhoMax = rho;
  if (rho < RhoMin) RhoMin = rho;
  if (p > PMax) PMax = p;
  if (p < PMin) PMin = p;
  if (v > VXMax) VXMax = v;
  if (v < VXMin) VXMin = v;

  RhoSelected = rho;
  PSelected = p;
  VXSelected = v;
  MSelected = m;
  // The only entry of a list being rebuilt stays too: removed, it would leave the list empty,
  // and a first Select would lay the whole grid anew rather than the problem that was made.
  const bool only_entry_replayed = list_replay_.replaying && s == 1 && first == 1;
  if (last > first || only_entry_replayed) {
    // Both entries of such a cell stay where they stand, in their order, and take the new
    // values: one cell holds one density, pressure and velocity.
    for (int i = first; i <= last; ++i) SetEntry(*this, i, m, SelectedX(i), rho, p, v);
    SetCell(*this, m, rho, p, v);
  } else {
    // A cell already in the list is removed first and inserted afresh.
    if (first > 0) DeselectCell(*this, m);
    first = last = InsertControlPoint(*this, m, rho, p, v);
  }

  // The two stretches on either side of the cell.
  FillLinear(*this, SelectedCell(first - 1), m, true);
  SetSoundSpeed(*this, m);
  FillLinear(*this, m, SelectedCell(last + 1), true);

  // The end entries and the ghost cells follow the end cells.
  if (m == 1) {
    SetEntry(*this, 0, 0, SelectedX(0), SelectedRho(1), SelectedP(1), SelectedVX(1));
    CopyCell(*this, 1, 0);
  }
  if (m == n) {
    const int last = NSelected;
    SetEntry(*this, last + 1, n + 1, SelectedX(last + 1), SelectedRho(last), SelectedP(last),
             SelectedVX(last));
    CopyCell(*this, n, n + 1);
  }

  TimeStepAndStripesForNewProfile();
  txtMSelected->SetText(QString::number(m));
  txtDensity->SetText(GeneralText(rho));
  txtPressure->SetText(GeneralText(p));
  txtVelocity->SetText(GeneralText(v));
  ShowProblemSummary();
  RepaintLinePlots();
}

void frmFluvane::cmdDeselect_Click() {
  // The cell named in the cell box; text that names no cell of the grid removes nothing.
  const std::optional<int> cell = editing::WholeNumberIn(txtMSelected);
  DeselectCell(*this, cell && editing::IsRealCell(*this, *cell) ? *cell : 0);
}

void frmFluvane::cmdReset_Click() {
  if (!PausedAtTimeZero()) return;
  const int s = NSelected;
  // The highest interior control point goes first, so the entries below keep their places.
  if (s > 2) {
    for (int k = s - 1; k >= 2; --k) {
      if (!editing::ListHolds(*this, k)) continue;
      txtMSelected->SetText(QString::number(SelectedCell(k)));
      cmdDeselect_Click();
    }
  }
  RepaintLinePlots();
}

}  // namespace fluvane
