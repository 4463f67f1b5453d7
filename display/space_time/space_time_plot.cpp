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
#include <cstring>
#include <limits>
#include <memory>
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

// Eight floats, for loops the compiler must vectorise (two halves where the machine has no
// eight-wide registers).
typedef float Float8 __attribute__((vector_size(32)));

// Running extremes of the values seen so far, lane by lane, and whether every value was a
// finite number (x - x is 0 for those and not a number otherwise).
struct RangeLanes {
  Float8 lo, hi, bad;
  RangeLanes() {
    for (int l = 0; l < 8; ++l) {
      lo[l] = std::numeric_limits<float>::infinity();
      hi[l] = -std::numeric_limits<float>::infinity();
      bad[l] = 0;
    }
  }
  // Takes the eight values from p on.
  void Add(const float* p) {
    Float8 x;
    std::memcpy(&x, p, sizeof x);
    lo = x < lo ? x : lo;  // a value that is not a number never wins
    hi = x > hi ? x : hi;
    bad += x - x;
  }
  RangeScan Result() const {
    RangeScan r;
    float mn = lo[0], mx = hi[0];
    for (int l = 0; l < 8; ++l) {
      mn = std::min(mn, lo[l]);
      mx = std::max(mx, hi[l]);
      if (bad[l] != 0.0f) r.all_finite = false;
    }
    if (mn > mx) {  // no value is a number
      r.all_finite = false;
      return r;
    }
    r.min = mn;
    r.max = mx;
    return r;
  }
};

__attribute__((target_clones("avx2", "default"))) void AddToRange(RangeLanes& r,
                                                                  const float* v, int count) {
  RangeLanes acc = r;
  int c = 0;
  for (; c + 8 <= count; c += 8) acc.Add(v + c);
  if (c < count) {
    // The last few values, with the first of them standing in for the missing lanes.
    float tail[8];
    for (int l = 0; l < 8; ++l) tail[l] = v[c + std::min(l, count - c - 1)];
    acc.Add(tail);
  }
  r = acc;
}

const float* StateRow(const float* stored, int stride, int s) {
  return stored + static_cast<std::ptrdiff_t>(stride) * s;
}

// Every value of the history once, state by state.
RangeScan ScanRange(const float* stored, int N, int S, int stride) {
  if (N < 1 || S < 1 || !stored) return RangeScan{};
  RangeLanes lanes;
  for (int s = 0; s < S; ++s) AddToRange(lanes, StateRow(stored, stride, s) + 1, N);
  return lanes.Result();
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

// The values of one state that the columns' terms read, term k of every column side by side:
// t[k * W + i] = v[cell[k * W + i]].
__attribute__((target_clones("avx2", "default"))) void GatherState(double* t,
                                                                    const std::int32_t* cell,
                                                                    const float* v, int count) {
  for (int i = 0; i < count; ++i) t[i] = static_cast<double>(v[cell[i]]);
}

// The terms of one state for a row of W pixels, term k of column i at k * W + i:
// mean[i] += (ws x weight) x t for k = 0, 1, ... in order. Eight columns at a time keep their
// sums in registers over all the terms.
__attribute__((target_clones("avx2", "default"))) void AddStateTerms(
    double* mean, bool first, double ws, const double* weight, const double* t, int W,
    int kmax) {
  constexpr int kBlock = 8;
  if (first) std::fill(mean, mean + W, 0.0);
  int i0 = 0;
  for (; i0 + kBlock <= W; i0 += kBlock) {
    double acc[kBlock];
    for (int l = 0; l < kBlock; ++l) acc[l] = mean[i0 + l];
    for (int k = 0; k < kmax; ++k) {
      const double* wk = weight + static_cast<std::ptrdiff_t>(k) * W + i0;
      const double* tk = t + static_cast<std::ptrdiff_t>(k) * W + i0;
      for (int l = 0; l < kBlock; ++l) acc[l] += ws * wk[l] * tk[l];
    }
    for (int l = 0; l < kBlock; ++l) mean[i0 + l] = acc[l];
  }
  for (int i = i0; i < W; ++i)
    for (int k = 0; k < kmax; ++k) {
      const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(k) * W + i;
      mean[i] += ws * weight[at] * t[at];
    }
}

// Each pixel is the area-weighted mean of the values it covers: for each state of its row in
// order, for each cell of its column in order, mean += state weight x cell weight x value.
// The columns of a row are done side by side, term k of every column at once, with zero
// weights after a column's last cell; adding (weight x 0) x value leaves a sum unchanged when
// every value is finite, which the caller checks before it uses the means. Each state's values
// are gathered once into that arrangement (the last state of a row is often the first of the
// next), and its extremes are taken while they are in the cache, so the history is read once.
RangeScan BoxMeans(const float* stored, double* means, int W, int H, int N, int S,
                   int stride) {
  const std::vector<Span> cols = BoxSpans(W, N, static_cast<double>(N) / W, 1);
  const std::vector<Span> rows = BoxSpans(H, S, static_cast<double>(S) / H, 0);

  std::size_t kmax = 0;
  for (const Span& c : cols) kmax = std::max(kmax, c.weights.size());
  // Term k of column i: the cell's offset in a state, and its weight.
  const std::size_t terms = kmax * W;
  std::vector<std::int32_t> cell(terms);
  std::vector<double> weight(terms);
  for (int i = 0; i < W; ++i) {
    const Span& c = cols[i];
    for (std::size_t k = 0; k < kmax; ++k) {
      const bool real = k < c.weights.size();
      const int last = c.first + std::max(static_cast<int>(c.weights.size()) - 1, 0);
      cell[k * W + i] = std::clamp(real ? c.first + static_cast<int>(k) : last, 1, N);
      weight[k * W + i] = real ? c.weights[k] : 0.0;
    }
  }

  RangeLanes range;
  int scanned = 0;  // states 0 to scanned - 1 are in the range
  // Two gathered states, by the parity of their number: a row's states are consecutive.
  std::vector<double> gathered[2] = {std::vector<double>(terms), std::vector<double>(terms)};
  int holds[2] = {-1, -1};
  for (int j = 0; j < H; ++j) {
    double* mean = means + static_cast<std::ptrdiff_t>(j) * W;  // set by the row's first state
    const Span& r = rows[j];
    if (r.weights.empty()) std::fill(mean, mean + W, 0.0);
    for (std::size_t m = 0; m < r.weights.size(); ++m) {
      const int s = std::min(r.first + static_cast<int>(m), S - 1);
      std::vector<double>& t = gathered[s & 1];
      if (holds[s & 1] != s) {
        const float* v = StateRow(stored, stride, s);
        GatherState(t.data(), cell.data(), v, static_cast<int>(terms));
        holds[s & 1] = s;
        for (; scanned <= s; ++scanned) AddToRange(range, StateRow(stored, stride, scanned) + 1, N);
      }
      AddStateTerms(mean, m == 0, r.weights[m], weight.data(), t.data(), W,
                    static_cast<int>(kmax));
    }
  }
  for (; scanned < S; ++scanned) AddToRange(range, StateRow(stored, stride, scanned) + 1, N);
  return range.Result();
}

// The levels of the box means, a row of pixels at a time.
__attribute__((target_clones("avx2", "default"))) void LevelsOf(const double* means,
                                                                std::int32_t* gray,
                                                                std::size_t count,
                                                                const GrayScale& map) {
  typedef double Double4 __attribute__((vector_size(32)));
  typedef std::int32_t Int4 __attribute__((vector_size(16)));
  constexpr double kTop = kHighestLevel - kLowestLevel, kShift = 6755399441055744.0;
  const double lo = map.Min(), scale = map.Scale();
  std::size_t k = 0;
  // GrayScale::Level four at a time.
  for (; k + 4 <= count; k += 4) {
    Double4 t;
    std::memcpy(&t, means + k, sizeof t);
    t = (t - lo) * scale;
    t = t >= 0 ? t : 0;  // not a number, or a hair below Min
    t = t > kTop ? kTop : t;
    t = (t + kShift) - kShift;
    const Int4 g = __builtin_convertvector(t, Int4) + kLowestLevel;
    std::memcpy(gray + k, &g, sizeof g);
  }
  for (; k < count; ++k) gray[k] = map.Level(means[k]);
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
  const bool drawable = gray && W >= 1 && H >= 1 && N >= 1 && S >= 1 && stride >= N + 1;
  if (!drawable || ResampleMethod(W, H, N, S) == Method::kSpreading) {
    FindDataRange(stored, Min, Max, N, S, stride);
    if (drawable) Spread(stored, gray, GrayScale(Min, Max), W, H, N, S, stride);
    return;
  }
  // Box averaging finds the range while it averages: the means wait for the scale.
  const std::size_t pixels = static_cast<std::size_t>(W) * H;
  const std::unique_ptr<double[]> means(new double[pixels]);
  const RangeScan r = BoxMeans(stored, means.get(), W, H, N, S, stride);
  Min = r.min;
  Max = r.max;
  const GrayScale map(Min, Max);
  if (r.all_finite) {
    LevelsOf(means.get(), gray, pixels, map);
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
  // The buffer starts at 0 where the spreading blends over it; box averaging writes every
  // pixel, so its buffer is not cleared first.
  const std::size_t size = GrayBufferSize(w, h);
  const std::unique_ptr<std::int32_t[]> gray(new std::int32_t[std::max<std::size_t>(size, 1)]);
  if (ResampleMethod(w, h, N, S) == Method::kSpreading) std::fill(gray.get(), gray.get() + size, 0);
  ResampleToGray(stored, gray.get(), Min, Max, w, h, N, S, stride);
  if (w < 1 || h < 1 || N < 1 || S < 1) return;
  BlitGrayImage(gray.get(), w, h, DibW, DibH, RowBytes, hMemDC, pBits, picture);
}

}  // namespace fluvane::space_time
