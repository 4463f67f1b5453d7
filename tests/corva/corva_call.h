// Calls the CORVA64 / CORVA32 entry points of the built libraries on one chunk.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chunk_data.h"
#include "engine/entry_points.h"
#include "engine/library_loader.h"

namespace fluvane::testing {

struct CorvaConstants {
  double dt = 1e-4, gamma = 1.4, rho_floor = 1e-8, p_floor = 1e-8;
  double difcon = 0.3, shkjmp = 0.2, wavhaf = 1.0;
};

template <typename Real>
struct CorvaCallResult {
  std::vector<Real> rho, p, vx, vy, smoke;   // element k is chunk cell k + 1 - nbdy
  Real courant = 0;
  std::array<std::int32_t, 8> counts{};
  bool inputs_unchanged = false;   // every input array and scalar as before the call
};

// One call of the library's entry point (Real = double: CORVA64, float: CORVA32; out->courant
// is passed in as it is); the inputs are converted to Real first. *why is set when the library
// cannot be had.
template <typename Real>
bool CallCorva(SchemeLibraries& libs, const ChunkData& c, const CorvaConstants& k,
               CorvaCallResult<Real>* out, std::string* why) {
  constexpr Scheme kScheme = sizeof(Real) == 8 ? Scheme::kCorva : Scheme::kCorva32;
  LibraryStatus status;
  const CorvaEntry<Real> entry = libs.Entry<kScheme>(&status, why);
  if (entry == nullptr) return false;
  const auto conv = [](const std::vector<double>& v) { return std::vector<Real>(v.begin(), v.end()); };
  const std::vector<Real> x = conv(c.x), smoke = conv(c.smoke);
  const std::vector<Real> rho3 = conv(c.Block(c.rho)), p3 = conv(c.Block(c.p));
  const std::vector<Real> vx3 = conv(c.Block(c.vx)), vy3 = conv(c.Block(c.vy));
  const std::vector<Real> zero3(rho3.size(), Real(0));
  const std::size_t m = c.Cells() + 1;
  out->rho.assign(m, Real(0)); out->p.assign(m, Real(0)); out->vx.assign(m, Real(0));
  out->vy.assign(m, Real(0)); out->smoke.assign(m, Real(0));
  std::vector<Real> zero_new(m, Real(0));
  const Real dt = Real(k.dt), gamma = Real(k.gamma), rho_floor = Real(k.rho_floor);
  const Real aux_floor = Real(1e-8), p_floor = Real(k.p_floor), vx_zero = Real(1e-8);
  const Real difcon = Real(k.difcon), shkjmp = Real(k.shkjmp), wavhaf = Real(k.wavhaf);
  const std::int32_t n = c.n, nbdy = c.nbdy;
  Invoke(entry, CorvaArgs<Real>{.X = x.data(), .Rho3D = rho3.data(), .P3D = p3.data(),
                                .VX3D = vx3.data(), .VY3D = vy3.data(), .Zero3D = zero3.data(),
                                .FSmoke = smoke.data(), .RhoNew = out->rho.data(),
                                .PNew = out->p.data(), .VXNew = out->vx.data(),
                                .VYNew = out->vy.data(), .ZeroNew = zero_new.data(),
                                .FSmokeNew = out->smoke.data(), .DTime = &dt,
                                .CourantOut = &out->courant, .Gamma = &gamma,
                                .RhoFloor = &rho_floor, .AuxFloor = &aux_floor,
                                .PFloor = &p_floor, .VXZero = &vx_zero, .difcon = &difcon,
                                .shkjmp = &shkjmp, .wavhaf = &wavhaf, .VecLen = &n, .NBDY = &nbdy,
                                .FlopCounts = out->counts.data()});
  out->inputs_unchanged =
      x == conv(c.x) && smoke == conv(c.smoke) && rho3 == conv(c.Block(c.rho)) &&
      p3 == conv(c.Block(c.p)) && vx3 == conv(c.Block(c.vx)) && vy3 == conv(c.Block(c.vy)) &&
      zero3 == std::vector<Real>(rho3.size(), Real(0)) && dt == Real(k.dt) &&
      gamma == Real(k.gamma) && difcon == Real(k.difcon) && shkjmp == Real(k.shkjmp) &&
      wavhaf == Real(k.wavhaf) && n == c.n && nbdy == c.nbdy;
  return true;
}

}  // namespace fluvane::testing
