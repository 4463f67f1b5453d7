// The window of the gas-dynamics experiment: its whole state and every operation on it.
//
// One class, many files: the members below are defined in the folder of the job they belong to
// (core/ for set-ups and the run, display/ for plots and the space-time image, editing/ for the
// boxes, prompts and set-up files, app/ for start-up and the layout).
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "bounded_array.h"
#include "clock.h"
#include "controls.h"
#include "dialogs.h"
#include "gdi.h"
#include "engine/scheme_call.h"

class QTimer;

namespace fluvane {

// An 8-bit bottom-up gray bitmap: the bitmap info with its 256-entry gray colour table first,
// so that the record itself is handed over as the bitmap info, then its handles.
struct GrayDib : gdi::BitmapInfo {
  gdi::HDC hMemDC = nullptr;
  std::uint8_t* pBits = nullptr;
  gdi::HBITMAP hBitmap = nullptr;
  gdi::HGDIOBJ hOldBitmap = nullptr;
  std::int32_t RowBytes = 0;
};

// The twelve values of a two-state problem.
struct TestProblem {
  double RhoL, PL, UxL, UyL, RhoR, PR, UxR, UyR, XL, XJump, XR, TStop;
};

class frmFluvane : public QWidget {
  Q_OBJECT

 public:
  // The prompts and the clock may be replaced (tests answer prompts from a script); nullptr
  // takes the real ones. Form_Initialize runs inside the constructor, name prompt included.
  explicit frmFluvane(std::unique_ptr<Dialogs> dialogs = nullptr,
                      std::unique_ptr<Clock> clock = nullptr, QWidget* parent = nullptr);
  ~frmFluvane() override;

  Dialogs& Prompts() { return *dialogs_; }
  Clock& SystemClock() { return *clock_; }
  QTimer* Metronome() { return tmrMetronome; }
  // Loads the scheme libraries from this folder from now on (tests use stand-ins); empty: the
  // program's own folder.
  void SetSchemeLibraryFolder(const std::string& folder) {
    scheme_caller_ = std::make_unique<SchemeCaller>(folder);
  }

  // ---- start-up and shutdown ----
  void Form_Initialize();
  void Form_Unload(int& Cancel);
  int ScanAlign(const int& n) const;

  // ---- set-up machinery ----
  void AllocateArrays();
  void SetSmokeStripes();
  void SetInitialDTime();
  // Stores the live cells 0 to N+1 as stored state k, with R+, R- and the entropy function.
  void StoreState(int k);
  // The acoustic Riemann invariants R+ and R- of the live cells 0 to N+1 (sized N+2).
  void RiemannInvariants(std::vector<double>& r_plus, std::vector<double>& r_minus) const;
  // Plot ranges from the live cells 0 to N+1 (Begin, Restart).
  void PlotRangesFromData();
  // The widening step of one value on one range.
  static void Widen(double v, double& lo, double& hi, bool clamp_at_zero);
  // Widening of the three ranges by cell i, and by cells 1 to N in order.
  void WidenAt(int i);
  void WidenOverCells();
  // Slots for stored states: round-half-even(plots x periods), at least 1, at most what the
  // stored-state bar counts and what a budget of `stored_values` per stored array allows for
  // this N.
  static int StateSlotsFor(int n_cells, int plots_per_period, double periods,
                           long long stored_values);
  // The slots that plots x periods ask for, before the limits (at least 1).
  static long long StateSlotsAsked(int plots_per_period, double periods);
  // The slots a run to `stop` with plot instants every `interval` needs for all its plot
  // instants before the stop time: ceil(stop / interval), a quotient within rounding of a
  // whole number taken as that number (at least 1).
  static long long SlotsToReach(double stop, double interval);
  static constexpr int kMaxStateSlots = 32767;
  // Values per stored array that a machine with this much physical memory gives the store:
  // an eighth of the memory for the eight arrays, at least 128 MiB and at most 512 MiB.
  static long long StoredValuesFor(long long physical_bytes);
  // Sizes the eight stored arrays for N and NStateSlots (keeping the states held, or not), sets
  // StoredCapacity to match and makes StoredTime at least as long as the store.
  void SizeStoredArrays(bool keep);
  void SizeCellArrays();
  // Sound speeds of cells 0 to N+1 and the smallest cell-crossing time, starting from the
  // crossing time of cell 1's width at SoundSpeed0, or from the given time.
  double SmallestCrossingTime();
  double SoundSpeedsAndCrossingTime(double dtmin);
  // Period, TStop, DTPlot and TimeToNextPlot of a set-up, and the cap of DTime.
  void SetTimeScales();
  void SetUpThreeStateProblem();
  void SetUpTwoStateProblem(const TestProblem& t);
  void SetUpSoundWave();
  void ApplySetUp();
  // What the window shows of a problem rebuilt from a list without control points, which no
  // Select paints: the plot ranges, where the file's do not hold the cells' values, widened to
  // hold them; the present cell with its boxes and bars; the plots and their limit boxes.
  void ShowProblemWithoutControlPoints();
  // The texts the rebuild writes into the pressure and density boxes for a control point it
  // replays; Select reads the point's values back from them.
  static QString ReplayPressureText(double p);
  static QString ReplayDensityText(double rho);
  // While ApplySetUp replays the list, the work each Select and Deselect ends with that no
  // later step of the replay reads -- the first time step, the smoke stripes, the curves of
  // the three line plots and the fitted axes of the sound-wave plots -- is noted and done once
  // when the replay ends; everything else they do (the list, the cells, the boxes with their
  // change operations, the ranges, the caption) happens at every entry. The rebuilt problem
  // is the same to the last bit, and a list of thousands of points is replayed in a moment.
  // False: every edit of the replay does all its work at once.
  bool DeferListWork = true;
  // The first time step and the smoke stripes for a new profile, the closing work of Select
  // and Deselect; noted for later while a replay defers it.
  void TimeStepAndStripesForNewProfile();
  // Whether the line plots leave their curves to the end of a list replay: a paint then does
  // everything else it does (the scroll bar, the value boxes, the limit boxes).
  bool CurvesDeferred() const { return list_replay_.deferring; }
  // Notes that a paint left its curves to the end of the list replay; and the value that a
  // limit box (which has no change operation) is to show when the replay ends.
  void CurvesLeftForLater();
  void LimitBoxLeftForLater(TextBox* box, double value);
  // The writes of the built-in set-ups into the value, present-cell and parameter controls.
  void WriteBuiltInSetUpControls();
  // Its parts, with the cells box written between the first two: the value controls and the
  // present cell; the plots-per-time-unit and time-units boxes; the timer, the cap of the first
  // time step, the time box, the stored-state bar and the Courant box.
  void WriteValueControls();
  void WriteRunLengthBoxes();
  void WriteTimerAndRunControls();
  // The summary text that a test button writes, from its record.
  QString TestProblemSummary(const TestProblem& t) const;
  // Why the sound wave of the present parameters cannot be built on a uniform grid of n cells
  // over [0, 1] (a harmonic number below 1, a pressure or entropy value not above 0), naming
  // the parameter; empty when it can be built.
  QString SoundWaveRefusal(int n) const;
  void ShowProblemSummary();
  // The summary texts, and whether the title label may take one.
  QString SoundWaveSummary() const;
  QString ThreeStateSummary() const;
  QString TwoStateSummary() const;
  bool TitleWritable() const;

  // ---- the run ----
  void FillGhostCells();
  // The Mflop/s meter after one library call (LastSchemeCall and FlopCounts).
  void UpdateMflopMeter();
  void tmrMetronome_Timer();
  // One time step of the tick: the engine's AdvanceOneStep (attempts with the Courant retry,
  // copy-back with the floors, time-step adaptation), then the time box and the plot instant.
  // False when the run stopped or was paused.
  bool TakeOneStep();
  // The tick's steps: N \ 30, or about 0.1 time units in sound-wave mode; 1 to kMaxStepsPerTick.
  int StepsPerTick() const;
  static constexpr int kMaxStepsPerTick = 10000;
  // Attempts of one step before the run is paused because the Courant number stays >= 1.
  static constexpr int kMaxCourantAttempts = 100;
  // Pauses the run and tells the student why (a failed library call, a step that cannot be
  // taken); the cells keep the last good state.
  void StopRunWithMessage(const QString& text);
  // Copies stored state k into the live cells 0 to N+1; a slot that holds no state (zeros
  // left by a set-up) is not loaded.
  void LoadStoredState(int k);
  bool StoredStateHeld(int k) const;
  // Whether a step of dt moves the run on to its stop time: a number above 0, not too small to
  // change Time now nor the stop time.
  bool StepMovesRunOn(double dt) const;
  // Whether the present time step does. Begin, Continue and the tick refuse any other with the
  // message below.
  bool TimeStepUsable() const;
  // Says why the step is too small, and what to type or select so that it moves the run on:
  // the Courant number, the run's length in time units, or the gas of the fastest cells.
  QString UnusableTimeStepText() const;
  // Tells the student, once for each size of store and run, when the store ends before the
  // run's stop time, and what to change to keep the whole run; the run goes on meanwhile.
  void TellWhenTheStoreIsTooSmall();
  // Whether the stop time is the one the time-units box sets (Period x Periods).
  bool StopTimeFromTheBoxes() const;
  // What the student can type to keep the whole run of the present problem in the store.
  QString WaysToKeepTheWholeRun(long long asked) const;
  // Whether a store for `cells` cells, sized by the boxes for `plots` and `periods`, reaches
  // `stop` with the plot interval of `plots`.
  bool StoreWouldReach(int cells, int plots, double periods, double stop) const;
  void cmdBegin_Click();
  void cmdPause_Click();
  void cmdContinue_Click();
  void cmdRestart_Click();

  // ---- test problems, sound wave, prompts, files ----
  void cmdTest1_Click();
  void cmdTest2_Click();
  void cmdTest3_Click();
  void cmdTest4_Click();
  void cmdTest5_Click();
  void cmdTest6_Click();
  void cmdTest7_Click();
  void cmdTest8_Click();
  void cmdSoundWave_Click();
  void cmdNumericalScheme_Click();
  void cmdBoundaryConditionType_Click();
  void cmdGetDiffConsts_Click();
  void cmdGetTitle_Click();
  void cmdDocumentation_Click();
  void cmdWriteSetUp_Click();
  void cmdReadSetUp_Click();
  // Writes the set-up followed by every stored state; no control calls it.
  void WriteSetUpAndStates();

  // ---- display ----
  void pctDensityPlot_Paint();
  void pctPressurePlot_Paint();
  void pctVelocityPlot_Paint();
  // Clears and repaints the three line plots, density, pressure, velocity, each cleared just
  // before its paint.
  void RepaintLinePlots();
  // Paints the three line plots, all three cleared first in single-plot mode and drawn over
  // what they show in multiple-plot mode.
  void PaintLinePlotsInPlotMode();
  // The parts of the three paints that a list replay leaves to its end: the curves with their
  // marks (each picture cleared first), and the fitted axes of the sound-wave plots (the R-
  // range and the limit boxes) from the cells as they stand.
  void DrawLinePlotCurves();
  void FitSoundWavePlotAxes();
  void WriteLimitBoxesLeftForLater();
  // Clears and repaints the three line plots with their marks and limit boxes, leaving the
  // present cell's bar and value boxes as they stand.
  void RepaintLinePlotsLeavingPresentCell();
  void pctSpaceTime_Paint();
  // Paints the space-time image that a running tick asked for, once, at the tick's end: the
  // window shows nothing of a tick until it ends, so the image of the last request is the only
  // one seen.
  void PaintSpaceTimeAfterTick();
  void pctSpaceTime_Click();
  void pctSpaceTime_DblClick();
  void pctSpaceTime_MouseDown(int Button, int Shift, double X, double Y);
  void cmdMultiplePlots_Click();
  void cmdSinglePlots_Click();
  void OverlayStoredDensity();
  void OverlayStoredPressure();
  void OverlayStoredVelocity();
  void lstGrayVariable_Click();
  void txtStoredStateNumber_Change();
  void vsbStoredStateNumber_Change();
  void vsbStoredStateNumber_Scroll();
  // Whether browsing may show stored state k: one the store holds for the present problem.
  bool StoredStateShowable(int k) const;
  // Loads stored state k into the live cells and draws it in the present plot mode.
  void LoadAndDrawStoredState(int k);
  // Writes k into the stored-state box, whose change operation then shows state k; also when
  // the box names k already, so that the bar, the time box and the cells follow it.
  void NameStoredStateInBox(int k);
  // The stored-state bar and box at state 0 of a store begun anew, loading nothing.
  void ShowNewStoreInBrowsing();

  // ---- editing ----
  void cmdSelect_Click();
  void cmdDeselect_Click();
  void cmdReset_Click();
  void pctDensityPlot_MouseDown(int Button, int Shift, double X, double Y);
  void pctPressurePlot_MouseDown(int Button, int Shift, double X, double Y);
  void pctVelocityPlot_MouseDown(int Button, int Shift, double X, double Y);
  void txtDensity_Change();
  void txtPressure_Change();
  void txtVelocity_Change();
  void txtMSelected_Change();
  void hsbDensity_Change();
  void hsbPressure_Change();
  void hsbVelocity_Change();
  void hsbMSelected_Change();
  // The present cell on its bar and in its box, and its values in the value boxes, shown as
  // they stand: no change operation runs, so nothing is taken in and no plot range widens.
  void ShowPresentCellAsItStands();
  // Each value bar where the present cell's value stands in its plot range, without its
  // change operation.
  void ShowValueBarsAsTheyStand();
  void txtNGridCells_Change();
  // The present cell's bar over a grid of n cells, as a regrid sets it.
  void SpanPresentCellBar(int n);
  void txtCourantNumber_Change();
  void txtMSec_Change();
  void txtNPeriods_Change();
  void txtNPlotsPerPeriod_Change();

  // ======================= state =======================

  // TitleInfo
  QString TitleDefault;
  QString StudentName;
  int TitleSet = 0;
  QString IDAndTitle;

  // Problem and grid parameters
  int NGridCells = 400;
  double NGridCellsR = 400.0;
  int MaxNGridCells = 5001;
  double DX = 0;
  double Gamma = 1.4;
  double SoundSpeed0 = 1.0;
  double CourantNumber = 0.85;
  int NPlotsPerPeriod = 400;
  double Periods = 1.5;
  int MnBdry = 1;
  int MxBdry = 1;
  int NBDY = 6;
  QString SchemeName = "Corva";
  int NDifferenceScheme = 3;
  int SoundWaveMode = 0;

  // SchemeConstants
  double difcon = 0.3;
  double shkjmp = 0.2;
  double wavhaf = 1.0;

  // StepFloors
  double RhoFloor = 1e-8;
  double AuxFloor = 1e-8;
  double PFloor = 1e-8;
  double VXZero = 1e-8;

  // Present cell
  int MSelected = 200;
  double RhoSelected = 1.0;
  double PSelected = 1.0 / 1.4;
  double VXSelected = 0.0;

  // SoundWaveParams
  double RPlusAmplitude = 1.0;
  int RPlusFrequency = 1;
  double RMinusAmplitude = 0.0;
  int RMinusFrequency = 1;
  double R0Amplitude = 0.0;
  int R0Frequency = 1;
  double u0 = -1.0;

  // TimeScales
  double Time = 0.0;
  double DTime = 0;
  double DTPlot = 0;
  double TimeToNextPlot = 0;
  double Period = 0;
  double TStop = 0;

  // RunFlags
  int Paused = 1;
  // The problem may be edited (list, grid, boundaries, scheme, sound wave) only before the run
  // has begun: paused at time 0.
  bool PausedAtTimeZero() const { return Paused != 0 && Time == 0; }
  // The live cells are a stored state as loaded (browsing), not stepped on since: Continue
  // goes on from that state's own time.
  bool CellsFromStore = false;
  // The stored state the live cells hold: the one last stored from them or loaded into them,
  // or -1 once the run has stepped them on since (a pause between two plot instants) or a
  // Deselect in the run has changed them. Editing the problem before its run keeps it: Begin
  // stores the edited cells as state 0.
  int CellsStoredState = 0;

  // CellArrays
  BoundedArray<double> X, Rho, P, VX, VY, FSmoke;
  BoundedArray<double> SoundSpeedSq, SoundSpeed, VYNew, FSmokeNew;

  // StoredStates
  ZeroedArray<float> StoredRho, StoredP, StoredVX, StoredVY, StoredFSmoke, StoredRPlus,
      StoredRMinus, StoredEntropy;
  // Time of each stored state; at least 2002 entries, and as many as the store has slots.
  std::vector<double> StoredTime = std::vector<double>(2002, 0.0);
  int NStateSlots = 600;
  int StoredCapacity = 402;
  int StoredOffset = 0;
  int NStoredStates = 0;
  int StoredStateNumber = 0;
  // Values per stored array that the store may hold, from this machine's memory.
  long long StoredValuesLimit = 0;
  // The last word about a store too small for its run, not said twice.
  QString StoreNoticeTold;

  // SelectedList
  int NSelected = 0;
  BoundedArray<int> SelectedCell;
  BoundedArray<double> SelectedX, SelectedRho, SelectedP, SelectedVX;

  // PlotRanges
  double RhoMin = 0.01, RhoMax = 100;
  double PMin = 0.001, PMax = 100;
  double VXMin = -100, VXMax = 100;

  // Display state and InvariantRanges
  int SpaceTimeBig = 0;
  int MultiplePlots = 0;
  double RMinusMin = 0, RMinusMax = 0;

  // Timer interval
  int MSec = 0;
  int MSecMin = 1;
  int MSecMax = 2000;

  // ControlGuards
  int DensityScrolling = 0, PressureScrolling = 0, VelocityScrolling = 0,
      MSelectedScrolling = 0;
  int DensityTyping = 0, PressureTyping = 0, VelocityTyping = 0, MSelectedTyping = 0;

  // MflopMeter
  int MflopMetering = 0;
  double MflopTotal = 0;
  double MflopSeconds = 0;
  double MflopRate = 0;

  // Gray bitmaps
  GrayDib SmallDib;
  GrayDib BigDib;

  // The step attempt's results: new state of cells 1 to N (sized with the grid, once per
  // problem), the library's Courant number and its operation counters.
  BoundedArray<double> RhoNew, PNew, VXNew;
  double CourantOut = 0;
  std::array<std::int32_t, 8> FlopCounts{};
  SchemeCallResult LastSchemeCall;
  // Whether the store holds a state 0 of the present problem (Restart brings it back).
  bool HaveStoredStart = false;

  // ======================= controls =======================
  CommandButton *cmdNumericalScheme, *cmdTest1, *cmdTest2, *cmdTest3, *cmdTest4, *cmdTest5,
      *cmdTest6, *cmdTest7, *cmdTest8, *cmdBegin, *cmdDocumentation, *cmdRestart, *cmdContinue,
      *cmdPause, *cmdGetDiffConsts, *cmdWriteSetUp, *cmdReadSetUp, *cmdGetTitle, *cmdSoundWave,
      *cmdBoundaryConditionType, *cmdMultiplePlots, *cmdSinglePlots, *cmdReset, *cmdDeselect,
      *cmdSelect;
  TextBox *txtPressureMax, *txtPressureMin, *txtVelocityMax, *txtVelocityMin, *txtDensityMax,
      *txtDensityMin, *txtTime, *txtDensity, *txtPressure, *txtVelocity, *txtMSec, *txtNPeriods,
      *txtNPlotsPerPeriod, *txtCourantNumber, *txtStoredStateNumber, *txtMSelected,
      *txtNGridCells;
  PictureBox *pctSpaceTime, *pctDensityPlot, *pctPressurePlot, *pctVelocityPlot;
  ScrollBar *hsbDensity, *hsbPressure, *hsbVelocity, *hsbMSelected, *vsbStoredStateNumber;
  ListBox* lstGrayVariable;
  QTimer* tmrMetronome;
  Label *lblDensitySpaceTimePlot, *lblPressurePlot, *lblVelocityPlot, *lblDensityPlot,
      *lblDensity, *lblPressure, *lblVelocity, *lblMSec, *lblNPeriods, *lblNPlotsPerPeriod,
      *lblCourantNumber, *lblStudentID, *lblStoredState, *lblMSelected, *lblNGridCells;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateControls();   // app/layout.cpp: every control at its place, with its texts
  void ConnectHandlers();  // app/connect.cpp: every event to its handler
  void BuildGrayDib(GrayDib& dib);
  void ReleaseGrayDib(GrayDib& dib);

  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SchemeCaller> scheme_caller_;
  bool unloaded_ = false;
  bool in_tick_ = false;
  // The stored-state bar's value as its change handler last saw it (where a refused move goes
  // back to), and a switch that keeps both browsing handlers still while code resets them.
  int stored_state_bar_value_ = 0;
  bool browsing_quiet_ = false;
  // The work a list replay of ApplySetUp has left for its end (see DeferListWork).
  struct ListReplay {
    // A list is being replayed; `deferring` when its closing work waits for the end.
    bool replaying = false;
    bool deferring = false;
    bool time_step = false;
    bool stripes = false;
    bool curves = false;
    // Cells whose smoke the replay cleared after the stripes were last asked for.
    std::vector<int> smoke_cleared;
    // The cells' values before each write of the replay since the curves were last left:
    // the fitted sound-wave axes are those of the cells the last paint saw.
    struct CellValues {
      int i;
      double rho, p, vx;
    };
    std::vector<CellValues> written;
    // The last value each limit box was given.
    std::vector<std::pair<TextBox*, double>> limit_boxes;
  };
  ListReplay list_replay_;
  void FinishListReplay();
  // The space-time image of the first this many stored states, painted at the tick's end.
  void PaintSpaceTime(int states);
  int space_time_states_after_tick_ = 0;
};

}  // namespace fluvane
