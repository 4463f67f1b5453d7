// A small stand-in for the few GDI calls the space-time picture is drawn with: memory device
// contexts holding 8-bit device-independent bitmaps with a colour table, and a block copy of a
// rectangle into a picture box. Handles are owned by a registry, so a test can see that every
// object made was released.
#pragma once

#include <cstdint>
#include <cstring>

namespace fluvane {
class PictureBox;
}

namespace fluvane::gdi {

struct GdiObject;      // a bitmap
struct DeviceContext;  // a memory device context
using HDC = DeviceContext*;
using HBITMAP = GdiObject*;
using HGDIOBJ = GdiObject*;

struct BitmapInfoHeader {
  std::uint32_t biSize = 0;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // positive: rows stored bottom-up
  std::uint16_t biPlanes = 0;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = 0;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "the header is the published 40-byte layout");

struct RgbQuad {
  std::uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};

struct BitmapInfo {
  BitmapInfoHeader bmiHeader;
  RgbQuad bmiColors[256];
};

constexpr std::uint32_t kDibRgbColors = 0;
constexpr std::uint32_t kBiRgb = 0;

// A memory device context compatible with the screen; it starts holding a 1 x 1 stock bitmap.
HDC CreateCompatibleDC(HDC like);
// An 8-bit bottom-up bitmap of the info's size and colour table; *bits receives its pixel bytes
// (rows of ScanAlign(width) bytes). Returns nullptr (and *bits nullptr) for sizes it cannot make.
HBITMAP CreateDIBSection(HDC dc, const BitmapInfo* info, std::uint32_t usage, void** bits,
                         void* section, std::uint32_t offset);
// Puts the bitmap into the context and returns the one it held before.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Copies the source rectangle (top-down coordinates) of the bitmap in src into the picture at
// (x, y), in the picture's pixels, mapping each byte through the bitmap's colour table.
bool BitBlt(PictureBox& dest, int x, int y, int width, int height, HDC src, int src_x,
            int src_y);
// Releases a bitmap; refused (false) while it is selected into a context.
bool DeleteObject(HGDIOBJ object);
bool DeleteDC(HDC dc);

// Number of contexts and bitmaps made and not yet released (stock bitmaps included).
int LiveObjectCount();

// The plain memory copy that stands for the byte-copy utility library: copies count bytes.
// Defined here, so that code drawing into a bitmap's bits needs no toolkit.
inline void agCopyData(const void* source, void* destination, std::int32_t count) {
  if (count > 0 && source && destination) std::memmove(destination, source, count);
}

}  // namespace fluvane::gdi
