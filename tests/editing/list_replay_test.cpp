// The rebuild of a problem from its list does the work that no later step of its replay reads
// (first time step, smoke stripes, curves, fitted sound-wave axes) once at the end. Each case
// here is done in two windows alike, one replaying with every edit's work done at once, and
// everything a rebuild leaves must agree to the last bit: cells, list, ranges, present cell,
// every box, bar and caption, the time scales, stored state 0 and the plots' pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "setup_file/broken_files.h"
#include "support/window_fixture.h"

namespace fluvane {
namespace {

// Everything a rebuild leaves, in one list of named items.
struct Snapshot {
  std::vector<std::pair<std::string, double>> numbers;
  std::vector<std::pair<std::string, QString>> texts;
  std::vector<std::pair<std::string, QImage>> pictures;
};

template <typename T, typename Storage>
void AddArray(Snapshot& s, const std::string& name, const BoundedArray<T, Storage>& a, int lo, int hi) {
  for (int i = lo; i <= hi; ++i)
    s.numbers.push_back({name + "(" + std::to_string(i) + ")", a.Has(i) ? double(a(i)) : -1e300});
}

Snapshot Take(frmFluvane& w) {
  Snapshot s;
  const int n = w.NGridCells;
  const std::pair<const char*, double> scalars[] = {
      {"NGridCells", n}, {"NSelected", w.NSelected}, {"MSelected", w.MSelected},
      {"Paused", w.Paused}, {"NStoredStates", w.NStoredStates}, {"NStateSlots", w.NStateSlots},
      {"StoredCapacity", w.StoredCapacity}, {"StoredOffset", w.StoredOffset},
      {"StoredStateNumber", w.StoredStateNumber}, {"MultiplePlots", w.MultiplePlots},
      {"NPlotsPerPeriod", w.NPlotsPerPeriod}, {"NGridCellsR", w.NGridCellsR}, {"DX", w.DX},
      {"RhoSelected", w.RhoSelected}, {"PSelected", w.PSelected}, {"VXSelected", w.VXSelected},
      {"RhoMin", w.RhoMin}, {"RhoMax", w.RhoMax}, {"PMin", w.PMin}, {"PMax", w.PMax},
      {"VXMin", w.VXMin}, {"VXMax", w.VXMax}, {"DTime", w.DTime}, {"DTPlot", w.DTPlot},
      {"TimeToNextPlot", w.TimeToNextPlot}, {"Period", w.Period}, {"TStop", w.TStop},
      {"Periods", w.Periods}, {"CourantNumber", w.CourantNumber}, {"RMinusMin", w.RMinusMin},
      {"RMinusMax", w.RMinusMax}, {"StoredTime(0)", w.StoredTime[0]}};
  for (const auto& [name, v] : scalars) s.numbers.push_back({name, v});
  AddArray(s, "X", w.X, 0, n + 2);
  const std::pair<const char*, const BoundedArray<double>*> cells[] = {
      {"Rho", &w.Rho}, {"P", &w.P}, {"VX", &w.VX}, {"VY", &w.VY}, {"FSmoke", &w.FSmoke},
      {"SoundSpeedSq", &w.SoundSpeedSq}, {"SoundSpeed", &w.SoundSpeed}};
  for (const auto& [name, a] : cells) AddArray(s, name, *a, 0, n + 1);
  // The whole list arrays, the stale entries above the list included.
  AddArray(s, "SelectedCell", w.SelectedCell, w.SelectedCell.Lo(), w.SelectedCell.Hi());
  const std::pair<const char*, const BoundedArray<double>*> list[] = {
      {"SelectedX", &w.SelectedX}, {"SelectedRho", &w.SelectedRho},
      {"SelectedP", &w.SelectedP}, {"SelectedVX", &w.SelectedVX}};
  for (const auto& [name, a] : list) AddArray(s, name, *a, a->Lo(), a->Hi());
  const std::pair<const char*, const ZeroedArray<float>*> stored[] = {
      {"StoredRho", &w.StoredRho}, {"StoredP", &w.StoredP}, {"StoredVX", &w.StoredVX},
      {"StoredVY", &w.StoredVY}, {"StoredFSmoke", &w.StoredFSmoke},
      {"StoredRPlus", &w.StoredRPlus}, {"StoredRMinus", &w.StoredRMinus},
      {"StoredEntropy", &w.StoredEntropy}};
  for (const auto& [name, a] : stored) AddArray(s, name, *a, 0, n + 1);
  const std::pair<const char*, const ScrollBar*> bars[] = {
      {"hsbDensity", w.hsbDensity}, {"hsbPressure", w.hsbPressure},
      {"hsbVelocity", w.hsbVelocity}, {"hsbMSelected", w.hsbMSelected},
      {"vsbStoredStateNumber", w.vsbStoredStateNumber}};
  for (const auto& [name, b] : bars) {
    s.numbers.push_back({std::string(name) + ".value", b->value()});
    s.numbers.push_back({std::string(name) + ".min", b->minimum()});
    s.numbers.push_back({std::string(name) + ".max", b->maximum()});
  }
  const std::pair<const char*, const TextBox*> boxes[] = {
      {"txtPressureMax", w.txtPressureMax}, {"txtPressureMin", w.txtPressureMin},
      {"txtVelocityMax", w.txtVelocityMax}, {"txtVelocityMin", w.txtVelocityMin},
      {"txtDensityMax", w.txtDensityMax},   {"txtDensityMin", w.txtDensityMin},
      {"txtTime", w.txtTime},               {"txtDensity", w.txtDensity},
      {"txtPressure", w.txtPressure},       {"txtVelocity", w.txtVelocity},
      {"txtMSec", w.txtMSec},               {"txtNPeriods", w.txtNPeriods},
      {"txtNPlotsPerPeriod", w.txtNPlotsPerPeriod},
      {"txtCourantNumber", w.txtCourantNumber},
      {"txtStoredStateNumber", w.txtStoredStateNumber},
      {"txtMSelected", w.txtMSelected},     {"txtNGridCells", w.txtNGridCells}};
  for (const auto& [name, b] : boxes) s.texts.push_back({name, b->Text()});
  s.texts.push_back({"caption", w.lblStudentID->Caption()});
  s.pictures = {{"density plot", w.pctDensityPlot->Image()},
                {"pressure plot", w.pctPressurePlot->Image()},
                {"velocity plot", w.pctVelocityPlot->Image()}};
  return s;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first item in which two snapshots differ, or the empty text.
std::string FirstDifference(const Snapshot& a, const Snapshot& b) {
  if (a.numbers.size() != b.numbers.size()) return "number of items";
  for (std::size_t i = 0; i < a.numbers.size(); ++i)
    if (!SameBits(a.numbers[i].second, b.numbers[i].second))
      return a.numbers[i].first + ": " + std::to_string(a.numbers[i].second) + " and " +
             std::to_string(b.numbers[i].second);
  for (std::size_t i = 0; i < a.texts.size(); ++i)
    if (a.texts[i].second != b.texts[i].second)
      return a.texts[i].first + ": " + a.texts[i].second.toStdString() + " and " +
             b.texts[i].second.toStdString();
  for (std::size_t i = 0; i < a.pictures.size(); ++i)
    if (a.pictures[i].second != b.pictures[i].second) return a.pictures[i].first + " pixels";
  return "";
}

// A list of control points with values of many digits, from a fixed sequence.
setupfile::SetUp ListOn(int n, const std::vector<int>& cells, bool one_velocity) {
  setupfile::SetUp s = testing::SmallSetUp();
  s.NGridCells = n;
  s.NPlotsPerPeriod = 50;
  s.rows.clear();
  s.rows.push_back({0, -1e-7, 1.25, 0.75, 0});
  unsigned seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % 100000) / 100000.0;
  };
  for (int c : cells) {
    const double rho = 0.1 + 3 * next() + 1e-9 * next();  // more digits than a box shows
    const double p = 0.05 + 20 * next() * next();
    const double vx = one_velocity ? 0.3 : 4 * next() - 2;
    s.rows.push_back({c, double(c) / n - 1e-7, rho, p, vx});
  }
  s.rows.push_back({n + 1, 1 + 1e-7, 0.5, 0.25, -0.125});
  s.NSelected = int(cells.size());
  return s;
}

std::vector<int> EveryCell(int n) {
  std::vector<int> c;
  for (int i = 1; i <= n; ++i) c.push_back(i);
  return c;
}

class ListReplayTest : public testing::WindowTest {
 protected:
  using Steps = std::function<void(frmFluvane&, ScriptedDialogs&)>;

  // The steps done in a window whose replay defers its work and in one whose replay does not.
  // `pixels`: also the plots' pixels. Where Select refuses an entry, the replay still writes
  // its cell after the last curves were drawn; the curves drawn once at the end show it.
  void ExpectSameRebuild(const Steps& steps, bool pixels = true) {
    MakeWindow();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->Answer("Pat Q. Student");
    ScriptedDialogs* plain_prompts = dialogs.get();
    frmFluvane plain(std::move(dialogs), std::make_unique<FixedClock>());
    plain.Metronome()->stop();
    plain.DeferListWork = false;
    ASSERT_TRUE(w->DeferListWork);
    steps(*w, *prompts);
    steps(plain, *plain_prompts);
    Snapshot a = Take(*w), b = Take(plain);
    if (!pixels) a.pictures.clear(), b.pictures.clear();
    EXPECT_EQ(FirstDifference(a, b), "");
    EXPECT_EQ(prompts->Messages(), plain_prompts->Messages());
  }

  // Reads a set-up file as a student does.
  Steps Read(const setupfile::SetUp& s) {
    const QString path = dir.filePath("list" + QString::number(files++) + ".txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const std::string text = setupfile::Write(s);
    f.write(text.data(), qint64(text.size()));
    f.close();
    return [path](frmFluvane& w, ScriptedDialogs& d) {
      d.Answer(path);
      w.cmdReadSetUp_Click();
      ASSERT_TRUE(d.Messages().empty()) << d.Messages()[0].toStdString();
    };
  }

  // The list set straight into the window and rebuilt: values no file may hold.
  static Steps Apply(const setupfile::SetUp& s) {
    return [s](frmFluvane& w, ScriptedDialogs&) {
      w.NGridCells = s.NGridCells;
      w.NSelected = s.NSelected;
      w.SelectedCell.Resize(0, s.NGridCells + 2);
      for (BoundedArray<double>* a : {&w.SelectedX, &w.SelectedRho, &w.SelectedP, &w.SelectedVX})
        a->Resize(0, s.NGridCells + 2);
      for (int k = 0; k <= s.NSelected + 1; ++k) {
        w.SelectedCell(k) = s.rows[k].cell;
        w.SelectedX(k) = s.rows[k].x;
        w.SelectedRho(k) = s.rows[k].rho;
        w.SelectedP(k) = s.rows[k].p;
        w.SelectedVX(k) = s.rows[k].vx;
      }
      w.ApplySetUp();
    };
  }

  static Steps SoundWaveFirst(const Steps& then) {
    return [then](frmFluvane& w, ScriptedDialogs& d) {
      for (const char* a : {"0", "1", "0", "1", "0", "1", "-1"}) d.Answer(a);
      w.cmdSoundWave_Click();
      ASSERT_EQ(w.SoundWaveMode, 1);
      then(w, d);
    };
  }

  QTemporaryDir dir;
  int files = 0;
};

TEST_F(ListReplayTest, AControlPointInEveryCell) {
  ExpectSameRebuild(Read(ListOn(60, EveryCell(60), false)));
}

TEST_F(ListReplayTest, AControlPointInEveryCellAtOneVelocity) {
  // One velocity: the velocity axis is set from the sound speed of cell 1 at each entry.
  ExpectSameRebuild(Read(ListOn(45, EveryCell(45), true)));
}

TEST_F(ListReplayTest, IrregularLists) {
  const std::vector<std::vector<int>> lists = {
      {1, 2, 3, 17, 18, 90, 91, 92, 250, 251, 399, 400},
      {5, 9, 40, 41, 123, 124, 125, 300, 301, 377},
      {1, 400}, {200}, {1}, {400}, {2, 399}};
  for (const std::vector<int>& cells : lists) {
    SCOPED_TRACE(cells.size());
    ExpectSameRebuild(Read(ListOn(400, cells, false)));
    ExpectSameRebuild(Read(ListOn(400, cells, true)));
  }
}

TEST_F(ListReplayTest, ValuesThatTheBoxesShowAsZeroOrWiden) {
  // Pressures and densities below the boxes' last decimal reach the cells at the floors, and
  // the boxes' change operations widen the ranges on the way.
  setupfile::SetUp s = ListOn(80, {1, 10, 11, 40, 79, 80}, false);
  s.rows[2].p = 3e-7;
  s.rows[3].rho = 2e-7;
  s.rows[4].p = 1e-9;
  s.rows[4].rho = 4e-9;
  s.rows[5].vx = 4e-9;
  ExpectSameRebuild(Read(s));
  for (auto& r : s.rows) r.p = 2e-7;
  ExpectSameRebuild(Read(s));
}

TEST_F(ListReplayTest, TwoControlPointsOnOneCell) {
  // Test 5 on 6 cells puts its jump on the edge of cell 6, with two list entries on that cell.
  ExpectSameRebuild([this](frmFluvane& w, ScriptedDialogs& d) {
    w.txtNGridCells->SetText("6");
    w.cmdTest5_Click();
    ASSERT_EQ(w.SelectedCell(3), w.SelectedCell(4));
    const QString path = dir.filePath("test5.txt");
    d.Answer(path);
    w.cmdWriteSetUp_Click();
    d.Answer(path);
    w.cmdReadSetUp_Click();
    ASSERT_TRUE(d.Messages().empty()) << d.Messages()[0].toStdString();
  });
}

TEST_F(ListReplayTest, AFileOfAnotherGridAndTheStartUpOnAnotherGrid) {
  // The file's grid differs from the cells box: the rebuild runs once more, nested.
  ExpectSameRebuild(Read(ListOn(100, {1, 30, 31, 70, 100}, false)));
  ExpectSameRebuild([](frmFluvane& w, ScriptedDialogs&) { w.txtNGridCells->SetText("250"); });
}

TEST_F(ListReplayTest, SelectsThatTheRangesRefuse) {
  // Velocities at both ends of the number range stretch the velocity axis beyond the largest
  // number, and Select refuses every entry from the second on; the replay still writes those
  // entries' cells. In the second list only the last entry is refused.
  // The refused entries lie on smoke stripes (cells 4k + 2 of 50).
  setupfile::SetUp both = ListOn(50, {1, 22, 26, 50}, false);
  both.rows[1].vx = 1.7e308;
  both.rows[2].vx = -1.7e308;
  setupfile::SetUp last = ListOn(50, {1, 20, 21, 46}, false);
  last.rows[4].vx = 1.7e308;
  for (const setupfile::SetUp& s : {both, last}) {
    ExpectSameRebuild(Apply(s), false);
    ExpectSameRebuild(SoundWaveFirst(Apply(s)), false);
  }
}

TEST_F(ListReplayTest, InSoundWaveMode) {
  // The plots show the invariants on axes fitted to every cell.
  ExpectSameRebuild(SoundWaveFirst(Read(ListOn(60, EveryCell(60), false))));
  ExpectSameRebuild(SoundWaveFirst(Read(ListOn(400, {3, 4, 100, 101, 260, 399}, false))));
}

}  // namespace
}  // namespace fluvane

namespace fluvane {
namespace {

// A clock whose date fails at its n-th reading once armed: the caption each Select writes
// reads it, so a replay can be stopped part way through by an exception of the window's own.
class FailingClock : public FixedClock {
 public:
  QString DateText() const override {
    if (fail_at > 0 && ++readings == fail_at) throw std::runtime_error("the clock failed");
    return FixedClock::DateText();
  }
  int fail_at = 0;
  mutable int readings = 0;
};

// A replay that ends early, here by an exception on its way, still leaves the window whole:
// every box shows its text again, the work the replay left for its end is done, and the edits
// that follow do their work at once again.
TEST_F(ListReplayTest, AReplayThatEndsEarlyLeavesTheWindowWhole) {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs->Answer("Pat Q. Student");
  auto failing = std::make_unique<FailingClock>();
  FailingClock* clock_of_window = failing.get();
  frmFluvane window(std::move(dialogs), std::move(failing));
  window.Metronome()->stop();

  clock_of_window->fail_at = 3;
  EXPECT_THROW(Apply(ListOn(400, {1, 40, 41, 360, 400}, false))(window, *prompts),
               std::runtime_error);
  clock_of_window->fail_at = 0;
  ASSERT_EQ(clock_of_window->readings, 3);

  for (const TextBox* box : window.findChildren<TextBox*>())
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal) << box->objectName().toStdString();
  // The time step is the one of the cells the replay left.
  const double dt = window.DTime;
  window.SetInitialDTime();
  EXPECT_EQ(window.DTime, dt);

  // A Select now works out its time step at once.
  window.txtMSelected->SetText("50");
  window.txtDensity->SetText("0.001");
  window.txtPressure->SetText("1000");
  window.txtVelocity->SetText("0");
  window.cmdSelect_Click();
  ASSERT_EQ(window.P(50), 1000.0);
  const double after_select = window.DTime;
  window.SetInitialDTime();
  EXPECT_EQ(window.DTime, after_select);
  EXPECT_LT(after_select, dt);
}

}  // namespace
}  // namespace fluvane
