// Implements the wiring of the window: every control's events to its handler.
//
// A text box's change handler runs on textChanged, which Qt emits only when the text differs,
// synchronously inside the write; a scroll bar's runs on valueChanged, which also covers the
// thumb being dragged (tracking is on). The stored-state bar alone has a scroll handler of its
// own, run while its thumb is held down. Boxes that only display (the limit boxes and the
// time box) have no handler.
#include <QTimer>

#include "frmFluvane.h"

namespace fluvane {

void frmFluvane::ConnectHandlers() {
  // ---- command buttons ----
  connect(cmdNumericalScheme, &QPushButton::clicked, this, &frmFluvane::cmdNumericalScheme_Click);
  connect(cmdTest1, &QPushButton::clicked, this, &frmFluvane::cmdTest1_Click);
  connect(cmdTest2, &QPushButton::clicked, this, &frmFluvane::cmdTest2_Click);
  connect(cmdTest3, &QPushButton::clicked, this, &frmFluvane::cmdTest3_Click);
  connect(cmdTest4, &QPushButton::clicked, this, &frmFluvane::cmdTest4_Click);
  connect(cmdTest5, &QPushButton::clicked, this, &frmFluvane::cmdTest5_Click);
  connect(cmdTest6, &QPushButton::clicked, this, &frmFluvane::cmdTest6_Click);
  connect(cmdTest7, &QPushButton::clicked, this, &frmFluvane::cmdTest7_Click);
  connect(cmdTest8, &QPushButton::clicked, this, &frmFluvane::cmdTest8_Click);
  connect(cmdBegin, &QPushButton::clicked, this, &frmFluvane::cmdBegin_Click);
  connect(cmdDocumentation, &QPushButton::clicked, this, &frmFluvane::cmdDocumentation_Click);
  connect(cmdRestart, &QPushButton::clicked, this, &frmFluvane::cmdRestart_Click);
  connect(cmdContinue, &QPushButton::clicked, this, &frmFluvane::cmdContinue_Click);
  connect(cmdPause, &QPushButton::clicked, this, &frmFluvane::cmdPause_Click);
  connect(cmdGetDiffConsts, &QPushButton::clicked, this, &frmFluvane::cmdGetDiffConsts_Click);
  connect(cmdWriteSetUp, &QPushButton::clicked, this, &frmFluvane::cmdWriteSetUp_Click);
  connect(cmdReadSetUp, &QPushButton::clicked, this, &frmFluvane::cmdReadSetUp_Click);
  connect(cmdGetTitle, &QPushButton::clicked, this, &frmFluvane::cmdGetTitle_Click);
  connect(cmdSoundWave, &QPushButton::clicked, this, &frmFluvane::cmdSoundWave_Click);
  connect(cmdBoundaryConditionType, &QPushButton::clicked, this,
          &frmFluvane::cmdBoundaryConditionType_Click);
  connect(cmdMultiplePlots, &QPushButton::clicked, this, &frmFluvane::cmdMultiplePlots_Click);
  connect(cmdSinglePlots, &QPushButton::clicked, this, &frmFluvane::cmdSinglePlots_Click);
  connect(cmdReset, &QPushButton::clicked, this, &frmFluvane::cmdReset_Click);
  connect(cmdDeselect, &QPushButton::clicked, this, &frmFluvane::cmdDeselect_Click);
  connect(cmdSelect, &QPushButton::clicked, this, &frmFluvane::cmdSelect_Click);

  // ---- text boxes with a change operation ----
  connect(txtDensity, &QLineEdit::textChanged, this, &frmFluvane::txtDensity_Change);
  connect(txtPressure, &QLineEdit::textChanged, this, &frmFluvane::txtPressure_Change);
  connect(txtVelocity, &QLineEdit::textChanged, this, &frmFluvane::txtVelocity_Change);
  connect(txtMSelected, &QLineEdit::textChanged, this, &frmFluvane::txtMSelected_Change);
  connect(txtNGridCells, &QLineEdit::textChanged, this, &frmFluvane::txtNGridCells_Change);
  connect(txtCourantNumber, &QLineEdit::textChanged, this,
          &frmFluvane::txtCourantNumber_Change);
  connect(txtMSec, &QLineEdit::textChanged, this, &frmFluvane::txtMSec_Change);
  connect(txtNPeriods, &QLineEdit::textChanged, this, &frmFluvane::txtNPeriods_Change);
  connect(txtNPlotsPerPeriod, &QLineEdit::textChanged, this,
          &frmFluvane::txtNPlotsPerPeriod_Change);
  connect(txtStoredStateNumber, &QLineEdit::textChanged, this,
          &frmFluvane::txtStoredStateNumber_Change);

  // ---- scroll bars ----
  connect(hsbDensity, &QAbstractSlider::valueChanged, this, &frmFluvane::hsbDensity_Change);
  connect(hsbPressure, &QAbstractSlider::valueChanged, this, &frmFluvane::hsbPressure_Change);
  connect(hsbVelocity, &QAbstractSlider::valueChanged, this, &frmFluvane::hsbVelocity_Change);
  connect(hsbMSelected, &QAbstractSlider::valueChanged, this, &frmFluvane::hsbMSelected_Change);
  // The stored-state bar tells a drag of its thumb (scroll) from every other change.
  connect(vsbStoredStateNumber, &QAbstractSlider::valueChanged, this, [this] {
    if (vsbStoredStateNumber->isSliderDown()) vsbStoredStateNumber_Scroll();
    else vsbStoredStateNumber_Change();
  });

  // ---- pictures ----
  connect(pctDensityPlot, &PictureBox::MouseDown, this, &frmFluvane::pctDensityPlot_MouseDown);
  connect(pctPressurePlot, &PictureBox::MouseDown, this,
          &frmFluvane::pctPressurePlot_MouseDown);
  connect(pctVelocityPlot, &PictureBox::MouseDown, this,
          &frmFluvane::pctVelocityPlot_MouseDown);
  connect(pctSpaceTime, &PictureBox::MouseDown, this, &frmFluvane::pctSpaceTime_MouseDown);
  connect(pctSpaceTime, &PictureBox::Click, this, &frmFluvane::pctSpaceTime_Click);
  connect(pctSpaceTime, &PictureBox::DblClick, this, &frmFluvane::pctSpaceTime_DblClick);

  // ---- the variable list and the metronome ----
  connect(lstGrayVariable, &ListBox::Click, this, &frmFluvane::lstGrayVariable_Click);
  connect(tmrMetronome, &QTimer::timeout, this, &frmFluvane::tmrMetronome_Timer);
}

}  // namespace fluvane
