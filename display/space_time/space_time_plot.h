// The drawing procedures of the grayscale space-time image.
//
// One stored variable over the whole stored history of a run: cells 1 to N run from left to
// right, stored states 0 to S-1 from the bottom to the top, and each pixel's gray level is the
// value there, 5 for the smallest value of the history and 250 for the largest. The history is
// resampled to the picture's W x H pixels into a flat buffer of levels, written row by row
// into an 8-bit bottom-up gray bitmap, and the bitmap is copied into the picture.
//
// Nothing here knows the window or the toolkit: the bitmap comes as its bits and handles and
// the picture as the small PictureDC interface, so tests and benchmarks call these procedures
// on plain arrays.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi.h"

namespace fluvane::space_time {

constexpr std::int32_t kLowestLevel = 5;    // the smallest value of the history
constexpr std::int32_t kHighestLevel = 250;  // the largest

// The picture the finished bitmap is copied into, as far as the block copy needs it.
class PictureDC {
 public:
  virtual ~PictureDC() = default;
  // Copies width x height pixels of the bitmap selected into src, from (src_x, src_y) counted
  // from its top-left corner, to (x, y) of the picture, and shows the result.
  virtual void BitBlt(int x, int y, int width, int height, gdi::HDC src, int src_x,
                      int src_y) = 0;
};

// The stored history as the image reads it: the value of state s (0 to S-1) in cell c (1 to N)
// is stored[stride * s + c]; cells 0 and N+1 of each state are not shown.
//
// Draws the image of the history into the bitmap (DibW x DibH pixels, rows of RowBytes bytes
// from the bottom up, at pBits, selected into hMemDC) and copies it into the W x H picture.
// Min and Max receive the smallest and the largest value of the history. A picture larger than
// the bitmap gets the image at the bitmap's size, from its top-left corner. Nothing is drawn
// without a picture, a bitmap, cells or states; the range is still found when there are values.
void PlotSpaceTime(const float* stored, std::int32_t N, std::int32_t S, std::int32_t stride,
                   double& Min, double& Max, std::int32_t W, std::int32_t H, std::int32_t DibW,
                   std::int32_t DibH, std::int32_t RowBytes, gdi::HDC hMemDC,
                   std::uint8_t* pBits, PictureDC* picture);

// The exact smallest and largest value over cells 1 to N of states 0 to S-1. Values that are
// not numbers are passed over; without any value both are 0.
void FindDataRange(const float* stored, double& Min, double& Max, std::int32_t N,
                   std::int32_t S, std::int32_t stride);

// The gray buffer of a W x H picture: pixel row r (1 to H, from the bottom) and column i
// (1 to W) at index (r - 1) * W + i - 1. It holds (W + 1) * (H + 1) levels: the elements past
// W * H take what the spreading writes one row above the picture, which is never shown.
std::size_t GrayBufferSize(std::int32_t W, std::int32_t H);

// Fills the gray buffer (all zero on entry) with the image of the history, and hands back its
// data range. Box averaging when there are more cells than pixel columns and more states than
// pixel rows, each by more than one; spreading otherwise.
void ResampleToGray(const float* stored, std::int32_t* gray, double& Min, double& Max,
                    std::int32_t W, std::int32_t H, std::int32_t N, std::int32_t S,
                    std::int32_t stride);

enum class Method { kBoxAveraging, kSpreading };
Method ResampleMethod(std::int32_t W, std::int32_t H, std::int32_t N, std::int32_t S);

// Writes the W x H levels of the buffer into the bitmap (each level s x s times, s the whole
// number of times the picture fits into the bitmap), sets the bitmap rows above the image to
// black and copies the picture's W x H pixels from the bitmap into the picture.
void BlitGrayImage(const std::int32_t* gray, std::int32_t W, std::int32_t H, std::int32_t DibW,
                   std::int32_t DibH, std::int32_t RowBytes, gdi::HDC hMemDC,
                   std::uint8_t* pBits, PictureDC* picture);

// The map from values to gray levels over a data range: level(x) = CLng((x - Min) * Scale) + 5
// with Scale = 245 / (Top - Min), Top = Max unless Max lies below Min * 1.00000001 + 1e-10.
// A range without a usable scale (every value equal, or not all finite) maps every value to
// level 5, and so does a value that is not a number.
class GrayScale {
 public:
  GrayScale(double Min, double Max);
  double Min() const { return min_; }
  double Scale() const { return scale_; }
  std::int32_t Level(double x) const {
    double t = (x - min_) * scale_;
    if (!(t >= 0)) t = 0;  // not a number, or a hair below Min from the averaging's rounding
    if (t > kHighestLevel - kLowestLevel) t = kHighestLevel - kLowestLevel;
    return static_cast<std::int32_t>(RoundHalfEven(t)) + kLowestLevel;
  }
  // Rounds to the nearest whole number, halves to the even neighbour (CLng), for |x| < 2^51:
  // adding and taking away 1.5 * 2^52 leaves no fraction bits in between.
  static double RoundHalfEven(double x) {
    constexpr double kShift = 6755399441055744.0;
    return (x + kShift) - kShift;
  }

 private:
  double min_ = 0;
  double scale_ = 0;
};

}  // namespace fluvane::space_time
