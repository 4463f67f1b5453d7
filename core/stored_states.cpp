// Implements the stored states of the window: storing one state with its Riemann invariants and
// entropy function, and the five-per-cent widening of the plot ranges.
#include <cmath>
#include <vector>

#include "frmFluvane.h"
#include "setup_file.h"

namespace fluvane {

void frmFluvane::StoreState(int k) {
  const int n = NGridCells;
  const int b = (n + 2) * k;
  for (int i = 0; i <= n + 1; ++i) {
    StoredRho(b + i) = static_cast<float>(Rho(i));
    StoredP(b + i) = static_cast<float>(P(i));
    StoredVX(b + i) = static_cast<float>(VX(i));
    StoredVY(b + i) = static_cast<float>(VY(i));
    StoredFSmoke(b + i) = static_cast<float>(FSmoke(i));
    StoredEntropy(b + i) = static_cast<float>(std::pow(Rho(i), -Gamma) * P(i));
  }
  std::vector<double> r_plus, r_minus;
  RiemannInvariants(r_plus, r_minus);
  for (int i = 0; i <= n + 1; ++i) {
    StoredRPlus(b + i) = static_cast<float>(r_plus[i]);
    StoredRMinus(b + i) = static_cast<float>(r_minus[i]);
  }
  if (k == 0) HaveStoredStart = true;
  // The cells are the state just stored, in full precision, not one loaded from the store:
  // a set-up's state 0 too, over cells that browsing had loaded.
  CellsFromStore = false;
  CellsStoredState = k;
}

// Running sums of dVX +- dP / Zbar from cell 0, with the acoustic impedance Z = Sqr(Gamma P
// Rho) and Zbar the mean of two neighbours, kept in double precision and shifted to zero mean
// over the real cells 1 to N.
void frmFluvane::RiemannInvariants(std::vector<double>& r_plus,
                                   std::vector<double>& r_minus) const {
  const int n = NGridCells;
  r_plus.assign(static_cast<std::size_t>(n) + 2, 0.0);
  r_minus.assign(static_cast<std::size_t>(n) + 2, 0.0);
  auto impedance = [&](int i) { return std::sqrt(P(i) * Gamma * Rho(i)); };
  double z_prev = impedance(0);
  for (int i = 1; i <= n + 1; ++i) {
    const double z = impedance(i);
    const double z_sum = z + z_prev;
    z_prev = z;
    // Two neighbours without impedance (zero pressure or density, only from a set-up file)
    // carry no pressure wave between them: their pressure term is left out.
    const double dp_term =
        (z_sum > 0 && std::isfinite(z_sum)) ? 2 * (P(i) - P(i - 1)) / z_sum : 0.0;
    const double dv = VX(i) - VX(i - 1);
    r_plus[i] = (r_plus[i - 1] + dv) + dp_term;
    r_minus[i] = (r_minus[i - 1] + dv) - dp_term;
  }
  double sum_plus = 0, sum_minus = 0;
  for (int i = 1; i <= n; ++i) {
    sum_plus += r_plus[i];
    sum_minus += r_minus[i];
  }
  const double mean_plus = sum_plus / n;
  const double mean_minus = sum_minus / n;
  for (int i = 0; i <= n + 1; ++i) {
    r_plus[i] -= mean_plus;
    r_minus[i] -= mean_minus;
  }
}

void frmFluvane::Widen(double v, double& lo, double& hi, bool clamp_at_zero) {
  setupfile::WidenRange(v, lo, hi, clamp_at_zero);
}

void frmFluvane::WidenAt(int i) {
  Widen(Rho(i), RhoMin, RhoMax, true);
  Widen(P(i), PMin, PMax, true);
  Widen(VX(i), VXMin, VXMax, false);
}

void frmFluvane::WidenOverCells() {
  for (int i = 1; i <= NGridCells; ++i) WidenAt(i);
}

void frmFluvane::PlotRangesFromData() {
  const int n = NGridCells;
  RhoMin = RhoMax = Rho(1);
  PMin = PMax = P(1);
  VXMin = VXMax = VX(1);
  for (int i = 0; i <= n + 1; ++i) WidenAt(i);
  if (RhoMax == RhoMin) {
    const double d = 0.05 * RhoMax;
    RhoMax += d;
    RhoMin -= d;
  }
  if (PMax == PMin) {
    const double d = 0.05 * PMax;
    PMax += d;
    PMin -= d;
  }
  if (VXMax == VXMin) {
    const double c1 = std::sqrt(P(1) * Gamma / Rho(1));
    VXMax += 0.05 * c1;
    VXMin -= 0.05 * c1;
  }
}

}  // namespace fluvane
