// Implements the cells box of the window: a new number of cells lays a new uniform grid over
// the same interval, maps the control points onto it by their positions and rebuilds the
// problem from the list.
#include <algorithm>

#include "editing_common.h"

namespace fluvane {

namespace {

// Each control point goes to the new cell that holds its position. An entry placed 1e-7
// inside a cell edge thus keeps a jump on that edge. Entries that fall into a cell already
// taken move up by one, and every entry leaves room for those after it up to cell N, so the
// cells stay distinct and ascending. Every list of one or more points is mapped: a list of
// one or two points keeps old cell numbers otherwise, which a smaller grid does not have.
void MapListOntoGrid(frmFluvane& w) {
  const int n = w.NGridCells;
  const int s = w.NSelected;
  for (int k = 1; k <= s; ++k) {
    int c = editing::LastCellWithEdgeLeftOf(w, w.SelectedX(k), false);
    if (c > n - s + k) c = n - s + k;
    if (c < 1) c = 1;
    // "At or below" and not only "equal to" the cell before: three entries in one new cell
    // must still give three distinct cells.
    const int before = w.SelectedCell(k - 1);
    if (c <= before) c = before + 1;
    if (c > n) c = n;
    w.SelectedCell(k) = c;
  }
}

}  // namespace

// The present cell's bar spans a grid of n cells; its moves may change the present cell, which
// is then set to the middle again.
void frmFluvane::SpanPresentCellBar(int n) {
  MSelected = n / 2;
  hsbMSelected->SetMin(1);
  hsbMSelected->SetMax(n);
  hsbMSelected->SetSmallChange(1);
  hsbMSelected->SetLargeChange(std::max(1, CLng(n / 25.0)));
  MSelected = n / 2;
}

void frmFluvane::txtNGridCells_Change() {
  // The grid may change only before the run has begun.
  if (!PausedAtTimeZero()) {
    txtNGridCells->SetText(QString::number(NGridCells));
    return;
  }
  const QString text = txtNGridCells->Text();
  if (text.isEmpty()) return;
  const std::optional<double> typed = ParseNumber(text);
  if (!typed || !(*typed > 0) || *typed < 6 || *typed < NSelected) return;

  // Above the largest grid the number is cut; a list longer than that grid (only a set-up
  // file can bring one) cannot be mapped onto it.
  const int n = *typed > MaxNGridCells ? MaxNGridCells : CLng(*typed);
  if (n < NSelected) return;
  // In sound-wave mode the wave is built anew on the new grid: parameters that leave it
  // undefined there refuse the new number, and the problem stays as it is.
  if (SoundWaveMode != 0) {
    const QString refusal = SoundWaveRefusal(n);
    if (!refusal.isEmpty()) {
      dialogs_->MsgBox(refusal + " The number of cells stays " + QString::number(NGridCells) +
                           ".",
                       "Sound Wave");
      return;
    }
  }

  Paused = 1;
  const int old_n = NGridCells;
  const bool had_grid = old_n >= 1 && X.Has(1) && X.Has(old_n + 1);
  const double x_left = had_grid ? X(1) : 0.0;
  const double x_right = had_grid ? X(old_n + 1) : 1.0;

  NGridCells = n;
  // The edges are laid out now; the other cell arrays are sized by the rebuild.
  const int x_hi = 10 * (n / 3) + 7;
  if (!had_grid) X.Resize(-6, x_hi);
  else if (X.Hi() < x_hi) X.ResizeKeep(-6, x_hi);
  NGridCellsR = n;
  const double dx = (x_right - x_left) / n;
  X(1) = x_left;
  for (int i = 2; i <= n; ++i) X(i) = X(i - 1) + dx;
  X(n + 1) = x_right;

  SpanPresentCellBar(n);

  StoredTime[0] = Time;
  StoredOffset = 0;
  NStoredStates = 0;
  MultiplePlots = 0;
  StoredStateNumber = 0;

  // The list needs room for a control point in every cell, a second one in one cell (a jump
  // on the edge of an end cell of a small grid) and the two end entries: entries 0 to N+2.
  for (BoundedArray<double>* a : {&SelectedX, &SelectedRho, &SelectedP, &SelectedVX})
    a->ResizeKeep(0, n + 2);
  SelectedCell.ResizeKeep(0, n + 2);
  if (NSelected < 0) NSelected = 0;
  SelectedCell(0) = 0;
  if (NSelected > 0) MapListOntoGrid(*this);
  SelectedCell(NSelected + 1) = n + 1;

  if (SoundWaveMode == 0) {
    ApplySetUp();
  } else {
    AllocateArrays();
    SetUpSoundWave();
  }
}

}  // namespace fluvane
