// Implements the problem summary caption of the window's title label.
#include <algorithm>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

namespace {

QString F(double v) { return Format(v, "####0.0#####"); }

const QString kSep = ",     ";       // a comma and five blanks
const QString kWideSep = ",       "; // a comma and seven blanks

// Left edge of an entry's cell; an entry whose cell lies off the grid (a set-up file checks no
// range) reads the nearest edge instead of memory that is not there.
double EdgeOf(const frmFluvane& w, int entry) {
  // Any missing piece (the entry, or edge 1 or N+1 of X) gives 0 instead of an out-of-range read.
  if (!w.SelectedCell.Has(entry) || !w.X.Has(w.NGridCells + 1) || !w.X.Has(1)) return 0.0;
  // The cell number is clamped to 1..N+1. With N = 100, a cell of 0 reads X(1) and a cell of 250
  // reads X(101), the right end of the grid.
  const int cell = std::clamp(w.SelectedCell(entry), 1, w.NGridCells + 1);
  return w.X(cell);
}

// Reads entry k of a selected-value array, or 0 when k lies outside its bounds, so a summary never
// fails on a short array.
double Entry(const BoundedArray<double>& a, int k) { return a.Has(k) ? a(k) : 0.0; }

}  // namespace

// The caption ends with the clock's date and time and the student name. The sound-wave button
// writes it only over the default title.
QString frmFluvane::SoundWaveSummary() const {
  return "R+ amplitude = " + Format(RPlusAmplitude, "##0.0#####") + kSep + "R- amplitude = " +
         Format(RMinusAmplitude, "##0.0#####") + kSep + "R0 amplitude = " +
         Format(R0Amplitude, "##0.0#####") + kSep + "average velocity, u0 = " +
         Format(u0, "###0.0####") + "     " + clock_->DateText() + "    " + clock_->TimeText() +
         "    " + StudentName;
}

QString frmFluvane::ThreeStateSummary() const {
  // Entries 2, 4 and 5 hold the left, middle and right states. The left jump reads entry 3's cell
  // edge and the right jump entry 5's. The "\r\n" splits the caption into two lines.
  return "RhoL = " + F(Entry(SelectedRho, 2)) + kSep + "PL = " + F(Entry(SelectedP, 2)) + kSep +
         "UxL = " + F(Entry(SelectedVX, 2)) + kSep + "XJumpL = " + F(EdgeOf(*this, 3)) + kSep +
         "RhoM = " + F(Entry(SelectedRho, 4)) + kSep + "UxM = " + F(Entry(SelectedVX, 4)) + kSep +
         "Gamma = " + F(Gamma) + kWideSep + clock_->DateText() + "   " + clock_->TimeText() +
         "\r\n" + "RhoR = " + F(Entry(SelectedRho, 5)) + kSep + "PR = " + F(Entry(SelectedP, 5)) +
         kSep + "UxR = " + F(Entry(SelectedVX, 5)) + kSep + "XJumpR = " + F(EdgeOf(*this, 5)) +
         kSep + "PM = " + F(Entry(SelectedP, 4)) + kSep + "UyM = " + F(0) + kSep + "TStop = " +
         F(TStop) + kWideSep + StudentName;
}

QString frmFluvane::TwoStateSummary() const {
  // Without edges, XL and XR fall back to 0 and 1, the ends of the uniform grid over [0, 1].
  const double xr = X.Has(NGridCells + 1) ? X(NGridCells + 1) : 1.0;
  const double xl = X.Has(1) ? X(1) : 0.0;
  return "RhoL = " + F(Entry(SelectedRho, 2)) + kSep + "PL = " + F(Entry(SelectedP, 2)) + kSep +
         "UxL = " + F(Entry(SelectedVX, 2)) + kSep + "XL = " + F(xl) + kSep + "XJump = " +
         F(EdgeOf(*this, 3)) + kWideSep + "Gamma = " + F(Gamma) + kWideSep +
         clock_->DateText() + "   " + clock_->TimeText() + "\r\n" + "RhoR = " +
         F(Entry(SelectedRho, 5)) + kSep + "PR = " + F(Entry(SelectedP, 5)) + kSep + "UxR = " +
         F(Entry(SelectedVX, 5)) + kSep + "XR = " + F(xr) + kSep + "TStop = " + F(TStop) +
         kWideSep + StudentName;
}

bool frmFluvane::TitleWritable() const {
  // The title may be replaced while it still holds TitleDefault, or at any time while TitleSet is
  // 0.
  return lblStudentID->Caption() == TitleDefault || TitleSet == 0;
}

void frmFluvane::ShowProblemSummary() {
  // In sound-wave mode the state summaries are never written, whatever NSelected holds.
  if (SoundWaveMode == 1) {
    if (TitleWritable()) lblStudentID->SetCaption(SoundWaveSummary());
    return;
  }
  // An NSelected of 6 picks the three-state summary and 4 picks the two-state one. Any other count
  // leaves the caption unchanged.
  if (TitleWritable() && NSelected == 6) lblStudentID->SetCaption(ThreeStateSummary());
  if (TitleWritable() && NSelected == 4) lblStudentID->SetCaption(TwoStateSummary());
}

}  // namespace fluvane
