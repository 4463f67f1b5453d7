// Implements the window's side of a step attempt: the ghost cells of the live cells and the
// Mflop/s meter, which the step updates after every library call.
#include <cmath>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

void frmFluvane::FillGhostCells() {
  fluvane::FillGhostCells(NGridCells, NBDY, MnBdry, MxBdry, X, Rho, P, VX, VY, FSmoke);
}

void frmFluvane::UpdateMflopMeter() {
  if (MflopMetering != 1) return;
  // The chunk loop is timed by a steady clock, so an interval never spans a jump of the time
  // of day (midnight included) and is never negative.
  const double elapsed = std::max(0.0, LastSchemeCall.elapsed_seconds);
  MflopSeconds = MflopSeconds + elapsed;
  MflopTotal = FlopCounts[0] * 0.000001 + MflopTotal;
  // Until some time has been measured there is no rate: the meter shows 0.
  MflopRate = MflopSeconds > 0 ? MflopTotal / MflopSeconds : 0.0;

  const double d = static_cast<double>(LastSchemeCall.NRepeat) * NGridCells;
  auto per_cell = [&](int counter) { return CLng(FlopCounts[counter] / d); };
  const int c1 = per_cell(0), c2 = per_cell(1), c3 = per_cell(2), c4 = per_cell(3),
            c5 = per_cell(4), c8 = per_cell(7);
  const double s67 = (static_cast<double>(FlopCounts[5]) + FlopCounts[6]) / d;

  cmdTest1->SetCaption("Mflop/s");
  cmdTest2->SetCaption(Format(MflopRate, "##0"));
  cmdTest6->SetCaption("flops /");
  cmdTest7->SetCaption("cell =");
  cmdTest8->SetCaption(Format(c1, "###0"));

  const QString sep = ",    ";
  lblStudentID->SetCaption("flops / cell = " + Format(c1, "###0") + sep + "adds / cell = " +
                           Format(c2, "###0") + sep + "mults / cell = " + Format(c3, "###0") +
                           sep + "cvmgms / cell = " + Format(c5, "###0") + sep +
                           "recips / cell = " + Format(c4, "###0") + sep + "sqrts / cell = " +
                           Format(s67, "###0.0#") + sep + "exps / cell = " + Format(c8, "###0") +
                           sep);
}

}  // namespace fluvane
