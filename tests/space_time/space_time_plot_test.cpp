// The space-time image's drawing procedures: images small enough to work out by hand, the
// choice of method, the edges, histories without a scale, and the same level in every pixel
// as the literal rendering of the rules on fixtures of the window's sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "reference_image.h"
#include "space_time_plot.h"

namespace fluvane::space_time {
namespace {

// A history of S states of N cells, stride N + 2, cells 0 and N+1 holding a marker that must
// never show.
struct History {
  int n = 0, s = 0;
  std::vector<float> v;
  History(int cells, int states) : n(cells), s(states), v((cells + 2) * states, -1e6f) {}
  float& At(int state, int cell) { return v[(n + 2) * state + cell]; }
  int Stride() const { return n + 2; }
};

History FromRows(const std::vector<std::vector<float>>& rows) {
  History h(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int s = 0; s < h.s; ++s)
    for (int c = 1; c <= h.n; ++c) h.At(s, c) = rows[s][c - 1];
  return h;
}

struct Gray {
  int w = 0, h = 0;
  double min = 0, max = 0;
  std::vector<std::int32_t> g;
  std::int32_t At(int r, int i) const { return g[(r - 1) * w + (i - 1)]; }
};

Gray Resample(const History& hist, int W, int H) {
  Gray out;
  out.w = W;
  out.h = H;
  out.g.assign(GrayBufferSize(W, H), 0);
  ResampleToGray(hist.v.data(), out.g.data(), out.min, out.max, W, H, hist.n, hist.s,
                 hist.Stride());
  return out;
}

// A bitmap in memory and a picture that records the block copies it is asked for.
struct Bitmap {
  int w, h, row_bytes;
  std::vector<std::uint8_t> bits;
  Bitmap(int width, int height, int rb) : w(width), h(height), row_bytes(rb), bits(rb * height, 77) {}
  // Stored rows run from the bottom up.
  std::uint8_t Pixel(int row_from_bottom, int col) const { return bits[row_from_bottom * row_bytes + col]; }
};

struct RecordingPicture : PictureDC {
  struct Copy {
    int x, y, w, h;
  };
  std::vector<Copy> copies;
  void BitBlt(int x, int y, int width, int height, gdi::HDC, int, int) override {
    copies.push_back({x, y, width, height});
  }
};

TEST(SpaceTimeImage, TwoStatesEachFillHalfTheHeightAndTheRowsAboveAreBlack) {
  History h = FromRows({{0, 0, 0, 0}, {1, 1, 1, 1}});
  Bitmap bmp(4, 12, 8);
  RecordingPicture pic;
  double mn = 0, mx = 0;
  PlotSpaceTime(h.v.data(), h.n, h.s, h.Stride(), mn, mx, 4, 10, bmp.w, bmp.h, bmp.row_bytes,
                nullptr, bmp.bits.data(), &pic);
  EXPECT_EQ(mn, 0);
  EXPECT_EQ(mx, 1);
  for (int r = 0; r < 12; ++r) {
    const int want = r < 5 ? kLowestLevel : (r < 10 ? kHighestLevel : 0);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(bmp.Pixel(r, c), want) << "row " << r << " col " << c;
    for (int c = 4; c < 8; ++c) EXPECT_EQ(bmp.Pixel(r, c), 0) << "padding of row " << r;
  }
  ASSERT_EQ(pic.copies.size(), 1u);
  EXPECT_EQ(pic.copies[0].x, 0);
  EXPECT_EQ(pic.copies[0].y, 0);
  EXPECT_EQ(pic.copies[0].w, 4);
  EXPECT_EQ(pic.copies[0].h, 10);
}

TEST(SpaceTimeImage, TheWholeHistorysExtremesMapToFiveAndTwoHundredFifty) {
  // The smallest value lies in state 0 only, the largest in the newest state only; one pixel
  // per cell and state. 5 maps to CLng(4 x 245 / 8 = 122.5) + 5 = 127 (the half to even).
  History h = FromRows({{1, 5, 5}, {5, 5, 5}, {5, 5, 5}, {9, 5, 7}});
  const Gray g = Resample(h, 3, 4);
  EXPECT_EQ(g.min, 1);
  EXPECT_EQ(g.max, 9);
  EXPECT_EQ(g.At(1, 1), 5);
  EXPECT_EQ(g.At(4, 1), 250);
  EXPECT_EQ(g.At(2, 2), 127);
  EXPECT_EQ(g.At(4, 3), 189);  // CLng(6 x 30.625 = 183.75) + 5
}

TEST(SpaceTimeImage, AHistoryOfOneValueIsLevelFiveEverywhere) {
  struct Case {
    float value;
    int n, s, w, h;
  };
  // Non-negative values give level 5 by the mapping itself; equal negative values leave it
  // no scale and get level 5 as well. Both methods.
  for (const Case c : {Case{0.7f, 4, 6, 8, 5}, Case{0.0f, 40, 30, 8, 5}, Case{-5.0f, 4, 6, 8, 5},
                       Case{-5.0f, 40, 30, 8, 5}, Case{-1e30f, 3, 3, 3, 3}}) {
    History h(c.n, c.s);
    for (int s = 0; s < c.s; ++s)
      for (int i = 1; i <= c.n; ++i) h.At(s, i) = c.value;
    const Gray g = Resample(h, c.w, c.h);
    EXPECT_EQ(g.min, c.value);
    EXPECT_EQ(g.max, c.value);
    for (int r = 1; r <= c.h; ++r)
      for (int i = 1; i <= c.w; ++i)
        ASSERT_EQ(g.At(r, i), kLowestLevel) << c.value << " at " << r << "," << i;
  }
}

TEST(SpaceTimeImage, BoxAveragingOnlyWithMoreCellsAndStatesThanPixelsEachByMoreThanOne) {
  struct Case {
    int w, h, n, s;
    Method want;
  };
  for (const Case c : {Case{10, 10, 12, 12, Method::kBoxAveraging},
                       Case{10, 10, 11, 12, Method::kSpreading},
                       Case{10, 10, 12, 11, Method::kSpreading},
                       Case{10, 10, 5000, 5, Method::kSpreading},
                       Case{10, 10, 5, 5000, Method::kSpreading},
                       Case{453, 193, 5001, 600, Method::kBoxAveraging},
                       Case{453, 193, 400, 600, Method::kSpreading}}) {
    EXPECT_EQ(ResampleMethod(c.w, c.h, c.n, c.s), c.want) << c.w << "x" << c.h << " " << c.n
                                                          << " cells " << c.s << " states";
  }
  // Box averaging of 12 cells into 4 columns of 3 (and 6 states into rows of 2): the means.
  History h(12, 6);
  for (int s = 0; s < 6; ++s)
    for (int c = 1; c <= 12; ++c) h.At(s, c) = static_cast<float>(c <= 3 ? 0 : (c <= 6 ? 8 : 16));
  h.At(5, 12) = 24;  // the newest state's last cell: its pixel averages 16 16 16 16 16 24
  const Gray g = Resample(h, 4, 3);
  EXPECT_EQ(g.At(1, 1), 5);
  EXPECT_EQ(g.At(1, 2), testing::RefCLng(8.0 * 245 / 24) + 5);
  EXPECT_EQ(g.At(3, 4), testing::RefCLng((16.0 + 8.0 / 6.0) * 245 / 24) + 5);  // mean 17.33
}

TEST(SpaceTimeImage, SpreadingBlendsSeveralStatesIntoOnePixelRowByTheirShares) {
  // One cell, four states alternating between the extremes, two pixel rows: each row takes a
  // dark state whole and then a bright one by its half share, CLng(5 x 0.5 + 0.5 x 250) =
  // CLng(127.5) = 128.
  History h = FromRows({{0}, {1}, {0}, {1}});
  const Gray g = Resample(h, 1, 2);
  EXPECT_EQ(g.At(1, 1), 128);
  EXPECT_EQ(g.At(2, 1), 128);
  // Three states in one row, shares 2/3, 1/3 and the last state's share reaching up to the
  // row's top edge: the later states blend over the earlier ones one after another.
  History three = FromRows({{0}, {1}, {0.5f}});
  const Gray t = Resample(three, 1, 1);
  const int after_second = testing::RefCLng(5 * (1 - 2.0 / 3) + 2.0 / 3 * 250);
  const int lvl_half = testing::RefCLng(0.5 * 245) + 5;
  EXPECT_EQ(t.At(1, 1), testing::RefCLng(after_second * (1 - 1.0 / 3) + 1.0 / 3 * lvl_half));
}

TEST(SpaceTimeImage, TheLastCellEndsAtTheRightEdgeAndTheNewestStateAtTheTop) {
  // 3 cells over 7 columns and 3 states over 5 rows: the positions accumulate to a hair past
  // the far edges, and those slivers are not drawn (a sliver column past the right edge would
  // land in column 1 of the row above). The first cell is dark, the last bright.
  History h(3, 3);
  for (int s = 0; s < 3; ++s) {
    h.At(s, 1) = 0;
    h.At(s, 2) = 0.5f;
    h.At(s, 3) = 1;
  }
  const Gray g = Resample(h, 7, 5);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(g.At(r, 1), kLowestLevel) << "row " << r;
    EXPECT_EQ(g.At(r, 7), kHighestLevel) << "row " << r;
  }
  for (std::size_t k = 7 * 5; k < g.g.size(); ++k) EXPECT_EQ(g.g[k], 0) << "hidden element " << k;

  // The newest state alone is bright: it fills the top row, and its bitmap rows stop there.
  History t(2, 3);
  for (int c = 1; c <= 2; ++c) t.At(0, c) = t.At(1, c) = 0, t.At(2, c) = 1;
  Bitmap bmp(7, 8, 8);
  double mn = 0, mx = 0;
  PlotSpaceTime(t.v.data(), t.n, t.s, t.Stride(), mn, mx, 7, 5, 7, 8, 8, nullptr,
                bmp.bits.data(), nullptr);
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(bmp.Pixel(4, c), kHighestLevel) << "top row, column " << c;
    EXPECT_EQ(bmp.Pixel(0, c), kLowestLevel) << "bottom row, column " << c;
    for (int r = 5; r < 8; ++r) EXPECT_EQ(bmp.Pixel(r, c), 0) << "above the image, row " << r;
  }
}

TEST(SpaceTimeImage, EachLevelFillsAnSBySSquareWhenTheBitmapHoldsThePictureSTimes) {
  History h = FromRows({{0, 1}, {1, 0}});
  Bitmap bmp(5, 5, 8);  // s = min(5 \ 2, 5 \ 2) = 2: one row and one column left over
  double mn = 0, mx = 0;
  PlotSpaceTime(h.v.data(), h.n, h.s, h.Stride(), mn, mx, 2, 2, 5, 5, 8, nullptr,
                bmp.bits.data(), nullptr);
  const int want[5][5] = {{5, 5, 250, 250, 0},
                          {5, 5, 250, 250, 0},
                          {250, 250, 5, 5, 0},
                          {250, 250, 5, 5, 0},
                          {0, 0, 0, 0, 0}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(bmp.Pixel(r, c), want[r][c]) << r << "," << c;
}

TEST(SpaceTimeImage, APictureLargerThanItsBitmapGetsTheWholeImageAtTheBitmapsSize) {
  History h(4, 6);
  for (int s = 0; s < 6; ++s)
    for (int c = 1; c <= 4; ++c) h.At(s, c) = static_cast<float>(s);
  Bitmap bmp(10, 8, 12);
  RecordingPicture pic;
  double mn = 0, mx = 0;
  PlotSpaceTime(h.v.data(), h.n, h.s, h.Stride(), mn, mx, 20, 15, bmp.w, bmp.h, bmp.row_bytes,
                nullptr, bmp.bits.data(), &pic);
  EXPECT_EQ(mx, 5);
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(bmp.Pixel(0, c), kLowestLevel);   // state 0 at the bottom
    EXPECT_EQ(bmp.Pixel(7, c), kHighestLevel);  // the newest state at the top
  }
  ASSERT_EQ(pic.copies.size(), 1u);
  EXPECT_EQ(pic.copies[0].w, 10);
  EXPECT_EQ(pic.copies[0].h, 8);
}

TEST(SpaceTimeImage, ValuesThatAreNotFiniteNumbersGiveLevelsWithinTheScale) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    int n, s, w, h;
  };
  for (const float bad : {kNaN, kInf, -kInf}) {
    for (const Case c : {Case{40, 30, 8, 5}, Case{4, 6, 8, 5}}) {
      History h(c.n, c.s);
      for (int s = 0; s < c.s; ++s)
        for (int i = 1; i <= c.n; ++i) h.At(s, i) = static_cast<float>(s + i);
      h.At(c.s / 2, c.n / 2) = bad;
      const Gray g = Resample(h, c.w, c.h);
      if (std::isnan(bad)) {  // passed over by the range
        EXPECT_EQ(g.min, 1);
        EXPECT_EQ(g.max, c.s - 1 + c.n);
      }
      for (int r = 1; r <= c.h; ++r)
        for (int i = 1; i <= c.w; ++i) {
          ASSERT_GE(g.At(r, i), kLowestLevel);
          ASSERT_LE(g.At(r, i), kHighestLevel);
        }
    }
  }
}

// Histories for the comparison with the literal rules: smooth waves with a jump, noise, and
// values on a lattice of half levels (Min 0, Max 245: scale 1), where blends and means land on
// exact halves and the rounding of every step shows.
std::vector<float> Fixture(int kind, int n, int s, std::mt19937& rng) {
  std::vector<float> v((n + 2) * s, 0.0f);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < s; ++k)
    for (int c = 0; c <= n + 1; ++c) {
      const double x = (c - 0.5) / n, t = static_cast<double>(k) / s;
      double val = 0;
      switch (kind) {
        case 0: val = 1 + 0.5 * std::sin(6.3 * x + 3 * t) + (x > 0.3 + 0.4 * t ? 2 : 0); break;
        case 1: val = -3 + 7 * u(rng); break;
        default: val = 0.5 * std::floor(u(rng) * 491); break;  // 0, 0.5, ..., 245
      }
      v[(n + 2) * k + c] = static_cast<float>(val);
    }
  if (kind == 2) {
    v[1] = 0;
    v[(n + 2) * (s - 1) + n] = 245;
  }
  return v;
}

TEST(SpaceTimeImage, EveryPixelHasTheLevelOfTheLiteralRules) {
  struct Case {
    int n, s, w, h;
  };
  std::mt19937 rng(12345);
  for (const Case c : {Case{400, 600, 453, 193}, Case{400, 600, 973, 441},
                       Case{5001, 600, 453, 193}, Case{5001, 600, 973, 441},
                       Case{6, 600, 453, 193}, Case{6, 600, 973, 441}, Case{37, 53, 17, 11},
                       Case{5, 3, 13, 7}, Case{50, 9, 7, 30}, Case{2, 2, 3, 3},
                       Case{13, 1000, 7, 20}, Case{1000, 13, 20, 7}, Case{3, 7, 3, 7},
                       Case{32, 12, 8, 6}}) {
    for (int kind = 0; kind < 3; ++kind) {
      const std::vector<float> v = Fixture(kind, c.n, c.s, rng);
      const testing::RefImage ref = testing::RefResampleToGray(v.data(), c.w, c.h, c.n, c.s, c.n + 2);
      std::vector<std::int32_t> g(GrayBufferSize(c.w, c.h), 0);
      double mn = 0, mx = 0;
      ResampleToGray(v.data(), g.data(), mn, mx, c.w, c.h, c.n, c.s, c.n + 2);
      ASSERT_EQ(mn, ref.min);
      ASSERT_EQ(mx, ref.max);
      int differ = 0;
      for (std::size_t k = 0; k < g.size(); ++k)
        if (g[k] != ref.g[k + 1] && differ++ < 5)
          ADD_FAILURE() << c.n << " cells, " << c.s << " states into " << c.w << "x" << c.h
                        << ", fixture " << kind << ": element " << k + 1 << " is " << g[k]
                        << ", the rules give " << ref.g[k + 1];
      EXPECT_EQ(differ, 0);
    }
  }
}

}  // namespace
}  // namespace fluvane::space_time
