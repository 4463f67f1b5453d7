//! \file exact_riemann.h
//! \brief Exact solution of the Riemann problem for the ideal gamma-law gas, and its cell
//! averages: the reference the scheme libraries are measured against.
//!
//! REFERENCES: [Toro] E. F. Toro, Riemann Solvers and Numerical Methods for Fluid Dynamics,
//! 3rd ed., Springer 2009, chapter 4 (exact solver, sampling, vacuum).
#pragma once

#include <vector>

namespace fluvane::testing {

struct GasState {
  double rho = 0.0, u = 0.0, p = 0.0;
};

class ExactRiemann {
 public:
  ExactRiemann(GasState left, GasState right, double gamma);

  // The state on the ray x / t = s through the initial jump.
  GasState Sample(double s) const;

  bool Vacuum() const { return vacuum_; }  // the data generate a vacuum (Toro 4.6)
  double PStar() const { return pstar_; }
  double UStar() const { return ustar_; }
  // Ray speeds where the solution has a jump or a kink, in increasing order.
  const std::vector<double>& Breaks() const { return breaks_; }

 private:
  void Solve();
  double PressureFunction(double p, const GasState& k, double c, double* slope) const;
  GasState SampleLeft(double s) const;
  GasState SampleRight(double s) const;

  GasState l_, r_;
  double gamma_, cl_, cr_;
  double pstar_ = 0.0, ustar_ = 0.0;
  bool vacuum_ = false;
  std::vector<double> breaks_;
};

// Average density over [a, b] at time t > 0 of the solution whose jump starts at x0. The
// interval is split at the waves; each piece is integrated by Gauss-Legendre quadrature,
// exact on the constant states and to round-off on the rarefaction fans.
double AverageDensity(const ExactRiemann& solution, double x0, double t, double a, double b);

// Average densities of the cells [edges[i], edges[i+1]].
std::vector<double> CellAverageDensities(const ExactRiemann& solution, double x0, double t,
                                         const std::vector<double>& edges);

}  // namespace fluvane::testing
