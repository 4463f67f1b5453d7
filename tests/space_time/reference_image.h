// The space-time image's rules written out as literally as they are stated, one pixel and one
// write at a time, with 1-based indices: G(r, i) is element (r - 1) * W + i of a buffer with
// elements 1 to (W + 1) * (H + 1). The fast procedures must give the same level in every pixel.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace fluvane::testing {

// CLng: nearest integer, halves to the even neighbour (the default rounding mode).
inline std::int32_t RefCLng(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
// Truncates toward zero. The positions passed here are never negative, so this acts as a floor.
inline double RefFix(double v) { return std::trunc(v); }

struct RefImage {
  double min = 0, max = 0;
  std::vector<std::int32_t> g;  // 1-based, element 0 unused
  int w = 0, h = 0;
  // Because the index is (r - 1) * w + i, column w + 1 of row r is the same element as column 1 of
  // row r + 1.
  std::int32_t At(int r, int i) const { return g[static_cast<std::size_t>((r - 1) * w + i)]; }
};

// Per-cell extremes over the states, the two columns halved pairwise while m >= 8, then a scan.
inline void RefFindDataRange(const float* a, double& mn, double& mx, int N, int S, int stride) {
  // The two extra slots let the wrap copy at index len + 1 fit when len is N.
  std::vector<double> cmax(N + 2), cmin(N + 2);
  for (int c = 1; c <= N; ++c) {
    cmax[c] = cmin[c] = a[c];
    for (int s = 1; s < S; ++s) {
      const double v = a[stride * s + c];
      if (v > cmax[c]) cmax[c] = v;
      if (v < cmin[c]) cmin[c] = v;
    }
  }
  int len = N, m = 0;
  do {
    // Copying element 1 past the end pairs it with the last element when len is odd. Seeing a
    // value twice cannot change an extreme. For N = 5: m = 3, then 1↔4, 2↔5 and 3↔6 (the copy of
    // 1). The loop stops since 3 < 8, and the scan covers 1 to 3.
    cmax[len + 1] = cmax[1];
    cmin[len + 1] = cmin[1];
    m = (len + 1) / 2;
    for (int i = 1; i <= m; ++i) {
      if (cmax[i + m] > cmax[i]) cmax[i] = cmax[i + m];
      if (cmin[i + m] < cmin[i]) cmin[i] = cmin[i + m];
    }
    len = m;
  } while (m >= 8);
  mx = cmax[1];
  mn = cmin[1];
  for (int i = 2; i <= m; ++i) {
    if (cmax[i] > mx) mx = cmax[i];
    if (cmin[i] < mn) mn = cmin[i];
  }
}

inline RefImage RefResampleToGray(const float* a, int W, int H, int N, int S, int stride) {
  RefImage img;
  img.w = W;
  img.h = H;
  img.g.assign(static_cast<std::size_t>((W + 1) * (H + 1)) + 1, 0);
  RefFindDataRange(a, img.min, img.max, N, S, stride);
  const double Min = img.min, Max = img.max;
  // Top is raised to hi whenever Max is below it. So a non-negative history of one value still has
  // a positive span, and every pixel maps to CLng(0) + 5 = 5.
  const double hi = Min * 1.00000001 + 1e-10;
  const double Top = Max >= hi ? Max : hi;
  const double Span = Top - Min;
  const double Scale = 245 / Span;
  // Min maps to 5 and Top to 250. With Min 1 and Max 9, Scale is 30.625, and x = 5 gives
  // CLng(122.5) + 5 = 127, the half going to the even neighbour.
  auto level = [&](double x) { return RefCLng((x - Min) * Scale) + 5; };
  auto value = [&](int s, int c) { return static_cast<double>(a[stride * s + c]); };
  auto G = [&](int r, int i) -> std::int32_t& {
    return img.g[static_cast<std::size_t>((r - 1) * W + i)];
  };

  // Used only when the cells and the states each outnumber the pixels by more than one; otherwise
  // the image is built by spreading.
  if (N > W + 1 && S > H + 1) {  // box averaging
    const double cx = static_cast<double>(N) / W, cy = static_cast<double>(S) / H;
    double y0 = 0;
    for (int j = 1; j <= H; ++j) {
      const double y1 = y0 + cy;
      std::vector<std::pair<int, double>> states;
      // States are 0-based and cells 1-based, hence the + 1 for cells. A last partial share of
      // 1e-5 or less is dropped, so a sliver of accumulated y1 past the end is never read. For 12
      // cells into 4 columns, cx = 3, and column 1 takes cells 1, 2 and 3, each at 1/3.
      states.push_back({static_cast<int>(RefFix(y0)), (RefFix(y0) + 1 - y0) / cy});
      for (int s = static_cast<int>(RefFix(y0)) + 1; s <= static_cast<int>(RefFix(y1)) - 1; ++s)
        states.push_back({s, 1 / cy});
      if ((y1 - RefFix(y1)) / cy > 1e-5)
        states.push_back({static_cast<int>(RefFix(y1)), (y1 - RefFix(y1)) / cy});
      double x0 = 0;
      for (int i = 1; i <= W; ++i) {
        const double x1 = x0 + cx;
        std::vector<std::pair<int, double>> cells;
        cells.push_back({static_cast<int>(RefFix(x0)) + 1, (RefFix(x0) + 1 - x0) / cx});
        for (int c = static_cast<int>(RefFix(x0)) + 2; c <= static_cast<int>(RefFix(x1)); ++c)
          cells.push_back({c, 1 / cx});
        if ((x1 - RefFix(x1)) / cx > 1e-5)
          cells.push_back({static_cast<int>(RefFix(x1)) + 1, (x1 - RefFix(x1)) / cx});
        double mean = 0;
        for (const auto& [s, ws] : states)
          for (const auto& [c, wc] : cells) mean += ws * wc * value(s, c);
        G(j, i) = level(mean);
        x0 = x1;
      }
      y0 = y1;
    }
    return img;
  }

  // spreading
  const double px = static_cast<double>(W) / N, py = static_cast<double>(H) / S;
  double y0 = 0;
  for (int s = 0; s < S; ++s) {
    const double y1 = y0 + py;
    double x0 = 0;
    // The first cell has x0 = 0, so fx = 1 and this 0 carries no weight.
    int gPrev = 0;
    for (int c = 1; c <= N; ++c) {
      const double x1 = x0 + px;
      const int g = level(value(s, c));
      const int jF = static_cast<int>(RefFix(y0)) + 1, jL = static_cast<int>(RefFix(y1));
      // fy is the share of row jF above y0, and fyTop is the share of the next row below y1.
      const double fy = jF - y0, fyTop = y1 - jL;
      const int iF = static_cast<int>(RefFix(x0)) + 1, iL = static_cast<int>(RefFix(x1));
      const double fx = iF - x0, fxr = x1 - iL;
      // Blends over whatever earlier states left, by fy. Across the row, the previous cell's level
      // and this one mix by fx.
      G(jF, iF) = RefCLng(G(jF, iF) * (1 - fy) + fy * ((1 - fx) * gPrev + fx * g));
      for (int i = iF + 1; i <= iL; ++i) G(jF, i) = RefCLng(G(jF, i) * (1 - fy) + fy * g);
      // Only the last cell writes past its final column on row jF. For any other cell, the next
      // cell's iF step covers that pixel.
      if (c == N && fxr > 1e-5) G(jF, iL + 1) = RefCLng(G(jF, iL + 1) * (1 - fy) + fy * g);
      auto whole_row = [&](int r) {
        G(r, iF) = RefCLng(G(r, iF) * (1 - fx) + fx * g);
        for (int i = iF + 1; i <= iL; ++i) G(r, i) = g;
        if (fxr > 1e-5) G(r, iL + 1) = g;
      };
      for (int r = jF + 1; r <= jL; ++r) whole_row(r);
      // The partial top row is written whole here. The next state's fy blend then overwrites it by
      // share, so for one cell, states 0 and 1 into two rows, row 1 ends at CLng(127.5) = 128.
      if (fyTop > 1e-5) whole_row((jL > jF ? jL : jF) + 1);
      gPrev = g;
      x0 = x1;
    }
    y0 = y1;
  }
  return img;
}

}  // namespace fluvane::testing
