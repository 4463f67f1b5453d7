// One paint of the space-time image from a full store of 600 states: the range, the
// resampling and the bitmap rows, into the small (453 x 193) and the big (973 x 441) bitmap.
//   600 x 400 cells and 600 x 6 cells are spread (6 cells: several states per pixel row);
//   600 x 5001 cells are box-averaged.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "space_time_plot.h"

namespace {

// A shock-tube-like history: a jump moving right, a smooth wave moving left, and noise.
std::vector<float> History(int n, int s) {
  std::vector<float> v(static_cast<std::size_t>(n + 2) * s);
  std::uint32_t seed = 1;
  for (int k = 0; k < s; ++k)
    for (int c = 0; c <= n + 1; ++c) {
      seed = seed * 1664525u + 1013904223u;
      const double x = (c - 0.5) / n, t = static_cast<double>(k) / s;
      const double val = 0.125 + (x < 0.5 + 0.3 * t ? 0.875 : 0) +
                         0.05 * std::sin(20 * x + 9 * t) + 1e-3 * (seed >> 8) / 16777216.0;
      v[static_cast<std::size_t>(n + 2) * k + c] = static_cast<float>(val);
    }
  return v;
}

void Paint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int s = static_cast<int>(state.range(1));
  const int w = static_cast<int>(state.range(2));
  const int h = static_cast<int>(state.range(3));
  const std::vector<float> v = History(n, s);
  const int row_bytes = (w + 3) & ~3;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(row_bytes) * h);
  double mn = 0, mx = 0;
  for (auto _ : state) {
    fluvane::space_time::PlotSpaceTime(v.data(), n, s, n + 2, mn, mx, w, h, w, h, row_bytes,
                                       nullptr, bits.data(), nullptr);
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(fluvane::space_time::ResampleMethod(w, h, n, s) ==
                         fluvane::space_time::Method::kBoxAveraging
                     ? "box averaging"
                     : "spreading");
}

BENCHMARK(Paint)
    ->ArgNames({"cells", "states", "W", "H"})
    ->Args({400, 600, 453, 193})
    ->Args({400, 600, 973, 441})
    ->Args({5001, 600, 453, 193})
    ->Args({5001, 600, 973, 441})
    ->Args({6, 600, 453, 193})
    ->Args({6, 600, 973, 441})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
