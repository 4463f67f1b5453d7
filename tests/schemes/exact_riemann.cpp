//! \file exact_riemann.cpp
//! \brief Implements the exact Riemann solver (Toro chapter 4) and its cell averages.
//!
//! REFERENCES: [Toro] Toro 2009, sections 4.2 (pressure function), 4.3 (Newton iteration),
//! 4.5 (sampling), 4.6 (vacuum).
#include "exact_riemann.h"

#include <algorithm>
#include <cmath>

namespace fluvane::testing {

ExactRiemann::ExactRiemann(GasState left, GasState right, double gamma)
    : l_(left), r_(right), gamma_(gamma) {
  cl_ = l_.rho > 0.0 ? std::sqrt(gamma_ * l_.p / l_.rho) : 0.0;
  cr_ = r_.rho > 0.0 ? std::sqrt(gamma_ * r_.p / r_.rho) : 0.0;
  Solve();
}

// f_K(p) and its slope for side K: shock branch for p > pK, rarefaction branch otherwise.
double ExactRiemann::PressureFunction(double p, const GasState& k, double c, double* slope) const {
  const double g = gamma_;
  if (p > k.p) {
    const double A = 2.0 / ((g + 1.0) * k.rho);  // (Toro eq 4.8)
    const double B = (g - 1.0) / (g + 1.0) * k.p;
    const double q = std::sqrt(A / (B + p));
    *slope = q * (1.0 - 0.5 * (p - k.p) / (B + p));  // (Toro eq 4.37)
    return (p - k.p) * q;                            // (Toro eq 4.6)
  }
  const double ratio = p / k.p;
  *slope = 1.0 / (k.rho * c) * std::pow(ratio, -(g + 1.0) / (2.0 * g));
  return 2.0 * c / (g - 1.0) * (std::pow(ratio, (g - 1.0) / (2.0 * g)) - 1.0);  // (Toro eq 4.7)
}

void ExactRiemann::Solve() {
  const double g = gamma_;
  const double g7 = 2.0 / (g - 1.0);
  // Vacuum: a vacuum initial state on either side, or one that the data generate because the
  // two states separate faster than their rarefactions can follow (Toro eq 4.82).
  if (l_.rho <= 0.0 || r_.rho <= 0.0 || g7 * (cl_ + cr_) <= r_.u - l_.u) {
    vacuum_ = true;
    if (l_.rho > 0.0) breaks_.insert(breaks_.end(), {l_.u - cl_, l_.u + g7 * cl_});
    if (r_.rho > 0.0) breaks_.insert(breaks_.end(), {r_.u - g7 * cr_, r_.u + cr_});
    return;
  }
  // Newton iteration on f(p) = fL(p) + fR(p) + du = 0 from the two-rarefaction guess.
  const double z = (g - 1.0) / (2.0 * g);
  const double du = r_.u - l_.u;
  double p = std::pow((cl_ + cr_ - 0.5 * (g - 1.0) * du) /
                          (cl_ / std::pow(l_.p, z) + cr_ / std::pow(r_.p, z)),
                      1.0 / z);  // (Toro eq 4.46)
  for (int iter = 0; iter < 200; ++iter) {
    double dl = 0.0, dr = 0.0;
    const double f = PressureFunction(p, l_, cl_, &dl) + PressureFunction(p, r_, cr_, &dr) + du;
    double next = p - f / (dl + dr);
    if (next <= 0.0) next = 1e-3 * p;
    const double change = std::fabs(next - p) / (0.5 * (next + p));
    p = next;
    if (change < 1e-15) break;
  }
  pstar_ = p;
  double dl = 0.0, dr = 0.0;
  ustar_ = 0.5 * (l_.u + r_.u) +
           0.5 * (PressureFunction(p, r_, cr_, &dr) - PressureFunction(p, l_, cl_, &dl));

  const double g1 = (g - 1.0) / (2.0 * g), g2 = (g + 1.0) / (2.0 * g);
  if (pstar_ > l_.p) {
    breaks_.push_back(l_.u - cl_ * std::sqrt(g2 * pstar_ / l_.p + g1));  // (Toro eq 4.52)
  } else {
    breaks_.push_back(l_.u - cl_);
    breaks_.push_back(ustar_ - cl_ * std::pow(pstar_ / l_.p, g1));  // (Toro eq 4.55)
  }
  breaks_.push_back(ustar_);
  if (pstar_ > r_.p) {
    breaks_.push_back(r_.u + cr_ * std::sqrt(g2 * pstar_ / r_.p + g1));  // (Toro eq 4.59)
  } else {
    breaks_.push_back(ustar_ + cr_ * std::pow(pstar_ / r_.p, g1));  // (Toro eq 4.62)
    breaks_.push_back(r_.u + cr_);
  }
}

// Left of the contact (Toro 4.5.1), or the left fan of a vacuum problem.
GasState ExactRiemann::SampleLeft(double s) const {
  const double g = gamma_;
  const double g5 = 2.0 / (g + 1.0), g6 = (g - 1.0) / (g + 1.0), g7 = 0.5 * (g - 1.0);
  const auto fan = [&] {
    const double c = g5 * (cl_ + g7 * (l_.u - s));  // (Toro eq 4.56)
    const double ratio = c / cl_;
    return GasState{l_.rho * std::pow(ratio, 2.0 / (g - 1.0)), g5 * (cl_ + g7 * l_.u + s),
                    l_.p * std::pow(ratio, 2.0 * g / (g - 1.0))};
  };
  if (vacuum_) return s <= l_.u - cl_ ? l_ : fan();
  const double ratio = pstar_ / l_.p;
  if (pstar_ > l_.p) {
    if (s <= breaks_.front()) return l_;
    return {l_.rho * (ratio + g6) / (ratio * g6 + 1.0), ustar_, pstar_};  // (Toro eq 4.50)
  }
  if (s <= l_.u - cl_) return l_;
  if (s > breaks_[1]) return {l_.rho * std::pow(ratio, 1.0 / g), ustar_, pstar_};  // (4.53)
  return fan();
}

// Right of the contact (Toro 4.5.2), or the right fan of a vacuum problem.
GasState ExactRiemann::SampleRight(double s) const {
  const double g = gamma_;
  const double g5 = 2.0 / (g + 1.0), g6 = (g - 1.0) / (g + 1.0), g7 = 0.5 * (g - 1.0);
  const auto fan = [&] {
    const double c = g5 * (cr_ - g7 * (r_.u - s));  // (Toro eq 4.63)
    const double ratio = c / cr_;
    return GasState{r_.rho * std::pow(ratio, 2.0 / (g - 1.0)), g5 * (-cr_ + g7 * r_.u + s),
                    r_.p * std::pow(ratio, 2.0 * g / (g - 1.0))};
  };
  if (vacuum_) return s >= r_.u + cr_ ? r_ : fan();
  const double ratio = pstar_ / r_.p;
  if (pstar_ > r_.p) {
    if (s >= breaks_.back()) return r_;
    return {r_.rho * (ratio + g6) / (ratio * g6 + 1.0), ustar_, pstar_};  // (Toro eq 4.57)
  }
  if (s >= r_.u + cr_) return r_;
  if (s <= breaks_[breaks_.size() - 2]) return {r_.rho * std::pow(ratio, 1.0 / g), ustar_, pstar_};
  return fan();
}

GasState ExactRiemann::Sample(double s) const {
  if (!vacuum_) return s <= ustar_ ? SampleLeft(s) : SampleRight(s);
  // Vacuum (Toro 4.6): fans of the non-vacuum sides, nothing between their fronts.
  const double g7 = 2.0 / (gamma_ - 1.0);
  if (l_.rho > 0.0 && s < l_.u + g7 * cl_) return SampleLeft(s);
  if (r_.rho > 0.0 && s > r_.u - g7 * cr_) return SampleRight(s);
  return {0.0, s, 0.0};
}

double AverageDensity(const ExactRiemann& solution, double x0, double t, double a, double b) {
  static constexpr double kNode[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                      0.5384693101056831, 0.9061798459386640};
  static constexpr double kWeight[5] = {0.2369268850561891, 0.4786286704993665,
                                        0.5688888888888889, 0.4786286704993665,
                                        0.2369268850561891};
  std::vector<double> cuts{a};
  for (double s : solution.Breaks()) {
    const double x = x0 + s * t;
    if (x > a && x < b) cuts.push_back(x);
  }
  cuts.push_back(b);
  std::sort(cuts.begin(), cuts.end());
  double integral = 0.0;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double half = 0.5 * (cuts[k + 1] - cuts[k]);
    const double mid = 0.5 * (cuts[k + 1] + cuts[k]);
    for (int q = 0; q < 5; ++q) {
      integral += half * kWeight[q] * solution.Sample((mid + half * kNode[q] - x0) / t).rho;
    }
  }
  return integral / (b - a);
}

std::vector<double> CellAverageDensities(const ExactRiemann& solution, double x0, double t,
                                         const std::vector<double>& edges) {
  std::vector<double> avg;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    avg.push_back(AverageDensity(solution, x0, t, edges[i], edges[i + 1]));
  }
  return avg;
}

}  // namespace fluvane::testing
