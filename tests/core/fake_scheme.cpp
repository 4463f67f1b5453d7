// A stand-in for the double-precision scheme library whose answers a test sets: it returns the
// input state unchanged (or fixed values), and the Courant numbers it reports come from a list.
// The window loads it by the real library's file name from a folder of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>

#define FAKE_EXPORT __attribute__((visibility("default")))

extern "C" {

FAKE_EXPORT double fake_courant_values[16];  // reported per call; the last one repeats
FAKE_EXPORT int fake_courant_count = 0;      // 0: the true Courant number of the chunk
FAKE_EXPORT int fake_calls = 0;
FAKE_EXPORT int fake_override = 0;           // 1: every new cell takes the values below
FAKE_EXPORT double fake_rho, fake_p, fake_vx, fake_vy, fake_smoke;
FAKE_EXPORT int fake_count_cells = 0;        // 1: counters grow by the per-cell counts below
FAKE_EXPORT double fake_counts_per_cell[8];

FAKE_EXPORT void CORVA64(const double* X, const double* Rho3D, const double* P3D,
                         const double* VX3D, const double* VY3D, const double*,
                         const double* FSmoke, double* RhoNew, double* PNew, double* VXNew,
                         double* VYNew, double*, double* FSmokeNew, const double* DTime,
                         double* CourantOut, const double* Gamma, const double*, const double*,
                         const double*, const double*, const double*, const double*,
                         const double*, const std::int32_t* VecLen, const std::int32_t* NBDY,
                         std::int32_t* FlopCounts) {
  const int n = *VecLen, g = *NBDY;
  const int pencil = n + 2 * g;
  const int mid = 12 * pencil;  // the middle pencil, j = 0 and k = 0
  double courant = 0;
  for (int i = 1; i <= n; ++i) {
    const int e = i - (1 - g);  // element of cell i
    const double rho = Rho3D[mid + e], p = P3D[mid + e], vx = VX3D[mid + e];
    const double c = std::sqrt(*Gamma * p / rho);
    courant = std::max(courant, (std::abs(vx) + c) * *DTime / (X[e + 1] - X[e]));
    RhoNew[e] = fake_override ? fake_rho : rho;
    PNew[e] = fake_override ? fake_p : p;
    VXNew[e] = fake_override ? fake_vx : vx;
    VYNew[e] = fake_override ? fake_vy : VY3D[mid + e];
    FSmokeNew[e] = fake_override ? fake_smoke : FSmoke[e];
  }
  if (fake_courant_count > 0)
    courant = fake_courant_values[std::min(fake_calls, fake_courant_count - 1)];
  ++fake_calls;
  *CourantOut = std::isnan(courant) ? courant : std::max(*CourantOut, courant);
  if (fake_count_cells) {
    for (int k = 0; k < 8; ++k)
      FlopCounts[k] += static_cast<std::int32_t>(std::lround(fake_counts_per_cell[k] * n));
  } else {
    FlopCounts[0] += n;
  }
}

}  // extern "C"
