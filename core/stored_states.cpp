// Implements the stored states of the window: storing one state with its Riemann invariants and
// entropy function, and the five-per-cent widening of the plot ranges.
#include <cmath>

#include "frmFluvane.h"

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
  // Acoustic Riemann invariants R+ and R-, running sums of dVX +- dP / Zbar from cell 0, kept in
  // double precision and shifted to zero mean over the real cells.
  double r_plus = 0, r_minus = 0, s_plus = 0, s_minus = 0;
  double z_prev = std::sqrt(P(0) * Gamma * Rho(0));
  StoredRPlus(b) = 0;
  StoredRMinus(b) = 0;
  for (int i = 1; i <= n + 1; ++i) {
    const double z = std::sqrt(P(i) * Gamma * Rho(i));
    const double z_bar = (z + z_prev) * 0.5;
    z_prev = z;
    const double q = (P(i) - P(i - 1)) / z_bar;
    const double dv = VX(i) - VX(i - 1);
    r_plus = (r_plus + dv) + q;
    r_minus = (r_minus + dv) - q;
    StoredRPlus(b + i) = static_cast<float>(r_plus);
    StoredRMinus(b + i) = static_cast<float>(r_minus);
    s_plus += r_plus;
    s_minus += r_minus;
  }
  const double inv_n = 1.0 / n;
  const double m_plus = (s_plus - r_plus) * inv_n;
  const double m_minus = (s_minus - r_minus) * inv_n;
  for (int i = 0; i <= n + 1; ++i) {
    StoredRPlus(b + i) = static_cast<float>(StoredRPlus(b + i) - m_plus);
    StoredRMinus(b + i) = static_cast<float>(StoredRMinus(b + i) - m_minus);
  }
  if (k == 0) HaveStoredStart = true;
}

void frmFluvane::Widen(double v, double& lo, double& hi, bool clamp_at_zero) {
  if (v >= hi) hi = 1.05 * v - 0.05 * lo;
  if (v <= lo) {
    lo = 1.05 * v - 0.05 * hi;
    if (clamp_at_zero && lo < 0) lo = 0;
  }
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
