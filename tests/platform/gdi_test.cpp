// The gray bitmaps: a memory context holding an 8-bit bottom-up bitmap with a gray colour
// table, copied into a picture, and released.
#include <gtest/gtest.h>

#include <QWidget>
#include <cstring>

#include "app_instance.h"
#include "controls.h"
#include "gdi.h"

namespace fluvane::gdi {
namespace {

BitmapInfo GrayInfo(int width, int height) {
  BitmapInfo info{};
  info.bmiHeader.biSize = 40;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 8;
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    info.bmiColors[i] = RgbQuad{v, v, v, 0};
  }
  return info;
}

TEST(Gdi, BottomUpBitmapIsCopiedTopDownThroughItsPalette) {
  PlatformApp();
  QWidget parent;
  PictureBox pic(&parent, PictureBox::Scale::Pixels, 0, 0, 15 * 10, 15 * 4);
  const int live_before = LiveObjectCount();

  const BitmapInfo info = GrayInfo(5, 3);  // rows of 8 bytes
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bm = CreateDIBSection(dc, &info, kDibRgbColors, &bits, nullptr, 0);
  ASSERT_NE(bm, nullptr);
  ASSERT_NE(bits, nullptr);
  HGDIOBJ old = SelectObject(dc, bm);
  ASSERT_NE(old, nullptr);

  auto* b = static_cast<std::uint8_t*>(bits);
  std::memset(b, 0, 8 * 3);
  b[0 * 8 + 0] = 255;  // stored row 0 is the bottom row
  b[2 * 8 + 4] = 128;  // stored row 2 is the top row
  ASSERT_TRUE(BitBlt(pic, 1, 0, 5, 3, dc, 0, 0));
  EXPECT_EQ(pic.Image().pixelColor(1, 2), QColor(255, 255, 255));
  EXPECT_EQ(pic.Image().pixelColor(5, 0), QColor(128, 128, 128));
  EXPECT_EQ(pic.Image().pixelColor(2, 1), QColor(0, 0, 0));
  EXPECT_EQ(pic.Image().pixelColor(0, 0), pic.BackColor());  // outside the copied rectangle

  EXPECT_FALSE(DeleteObject(bm));  // still selected
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bm));
  EXPECT_EQ(LiveObjectCount(), live_before);
}

TEST(Gdi, RefusesWhatItCannotMake) {
  BitmapInfo info = GrayInfo(0, 10);
  void* bits = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, &info, kDibRgbColors, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
  info = GrayInfo(10, 10);
  info.bmiHeader.biBitCount = 24;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, kDibRgbColors, &bits, nullptr, 0), nullptr);
  EXPECT_FALSE(DeleteDC(nullptr));
  EXPECT_EQ(SelectObject(nullptr, nullptr), nullptr);
}

TEST(Gdi, ByteCopyCopiesExactlyTheCount) {
  const std::uint8_t src[6] = {1, 2, 3, 4, 5, 6};
  std::uint8_t dst[6] = {};
  agCopyData(src, dst, 4);
  EXPECT_EQ(dst[3], 4);
  EXPECT_EQ(dst[4], 0);
  agCopyData(src, dst, -1);  // nothing for a negative count
  EXPECT_EQ(dst[4], 0);
}

}  // namespace
}  // namespace fluvane::gdi
