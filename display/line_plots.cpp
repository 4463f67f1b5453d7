// Implements the window's three line plots (density, pressure, velocity): the curve over the
// grid, the marks of the selected cells and of the present cell, the present cell's value boxes
// and the plots' limit boxes. One paint algorithm serves all three plots; a PlotView says what
// differs between them.
//
// In sound-wave mode the plots show the Riemann invariants R+ and R- and the entropy function
// P / Rho^Gamma (Courant and Friedrichs 1948, Supersonic Flow and Shock Waves, sections 34-35;
// Toro 2009, Riemann Solvers and Numerical Methods for Fluid Dynamics, section 3.1), each on an
// axis fitted anew at every paint.
//
// A paint never clears its picture: the caller decides (multiple-plot mode lays curves over
// one another).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "frmFluvane.h"
#include "number_text.h"
#include "quantities.h"

namespace fluvane {
namespace {

// What one plot reads and writes; everything else is common to the three.
struct PlotView {
  Quantity quantity;
  PictureBox* picture;
  const BoundedArray<double>* cells;  // normal mode: the plotted cell values
  double* range_min;                  // normal mode: the plot's axis
  double* range_max;
  TextBox* min_box;
  TextBox* max_box;
  bool writes_limit_boxes;
};

PlotView ViewOf(frmFluvane& w, Quantity q) {
  const QuantityMembers m = MembersOf(w, q);
  // In the big space-time layout the velocity limit boxes show the gray image's range.
  const bool writes_limit_boxes = q != Quantity::Velocity || w.SpaceTimeBig == 0;
  return {q,          m.plot,    &m.cells, &m.range_min, &m.range_max,
          m.min_box, m.max_box, writes_limit_boxes};
}

constexpr double kMarkHalfWidth = 50.0;  // twips: marks are 100-twip squares
const char* const kLimitPattern = "##0.0####";
const char* const kFittedLimitPattern = "##0.0######";

// The cells a paint reads: values of cells 0 to N+1 and edges 0 to N+2. Anything short of
// that (no set-up yet, or N below 1) leaves nothing to plot.
bool CellsReadable(const frmFluvane& w, int n) {
  if (n < 1) return false;
  for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX})
    if (!a->Has(0) || !a->Has(n + 1)) return false;
  return w.X.Has(0) && w.X.Has(n + 2);
}

// The present cell as a real cell: a number outside 1 to N reads the nearest end cell.
int PresentCell(const frmFluvane& w, int n) { return std::clamp(w.MSelected, 1, n); }

// A linear map from values to twips; `usable` is false when it would send everything off the
// picture or divide by zero (no width, equal or reversed bounds, infinite spans).
struct Axis {
  double lo = 0, hi = 0, ys = 0;
  bool usable = false;
};

Axis MakeAxis(double lo, double hi, double height) {
  Axis a{lo, hi, height / (hi - lo), false};
  a.usable = std::isfinite(a.ys) && a.ys > 0;
  return a;
}

// Twips as the toolkit takes them: a whole number (CLng clamps far-off points to the 32-bit
// range, and the picture cuts the line at its edge), passed in single precision.
double ToTwips(double v) { return static_cast<float>(CLng(v)); }

double YOf(const Axis& a, double v) { return ToTwips((a.hi - v) * a.ys); }

// Cell centres on the picture: x_i = (X(i) + X(i+1)) xs / 2, with the left edge standing for 0.
double XOf(const frmFluvane& w, int i, double xs) { return ToTwips((w.X(i) + w.X(i + 1)) * xs / 2); }

// The curve: from the left boundary (mean of ghost cell 0 and cell 1), through the cell
// centres 1 to N, to the right boundary (mean of cell N and ghost cell N+1).
void DrawCurve(frmFluvane& w, PictureBox& pic, const std::vector<double>& v, int n, double xs,
               const Axis& a) {
  std::vector<double> px(static_cast<std::size_t>(n) + 2), py(px.size());
  px[0] = 0;
  py[0] = YOf(a, (v[0] + v[1]) / 2);
  for (int i = 1; i <= n; ++i) {
    px[i] = XOf(w, i, xs);
    py[i] = YOf(a, v[i]);
  }
  px[n + 1] = ToTwips(w.X(n + 1) * xs);
  py[n + 1] = YOf(a, (v[n] + v[n + 1]) / 2);
  pic.Polyline(px.data(), py.data(), n + 2);
}

// Selected cells are marked with outlines, the present cell with a filled square, so the cell
// that the value boxes show stands out among the control points even where the two meet.
void DrawMark(frmFluvane& w, PictureBox& pic, const std::vector<double>& v, int cell, double xs,
              const Axis& a, bool filled) {
  const double x = XOf(w, cell, xs);
  const double y = YOf(a, v[cell]);
  pic.Box(x - kMarkHalfWidth, y - kMarkHalfWidth, x + kMarkHalfWidth, y + kMarkHalfWidth, filled);
}

void DrawSelectedMarks(frmFluvane& w, PictureBox& pic, const std::vector<double>& v, int n,
                       double xs, const Axis& a) {
  const int count = w.NSelected;  // taken once
  for (int k = 1; k <= count; ++k) {
    if (!w.SelectedCell.Has(k)) break;
    const int j = w.SelectedCell(k);
    if (j < 0 || j > n + 1) continue;  // an entry from elsewhere has no place on this grid
    DrawMark(w, pic, v, j, xs, a, false);
  }
}

void FillEntropy(const frmFluvane& w, int n, std::vector<double>& s) {
  for (int i = 0; i <= n + 1; ++i) s[i] = w.P(i) / std::pow(w.Rho(i), w.Gamma);
}

// The fitted axis of a sound-wave plot: every new extreme widens its side by 5 % of the span,
// as the plot ranges widen (the entropy function's lower bound stays at 0 or above).
void FitAxis(const std::vector<double>& s, int n, bool entropy, double floor, double& lo,
             double& hi) {
  lo = hi = s[0];
  bool flat = true;
  for (int i = 1; i <= n + 1; ++i) {
    if (s[i] != s[0]) flat = false;
    if (s[i] >= hi) hi = 1.05 * s[i] - 0.05 * lo;
    if (s[i] <= lo) {
      lo = 1.05 * s[i] - 0.05 * hi;
      if (entropy && lo < 0) lo = 0;
    }
  }
  // A flat curve gives equal bounds in exact arithmetic, but 1.05 v - 0.05 v is v only to
  // within a rounding; without this a uniform state would get an axis a few ulps wide.
  if (flat && std::isfinite(s[0])) {
    lo = hi = s[0];
    if (entropy && lo < 0) lo = 0;
  }
  if (hi == lo) hi = entropy ? 1.05 * lo : lo + floor;
  // Entropy 0 everywhere (zero pressures from a file) still needs an axis with a height.
  if (hi == lo) hi = lo + floor;
}

// Steps shared by every paint once the curve is drawn: the scroll bar follows the present
// cell, then the value boxes show its live values (each write runs the box's change
// operation, which may widen the plot ranges).
void ShowPresentCell(frmFluvane& w, int m) {
  if (w.hsbMSelected->Value() != m) w.hsbMSelected->SetValue(m);

  // The scroll bar's change operation may repaint from inside this paint; read the cell anew.
  const int n = w.NGridCells;
  if (!CellsReadable(w, n)) return;
  m = PresentCell(w, n);
  w.PSelected = w.P(m);
  w.txtPressure->SetText(Format(w.PSelected, "0.0000##"));
  w.RhoSelected = w.Rho(m);
  w.txtDensity->SetText(Format(w.RhoSelected, "#0.00####"));
  w.VXSelected = w.VX(m);
  w.txtVelocity->SetText(Format(w.VXSelected, "#0.00####"));
}

// What a paint does: all of it; what a list replay has it do at once (everything but the
// curves and, in sound-wave mode, the fitted axes); what the replay leaves to its end; or all
// but the present cell's bar and value boxes, for a problem whose present cell is shown as it
// stands.
enum class PaintPart { Whole, AllButCurves, FittedAxes, Curves, AllButPresentCell };

void PaintPlot(frmFluvane& w, Quantity q, PaintPart part) {
  const PlotView view = ViewOf(w, q);
  PictureBox& pic = *view.picture;
  const int n = w.NGridCells;
  if (!CellsReadable(w, n)) return;

  const bool curves = part == PaintPart::Whole || part == PaintPart::Curves ||
                      part == PaintPart::AllButPresentCell;
  const bool present_cell = part == PaintPart::Whole || part == PaintPart::AllButCurves;
  const double width = pic.ScaleWidth();
  const double height = pic.ScaleHeight();
  const double xs = width / (w.X(n + 1) - w.X(1));
  const bool x_usable = std::isfinite(xs) && xs > 0;
  const int m = PresentCell(w, n);

  if (w.SoundWaveMode == 0) {
    if (curves) {
      std::vector<double> v(static_cast<std::size_t>(n) + 2);
      for (int i = 0; i <= n + 1; ++i) v[i] = (*view.cells)(i);
      // An axis without height (equal bounds from a set-up file) has no scale: nothing is
      // drawn.
      const Axis axis = MakeAxis(*view.range_min, *view.range_max, height);
      if (x_usable && axis.usable) {
        DrawCurve(w, pic, v, n, xs, axis);
        if (w.Paused == 1 && w.StoredStateNumber == 0) DrawSelectedMarks(w, pic, v, n, xs, axis);
        DrawMark(w, pic, v, m, xs, axis, true);
      }
    }
    if (present_cell) ShowPresentCell(w, m);
    // The range as the value boxes' change operations may have left it. Nothing reads the
    // limit boxes: a list replay writes them at its end.
    if (!view.writes_limit_boxes || !(present_cell || part == PaintPart::AllButPresentCell))
      return;
    if (part == PaintPart::AllButCurves) {
      w.LimitBoxLeftForLater(view.min_box, *view.range_min);
      w.LimitBoxLeftForLater(view.max_box, *view.range_max);
    } else {
      view.min_box->SetText(Format(*view.range_min, kLimitPattern));
      view.max_box->SetText(Format(*view.range_max, kLimitPattern));
    }
    return;
  }

  // The fitted axis reads every cell: a replay leaves it to its end, with the curves.
  if (part == PaintPart::AllButCurves) {
    ShowPresentCell(w, m);
    return;
  }
  std::vector<double> v(static_cast<std::size_t>(n) + 2);

  // Sound-wave mode: R+ on the density plot, R- on the velocity plot, the entropy function on
  // the pressure plot; the scratch holds cells 0 to N+1 of whatever grid is set up.
  switch (q) {
    case Quantity::Density: {
      std::vector<double> r_minus;
      w.RiemannInvariants(v, r_minus);
      break;
    }
    case Quantity::Velocity: {
      std::vector<double> r_plus;
      w.RiemannInvariants(r_plus, v);
      break;
    }
    case Quantity::Pressure: FillEntropy(w, n, v); break;
  }
  double lo = 0, hi = 0;
  FitAxis(v, n, q == Quantity::Pressure, w.PFloor, lo, hi);
  const bool fitted = part != PaintPart::Curves;
  if (fitted && q == Quantity::Velocity) {
    w.RMinusMin = lo;
    w.RMinusMax = hi;
  }
  const Axis axis = MakeAxis(lo, hi, height);
  if (curves && x_usable && axis.usable) {
    DrawCurve(w, pic, v, n, xs, axis);
    DrawMark(w, pic, v, m, xs, axis, true);
  }
  if (present_cell) ShowPresentCell(w, m);
  if (fitted && view.writes_limit_boxes) {
    view.min_box->SetText(Format(lo, kFittedLimitPattern));
    view.max_box->SetText(Format(hi, kFittedLimitPattern));
  }
}

// The part of a paint asked for now: a list replay leaves the curves to its end.
PaintPart PartNow(frmFluvane& w) {
  if (!w.CurvesDeferred()) return PaintPart::Whole;
  w.CurvesLeftForLater();
  return PaintPart::AllButCurves;
}

// Each picture cleared just before its own part of a paint: density, pressure, velocity.
void ClearAndPaint(frmFluvane& w, PaintPart part) {
  const std::pair<PictureBox*, Quantity> plots[] = {{w.pctDensityPlot, Quantity::Density},
                                                    {w.pctPressurePlot, Quantity::Pressure},
                                                    {w.pctVelocityPlot, Quantity::Velocity}};
  for (const auto& [picture, q] : plots) {
    picture->Cls();
    PaintPlot(w, q, part);
  }
}

}  // namespace

void frmFluvane::pctDensityPlot_Paint() { PaintPlot(*this, Quantity::Density, PartNow(*this)); }
void frmFluvane::pctPressurePlot_Paint() {
  PaintPlot(*this, Quantity::Pressure, PartNow(*this));
}
void frmFluvane::pctVelocityPlot_Paint() {
  PaintPlot(*this, Quantity::Velocity, PartNow(*this));
}

void frmFluvane::RepaintLinePlots() {
  // A list replay clears nothing: it draws the curves once, at its end.
  const bool clear = !CurvesDeferred();
  if (clear) pctDensityPlot->Cls();
  pctDensityPlot_Paint();
  if (clear) pctPressurePlot->Cls();
  pctPressurePlot_Paint();
  if (clear) pctVelocityPlot->Cls();
  pctVelocityPlot_Paint();
}

void frmFluvane::PaintLinePlotsInPlotMode() {
  if (MultiplePlots == 0 && !CurvesDeferred()) {
    pctDensityPlot->Cls();
    pctPressurePlot->Cls();
    pctVelocityPlot->Cls();
  }
  pctDensityPlot_Paint();
  pctPressurePlot_Paint();
  pctVelocityPlot_Paint();
}

void frmFluvane::DrawLinePlotCurves() { ClearAndPaint(*this, PaintPart::Curves); }

void frmFluvane::RepaintLinePlotsLeavingPresentCell() {
  ClearAndPaint(*this, PaintPart::AllButPresentCell);
}

void frmFluvane::WriteLimitBoxesLeftForLater() {
  for (const auto& [box, value] : list_replay_.limit_boxes)
    box->SetText(Format(value, kLimitPattern));
  list_replay_.limit_boxes.clear();
}

void frmFluvane::FitSoundWavePlotAxes() {
  if (SoundWaveMode == 0) return;
  for (const Quantity q : {Quantity::Density, Quantity::Pressure, Quantity::Velocity})
    PaintPlot(*this, q, PaintPart::FittedAxes);
}

}  // namespace fluvane
