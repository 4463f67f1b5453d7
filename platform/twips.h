// Twips, the window's unit of position and size: 1440 per inch, 15 per logical pixel.
#pragma once

#include <cmath>

namespace fluvane {

constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves to even (as every whole-number conversion of the program).
inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

}  // namespace fluvane
