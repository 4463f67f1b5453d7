// Implements the choice of the present cell: its number box, its scroll bar and the mouse
// picks in the three line plots. Each shows the chosen cell's live values in the value boxes;
// the box and the picks repaint the plots to move the present-cell mark.
#include "editing_common.h"

namespace fluvane {

namespace {

// Loads the present cell's values and writes them into the value boxes, each with its pattern;
// `quiet` shows the texts without running the boxes' change operations.
void ShowPresentValues(frmFluvane& w, const char* rho_pattern, const char* p_pattern,
                       const char* vx_pattern, bool pressure_first, bool quiet = false) {
  const int m = w.MSelected;
  const auto write = [quiet](TextBox* box, const QString& text) {
    if (quiet) box->ShowText(text);
    else box->SetText(text);
  };
  auto show_pressure = [&] {
    w.PSelected = w.P(m);
    write(w.txtPressure, Format(w.PSelected, p_pattern));
  };
  if (pressure_first) show_pressure();
  w.RhoSelected = w.Rho(m);
  write(w.txtDensity, Format(w.RhoSelected, rho_pattern));
  if (!pressure_first) show_pressure();
  w.VXSelected = w.VX(m);
  write(w.txtVelocity, Format(w.VXSelected, vx_pattern));
}

// The patterns of the value boxes when the present cell is named in its box.
constexpr const char* kNamedRho = "#0.00####";
constexpr const char* kNamedP = "0.0000##";
constexpr const char* kNamedVX = "#0.00####";

// A click into a line plot picks the cell under the pointer; only x matters. The picture's
// left border is x = 0, and its width spans the grid.
void PickCell(frmFluvane& w, const PictureBox* picture, double x_event) {
  const int n = w.NGridCells;
  if (!picture || n < 1 || !w.X.Has(1) || !w.X.Has(n + 1)) return;
  const double scale = picture->ScaleWidth() / (w.X(n + 1) - w.X(1));
  const double x = x_event / scale;
  int m = editing::LastCellWithEdgeLeftOf(w, x, true);
  // Left of the grid (or a picture without width) picks the first cell rather than none.
  if (m < 1) m = 1;
  if (!editing::IsRealCell(w, m)) return;

  w.MSelected = m;
  w.RhoSelected = w.Rho(m);
  w.PSelected = w.P(m);
  w.VXSelected = w.VX(m);
  w.txtDensity->SetText(Format(w.RhoSelected, "##0.0####"));
  w.txtPressure->SetText(Format(w.PSelected, "##0.0####"));
  w.txtVelocity->SetText(Format(w.VXSelected, "##0.0####"));
  w.txtMSelected->SetText(Format(w.MSelected, "###0"));
  w.pctDensityPlot_Paint();
  w.pctPressurePlot_Paint();
  w.pctVelocityPlot_Paint();
}

}  // namespace

void frmFluvane::hsbMSelected_Change() {
  MSelectedScrolling = 1;
  // The bar's range is the grid's cells; a value outside it (a range not yet set for this
  // grid) names no cell and is not taken.
  const int m = hsbMSelected->Value();
  if (editing::IsRealCell(*this, m)) {
    MSelected = m;
    if (MSelectedTyping == 0) txtMSelected->SetText(Format(MSelected, "###0"));
    ShowPresentValues(*this, "##0.0####", "##0.0####", "##0.0####", false);
  }
  MSelectedScrolling = 0;
}

void frmFluvane::ShowPresentCellAsItStands() {
  const int m = MSelected;
  if (!editing::IsRealCell(*this, m)) return;
  hsbMSelected->ShowValue(m);
  txtMSelected->ShowText(Format(m, "###0"));
  ShowPresentValues(*this, kNamedRho, kNamedP, kNamedVX, true, true);
}

void frmFluvane::txtMSelected_Change() {
  const std::optional<double> typed = editing::NumberIn(txtMSelected);
  if (!typed || !(*typed > 0)) return;
  // A number that names no cell of the grid (0.4 rounds to 0; beyond N) is ignored like any
  // text that is not a cell number: the student may still be typing it.
  const std::optional<int> m = editing::WholeNumberIn(txtMSelected);
  if (!m || !editing::IsRealCell(*this, *m)) return;

  MSelectedTyping = 1;
  MSelected = *m;
  if (MSelectedScrolling == 0 && hsbMSelected->Value() != MSelected)
    hsbMSelected->SetValue(MSelected);
  ShowPresentValues(*this, kNamedRho, kNamedP, kNamedVX, true);
  PaintLinePlotsInPlotMode();
  MSelectedTyping = 0;
}

void frmFluvane::pctDensityPlot_MouseDown(int /*Button*/, int /*Shift*/, double x, double /*y*/) {
  PickCell(*this, pctDensityPlot, x);
}

void frmFluvane::pctPressurePlot_MouseDown(int /*Button*/, int /*Shift*/, double x,
                                           double /*y*/) {
  PickCell(*this, pctPressurePlot, x);
}

void frmFluvane::pctVelocityPlot_MouseDown(int /*Button*/, int /*Shift*/, double x,
                                           double /*y*/) {
  PickCell(*this, pctVelocityPlot, x);
}

}  // namespace fluvane
