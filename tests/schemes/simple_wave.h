//! \file simple_wave.h
//! \brief An exact, smooth, periodic sound wave of finite amplitude: a right-going isentropic
//! simple wave on [0, 1], valid until its characteristics cross.
//!
//! Background density 1, pressure 1/gamma (sound speed 1), velocity 0. At t = 0 the velocity
//! is a sin(2 pi n x) for harmonic n; the left-going invariant u - 2c/(gamma-1) is uniform, so the wave keeps
//! its shape along the characteristics x = xi + (1 + (gamma+1)/2 u(xi)) t (Courant and
//! Friedrichs 1948, simple waves; Toro 2009 section 2.4).
#pragma once

#include "exact_riemann.h"

namespace fluvane::testing {

class SimpleWave {
 public:
  SimpleWave(double amplitude, int harmonic, double gamma)
      : a_(amplitude), n_(harmonic), gamma_(gamma) {}

  GasState At(double x, double t) const;

  // Cell averages over [x0, x1] at time t of density, momentum and total energy.
  struct Conserved {
    double mass = 0.0, momentum = 0.0, energy = 0.0;
  };
  Conserved CellAverage(double x0, double x1, double t) const;

 private:
  double a_;
  int n_;
  double gamma_;
};

}  // namespace fluvane::testing
