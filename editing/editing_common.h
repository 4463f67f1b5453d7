// Small helpers shared by the editing operations of the window: which cells and list entries
// exist right now, and reading numbers from the boxes.
#pragma once

#include <cmath>
#include <optional>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane::editing {

// A real cell of the present grid whose values the cell arrays hold. The boxes and the mouse
// may name any number; only these may become the present cell or a control point.
inline bool IsRealCell(const frmFluvane& w, int m) {
  return m >= 1 && m <= w.NGridCells && w.Rho.Has(m) && w.P.Has(m) && w.VX.Has(m) &&
         w.VY.Has(m) && w.FSmoke.Has(m);
}

// Whether the five list arrays hold entry k.
inline bool ListHolds(const frmFluvane& w, int k) {
  return w.SelectedCell.Has(k) && w.SelectedX.Has(k) && w.SelectedRho.Has(k) &&
         w.SelectedP.Has(k) && w.SelectedVX.Has(k);
}

// The last cell i in 1 to N whose left edge X(i) lies left of x (or at x, when `or_at`), by
// bisection over the ascending edges; 0 when there is none.
inline int LastCellWithEdgeLeftOf(const frmFluvane& w, double x, bool or_at) {
  int found = 0;
  int a = 1;
  int b = w.NGridCells;
  while (a <= b) {
    const int mid = a + (b - a) / 2;
    if (w.X(mid) < x || (or_at && w.X(mid) == x)) {
      found = mid;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  return found;
}

// Whether a plot range from lo to hi has a span that is a number: a plot cannot map values
// onto a range whose span is infinite.
inline bool SpanStaysFinite(double lo, double hi) { return std::isfinite(hi - lo); }

// The number in a box's text; nothing for text that is not a number.
inline std::optional<double> NumberIn(const TextBox* box) {
  return box ? ParseNumber(box->Text()) : std::nullopt;
}

// The whole number in a box's text (halves to even); nothing for text that is not a number
// or lies outside the 32-bit range.
inline std::optional<int> WholeNumberIn(const TextBox* box) {
  if (!box) return std::nullopt;
  const std::optional<int32_t> n = ParseWholeNumber(box->Text());
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace fluvane::editing
