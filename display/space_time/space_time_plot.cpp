// Implements the drawing procedures of the grayscale space-time image.
//
// The image is redrawn whole from every stored state at each paint, and during a run on a fine
// grid after every stored state, so the two resampling methods work from tables built once per
// paint (which cells and states each pixel takes, with their weights and blend shares) and
// leave each pixel's arithmetic exactly as the methods define it: the same operations on the
// same numbers in the same order, so the levels do not depend on how the loops are arranged.
#include "space_time_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace fluvane::space_time {

namespace {

// Slivers of a cell or a state at most this wide, left by the accumulated positions at the far
// edges, are not drawn.
constexpr double kSliver = 1e-5;

// Fix: truncation toward zero.
double Fix(double v) { return std::trunc(v); }
int FixInt(double v) { return static_cast<int>(std::trunc(v)); }

struct RangeScan {
  double min = 0, max = 0;
  bool all_finite = true;
};

// Every value of the history once: the extremes of each cell over the states (one pass per
// state over a row of cells, which vectorises), then of the two columns.
RangeScan ScanRange(const float* stored, int N, int S, int stride) {
  RangeScan r;
  if (N < 1 || S < 1 || !stored) return r;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> lo(N, kInf), hi(N, -kInf), bad(N, 0.0f);
  for (int s = 0; s < S; ++s) {
    const float* v = stored + static_cast<std::ptrdiff_t>(stride) * s + 1;
    for (int c = 0; c < N; ++c) {
      const float x = v[c];
      lo[c] = x < lo[c] ? x : lo[c];  // a value that is not a number never wins
      hi[c] = x > hi[c] ? x : hi[c];
      bad[c] += x - x;  // 0 for finite values, not a number otherwise
    }
  }
  float mn = kInf, mx = -kInf;
  for (int c = 0; c < N; ++c) {
    mn = std::min(mn, lo[c]);
    mx = std::max(mx, hi[c]);
    if (bad[c] != 0.0f) r.all_finite = false;
  }
  if (mn > mx) {  // no value is a number
    r.all_finite = false;
    return r;
  }
  r.min = mn;
  r.max = mx;
  return r;
}

// ---- box averaging ----

// Which cells (or states) one pixel column (or row) takes: consecutive ones from `first`, with
// their weights in order.
struct Span {
  int first = 0;
  std::vector<double> weights;
};

// The pixels' spans along one axis: `count` pixels over `items` items, `per` = items / count
// items per pixel, positions accumulated by addition from 0. `base` is the number of the first
// item (cells count from 1, states from 0).
std::vector<Span> BoxSpans(int count, int items, double per, int base) {
  std::vector<Span> spans(count);
  double p0 = 0;
  for (int k = 0; k < count; ++k) {
    const double p1 = p0 + per;
    Span& sp = spans[k];
    sp.first = FixInt(p0) + base;
    sp.weights.push_back((Fix(p0) + 1 - p0) / per);
    for (int m = FixInt(p0) + 1; m <= FixInt(p1) - 1; ++m) sp.weights.push_back(1 / per);
    const double last = (p1 - Fix(p1)) / per;
    if (last > kSliver) sp.weights.push_back(last);
    // Never past the last item, whatever the positions' rounding.
    const int room = items + base - sp.first;
    if (static_cast<int>(sp.weights.size()) > room) sp.weights.resize(std::max(room, 0));
    p0 = p1;
  }
  return spans;
}

// Each pixel is the area-weighted mean of the values it covers: for each state of its row in
// order, for each cell of its column in order, mean += state weight x cell weight x value.
// The columns of a row are done side by side, term k of every column at once, with zero
// weights after a column's last cell; adding (weight x 0) x value leaves a sum unchanged when
// every value is finite, which the caller has made sure of.
void BoxAverage(const float* stored, std::int32_t* gray, const GrayScale& map, int W, int H,
                int N, int S, int stride) {
  const std::vector<Span> cols = BoxSpans(W, N, static_cast<double>(N) / W, 1);
  const std::vector<Span> rows = BoxSpans(H, S, static_cast<double>(S) / H, 0);

  std::size_t kmax = 0;
  for (const Span& c : cols) kmax = std::max(kmax, c.weights.size());
  // Term k of column i: the cell's offset in a state, and its weight.
  std::vector<std::int32_t> cell(kmax * W);
  std::vector<double> weight(kmax * W);
  for (int i = 0; i < W; ++i) {
    const Span& c = cols[i];
    for (std::size_t k = 0; k < kmax; ++k) {
      const bool real = k < c.weights.size();
      const int last = c.first + std::max(static_cast<int>(c.weights.size()) - 1, 0);
      cell[k * W + i] = std::clamp(real ? c.first + static_cast<int>(k) : last, 1, N);
      weight[k * W + i] = real ? c.weights[k] : 0.0;
    }
  }

  std::vector<double> mean(W);
  for (int j = 0; j < H; ++j) {
    std::fill(mean.begin(), mean.end(), 0.0);
    const Span& r = rows[j];
    for (std::size_t m = 0; m < r.weights.size(); ++m) {
      const int s = std::min(r.first + static_cast<int>(m), S - 1);
      const double ws = r.weights[m];
      const float* v = stored + static_cast<std::ptrdiff_t>(stride) * s;
      for (std::size_t k = 0; k < kmax; ++k) {
        const std::int32_t* ck = cell.data() + k * W;
        const double* wk = weight.data() + k * W;
        for (int i = 0; i < W; ++i) mean[i] += ws * wk[i] * static_cast<double>(v[ck[i]]);
      }
    }
    std::int32_t* g = gray + static_cast<std::ptrdiff_t>(j) * W;
    for (int i = 0; i < W; ++i) g[i] = map.Level(mean[i]);
  }
}

// The same means, one pixel at a time with only its own terms: for histories holding values
// that are not finite numbers, where a zero-weight term would not be zero.
void BoxAverageEachPixel(const float* stored, std::int32_t* gray, const GrayScale& map, int W,
                         int H, int N, int S, int stride) {
  const std::vector<Span> cols = BoxSpans(W, N, static_cast<double>(N) / W, 1);
  const std::vector<Span> rows = BoxSpans(H, S, static_cast<double>(S) / H, 0);
  for (int j = 0; j < H; ++j) {
    const Span& r = rows[j];
    for (int i = 0; i < W; ++i) {
      const Span& c = cols[i];
      double mean = 0;
      for (std::size_t m = 0; m < r.weights.size(); ++m) {
        const float* v = stored + static_cast<std::ptrdiff_t>(stride) * (r.first + m);
        for (std::size_t k = 0; k < c.weights.size(); ++k)
          mean += r.weights[m] * c.weights[k] * static_cast<double>(v[c.first + k]);
      }
      gray[static_cast<std::ptrdiff_t>(j) * W + i] = map.Level(mean);
    }
  }
}

// ---- spreading ----

// Where one cell (or state) lies among the pixel columns (or rows): it runs from p0 to p1,
// starts in pixel `first` = Fix(p0) + 1 covering `share` = first - p0 of it, and ends in pixel
// `last` = Fix(p1), leaving `rest` = p1 - last over into pixel last + 1.
struct Extent {
  int first = 0, last = 0;
  double share = 0, rest = 0;
};

std::vector<Extent> SpreadExtents(int items, double per) {
  std::vector<Extent> e(items);
  double p0 = 0;
  for (int k = 0; k < items; ++k) {
    const double p1 = p0 + per;
    e[k].first = FixInt(p0) + 1;
    e[k].last = FixInt(p1);
    e[k].share = e[k].first - p0;
    e[k].rest = p1 - e[k].last;
    p0 = p1;
  }
  return e;
}

double Blend(std::int32_t old_level, double keep, double share, double level) {
  return GrayScale::RoundHalfEven(old_level * keep + share * level);
}

// Each cell's level laid over the pixels its rectangle covers, state after state from the
// bottom, cell after cell from the left; a pixel shared with the cell to the left or the state
// below is blended by the shares, each blend rounded.
void Spread(const float* stored, std::int32_t* gray, const GrayScale& map, int W, int H, int N,
            int S, int stride) {
  const std::vector<Extent> cx = SpreadExtents(N, static_cast<double>(W) / N);
  const std::vector<Extent> sy = SpreadExtents(S, static_cast<double>(H) / S);
  const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(GrayBufferSize(W, H));
  auto at = [&](int r, int i) -> std::int32_t* {
    const std::ptrdiff_t k = static_cast<std::ptrdiff_t>(r - 1) * W + (i - 1);
    return k >= 0 && k < size ? gray + k : nullptr;
  };

  std::vector<std::int32_t> level(N + 1);
  for (int s = 0; s < S; ++s) {
    const float* v = stored + static_cast<std::ptrdiff_t>(stride) * s;
    for (int c = 1; c <= N; ++c) level[c] = map.Level(static_cast<double>(v[c]));
    const Extent& y = sy[s];
    const double fy = y.share, keep_y = 1 - fy;

    // The band's first row: every pixel blended over what lies below it by the band's share.
    if (y.first <= H + 1) {
      for (int c = 1; c <= N; ++c) {
        const Extent& x = cx[c - 1];
        const double g = level[c], g_prev = c > 1 ? level[c - 1] : 0;
        if (std::int32_t* p = at(y.first, x.first))
          *p = static_cast<std::int32_t>(
              Blend(*p, keep_y, fy, (1 - x.share) * g_prev + x.share * g));
        for (int i = x.first + 1; i <= x.last; ++i)
          if (std::int32_t* p = at(y.first, i))
            *p = static_cast<std::int32_t>(Blend(*p, keep_y, fy, g));
        if (c == N && x.rest > kSliver)
          if (std::int32_t* p = at(y.first, x.last + 1))
            *p = static_cast<std::int32_t>(Blend(*p, keep_y, fy, g));
      }
    }

    // Rows the band covers whole, then the row its top reaches into: each cell's first pixel
    // blended with the one to its left by the cell's share, the rest written.
    auto full_row = [&](int r) {
      if (r > H + 1) return;
      std::int32_t* row = at(r, 1);
      for (int c = 1; c <= N; ++c) {
        const Extent& x = cx[c - 1];
        const std::int32_t g = level[c];
        if (std::int32_t* p = at(r, x.first))
          *p = static_cast<std::int32_t>(Blend(*p, 1 - x.share, x.share, g));
        const int to = std::min(x.last, W + 1);
        if (x.first + 1 <= to) std::fill(row + x.first, row + to, g);
        if (x.rest > kSliver)
          if (std::int32_t* p = at(r, x.last + 1)) *p = g;
      }
    };
    for (int r = y.first + 1; r <= y.last; ++r) full_row(r);
    if (y.rest > kSliver) full_row(std::max(y.last, y.first) + 1);
  }
}

}  // namespace

GrayScale::GrayScale(double Min, double Max) : min_(Min) {
  const double hi = Min * 1.00000001 + 1e-10;
  const double top = Max >= hi ? Max : hi;
  const double span = top - Min;
  const double scale = (kHighestLevel - kLowestLevel) / span;
  // Equal values below about -0.01, or a history with infinities, leave no scale: level 5.
  scale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0;
}

std::size_t GrayBufferSize(std::int32_t W, std::int32_t H) {
  if (W < 1 || H < 1) return 0;
  return static_cast<std::size_t>(W + 1) * static_cast<std::size_t>(H + 1);
}

Method ResampleMethod(std::int32_t W, std::int32_t H, std::int32_t N, std::int32_t S) {
  return (N > W + 1 && S > H + 1) ? Method::kBoxAveraging : Method::kSpreading;
}

void FindDataRange(const float* stored, double& Min, double& Max, std::int32_t N,
                   std::int32_t S, std::int32_t stride) {
  const RangeScan r = ScanRange(stored, N, S, stride);
  Min = r.min;
  Max = r.max;
}

void ResampleToGray(const float* stored, std::int32_t* gray, double& Min, double& Max,
                    std::int32_t W, std::int32_t H, std::int32_t N, std::int32_t S,
                    std::int32_t stride) {
  const RangeScan r = ScanRange(stored, N, S, stride);
  Min = r.min;
  Max = r.max;
  if (!gray || W < 1 || H < 1 || N < 1 || S < 1 || stride < N + 1) return;
  const GrayScale map(Min, Max);
  if (ResampleMethod(W, H, N, S) == Method::kSpreading) {
    Spread(stored, gray, map, W, H, N, S, stride);
  } else if (r.all_finite) {
    BoxAverage(stored, gray, map, W, H, N, S, stride);
  } else {
    BoxAverageEachPixel(stored, gray, map, W, H, N, S, stride);
  }
}

void BlitGrayImage(const std::int32_t* gray, std::int32_t W, std::int32_t H, std::int32_t DibW,
                   std::int32_t DibH, std::int32_t RowBytes, gdi::HDC hMemDC,
                   std::uint8_t* pBits, PictureDC* picture) {
  if (W < 1 || H < 1 || DibW < 1 || DibH < 1 || RowBytes < 1 || !pBits) return;
  const int s = std::min(DibW / W, DibH / H);
  std::vector<std::uint8_t> row(RowBytes, 0);
  if (s > 0 && gray) {
    const int used = std::min(W * s, RowBytes);
    for (int j = 1; j <= H; ++j) {
      const std::int32_t* g = gray + static_cast<std::ptrdiff_t>(j - 1) * W;
      if (s == 1) {
        for (int i = 0; i < used; ++i) row[i] = static_cast<std::uint8_t>(std::clamp(g[i], 0, 255));
      } else {
        for (int b = 0; b < used; ++b)
          row[b] = static_cast<std::uint8_t>(std::clamp(g[b / s], 0, 255));
      }
      std::fill(row.begin() + used, row.end(), 0);
      for (int t = 0; t < s; ++t)
        gdi::agCopyData(row.data(),
                        pBits + static_cast<std::ptrdiff_t>((j - 1) * s + t) * RowBytes,
                        RowBytes);
    }
  }
  // The bitmap's rows above the image are black.
  std::fill(row.begin(), row.end(), 0);
  for (int k = std::max(H * s, 0); k < DibH; ++k)
    gdi::agCopyData(row.data(), pBits + static_cast<std::ptrdiff_t>(k) * RowBytes, RowBytes);
  if (picture) picture->BitBlt(0, 0, W, H, hMemDC, 0, 0);
}

void PlotSpaceTime(const float* stored, std::int32_t N, std::int32_t S, std::int32_t stride,
                   double& Min, double& Max, std::int32_t W, std::int32_t H, std::int32_t DibW,
                   std::int32_t DibH, std::int32_t RowBytes, gdi::HDC hMemDC,
                   std::uint8_t* pBits, PictureDC* picture) {
  // A picture larger than its bitmap gets the image at the bitmap's size.
  const std::int32_t w = std::min(W, DibW), h = std::min(H, DibH);
  std::vector<std::int32_t> gray(GrayBufferSize(w, h), 0);
  ResampleToGray(stored, gray.data(), Min, Max, w, h, N, S, stride);
  if (w < 1 || h < 1 || N < 1 || S < 1) return;
  BlitGrayImage(gray.data(), w, h, DibW, DibH, RowBytes, hMemDC, pBits, picture);
}

}  // namespace fluvane::space_time
