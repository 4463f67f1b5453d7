// Implements the window's start-up and shutdown: the constructor, Form_Initialize with the gray
// bitmaps, ScanAlign and Form_Unload.
#include <QCloseEvent>
#include <QTimer>

#include "frmFluvane.h"
#include "number_text.h"
#include "system_memory.h"

namespace fluvane {

frmFluvane::frmFluvane(std::unique_ptr<Dialogs> dialogs, std::unique_ptr<Clock> clock,
                       QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      clock_(clock ? std::move(clock) : std::make_unique<Clock>()),
      scheme_caller_(std::make_unique<SchemeCaller>()) {
  StoredValuesLimit = StoredValuesFor(PhysicalMemoryBytes());
  CreateControls();
  ConnectHandlers();
  Form_Initialize();
}

frmFluvane::~frmFluvane() {
  int cancel = 0;
  Form_Unload(cancel);
}

int frmFluvane::ScanAlign(const int& n) const { return (n + 3) & ~3; }

void frmFluvane::BuildGrayDib(GrayDib& dib) {
  dib.hMemDC = gdi::CreateCompatibleDC(nullptr);
  dib.bmiHeader.biSize = 40;
  dib.bmiHeader.biWidth = CLng(pctSpaceTime->ScaleWidth());
  dib.bmiHeader.biHeight = CLng(pctSpaceTime->ScaleHeight());
  dib.bmiHeader.biPlanes = 1;
  dib.bmiHeader.biBitCount = 8;
  dib.bmiHeader.biCompression = gdi::kBiRgb;
  dib.RowBytes = ScanAlign(dib.bmiHeader.biWidth);
  dib.bmiHeader.biSizeImage =
      static_cast<std::uint32_t>(dib.RowBytes) *
      static_cast<std::uint32_t>(std::abs(dib.bmiHeader.biHeight));
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    dib.bmiColors[i] = gdi::RgbQuad{v, v, v, 0};
  }
  void* bits = nullptr;
  dib.hBitmap = gdi::CreateDIBSection(dib.hMemDC, &dib, gdi::kDibRgbColors, &bits, nullptr, 0);
  dib.pBits = static_cast<std::uint8_t*>(bits);
  dib.hOldBitmap = gdi::SelectObject(dib.hMemDC, dib.hBitmap);
}

void frmFluvane::ReleaseGrayDib(GrayDib& dib) {
  gdi::SelectObject(dib.hMemDC, dib.hOldBitmap);
  gdi::DeleteDC(dib.hMemDC);
  gdi::DeleteObject(dib.hBitmap);
  dib.hMemDC = nullptr;
  dib.hBitmap = nullptr;
  dib.hOldBitmap = nullptr;
  dib.pBits = nullptr;
}

void frmFluvane::Form_Initialize() {
  TitleDefault = lblStudentID->Caption();

  // One bitmap for each layout of the space-time picture, at the picture's size in it.
  pctSpaceTime->MoveTwips(7920, 6240, 6800, 2895);
  SpaceTimeBig = 0;
  BuildGrayDib(SmallDib);
  pctSpaceTime->MoveTwips(120, 2520, 14600, 6615);
  BuildGrayDib(BigDib);
  pctSpaceTime->MoveTwips(7920, 6240, 6800, 2895);

  // Every start-up value is set before the name prompt opens, so that metronome ticks that
  // come while it is open find the run paused.
  StoredTime.assign(2002, 0.0);
  Paused = 1;

  lstGrayVariable->SelectText("Density");

  StudentName = dialogs_->InputBox("Type your name", "Get Student Name", "Pat Q. Student",
                                   QPoint(3000, 3000));

  SetUpThreeStateProblem();
}

void frmFluvane::Form_Unload(int& Cancel) {
  (void)Cancel;  // the window always closes
  if (unloaded_) return;
  unloaded_ = true;
  ReleaseGrayDib(SmallDib);
  ReleaseGrayDib(BigDib);
}

void frmFluvane::closeEvent(QCloseEvent* e) {
  int cancel = 0;
  Form_Unload(cancel);
  e->accept();
}

}  // namespace fluvane
