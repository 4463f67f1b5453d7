// The three plotted quantities, density, pressure and x velocity, and the one table of what
// the window keeps for each: the cell array, the present cell's value and its controls, the
// plot range with its limit boxes, the plot itself and the guard flags of the value controls.
#pragma once

#include "frmFluvane.h"

namespace fluvane {

enum class Quantity { Density, Pressure, Velocity };

struct QuantityMembers {
  Quantity quantity;
  BoundedArray<double>& cells;  // Rho, P, VX
  double& selected;             // the present cell's value
  double& range_min;            // the plot range
  double& range_max;
  int& scrolling;               // guard flags of the value box and its bar
  int& typing;
  TextBox* value_box;
  ScrollBar* bar;
  TextBox* min_box;             // the plot range's limit boxes
  TextBox* max_box;
  PictureBox* plot;
};

inline QuantityMembers MembersOf(frmFluvane& w, Quantity q) {
  switch (q) {
    case Quantity::Density:
      return {q,          w.Rho,           w.RhoSelected,   w.RhoMin,       w.RhoMax,
              w.DensityScrolling, w.DensityTyping, w.txtDensity, w.hsbDensity,
              w.txtDensityMin, w.txtDensityMax, w.pctDensityPlot};
    case Quantity::Pressure:
      return {q,           w.P,              w.PSelected,     w.PMin,          w.PMax,
              w.PressureScrolling, w.PressureTyping, w.txtPressure, w.hsbPressure,
              w.txtPressureMin, w.txtPressureMax, w.pctPressurePlot};
    case Quantity::Velocity:
      break;
  }
  return {Quantity::Velocity, w.VX,           w.VXSelected,   w.VXMin,        w.VXMax,
          w.VelocityScrolling, w.VelocityTyping, w.txtVelocity, w.hsbVelocity,
          w.txtVelocityMin,   w.txtVelocityMax, w.pctVelocityPlot};
}

}  // namespace fluvane
