//! \file simple_wave.cpp
//! \brief Implements the exact simple sound wave.
#include "simple_wave.h"

#include <cmath>
#include <numbers>

namespace fluvane::testing {

// Takes the foot xi of the characteristic through (x, t) and builds the state from the uniform
// left-going invariant with background u = 0 and c = 1, which gives c = 1 + (gamma-1)/2 u; with p
// = rho^gamma/gamma, c^2 = rho^(gamma-1), so rho = c^(2/(gamma-1)), and at rest rho = 1 and p =
// 1/gamma.
GasState SimpleWave::At(double x, double t) const {
  const double k = 2.0 * std::numbers::pi * n_;
  const double beta = 0.5 * (gamma_ + 1.0);
  // Foot xi of the characteristic through (x, t): Newton on xi + (1 + beta u(xi)) t = x.
  double xi = x - t;
  for (int iter = 0; iter < 50; ++iter) {
    const double f = xi + (1.0 + beta * a_ * std::sin(k * xi)) * t - x;
    // The derivative of f in xi, for Newton's step.
    const double slope = 1.0 + beta * a_ * k * std::cos(k * xi) * t;
    const double step = f / slope;
    xi -= step;
    // Stops once the step is below 1e-16; otherwise it stops after 50 iterations.
    if (std::fabs(step) < 1e-16) break;
  }
  const double u = a_ * std::sin(k * xi);
  const double c = 1.0 + 0.5 * (gamma_ - 1.0) * u;
  const double rho = std::pow(c, 2.0 / (gamma_ - 1.0));
  return {rho, u, std::pow(rho, gamma_) / gamma_};
}

SimpleWave::Conserved SimpleWave::CellAverage(double x0, double x1, double t) const {
  // The five-point Gauss-Legendre rule on [-1, 1], mapped onto [x0, x1] about its midpoint.
  static constexpr double kNode[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                      0.5384693101056831, 0.9061798459386640};
  static constexpr double kWeight[5] = {0.2369268850561891, 0.4786286704993665,
                                        0.5688888888888889, 0.4786286704993665,
                                        0.2369268850561891};
  Conserved avg;
  for (int q = 0; q < 5; ++q) {
    const GasState s = At(0.5 * (x0 + x1) + 0.5 * (x1 - x0) * kNode[q], t);
    // The weights sum to 2, so halving them gives the average over the cell and not the integral.
    const double w = 0.5 * kWeight[q];
    avg.mass += w * s.rho;
    avg.momentum += w * s.rho * s.u;
    // Total energy per volume: internal p/(gamma-1) plus kinetic rho u^2/2.
    avg.energy += w * (s.p / (gamma_ - 1.0) + 0.5 * s.rho * s.u * s.u);
  }
  return avg;
}

}  // namespace fluvane::testing
