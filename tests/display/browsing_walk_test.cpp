// What the stored-state box, its bar and the time box name is what the cells hold: seeded
// random walks over Begin, ticks, Pause, Continue, Restart, the test buttons, Sound Wave, the
// plot modes, typed state numbers and bar moves, on a small grid with few and with many stored
// states per time unit. The walk keeps its own account of which states the store holds for the
// present problem and which of them the cells are, and checks the window against it.
#include <QThreadPool>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "number_text.h"
#include "window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

std::vector<double> Cells(const frmFluvane& w) {
  std::vector<double> v;
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    for (const BoundedArray<double>* a : {&w.Rho, &w.P, &w.VX, &w.VY, &w.FSmoke})
      v.push_back((*a)(i));
  return v;
}

// Stored state k as the cells hold it once loaded: single precision widened.
std::vector<double> StoredCells(const frmFluvane& w, int k) {
  std::vector<double> v;
  const int b = (w.NGridCells + 2) * k;
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    for (const ZeroedArray<float>* a :
         {&w.StoredRho, &w.StoredP, &w.StoredVX, &w.StoredVY, &w.StoredFSmoke})
      v.push_back((*a)(b + i));
  return v;
}

// What the labels and the cells are at one moment.
struct Labels {
  std::vector<double> cells;
  double time;
  int state, bar;
  QString box, time_box;
};

Labels LabelsOf(const frmFluvane& w) {
  return {Cells(w), w.Time, w.StoredStateNumber, w.vsbStoredStateNumber->Value(),
          w.txtStoredStateNumber->Text(), w.txtTime->Text()};
}

bool TimeBoxShows(const QString& box, double t) {
  return box == "t=" + Format(t, "#0.0####") || box == "t=" + Format(t, "#0.####");
}

class Walk {
 public:
  Walk(frmFluvane& w, unsigned seed) : w_(w), rng_(seed) {}

  // The walk's account of the store and the cells.
  std::set<int> held{0};     // states the store holds for the present problem
  int cells_state = 0;       // the stored state the cells are, -1 when none
  bool browsed = false;      // the cells were loaded from the store and not stepped on since
  double cells_time = 0;     // the time the cells stand at, as the time box should name it
  std::vector<std::string> steps;
  // How often each kind of check ran, so that a walk that stops reaching them is noticed.
  int accepted_typed = 0, typed_over_other_cells = 0, refused = 0, accepted_bar = 0,
      pauses_between_stores = 0, continues = 0;

  unsigned Pick(unsigned n) {
    // From the generator's own outputs, the same with every standard library.
    const std::uint32_t limit = 0xFFFFFFFFu - 0xFFFFFFFFu % n;
    std::uint32_t r;
    do r = rng_(); while (r >= limit);
    return r % n;
  }

  std::string Trail() const {
    std::ostringstream s;
    for (const std::string& step : steps) s << step << "; ";
    return s.str();
  }

  void Begin() {
    steps.push_back("Begin");
    const bool at_zero = w_.Time == 0;
    w_.cmdBegin_Click();
    if (!at_zero) return;
    ASSERT_EQ(w_.Paused, 0) << Trail();
    held = {0};
    cells_state = 0;
    browsed = false;
    cells_time = 0;
  }

  void Ticks(int ticks) {
    steps.push_back("ticks " + std::to_string(ticks));
    for (int t = 0; t < ticks && w_.Paused == 0; ++t) {
      const double before = w_.Time;
      const int stored = w_.NStoredStates;
      w_.tmrMetronome_Timer();
      if (w_.Time == before) continue;
      for (int k = stored; k < w_.NStoredStates; ++k) held.insert(k);
      const int newest = w_.NStoredStates - 1;
      cells_state = w_.NStoredStates > stored && w_.StoredTime[newest] == w_.Time ? newest : -1;
      browsed = false;
      cells_time = w_.Time;
    }
  }

  void Pause() {
    steps.push_back("Pause");
    w_.cmdPause_Click();
    if (cells_state < 0) ++pauses_between_stores;
    // The time box names the time of the cells.
    EXPECT_TRUE(TimeBoxShows(w_.txtTime->Text(), cells_time))
        << w_.txtTime->Text().toStdString() << " for " << cells_time << "; " << Trail();
  }

  void Continue() {
    steps.push_back("Continue");
    const Labels before = LabelsOf(w_);
    w_.cmdContinue_Click();
    if (w_.NStoredStates < 1) return;
    ++continues;
    // The box and the bar name one state.
    EXPECT_EQ(w_.txtStoredStateNumber->Text(), QString::number(w_.vsbStoredStateNumber->Value()))
        << Trail();
    const int newest = w_.NStoredStates - 1;
    if (held.count(newest) && browsed) {
      // After browsing, the run goes on from the newest stored state at its own time.
      EXPECT_EQ(Cells(w_), StoredCells(w_, newest)) << Trail();
      EXPECT_EQ(w_.Time, w_.StoredTime[newest]) << Trail();
      EXPECT_EQ(w_.vsbStoredStateNumber->Value(), newest) << Trail();
      cells_state = newest;
      cells_time = w_.Time;
    } else {
      // Cells newer than the newest stored state, or a newest slot a set-up emptied: the cells
      // and the time stay.
      EXPECT_EQ(Cells(w_), before.cells) << Trail();
      EXPECT_EQ(w_.Time, before.time) << Trail();
    }
  }

  void Restart() {
    steps.push_back("Restart");
    const bool can = w_.HaveStoredStart;
    w_.cmdRestart_Click();
    if (!can) return;
    held = {0};
    cells_state = 0;
    browsed = false;
    cells_time = 0;
    EXPECT_EQ(w_.txtStoredStateNumber->Text(), "0") << Trail();
    EXPECT_EQ(w_.vsbStoredStateNumber->Value(), 0) << Trail();
    EXPECT_EQ(Cells(w_), StoredCells(w_, 0)) << Trail();
  }

  void TestButton(int b) {
    steps.push_back("Test " + std::to_string(b + 1));
    CommandButton* const buttons[] = {w_.cmdTest1, w_.cmdTest2, w_.cmdTest3, w_.cmdTest4,
                                      w_.cmdTest5, w_.cmdTest6, w_.cmdTest7, w_.cmdTest8};
    buttons[b]->click();
    // The slots after state 0 are emptied; the clock is kept.
    held = {0};
    cells_state = 0;
    browsed = false;
    cells_time = w_.Time;
  }

  void SoundWave() {
    steps.push_back("Sound Wave");
    if (!w_.PausedAtTimeZero()) {
      w_.cmdSoundWave_Click();
      return;
    }
    w_.cmdSoundWave_Click();  // every prompt cancelled: the values shown stand
    // The store keeps the previous problem's states until Begin stores the wave's state 0.
    held.clear();
    cells_state = -1;
    browsed = false;
    cells_time = 0;
  }

  void PlotMode() {
    const bool multi = Pick(2) == 0;
    steps.push_back(multi ? "Multi" : "Single");
    const Labels before = LabelsOf(w_);
    if (multi) w_.cmdMultiplePlots_Click();
    else w_.cmdSinglePlots_Click();
    const Labels after = LabelsOf(w_);
    EXPECT_EQ(after.cells, before.cells) << Trail();
    EXPECT_EQ(after.box, before.box) << Trail();
    EXPECT_EQ(after.bar, before.bar) << Trail();
  }

  // A number typed into the stored-state box, after clearing it or over its text.
  void Type(int k, bool clear_first) {
    steps.push_back("type " + std::to_string(k) + (clear_first ? " in the cleared box" : ""));
    const Labels before = LabelsOf(w_);
    const QString text = QString::number(k);
    const bool changes = clear_first || before.box != text;
    if (clear_first) w_.txtStoredStateNumber->SetText("");
    w_.txtStoredStateNumber->SetText(text);
    const Labels after = LabelsOf(w_);
    if (w_.Paused == 0 || !changes || !held.count(k)) {
      // Nothing happens while the run goes on, for a text that did not change, or for a state
      // the store does not hold for this problem.
      if (w_.Paused != 0 && changes) ++refused;
      ExpectUnchangedBut(before, after);
      return;
    }
    // What the walk is there to catch: the bar named the state already, over other cells.
    if (before.bar == k && cells_state != k) ++typed_over_other_cells;
    Accepted(before, after, k, "#0.####");
    ++accepted_typed;
  }

  // The bar moved to k (a click on its arrows or its trough, or the thumb let go there).
  void Move(int k) {
    steps.push_back("bar to " + std::to_string(k));
    const Labels before = LabelsOf(w_);
    if (k == before.bar) return;
    w_.vsbStoredStateNumber->SetValue(k);
    const Labels after = LabelsOf(w_);
    if (w_.Paused == 0) {
      EXPECT_EQ(after.cells, before.cells) << Trail();
      EXPECT_EQ(after.state, before.state) << Trail();
      return;
    }
    if (!held.count(k)) {
      // Refused: the bar goes back and nothing else changes.
      ++refused;
      EXPECT_EQ(after.bar, before.bar) << Trail();
      ExpectUnchangedBut(before, after);
      EXPECT_EQ(after.box, before.box) << Trail();
      return;
    }
    // The bar's change operation loads the state whatever the cells held.
    cells_state = -1;
    Accepted(before, after, k, "#0.0####");
    ++accepted_bar;
  }

  void Step() {
    const bool paused = w_.Paused != 0;
    const int stored = std::max(w_.NStoredStates, 1);
    switch (Pick(paused ? 16 : 10)) {
      case 0:
        return Begin();
      case 1:
      case 2:
      case 3:
        return Ticks(1 + static_cast<int>(Pick(6)));
      case 4:
      case 5:
        return Pause();
      case 6:
        return Continue();
      case 7:
        return Pick(3) == 0 ? Restart() : PlotMode();
      case 8:
        return Pick(4) == 0 ? TestButton(static_cast<int>(Pick(8))) : SoundWave();
      case 9:
      case 10:
      case 11:
        return Type(static_cast<int>(Pick(stored + 2)) - (Pick(8) == 0 ? 1 : 0), Pick(5) != 0);
      case 12:
        return Type(stored - 1, true);
      default: {
        const int lo = w_.vsbStoredStateNumber->Min(), hi = w_.vsbStoredStateNumber->Max();
        return Move(lo + static_cast<int>(Pick(static_cast<unsigned>(hi - lo + 1))));
      }
    }
  }

 private:
  void ExpectUnchangedBut(const Labels& before, const Labels& after) {
    EXPECT_EQ(after.cells, before.cells) << Trail();
    EXPECT_EQ(after.time, before.time) << Trail();
    EXPECT_EQ(after.state, before.state) << Trail();
    EXPECT_EQ(after.bar, before.bar) << Trail();
    EXPECT_EQ(after.time_box, before.time_box) << Trail();
  }

  // An accepted number or bar move: the cells are state k, and the box, the bar and the time
  // box name it. Cells that are state k already, with the bar naming it, are not loaded again;
  // a bar that moves loads its state.
  void Accepted(const Labels& before, const Labels& after, int k, const char* time_pattern) {
    EXPECT_EQ(after.state, k) << Trail();
    EXPECT_EQ(after.bar, k) << Trail();
    EXPECT_EQ(after.box, QString::number(k)) << Trail();
    EXPECT_EQ(after.time_box, "t=" + Format(w_.StoredTime[k], time_pattern)) << Trail();
    EXPECT_EQ(after.time, before.time) << Trail();
    if (cells_state == k && before.bar == k) {
      EXPECT_EQ(after.cells, before.cells) << Trail();
    } else {
      EXPECT_EQ(after.cells, StoredCells(w_, k)) << Trail();
      cells_state = k;
      browsed = true;
    }
    cells_time = w_.StoredTime[k];
  }

  frmFluvane& w_;
  std::mt19937 rng_;
};

// Every walk starts on 30 cells with few or many stored states per time unit, and ends with
// every kind of check having run; the walks taken together must have typed, many times, the
// number the bar named over cells that were another state.
TEST_F(WindowTest, TheLabelsOfTheStoredStatesNameWhatTheCellsHold) {
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  int over_other_cells = 0, between_stores = 0;
  for (unsigned seed = 1; seed <= 32; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MakeWindow();
    const char* plots = seed % 2 == 0 ? "8" : "300";
    w->txtNGridCells->SetText("30");
    w->txtNPlotsPerPeriod->SetText(plots);
    ASSERT_EQ(w->NGridCells, 30);
    Walk walk(*w, seed);
    // A walk ends at its first failure, which its trail tells; the next walk goes on.
    const auto failures = [] {
      return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failed_before = failures();
    for (int s = 0; s < 300 && failures() == failed_before; ++s) walk.Step();
    EXPECT_GT(walk.accepted_typed + walk.accepted_bar, 5) << walk.Trail();
    EXPECT_GT(walk.refused, 0) << walk.Trail();
    EXPECT_GT(walk.continues, 0) << walk.Trail();
    over_other_cells += walk.typed_over_other_cells;
    between_stores += walk.pauses_between_stores;
  }
  EXPECT_GT(over_other_cells, 30);
  EXPECT_GT(between_stores, 100);
}

}  // namespace
}  // namespace fluvane
