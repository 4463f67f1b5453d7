// Browsing the stored states of a real run: a move to a slot the store no longer holds is
// refused as a whole, a file read after browsing gives the file's problem in full precision,
// dragging the bar's thumb loads each state it passes, and a state named by the box or the bar
// is the state the cells show, also over cells newer than it.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "number_text.h"
#include "window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

// What browsing may change and a refused move must leave.
struct Shown {
  std::vector<double> cells;
  int state, bar, offset;
  QString box, time;
  QImage density;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(frmFluvane& w) {
  Shown s;
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX, &w.VY, &w.FSmoke})
      s.cells.push_back((*a)(i));
  s.state = w.StoredStateNumber;
  s.bar = w.vsbStoredStateNumber->Value();
  s.offset = w.StoredOffset;
  s.box = w.txtStoredStateNumber->Text();
  s.time = w.txtTime->Text();
  s.density = w.pctDensityPlot->Image();
  return s;
}

// Runs Test 7 until `states` are stored, then pauses.
void RunAndPause(frmFluvane& w, int states) {
  w.cmdTest7_Click();
  w.cmdBegin_Click();
  while (w.NStoredStates < states && w.Paused == 0) w.tmrMetronome_Timer();
  ASSERT_EQ(w.Paused, 0);
  w.cmdPause_Click();
}

// A test button pressed after a run empties the slots after state 0 while the bar's range
// keeps the run's count (and reaches one past its newest state): neither the bar nor the box
// may show such a slot.
TEST_F(WindowTest, BrowsingRefusesSlotsThatATestSetUpEmptied) {
  RunAndPause(*w, 40);
  const int stored = w->NStoredStates;
  w->cmdTest1_Click();
  ASSERT_EQ(w->vsbStoredStateNumber->Max(), stored);

  // State 0 of the new problem is shown first, with its marks.
  w->txtStoredStateNumber->SetText("0");
  w->RepaintLinePlots();
  ASSERT_EQ(w->StoredStateNumber, 0);
  ASSERT_EQ(w->vsbStoredStateNumber->Value(), 0);
  const Shown before = ShownBy(*w);
  ASSERT_EQ(before.box, "0");

  for (const int k : {1, stored / 2, stored - 1, stored}) {
    SCOPED_TRACE(k);
    w->vsbStoredStateNumber->SetValue(k);
    EXPECT_TRUE(ShownBy(*w) == before);
    EXPECT_EQ(w->vsbStoredStateNumber->Value(), 0);
    w->txtStoredStateNumber->SetText(QString::number(k));
    EXPECT_EQ(w->StoredStateNumber, 0);
    EXPECT_EQ(w->vsbStoredStateNumber->Value(), 0);
    EXPECT_EQ(w->txtTime->Text(), before.time);
    EXPECT_EQ(w->Rho(200), 0.125);
    w->txtStoredStateNumber->SetText("0");
  }
  // A state the store holds is still shown.
  w->cmdRestart_Click();
  w->cmdBegin_Click();
  for (int t = 0; t < 200 && w->NStoredStates < 4; ++t) w->tmrMetronome_Timer();
  w->cmdPause_Click();
  w->vsbStoredStateNumber->SetValue(3);
  EXPECT_EQ(w->StoredStateNumber, 3);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "3");
}

// Read Setup after browsing: the bar's reset must not load the new store's single-precision
// state 0 over the rebuilt cells.
TEST_F(WindowTest, ReadingAFileAfterBrowsingGivesTheFilesProblemInFullPrecision) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("test1.txt");
  w->cmdTest6_Click();
  prompts->Answer(path);
  w->cmdWriteSetUp_Click();

  // The file's problem as a fresh window reads it.
  MakeWindow();
  prompts->Answer(path);
  w->cmdReadSetUp_Click();
  const Shown fresh = ShownBy(*w);

  MakeWindow();
  RunAndPause(*w, 6);
  w->vsbStoredStateNumber->SetValue(3);
  ASSERT_EQ(w->StoredStateNumber, 3);
  prompts->Answer(path);
  w->cmdReadSetUp_Click();
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(ShownBy(*w).cells, fresh.cells);
  EXPECT_EQ(w->StoredStateNumber, 0);
  EXPECT_EQ(w->vsbStoredStateNumber->Value(), 0);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "0");
}

// Dragging the thumb runs the scroll handler, which shows each state the thumb passes.
TEST_F(WindowTest, DraggingTheStoredStateBarShowsTheStatesItPasses) {
  RunAndPause(*w, 6);
  w->vsbStoredStateNumber->setSliderDown(true);
  w->vsbStoredStateNumber->setSliderPosition(2);
  EXPECT_EQ(w->StoredStateNumber, 2);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "2");
  EXPECT_EQ(w->Rho(300), static_cast<double>(w->StoredRho(2 * (w->NGridCells + 2) + 300)));
  w->vsbStoredStateNumber->setSliderPosition(4);
  w->vsbStoredStateNumber->setSliderDown(false);
  EXPECT_EQ(w->StoredStateNumber, 4);
}

// After a run, paused or stopped at its end, the bar and the box name the newest state, and
// typing any stored state's number shows that state with its time: the newest too, over cells
// that are newer than it (the pause fell between two plot instants, or the run's last state
// found no room in the store). Typing the number of the state the cells hold reloads nothing.
TEST_F(WindowTest, AfterARunTypingAStoredStatesNumberShowsThatState) {
  for (const bool to_the_end : {true, false}) {
    SCOPED_TRACE(to_the_end ? "stopped at its end" : "paused");
    MakeWindow();
    w->txtNPeriods->SetText("0.1");
    w->cmdBegin_Click();
    for (int t = 0; t < 10000 && w->Paused == 0 && (to_the_end || w->NStoredStates < 12); ++t)
      w->tmrMetronome_Timer();
    if (!to_the_end) w->cmdPause_Click();
    ASSERT_EQ(w->Paused, 1);
    const int newest = w->NStoredStates - 1;
    ASSERT_GE(newest, 8);
    EXPECT_EQ(w->vsbStoredStateNumber->Value(), newest);
    EXPECT_EQ(w->txtStoredStateNumber->Text(), QString::number(newest));

    ASSERT_GT(w->Time, w->StoredTime[newest]);
    for (const int k : {newest, 0, newest / 2, newest, newest - 1, 0}) {
      SCOPED_TRACE(k);
      w->txtStoredStateNumber->SetText("");
      w->txtStoredStateNumber->SetText(QString::number(k));
      EXPECT_EQ(w->StoredStateNumber, k);
      EXPECT_EQ(w->vsbStoredStateNumber->Value(), k);
      EXPECT_EQ(w->txtStoredStateNumber->Text(), QString::number(k));
      EXPECT_EQ(w->txtTime->Text(), "t=" + Format(w->StoredTime[k], "#0.####"));
      const int b = k * (w->NGridCells + 2);
      for (const int i : {0, 1, 40, 200, 399, 401}) {
        EXPECT_EQ(w->Rho(i), double(w->StoredRho(b + i))) << i;
        EXPECT_EQ(w->P(i), double(w->StoredP(b + i))) << i;
        EXPECT_EQ(w->VX(i), double(w->StoredVX(b + i))) << i;
      }
    }
  }
}

// Typing the number of the state the cells hold reloads nothing: after Begin, state 0 is the
// cells in full precision, whose pressure of 0.01 single precision would not give back.
TEST_F(WindowTest, TypingTheNumberOfTheStateTheCellsHoldReloadsNothing) {
  w->cmdBegin_Click();
  w->cmdPause_Click();
  ASSERT_EQ(w->P(200), 0.01);
  ASSERT_NE(double(w->StoredP(200)), 0.01);
  w->txtStoredStateNumber->SetText("");
  w->txtStoredStateNumber->SetText("0");
  EXPECT_EQ(w->P(200), 0.01);
  EXPECT_EQ(w->txtTime->Text(), "t=0.");
}

// Runs the start-up problem with few stored states per time unit until at least `states` are
// stored and a tick has moved the cells past the newest of them, then pauses.
void RunPastAStore(frmFluvane& w, int states) {
  w.txtNPlotsPerPeriod->SetText("10");
  w.cmdBegin_Click();
  for (int t = 0; t < 1000 && w.Paused == 0; ++t) {
    w.tmrMetronome_Timer();
    if (w.NStoredStates >= states && w.Time > w.StoredTime[w.NStoredStates - 1]) break;
  }
  ASSERT_EQ(w.Paused, 0);
  w.cmdPause_Click();
}

void ExpectStateShown(frmFluvane& w, int k, const char* time_pattern) {
  EXPECT_EQ(w.StoredStateNumber, k);
  EXPECT_EQ(w.vsbStoredStateNumber->Value(), k);
  EXPECT_EQ(w.txtStoredStateNumber->Text(), QString::number(k));
  EXPECT_EQ(w.txtTime->Text(), "t=" + Format(w.StoredTime[k], time_pattern));
  const int b = k * (w.NGridCells + 2);
  for (int i = 0; i <= w.NGridCells + 1; ++i) {
    ASSERT_EQ(w.Rho(i), double(w.StoredRho(b + i))) << i;
    ASSERT_EQ(w.P(i), double(w.StoredP(b + i))) << i;
    ASSERT_EQ(w.VX(i), double(w.StoredVX(b + i))) << i;
  }
}

// A test button pressed in a pause, its state 0 typed, Continue, a tick that stores nothing,
// Pause, and state 0 typed again: the cells, newer than state 0, become state 0. Continue,
// whose newest slot the test button emptied, leaves the box and the bar on the state shown.
TEST_F(WindowTest, AfterATestButtonAndATickTypingStateZeroShowsIt) {
  RunPastAStore(*w, 3);
  w->cmdTest1_Click();
  w->txtStoredStateNumber->SetText("");
  w->txtStoredStateNumber->SetText("0");
  ExpectStateShown(*w, 0, "#0.####");
  const double time = w->Time;
  w->cmdContinue_Click();
  EXPECT_EQ(w->Time, time);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "0");
  EXPECT_EQ(w->vsbStoredStateNumber->Value(), 0);
  const int stored = w->NStoredStates;
  w->tmrMetronome_Timer();
  ASSERT_EQ(w->NStoredStates, stored);
  ASSERT_GT(w->Time, time);
  w->cmdPause_Click();
  EXPECT_EQ(w->txtTime->Text(), "t=" + Format(w->Time, "#0.0####"));
  w->txtStoredStateNumber->SetText("");
  w->txtStoredStateNumber->SetText("0");
  ExpectStateShown(*w, 0, "#0.####");
}

// A Deselect in a paused run changes the cells between its neighbours: the state they were
// is typed again and shown again.
TEST_F(WindowTest, AfterADeselectInAPauseTypingTheStateShownShowsItAgain) {
  RunPastAStore(*w, 3);
  w->txtStoredStateNumber->SetText("1");
  ExpectStateShown(*w, 1, "#0.####");
  w->txtMSelected->SetText("40");
  w->cmdDeselect_Click();
  ASSERT_NE(w->Rho(20), double(w->StoredRho(w->NGridCells + 2 + 20)));
  w->txtStoredStateNumber->SetText("");
  w->txtStoredStateNumber->SetText("1");
  ExpectStateShown(*w, 1, "#0.####");
}

// A pick in the space-time picture of the state the box names already, over newer cells,
// shows that state with its time.
TEST_F(WindowTest, PickingTheStateTheBoxNamesOverNewerCellsShowsIt) {
  RunPastAStore(*w, 3);
  const int newest = w->NStoredStates - 1;
  ASSERT_EQ(w->txtStoredStateNumber->Text(), QString::number(newest));
  w->pctSpaceTime_MouseDown(1, 0, w->pctSpaceTime->PixelWidth() / 2.0, 1);
  ExpectStateShown(*w, newest, "#0.####");
}

}  // namespace
}  // namespace fluvane
