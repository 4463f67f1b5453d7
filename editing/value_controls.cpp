// Implements the present cell's three value boxes (density, pressure, x velocity) and their
// scroll bars. A box takes a typed value in, with its floor or cut, and widens the plot range
// when the value reaches a limit; a bar maps its position onto the plot range and writes the
// box. The typing and scrolling flags stop each pair from driving itself round.
#include "editing_common.h"
#include "quantities.h"

namespace fluvane {

namespace {

// One value with its range, its pair of controls and its pair of guard flags.
struct ValueControl {
  Quantity quantity;
  double& value;
  double& lo;
  double& hi;
  int& scrolling;
  int& typing;
  TextBox* box;
  ScrollBar* bar;
};

ValueControl ControlFor(frmFluvane& w, Quantity q) {
  const QuantityMembers m = MembersOf(w, q);
  return {q, m.selected, m.range_min, m.range_max, m.scrolling, m.typing, m.value_box, m.bar};
}

// Where the value stands on its bar: the bar's middle for the middle of the plot range, its
// ends for the limits.
int BarPositionOf(ValueControl c) {
  const double f = (c.value - c.lo) / (c.hi - c.lo);
  const int span = c.bar->Max() - c.bar->Min();
  return CLng(span * f + c.bar->Min());
}

// The bar's position as a value of the plot range: the bar's middle stands for the middle of
// the range and its ends for the limits.
void BarToValue(ValueControl c) {
  c.scrolling = 1;
  if (c.typing == 0 && c.bar && c.box) {
    const int travel = c.bar->Value() - c.bar->Min();
    const int span = c.bar->Max() - c.bar->Min();
    // A bar without travel has no position to read.
    if (span != 0) {
      c.value = c.lo + (c.hi - c.lo) * (static_cast<double>(travel) / span);
      c.box->SetText(Format(c.value, "##0.0####"));
    }
  }
  c.scrolling = 0;
}

// The box's text as the value: density and pressure are raised to their floors (a density of
// 0 or below is no value at all), a velocity within the zero band becomes 0. The range is
// widened by 5 % when the value reaches a limit, and while paused the bar follows.
void BoxToValue(frmFluvane& w, ValueControl c) {
  if (!c.box) return;
  const QString text = c.box->Text();
  // "", "." and "-" are what a student has typed on the way to a number; anything else that
  // is not a number is ignored the same way.
  if (text.isEmpty() || text == "." || text == "-") return;
  const std::optional<double> typed = ParseNumber(text);
  if (!typed) return;
  double v = *typed;
  if (c.quantity == Quantity::Density && !(v > 0)) return;

  switch (c.quantity) {
    case Quantity::Density:
      if (v < w.RhoFloor) v = w.RhoFloor;
      break;
    case Quantity::Pressure:
      if (v < w.PFloor) v = w.PFloor;
      break;
    case Quantity::Velocity:
      if (v > -w.VXZero && v < w.VXZero) v = 0;
      break;
  }
  // A value so large that the widened range would span more than the largest number is no
  // value a plot can show: it is ignored like a text that is not a number.
  double lo = c.lo, hi = c.hi;
  frmFluvane::Widen(v, lo, hi, c.quantity != Quantity::Velocity);
  if (!editing::SpanStaysFinite(lo, hi)) return;

  c.typing = 1;
  c.value = v;
  c.lo = lo;
  c.hi = hi;

  if (c.scrolling == 0 && w.Paused == 1 && c.bar) c.bar->SetValue(BarPositionOf(c));
  c.typing = 0;
}

}  // namespace

void frmFluvane::ShowValueBarsAsTheyStand() {
  for (const Quantity q : {Quantity::Density, Quantity::Pressure, Quantity::Velocity}) {
    const ValueControl c = ControlFor(*this, q);
    // A range without height gives the value no place on the bar.
    if (c.bar && c.hi > c.lo && std::isfinite(c.hi - c.lo)) c.bar->ShowValue(BarPositionOf(c));
  }
}

void frmFluvane::hsbDensity_Change() { BarToValue(ControlFor(*this, Quantity::Density)); }
void frmFluvane::hsbPressure_Change() { BarToValue(ControlFor(*this, Quantity::Pressure)); }
void frmFluvane::hsbVelocity_Change() { BarToValue(ControlFor(*this, Quantity::Velocity)); }

void frmFluvane::txtDensity_Change() { BoxToValue(*this, ControlFor(*this, Quantity::Density)); }
void frmFluvane::txtPressure_Change() {
  BoxToValue(*this, ControlFor(*this, Quantity::Pressure));
}
void frmFluvane::txtVelocity_Change() {
  BoxToValue(*this, ControlFor(*this, Quantity::Velocity));
}

}  // namespace fluvane
