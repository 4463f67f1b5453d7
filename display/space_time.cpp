// Implements the window's space-time picture: its paint, which redraws the grayscale image of
// the chosen stored variable from every stored state into the bitmap of the present layout and
// copies it into the picture, and the variable list's click.
#include <algorithm>
#include <cstdlib>

#include "frmFluvane.h"
#include "number_text.h"
#include "space_time_plot.h"

namespace fluvane {
namespace {

// The picture's device context, as far as the image's block copy needs one.
class SpaceTimePictureDC : public space_time::PictureDC {
 public:
  explicit SpaceTimePictureDC(PictureBox& picture) : picture_(picture) {}
  void BitBlt(int x, int y, int width, int height, gdi::HDC src, int src_x,
              int src_y) override {
    gdi::BitBlt(picture_, x, y, width, height, src, src_x, src_y);
  }

 private:
  PictureBox& picture_;
};

// The stored array an item of the variable list stands for; none for no item.
const ZeroedArray<float>* StoredArrayOf(const frmFluvane& w, const QString& item) {
  if (item == "Density") return &w.StoredRho;
  if (item == "Pressure") return &w.StoredP;
  if (item == "Velocity") return &w.StoredVX;
  if (item == "R+") return &w.StoredRPlus;
  if (item == "R-") return &w.StoredRMinus;
  if (item == "R0 (Entropy)") return &w.StoredEntropy;
  if (item == "VY") return &w.StoredVY;
  if (item == "FSmoke") return &w.StoredFSmoke;
  return nullptr;
}

}  // namespace

void frmFluvane::pctSpaceTime_Paint() {
  if (NStoredStates <= 1) return;
  // A tick may store several states, and the stored states never change afterwards: the image
  // of the last count asked for is painted once when the tick ends.
  if (in_tick_) {
    space_time_states_after_tick_ = NStoredStates;
    return;
  }
  PaintSpaceTime(NStoredStates);
}

void frmFluvane::PaintSpaceTimeAfterTick() {
  const int states = space_time_states_after_tick_;
  space_time_states_after_tick_ = 0;
  if (states > 1) PaintSpaceTime(states);
}

void frmFluvane::PaintSpaceTime(int count) {
  const int width = CLng(pctSpaceTime->ScaleWidth());
  const int height = CLng(pctSpaceTime->ScaleHeight());

  GrayDib& dib = SpaceTimeBig == 0 ? SmallDib : BigDib;
  const int dib_width = std::abs(dib.bmiHeader.biWidth);
  const int dib_height = std::abs(dib.bmiHeader.biHeight);
  if (SpaceTimeBig != 0) lblVelocityPlot->SetCaption(lstGrayVariable->Text());

  // The Brevis library carries no smoke: its image is the density's. Selecting the item runs
  // the list's click, a whole paint with "Density", and this paint goes on with it.
  if (SchemeName == "Brevis" && lstGrayVariable->Text() == "FSmoke")
    lstGrayVariable->SelectText("Density");

  const ZeroedArray<float>* stored = StoredArrayOf(*this, lstGrayVariable->Text());
  const int n = NGridCells;
  if (stored && n >= 1 && stored->Lo() == 0) {
    // Only the states the store really holds: after a change of the grid or of the store's
    // size the count may name more states than the arrays have room for.
    const long long held = static_cast<long long>(stored->Size()) / (n + 2);
    const int states = static_cast<int>(std::min<long long>(count, held));
    // A picture larger than its bitmap shows the image at the bitmap's size, black around it.
    if (width > dib_width || height > dib_height) pctSpaceTime->Image().fill(Qt::black);
    double lo = 0, hi = 0;
    SpaceTimePictureDC dc(*pctSpaceTime);
    space_time::PlotSpaceTime(stored->At(0), n, states, n + 2, lo, hi, width, height,
                              dib_width, dib_height, dib.RowBytes, dib.hMemDC, dib.pBits, &dc);
    if (states >= 1 && SpaceTimeBig == 1) {
      txtVelocityMin->SetText(Format(lo, "##0.0####"));
      txtVelocityMax->SetText(Format(hi, "##0.0####"));
    }
  }
  pctSpaceTime->Refresh();
}

void frmFluvane::lstGrayVariable_Click() { pctSpaceTime_Paint(); }

}  // namespace fluvane
