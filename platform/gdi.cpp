// Implements the memory device contexts, device-independent bitmaps and block copy.
#include "gdi.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "controls.h"

namespace fluvane::gdi {

// A bitmap: its pixel bytes in rows of row_bytes, a 256-entry colour table, and the context it is
// selected into, which blocks DeleteObject. A stock bitmap belongs to the context that made it.
struct GdiObject {
  int width = 1, height = 1, row_bytes = 4;
  std::vector<std::uint8_t> bits;
  QRgb colors[256] = {};
  DeviceContext* selected_in = nullptr;
  bool stock = false;
};

struct DeviceContext {
  GdiObject* bitmap = nullptr;
};

namespace {
// Every context and bitmap made and not yet released. Each call checks its handles here before
// using them, so a released or unknown pointer is refused.
std::set<const void*>& Live() {
  static std::set<const void*> live;
  return live;
}
}  // namespace

int LiveObjectCount() { return static_cast<int>(Live().size()); }

// The new context starts with a 1 x 1 stock bitmap of 4 bytes (one padded row), and both are
// registered.
HDC CreateCompatibleDC(HDC) {
  auto* dc = new DeviceContext;
  auto* stock = new GdiObject;
  stock->stock = true;
  stock->bits.assign(4, 0);
  stock->selected_in = dc;
  dc->bitmap = stock;
  Live().insert(dc);
  Live().insert(stock);
  return dc;
}

HBITMAP CreateDIBSection(HDC, const BitmapInfo* info, std::uint32_t, void** bits, void*,
                         std::uint32_t) {
  // It is cleared first, so that every refusal below leaves *bits nullptr.
  if (bits) *bits = nullptr;
  if (!info) return nullptr;
  const BitmapInfoHeader& h = info->bmiHeader;
  if (h.biBitCount != 8 || h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > 32768 ||
      h.biHeight > 32768 || h.biHeight < -32768)
    return nullptr;
  auto* bm = new GdiObject;
  bm->width = h.biWidth;
  // A negative height gives the same row count; BitBlt reads the rows bottom-up either way.
  bm->height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  // Rows are padded to a multiple of 4 bytes: a width of 5 gives 8, and a width of 8 gives 8.
  bm->row_bytes = (h.biWidth + 3) & ~3;
  bm->bits.assign(static_cast<std::size_t>(bm->row_bytes) * bm->height, 0);
  for (int i = 0; i < 256; ++i) {
    const RgbQuad& q = info->bmiColors[i];
    bm->colors[i] = qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  Live().insert(bm);
  if (bits) *bits = bm->bits.data();
  return bm;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object || !Live().count(dc) || !Live().count(object)) return nullptr;
  // The stock bitmap is freed with its context only while it is selected in it. A caller therefore
  // selects the returned bitmap back in before calling DeleteDC.
  GdiObject* old = dc->bitmap;
  if (old) old->selected_in = nullptr;
  dc->bitmap = object;
  object->selected_in = dc;
  return old;
}

bool BitBlt(PictureBox& dest, int x, int y, int width, int height, HDC src, int src_x,
            int src_y) {
  if (!src || !Live().count(src) || !src->bitmap) return false;
  const GdiObject& bm = *src->bitmap;
  QImage& img = dest.Image();
  // Each row and column outside the bitmap or the picture is skipped, which clips the rectangle on
  // both sides. For a 10-row bitmap, sy 0 reads stored row 9.
  for (int r = 0; r < height; ++r) {
    const int sy = src_y + r, dy = y + r;
    if (sy < 0 || sy >= bm.height || dy < 0 || dy >= img.height()) continue;
    // Bottom-up storage: top row sy lives in stored row height - 1 - sy.
    const std::uint8_t* row = bm.bits.data() + static_cast<std::size_t>(bm.height - 1 - sy) *
                                                   bm.row_bytes;
    auto* out = reinterpret_cast<QRgb*>(img.scanLine(dy));
    for (int c = 0; c < width; ++c) {
      const int sx = src_x + c, dx = x + c;
      if (sx < 0 || sx >= bm.width || dx < 0 || dx >= img.width()) continue;
      out[dx] = bm.colors[row[sx]];
    }
  }
  dest.Refresh();
  return true;
}

bool DeleteObject(HGDIOBJ object) {
  if (!object || !Live().count(object) || object->selected_in) return false;
  Live().erase(object);
  delete object;
  return true;
}

bool DeleteDC(HDC dc) {
  if (!dc || !Live().count(dc)) return false;
  GdiObject* held = dc->bitmap;
  if (held) {
    // This is cleared so that a caller's bitmap left selected can still be released after the
    // context is gone.
    held->selected_in = nullptr;
    // The stock bitmap belongs to the context and goes with it.
    if (held->stock) {
      Live().erase(held);
      delete held;
    }
  }
  Live().erase(dc);
  delete dc;
  return true;
}

}  // namespace fluvane::gdi
