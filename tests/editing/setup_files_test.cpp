// Set-up files through the window: Write Setup and Read Setup with the file dialogs answered
// from a script, the rebuilt problem, files that change nothing, reading during a run, and the
// writer that also saves the stored states.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "number_text.h"
#include "setup_file_fixture.h"

namespace fluvane {
namespace {

using Outcome = setupfile::ReadResult::Outcome;
using testing::ExpectClose;
using testing::Problem;
using testing::ProblemOf;
using testing::SetUpFileTest;

// Everything a file may change: the thirteen values, the list, the cells, the run state and
// the boxes' texts.
struct WindowState {
  std::vector<double> values;
  std::vector<QString> texts;
  // What a rebuild works out anew: time step, time scales, plot ranges, summary caption.
  std::vector<double> derived;
  QString caption;
  bool operator==(const WindowState&) const = default;
};

// Where two states first differ, or the empty text when they are the same.
std::string Difference(const WindowState& a, const WindowState& b, bool derived = true) {
  if (derived && a.derived != b.derived) return "time step, time scales or plot ranges";
  if (derived && a.caption != b.caption) return "caption";
  if (a.values.size() != b.values.size())
    return "values: " + std::to_string(a.values.size()) + " and " + std::to_string(b.values.size());
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (!(a.values[i] == b.values[i]))
      return "value " + std::to_string(i) + ": " + std::to_string(a.values[i]) + " and " +
             std::to_string(b.values[i]);
  for (std::size_t i = 0; i < a.texts.size(); ++i)
    if (a.texts[i] != b.texts[i])
      return "text " + std::to_string(i) + ": " + a.texts[i].toStdString() + " and " +
             b.texts[i].toStdString();
  return "";
}

WindowState StateOf(const frmFluvane& w) {
  WindowState s;
  s.values = {double(w.NDifferenceScheme), double(w.NGridCells), w.SoundSpeed0,
              w.CourantNumber, w.Periods, double(w.NPlotsPerPeriod), double(w.NSelected),
              w.Time, double(w.Paused), double(w.MSelected), double(w.NStateSlots),
              double(w.NStoredStates), double(w.SoundWaveMode)};
  s.derived = {w.DTime, w.Period, w.DTPlot, w.TStop, w.RhoMax, w.RhoMin, w.PMax, w.PMin, w.VXMax, w.VXMin};
  for (int k = 0; k <= w.NSelected + 1; ++k)
    s.values.insert(s.values.end(), {double(w.SelectedCell(k)), w.SelectedX(k),
                                     w.SelectedRho(k), w.SelectedP(k), w.SelectedVX(k)});
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    s.values.insert(s.values.end(), {w.X(i), w.Rho(i), w.P(i), w.VX(i), w.VY(i), w.FSmoke(i)});
  for (const TextBox* b : {w.txtNGridCells, w.txtCourantNumber, w.txtNPeriods,
                           w.txtNPlotsPerPeriod, w.txtMSelected, w.txtDensity, w.txtPressure,
                           w.txtVelocity, w.txtTime})
    s.texts.push_back(b->Text());
  s.caption = w.lblStudentID->Caption();
  return s;
}

TEST_F(SetUpFileTest, WrittenFileReadBackRebuildsTheSameProblem) {
  MakeCleanList();
  prompts->ClearRequests();
  Write(Path("setup.txt"));
  ASSERT_EQ(prompts->Requests().size(), 1u);
  const ScriptedDialogs::Request& save = prompts->Requests()[0];
  EXPECT_EQ(save.kind, ScriptedDialogs::Request::Kind::Save);
  EXPECT_EQ(save.default_answer, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
  EXPECT_EQ(save.filter_index, 2);
  const WindowState written = StateOf(*w);
  const std::string bytes = Bytes(Path("setup.txt"));
  ASSERT_EQ(bytes, setupfile::Write(setupfile::Read(bytes).setup));

  // Change the problem, then read the file back.
  Select(200, "7", "7", "7");
  w->txtCourantNumber->SetText("0.7");
  w->txtNPeriods->SetText("3");
  w->NDifferenceScheme = 9;
  prompts->ClearRequests();
  Read(Path("setup.txt"));
  ASSERT_EQ(prompts->Requests().size(), 1u);
  EXPECT_EQ(prompts->Requests()[0].kind, ScriptedDialogs::Request::Kind::Open);
  EXPECT_EQ(prompts->Requests()[0].filter_index, 2);
  EXPECT_EQ(Difference(StateOf(*w), written, false), "");
  EXPECT_EQ(w->CourantNumber, 0.5);
  EXPECT_EQ(w->NDifferenceScheme, 3);
  // The rebuild sets the plot ranges from the entries (1, 2.5, 0.125 for the density), 5 %
  // of their span beyond them.
  EXPECT_DOUBLE_EQ(w->RhoMax, 2.5 + 0.05 * 2.375);
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.125 - 0.05 * 2.375);
  EXPECT_DOUBLE_EQ(w->PMin, 0.1 - 0.05 * 3.15);
  EXPECT_DOUBLE_EQ(w->VXMin, -0.75 - 0.05 * 0.75);
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(MessageCount(), 0);
}

// Every set-up of the window on every grid: the start-up problem on the grid typed into the
// cells box, and the eight tests pressed on it. Write Setup then Read Setup gives back the
// same problem: the same list, with each control point at its place, and the same cells (to
// the six decimals of the value boxes, which the rebuild gives its entries). A problem read
// from a file and written comes back to the last bit, and written again gives the same file.
// On 6 and 7 cells Tests 5 and 8 put two list entries on cell N.
TEST_F(SetUpFileTest, EverySetUpReadsBackToTheSameProblemOnEveryGrid) {
  const int grids[] = {6, 7, 8, 9, 10, 11, 13, 16, 20, 33, 100, 399, 400, 401, 1000, 4999, 5001};
  const QString a = Path("a.txt"), b = Path("b.txt"), c = Path("c.txt"), d = Path("d.txt");
  for (const int n : grids) {
    for (int setup = 0; setup <= 8; ++setup) {
      SCOPED_TRACE("grid " + std::to_string(n) + ", set-up " + std::to_string(setup));
      if (setup == 0) {
        MakeWindow();
        // A small store keeps the large grids quick.
        w->txtNPlotsPerPeriod->SetText("2");
        w->txtNGridCells->SetText(QString::number(n));
      } else {
        CommandButton* const tests[] = {w->cmdTest1, w->cmdTest2, w->cmdTest3, w->cmdTest4,
                                        w->cmdTest5, w->cmdTest6, w->cmdTest7, w->cmdTest8};
        tests[setup - 1]->click();
      }
      ASSERT_EQ(w->NGridCells, n);
      const Problem before = ProblemOf(*w);
      Write(a);
      Read(a);
      ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
      const Problem read = ProblemOf(*w);
      ASSERT_EQ(read.cells, before.cells);
      ASSERT_EQ(read.positions, before.positions);
      ExpectClose(read.values, before.values, 5e-7, "values");

      // The file of a problem read from a file: read, written and read again, it stays.
      Write(b);
      Read(b);
      const Problem once = ProblemOf(*w);
      Write(c);
      Read(c);
      const Problem twice = ProblemOf(*w);
      Write(d);
      ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
      EXPECT_EQ(Bytes(d), Bytes(c));
      EXPECT_EQ(twice.cells, once.cells);
      EXPECT_EQ(twice.positions, once.positions);
      EXPECT_EQ(twice.values, once.values);
      EXPECT_EQ(twice.ranges, once.ranges);
      EXPECT_EQ(once.cells, read.cells);
      EXPECT_EQ(once.positions, read.positions);
      EXPECT_EQ(once.values, read.values);
      // The ranges are set from the file's entries, which may have more digits than the
      // boxes show (Test 8's left density) when the problem was not read from a file.
      ExpectClose(once.ranges, read.ranges, 1e-6, "ranges");
    }
  }
}

TEST_F(SetUpFileTest, AnEmptyListGivesTheTwoEndRowsAndKeepsTheFilesPlotRanges) {
  setupfile::SetUp s = testing::SmallSetUp();
  s.NSelected = 0;
  s.rows = {{0, -1e-7, 2, 3, 0.5}, {11, 1 + 1e-7, 0.25, 0.5, -1}};
  s.RhoMax = 3.0000001;
  s.VXMin = -1.23456789012345;
  Save(Path("empty.txt"), setupfile::Write(s));
  Read(Path("empty.txt"));
  ASSERT_EQ(w->NGridCells, 10);
  ASSERT_EQ(w->NSelected, 0);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 11}));
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(w->Rho(i), i < 10 ? 2.0 : 0.25) << i;
    EXPECT_EQ(w->P(i), i < 10 ? 3.0 : 0.5) << i;
    EXPECT_EQ(w->VX(i), i < 10 ? 0.5 : -1.0) << i;
  }
  EXPECT_EQ(w->MSelected, 5);
  // Nothing is replayed, so the ranges stay as the file gave them, to the last bit.
  EXPECT_EQ(w->RhoMax, 3.0000001);
  EXPECT_EQ(w->VXMin, -1.23456789012345);
  EXPECT_EQ(w->SelectedX(1), 1 + 1e-7);
}

// After a rebuild from a list without control points, which no Select paints, the window shows
// the problem it holds: the plots are what a repaint of the cells draws, the limit boxes show
// the ranges in force, and each value bar stands where the present value puts it, so that a
// nudge of the bar gives a value next to it. The ranges stay as they were wherever they hold
// the cells' values, and widen to hold them where they do not.
TEST_F(SetUpFileTest, AfterAListWithoutControlPointsTheWindowShowsTheProblemItHolds) {
  // Seven cells, every control point deselected, written with the ranges the window holds.
  std::vector<double> written;
  const auto write_empty_list = [this, &written] {
    w->txtNGridCells->SetText("7");
    w->cmdReset_Click();
    Select(3, "1", "5000", "0");
    for (const int m : {1, 3, 7}) Deselect(m);
    ASSERT_EQ(w->NSelected, 0);
    Write(Path("empty.txt"));
    ASSERT_EQ(MessageCount(), 0);
    written = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
  };
  setupfile::SetUp outside = testing::SmallSetUp();
  outside.NSelected = 0;
  outside.rows = {{0, -1e-7, 2, 3, 0.5}, {11, 1 + 1e-7, 0.25, 0.5, -1}};
  Save(Path("outside.txt"), setupfile::Write(outside));

  struct Case {
    const char* name;
    std::function<void()> make;  // leaves the window before the rebuild
    std::function<void()> rebuild;
    const std::vector<double>* kept;  // the ranges it keeps, if it keeps them
  };
  const auto read = [this](const char* name) { return [this, name] { Read(Path(name)); }; };
  const Case cases[] = {
      {"a file read in a window showing another problem",
       [&] {
         write_empty_list();
         MakeWindow();
         Select(200, "1", "5000", "0");
       },
       read("empty.txt"), &written},
      {"a typed number of cells", [&] { write_empty_list(); },
       [this] { w->txtNGridCells->SetText("12"); }, &written},
      {"a file whose ranges do not hold its end rows", [] {}, read("outside.txt"), nullptr},
      {"a file read in sound-wave mode",
       [&] {
         write_empty_list();
         MakeWindow();
         for (const char* a : {"0", "1", "0", "1", "0", "1", "-1"}) prompts->Answer(a);
         w->cmdSoundWave_Click();
         ASSERT_EQ(w->SoundWaveMode, 1);
       },
       read("empty.txt"), &written},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow();
    c.make();
    c.rebuild();
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    ASSERT_EQ(w->NSelected, 0);
    const int n = w->NGridCells;
    const int m = w->MSelected;
    ASSERT_EQ(m, n / 2);

    const std::vector<double> ranges = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
    if (c.kept) EXPECT_EQ(ranges, *c.kept);
    // The file's ranges where they hold its rows' values: the density minimum and the
    // velocity maximum, which a row reaches exactly.
    else EXPECT_EQ((std::vector<double>{ranges[0], ranges[5]}), (std::vector<double>{0.1, 0.5}));
    for (int i = 0; i <= n + 1; ++i) {
      EXPECT_TRUE(w->RhoMin <= w->Rho(i) && w->Rho(i) <= w->RhoMax) << i;
      EXPECT_TRUE(w->PMin <= w->P(i) && w->P(i) <= w->PMax) << i;
      EXPECT_TRUE(w->VXMin <= w->VX(i) && w->VX(i) <= w->VXMax) << i;
    }

    // What a repaint of the cells shows, and the limit boxes it writes.
    const std::vector<QImage> shown = {w->pctDensityPlot->Image(), w->pctPressurePlot->Image(),
                                       w->pctVelocityPlot->Image()};
    const std::vector<QString> limits = {w->txtDensityMin->Text(), w->txtDensityMax->Text(),
                                         w->txtPressureMin->Text(), w->txtPressureMax->Text(),
                                         w->txtVelocityMin->Text(), w->txtVelocityMax->Text()};
    w->RepaintLinePlots();
    EXPECT_TRUE(shown[0] == w->pctDensityPlot->Image());
    EXPECT_TRUE(shown[1] == w->pctPressurePlot->Image());
    EXPECT_TRUE(shown[2] == w->pctVelocityPlot->Image());
    EXPECT_EQ(limits, (std::vector<QString>{
                          w->txtDensityMin->Text(), w->txtDensityMax->Text(),
                          w->txtPressureMin->Text(), w->txtPressureMax->Text(),
                          w->txtVelocityMin->Text(), w->txtVelocityMax->Text()}));
    EXPECT_EQ((std::vector<double>{w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax}),
              ranges);
    if (w->SoundWaveMode == 0)
      EXPECT_EQ(limits[3].toStdString(), Format(w->PMax, "##0.0####").toStdString());

    // One nudge of each value bar: the value moves by a nudge's share of the range, no more.
    struct Bar {
      ScrollBar* bar;
      const double* value;
      double lo, hi, cell;
    };
    const Bar bars[] = {{w->hsbDensity, &w->RhoSelected, w->RhoMin, w->RhoMax, w->Rho(m)},
                        {w->hsbPressure, &w->PSelected, w->PMin, w->PMax, w->P(m)},
                        {w->hsbVelocity, &w->VXSelected, w->VXMin, w->VXMax, w->VX(m)}};
    for (const Bar& b : bars) {
      const int nudge = b.bar->Value() < b.bar->Max() ? 10 : -10;
      b.bar->SetValue(b.bar->Value() + nudge);
      EXPECT_NEAR(*b.value, b.cell, (b.hi - b.lo) * 10.5 / 20000) << b.bar->objectName().toStdString();
    }
  }
}

// The small set-up with its two end rows alone (densities 1 and 0.125, pressures 1 and 0.1,
// velocity 0), in plot ranges that hold them.
setupfile::SetUp WithoutControlPoints() {
  setupfile::SetUp s = testing::SmallSetUp();
  s.NSelected = 0;
  s.rows = {s.rows.front(), s.rows.back()};
  return s;
}

// A hand-written file without control points may give plot ranges that cannot show its
// cells: reversed, of no span, not holding an end row, or holding it only past the largest
// number. After the read every range has a span and holds cells 0 to N+1; or the file is
// refused with a message, and the problem stays as it was.
TEST_F(SetUpFileTest, AListWithoutControlPointsGetsRangesThatShowItsCellsOrIsRefused) {
  const auto set = [](double setupfile::SetUp::*key, double v) {
    return [key, v](setupfile::SetUp& s) { s.*key = v; };
  };
  const auto row = [](int k, double setupfile::Row::*value, double v) {
    return [k, value, v](setupfile::SetUp& s) { s.rows[k].*value = v; };
  };
  using S = setupfile::SetUp;
  using R = setupfile::Row;
  struct Case {
    const char* name;
    std::vector<std::function<void(setupfile::SetUp&)>> edits;
    const char* refusal = nullptr;  // a part of the message; none: taken
  };
  const Case cases[] = {
      {"ranges that hold the rows", {}},
      {"reversed density range over one density",
       {row(1, &R::rho, 1), set(&S::RhoMax, 0.5), set(&S::RhoMin, 5)}},
      {"reversed pressure range over one pressure",
       {row(1, &R::p, 1), set(&S::PMax, 0.1), set(&S::PMin, 4)}},
      {"reversed velocity range over one velocity", {set(&S::VXMax, -2), set(&S::VXMin, 1)}},
      {"reversed velocity range over two velocities",
       {row(0, &R::vx, 0.5), set(&S::VXMax, -2), set(&S::VXMin, 1)}},
      {"density range of no span at the cells' density",
       {row(1, &R::rho, 1), set(&S::RhoMax, 1), set(&S::RhoMin, 1)}},
      {"velocity range of no span at the cells' velocity", {set(&S::VXMax, 0), set(&S::VXMin, 0)}},
      {"pressure range that holds neither row", {set(&S::PMax, 0.9), set(&S::PMin, 0.5)}},
      {"pressure of an end row whose range would pass the largest number",
       {row(1, &R::p, 1.75e308)},
       "The list row of entry 1 has the pressure 1.75E+308, which would stretch the plot's "
       "range beyond the largest number.\r\nThis input file will be ignored."},
      {"reversed velocity range over rows whose span passes the largest number",
       {row(0, &R::vx, 1.7e308), row(1, &R::vx, -1.7e308), set(&S::VXMax, -1),
        set(&S::VXMin, 1)},
       "The list row of entry 1 has the velocity -1.7E+308, which would stretch"},
      {"velocity range of no span, too large for a margin of the sound speed",
       {row(0, &R::vx, 1e20), row(1, &R::vx, 1e20), set(&S::VXMax, 1e20),
        set(&S::VXMin, 1e20)},
       "The list rows of entries 0 and 1 both have the velocity 1E+20, which would leave the "
       "plot's range without a span.\r\nThis input file will be ignored."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setupfile::SetUp s = WithoutControlPoints();
    for (const auto& edit : c.edits) edit(s);
    Save(Path("no points.txt"), setupfile::Write(s));
    prompts->ClearRequests();
    const WindowState before = StateOf(*w);
    Read(Path("no points.txt"));

    const std::vector<QString> messages = prompts->Messages();
    if (c.refusal) {
      EXPECT_EQ(messages.size(), 1u);
      EXPECT_TRUE(!messages.empty() && messages[0].contains(c.refusal))
          << (messages.empty() ? "taken" : messages[0].toStdString());
      EXPECT_EQ(Difference(StateOf(*w), before), "");
      continue;
    }
    EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
    EXPECT_EQ(w->NGridCells, 10);
    EXPECT_EQ(w->NSelected, 0);
    const std::vector<double> ranges = {w->RhoMin, w->RhoMax, w->PMin, w->PMax, w->VXMin, w->VXMax};
    if (c.edits.empty()) {
      EXPECT_EQ(ranges, (std::vector<double>{0.1, 1.05, 0.05, 1.2, -0.5, 0.5}));
    }
    const struct {
      const char* name;
      double lo, hi;
      const BoundedArray<double>& cells;
    } axes[] = {{"density", w->RhoMin, w->RhoMax, w->Rho},
                {"pressure", w->PMin, w->PMax, w->P},
                {"velocity", w->VXMin, w->VXMax, w->VX}};
    for (const auto& a : axes) {
      EXPECT_TRUE(a.hi > a.lo && std::isfinite(a.hi - a.lo))
          << a.name << " range " << a.lo << " to " << a.hi;
      for (int i = 0; i <= 11; ++i)
        EXPECT_TRUE(a.lo <= a.cells(i) && a.cells(i) <= a.hi)
            << a.name << " of cell " << i << ", " << a.cells(i) << ", outside " << a.lo
            << " to " << a.hi;
    }
  }
}

// The run-length boxes show the time units and stored states per unit of the file read, and
// the run takes them: the stop time and the plot interval follow, with or without control
// points.
TEST_F(SetUpFileTest, TheRunLengthBoxesShowTheFilesValues) {
  for (const bool points : {false, true}) {
    SCOPED_TRACE(points ? "control points" : "no control points");
    MakeWindow();
    w->txtNPeriods->SetText("1.5");
    w->txtNPlotsPerPeriod->SetText("400");
    ASSERT_EQ(w->Periods, 1.5);
    ASSERT_EQ(w->NPlotsPerPeriod, 400);
    setupfile::SetUp s = points ? testing::SmallSetUp() : WithoutControlPoints();
    s.Periods = 3;
    s.NPlotsPerPeriod = 40;
    Save(Path("run length.txt"), setupfile::Write(s));
    Read(Path("run length.txt"));
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    ASSERT_EQ(w->NSelected, s.NSelected);
    EXPECT_EQ(w->txtNPeriods->Text(), "3");
    EXPECT_EQ(w->txtNPlotsPerPeriod->Text(), "40");
    EXPECT_EQ(w->Periods, 3.0);
    EXPECT_EQ(w->NPlotsPerPeriod, 40);
    EXPECT_DOUBLE_EQ(w->TStop, 3 * w->Period);
    EXPECT_DOUBLE_EQ(w->DTPlot, w->Period / 40);
    EXPECT_EQ(w->NStateSlots,
              frmFluvane::StateSlotsFor(w->NGridCells, 40, 3.0, w->StoredValuesLimit));
  }
}

TEST_F(SetUpFileTest, EveryBrokenFileLeavesTheWindowAsItWas) {
  const WindowState before = StateOf(*w);
  for (const testing::BrokenFile& f : testing::BrokenFiles()) {
    SCOPED_TRACE(f.name);
    Save(Path("broken.txt"), f.bytes);
    prompts->ClearRequests();
    Read(Path("broken.txt"));
    const std::vector<QString> messages = prompts->Messages();
    if (f.outcome == Outcome::Refused) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].contains(QString::fromUtf8(f.message_part))) << messages[0].toStdString();
    } else {
      EXPECT_TRUE(messages.empty());
    }
    ASSERT_EQ(Difference(StateOf(*w), before), "");
  }
}

TEST_F(SetUpFileTest, AFileThatCannotBeOpenedOrACancelledDialogChangesNothing) {
  const WindowState before = StateOf(*w);
  Read(Path("no such file.txt"));
  w->cmdReadSetUp_Click();  // the dialog cancelled
  w->cmdWriteSetUp_Click();
  EXPECT_EQ(Difference(StateOf(*w), before), "");
  EXPECT_EQ(MessageCount(), 0);
  EXPECT_FALSE(QFile::exists(Path("no such file.txt")));
}

// Root may write any file and make files in any folder: checks of permissions run in a child
// process, which this turns into an ordinary user's.
void BecomeAnOrdinaryUser() {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
    std::fprintf(stderr, "cannot run as an ordinary user\n");
    std::_Exit(3);
  }
}

// A file that cannot be opened or made is reported with its own reason, not as a write the
// system took in part; nothing is written and a file of that name stays as it was.
TEST_F(SetUpFileTest, AFileThatCannotBeOpenedForWritingIsReportedWithItsReason) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("a folder"));
  const struct {
    QString path;
    const char* reason;
  } cases[] = {
      {Path("missing folder/setup.txt"), "does not exist"},
      {Path("a folder"), "that name is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    prompts->ClearRequests();
    Write(c.path);
    ASSERT_EQ(MessageCount(), 1);
    const QString message = prompts->Messages()[0];
    EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
    EXPECT_TRUE(message.contains("could not be opened for writing")) << message.toStdString();
    EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
    EXPECT_FALSE(message.contains("took only part")) << message.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Path("missing folder/setup.txt")));
  EXPECT_TRUE(QFileInfo(Path("a folder")).isDir());
  EXPECT_TRUE(QDir(Path("a folder")).isEmpty());
}

// A read-only file, for an ordinary user (root may write any file, so the check runs in a
// child process as one): the message says there is no permission, and the file stays.
TEST_F(SetUpFileTest, AReadOnlyFileIsReportedAsSuchAndKept) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        BecomeAnOrdinaryUser();
        QTemporaryDir folder;
        const QString path = folder.filePath("setup.txt");
        const std::string old_text = "\"An older set-up\",    1\r\n";
        Save(path, old_text);
        QFile::setPermissions(path, QFile::ReadOwner);
        prompts->Answer(path);
        w->cmdWriteSetUp->click();
        const QString message = MessageCount() == 1 ? prompts->Messages()[0] : QString();
        const bool told = message.contains("no permission to change that file") &&
                          message.contains("left as it was") &&
                          !message.contains("took only part");
        if (!told) std::fprintf(stderr, "message: %s\n", message.toStdString().c_str());
        std::_Exit(told && Bytes(path) == old_text ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A file-size limit on this process: a write past it fails part way, as on a full disk, the
// system taking the first bytes and refusing the rest (with its signal ignored). Lifted again
// when it goes out of scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = old_;
    r.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  bool Set() const { return set_; }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = SIG_DFL;
  bool set_ = false;
};

// Write Setup and the writer of the stored states, each stopped part way by the limit: once
// with the whole file in the write buffer (which the system sees only when the file is
// finished), once with a file larger than the buffer. The old file stays as it was, to the
// byte, no other file is left beside it, and the student is told.
TEST_F(SetUpFileTest, AWriteCutShortKeepsTheOldFileAndSaysSo) {
  const std::string old_text = "\"An older set-up\",    1\r\n";
  const QString path = Path("setup.txt");
  struct Case {
    const char* name;
    const char* cells;
    std::function<void(frmFluvane&)> write;
  };
  const Case cases[] = {
      {"Write Setup", "400", [](frmFluvane& f) { f.cmdWriteSetUp->click(); }},
      {"stored states, within the buffer", "100", [](frmFluvane& f) { f.WriteSetUpAndStates(); }},
      {"stored states, beyond the buffer", "400", [](frmFluvane& f) { f.WriteSetUpAndStates(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->txtNPeriods->SetText("1");
    w->txtNPlotsPerPeriod->SetText("1");
    w->txtNGridCells->SetText(c.cells);
    Save(path, old_text);
    prompts->ClearRequests();
    {
      FileSizeLimit limit(1000);
      ASSERT_TRUE(limit.Set());
      prompts->Answer(path);
      c.write(*w);
    }
    ASSERT_EQ(MessageCount(), 1);
    const QString message = prompts->Messages()[0];
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("left as it was")) << message.toStdString();
    EXPECT_TRUE(message.contains("took only part")) << message.toStdString();
    EXPECT_EQ(Bytes(path), old_text);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"setup.txt"});

    // Without the limit the same write replaces the file.
    prompts->ClearRequests();
    prompts->Answer(path);
    c.write(*w);
    EXPECT_EQ(MessageCount(), 0);
    EXPECT_EQ(Bytes(path).rfind("\"NDifferenceScheme\",", 0), 0u);
  }
}

// Where no new file can be made beside the old one, the old file is not written over in its
// place: a write cut short there would leave it cut. Root may make files in any folder, so the
// check runs in a child process as an ordinary user.
TEST_F(SetUpFileTest, AFolderWhereNoFileCanBeMadeKeepsTheOldFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        BecomeAnOrdinaryUser();
        QTemporaryDir folder;
        const QString path = folder.filePath("setup.txt");
        const std::string old_text = "\"An older set-up\",    1\r\n";
        Save(path, old_text);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        bool kept = false;
        {
          FileSizeLimit limit(1000);
          prompts->Answer(path);
          w->cmdWriteSetUp->click();
          kept = limit.Set() && Bytes(path) == old_text && MessageCount() == 1 &&
                 prompts->Messages()[0].contains("left as it was") &&
                 prompts->Messages()[0].contains("no permission to make files in its folder");
        }
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        std::_Exit(kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A value that is not a number cannot be written: the reader would refuse the file. Nothing is
// asked and nothing written; the student is told which value it is.
TEST_F(SetUpFileTest, AValueThatIsNotANumberIsNotWritten) {
  const QString path = Path("setup.txt");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(frmFluvane&)> spoil;
    const char* named;
  };
  const Case cases[] = {
      {"a plot range", [inf](frmFluvane& f) { f.VXMax = inf; }, "the value of 'VXMax', inf"},
      {"a list value", [](frmFluvane& f) { f.SelectedP(3) = std::nan(""); },
       "the pressure of the list row of entry 3, nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow();
    c.spoil(*w);
    for (const auto& write : {std::function<void()>([&] { w->cmdWriteSetUp->click(); }),
                              std::function<void()>([&] { w->WriteSetUpAndStates(); })}) {
      prompts->ClearRequests();
      write();
      // The message alone: no file name is asked for.
      ASSERT_EQ(prompts->Requests().size(), 1u);
      ASSERT_EQ(MessageCount(), 1);
      EXPECT_TRUE(prompts->Messages()[0].contains(c.named)) << prompts->Messages()[0].toStdString();
      EXPECT_FALSE(QFile::exists(path));
    }
  }
  // A stored value beyond single precision is not written either, and the old file stays.
  MakeWindow();
  w->StoredP(5) = std::numeric_limits<float>::infinity();
  Save(path, "old");
  prompts->ClearRequests();
  prompts->Answer(path);
  w->WriteSetUpAndStates();
  ASSERT_EQ(MessageCount(), 1);
  EXPECT_TRUE(prompts->Messages()[0].contains("stored state 0 holds a value in cell 5"))
      << prompts->Messages()[0].toStdString();
  EXPECT_EQ(Bytes(path), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"setup.txt"});
}

TEST_F(SetUpFileTest, ReadingDuringARunStopsItAndStartsTheProblemFromTimeZero) {
  MakeCleanList();
  Write(Path("setup.txt"));
  const WindowState written = StateOf(*w);
  w->cmdBegin_Click();
  for (int t = 0; t < 1000 && w->NStoredStates < 3; ++t) w->tmrMetronome_Timer();
  ASSERT_EQ(w->Paused, 0);
  ASSERT_GE(w->vsbStoredStateNumber->maximum(), 2);
  ASSERT_GT(w->Time, 0.0);
  Read(Path("setup.txt"));
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(w->txtTime->Text(), "t=0.0");
  EXPECT_EQ(w->NStoredStates, 0);
  EXPECT_EQ(w->vsbStoredStateNumber->maximum(), 0);
  // The rebuilt problem is the one written, and Begin starts it.
  EXPECT_EQ(Difference(StateOf(*w), written, false), "");
  w->cmdBegin_Click();
  EXPECT_EQ(w->Paused, 0);
}

// Read Setup reads a file of the largest size with a byte-order mark before it whole, and
// refuses one byte more.
TEST_F(SetUpFileTest, AByteOrderMarkDoesNotCountTowardsTheSizeLimit) {
  MakeCleanList();
  Write(Path("setup.txt"));
  const std::string good = Bytes(Path("setup.txt"));
  const std::string largest = std::string(setupfile::kByteOrderMark) + good +
                              std::string(setupfile::kMaxFileBytes - good.size(), ' ');
  w->cmdReset_Click();
  Save(Path("largest.txt"), largest);
  Read(Path("largest.txt"));
  EXPECT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 100, 400, 401}));
  Save(Path("larger.txt"), largest + " ");
  Read(Path("larger.txt"));
  ASSERT_EQ(MessageCount(), 1);
  EXPECT_TRUE(prompts->Messages()[0].contains("larger than any set-up file"));
}

// A hand-written file with the start-up list's jump moved onto one cell: the rebuild could
// keep only one of the two points' values, so the file is refused, naming both rows.
TEST_F(SetUpFileTest, TwoPointsOnOneCellWithOtherValuesAreRefused) {
  Write(Path("setup.txt"));
  std::string text = Bytes(Path("setup.txt"));
  ASSERT_NE(text.find("\r\n41,"), std::string::npos);
  text = testing::Replaced(text, "\r\n41,           0.1000001", "\r\n40,           0.0999999");
  ASSERT_NE(text.find("\r\n40,           0.0999999"), std::string::npos) << text;
  Save(Path("jump on one cell.txt"), text);
  const WindowState before = StateOf(*w);
  Read(Path("jump on one cell.txt"));
  ASSERT_EQ(MessageCount(), 1);
  const QString message = prompts->Messages()[0];
  EXPECT_TRUE(message.contains("The list rows of entries 2 and 3 both have cell 40, but not the "
                               "same values"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("pressure 1000") && message.contains("pressure 0.01"))
      << message.toStdString();
  EXPECT_EQ(Difference(StateOf(*w), before), "");
}

// A pressure far beyond the others, selected in the window: the problem holds finite ranges,
// and the file written from it reads back to it.
TEST_F(SetUpFileTest, AHugePressureSelectedInTheWindowReadsBack) {
  Select(200, "1", "1E301", "0");
  ASSERT_EQ(w->P(200), 1e301);
  ASSERT_TRUE(std::isfinite(w->PMax - w->PMin) && std::isfinite(w->VXMax - w->VXMin));
  const std::vector<int> cells = Cells();
  Write(Path("setup.txt"));
  Read(Path("setup.txt"));
  ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
  EXPECT_EQ(Cells(), cells);
  EXPECT_EQ(w->P(200), 1e301);
  EXPECT_TRUE(std::isfinite(w->PMax - w->PMin));
  EXPECT_NEAR(w->VXMax, 0.05 * std::sqrt(1.4 * 1000), 1e-12);
}

// The same pressure over a thin gas in cell 1 leaves the rebuild no velocity axis: Read Setup
// could not take such a file, so it is not written, and the student is told why.
TEST_F(SetUpFileTest, ASetUpThatCouldNotBeReadBackIsNotWritten) {
  Select(1, "1E-08", "1E301", "0");
  ASSERT_EQ(w->P(1), 1e301);
  const std::string old_text = "\"An older set-up\",    1\r\n";
  Save(Path("setup.txt"), old_text);
  Write(Path("setup.txt"));
  ASSERT_EQ(MessageCount(), 1);
  const QString message = prompts->Messages()[0];
  EXPECT_TRUE(message.contains("The set-up cannot be written: Read Setup could not take the "
                               "file back. The list row of entry 1 has the pressure 1E+301"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("the sound speed of such a gas in cell 1")) << message.toStdString();
  EXPECT_EQ(Bytes(Path("setup.txt")), old_text);
}

// The rebuild of a list of one velocity takes the velocity axis from the sound speed of cell
// 1. Read Setup refuses a list exactly when the window's own rebuild of it (the list put in
// place and rebuilt, no reader involved) ends with a velocity range that is no number, for
// first points on cell 1 and further in, and a density the box gives back as the floor; the
// text the cells box showed before does not matter.
TEST_F(SetUpFileTest, ReadSetupRefusesJustTheListsWhoseRebuildHasNoVelocityRange) {
  using Row = setupfile::Row;
  const auto at = [](int cell, double rho, double p) {
    return Row{cell, cell / 400.0 - 1e-7, rho, p, 0.25};
  };
  struct Case {
    const char* name;
    std::vector<Row> points;  // entries 0 to NSelected, all of one velocity
    const char* cells_box;
    bool refused;
  };
  const Case cases[] = {
      {"huge pressure inside", {at(0, 1, 1), at(1, 1, 1), at(200, 1, 1e301)}, "400", false},
      {"huge pressure inside, small density elsewhere",
       {at(0, 1, 1), at(1, 1, 1), at(200, 1, 1e306), at(300, 1e-3, 1)}, "400", false},
      {"huge pressure over a small density in cell 1",
       {at(0, 1e-8, 1e301), at(1, 1e-8, 1e301), at(200, 1, 1)}, "400", true},
      {"only point on cell 1, entry 0 denser", {at(0, 1, 1), at(1, 1e-8, 1e301)}, "400", false},
      {"only point on cell 1, entry 0 as thin", {at(0, 1e-8, 1), at(1, 1e-8, 1e301)}, "400",
       true},
      {"cell 1 on the line to the first point",
       {at(0, 1, 1), at(2, 1e-8, 1.5e308), at(200, 1, 1)}, "400", true},
      {"the same line reaching a number", {at(0, 1, 1), at(2, 1e-8, 1.2e308), at(200, 1, 1)},
       "400", false},
      {"density the box gives back as the floor",
       {at(0, 1e-7, 2e300), at(1, 1e-7, 2e300), at(200, 1, 1)}, "400", true},
      {"density the box gives back as it is",
       {at(0, 1e-6, 2e300), at(1, 1e-6, 2e300), at(200, 1, 1)}, "400", false},
      {"first point written further in but standing in cell 1, same grid",
       {at(0, 1, 1), Row{3, 0.001, 0.5, 1e308, 0.25}, at(200, 1, 1)}, "400", false},
      {"first point written further in but standing in cell 1, the box showing 100",
       {at(0, 1, 1), Row{3, 0.001, 0.5, 1e308, 0.25}, at(200, 1, 1)}, "100", false},
      {"the same point on cell 1", {at(0, 1, 1), Row{1, 0.001, 0.5, 1e308, 0.25}, at(200, 1, 1)},
       "100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setupfile::SetUp s = testing::SmallSetUp();
    s.NGridCells = 400;
    s.rows = c.points;
    s.rows.push_back({401, 1 + 1e-7, 1, 1, 0.25});
    s.NSelected = static_cast<int>(s.rows.size()) - 2;
    Save(Path("setup.txt"), setupfile::Write(s));

    prompts->ClearRequests();
    w->txtNGridCells->ShowText(c.cells_box);
    Read(Path("setup.txt"));
    const bool refused = MessageCount() == 1;
    EXPECT_EQ(refused, c.refused)
        << (refused ? prompts->Messages()[0].toStdString() : std::string("taken"));

    // The window's own rebuild of the same list, as a file that is taken puts it in place.
    w->txtNGridCells->ShowText(QString::number(s.NGridCells));
    w->Time = 0;
    w->Paused = 1;
    w->NSelected = s.NSelected;
    w->SelectedCell.Resize(0, s.NGridCells + 2);
    for (BoundedArray<double>* a : {&w->SelectedX, &w->SelectedRho, &w->SelectedP, &w->SelectedVX})
      a->Resize(0, s.NGridCells + 2);
    for (int k = 0; k <= s.NSelected + 1; ++k) {
      w->SelectedCell(k) = s.rows[k].cell;
      w->SelectedX(k) = s.rows[k].x;
      w->SelectedRho(k) = s.rows[k].rho;
      w->SelectedP(k) = s.rows[k].p;
      w->SelectedVX(k) = s.rows[k].vx;
    }
    w->NGridCells = s.NGridCells;
    w->ApplySetUp();
    const bool range = std::isfinite(w->VXMax) && std::isfinite(w->VXMin) &&
                       std::isfinite(w->VXMax - w->VXMin);
    EXPECT_EQ(range, !c.refused) << w->VXMin << " to " << w->VXMax;
  }
}

// A file of another grid than the window shows keeps the cells it names, whatever its
// positions say; a number of cells typed afterwards maps the points by their positions.
TEST_F(SetUpFileTest, AFileKeepsItsCellsAndATypedGridMapsThemByPosition) {
  // Control cells 200 and 201 of 400 stand 1e-7 either side of x = 0.5.
  w->cmdReset_Click();
  Select(200, "2", "2", "0");
  Select(201, "1", "1", "0");
  Write(Path("setup.txt"));
  std::string text = Bytes(Path("setup.txt"));
  text = testing::Replaced(text, "400\r\n\"SoundSpeed0\"", "200\r\n\"SoundSpeed0\"");
  // The control cells written on 400 cells, as cells 150 and 151 of a grid of 200 that the
  // list's positions do not match.
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"200", "150"}, {"201", "151"}, {"400", "200"}, {"401", "201"}})
    text = testing::Replaced(text, "\r\n" + from + ",", "\r\n" + to + ",");
  Save(Path("half.txt"), text);
  Read(Path("half.txt"));
  ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
  EXPECT_EQ(w->NGridCells, 200);
  EXPECT_EQ(w->txtNGridCells->Text(), "200");
  EXPECT_EQ(w->hsbMSelected->Max(), 200);
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 150, 151, 200, 201}));
  EXPECT_EQ(w->Rho(150), 2.0);
  EXPECT_EQ(w->Rho(151), 1.0);

  // On 100 cells the points go where their positions lie, which needs them to the last digit:
  // cells 50 and 51, with the jump on x = 0.5.
  w->txtNGridCells->SetText("100");
  EXPECT_EQ(Cells(), (std::vector<int>{0, 1, 50, 51, 100, 101}));
  EXPECT_EQ(w->Rho(50), 2.0);
  EXPECT_EQ(w->Rho(51), 1.0);
}

// The problem a file gave, with what else a read sets up: the grid, the present cell's bar
// and the cells box.
struct ReadProblem {
  Problem problem;
  int cells, bar_max;
  QString box;
  double dt;
};

ReadProblem ReadProblemOf(const frmFluvane& w) {
  return {ProblemOf(w), w.NGridCells, w.hsbMSelected->Max(), w.txtNGridCells->Text(), w.DTime};
}

void ExpectSameRead(const ReadProblem& a, const ReadProblem& b) {
  EXPECT_EQ(a.cells, b.cells);
  EXPECT_EQ(a.bar_max, b.bar_max);
  EXPECT_EQ(a.box, b.box);
  EXPECT_EQ(a.problem.cells, b.problem.cells);
  EXPECT_EQ(a.problem.positions, b.problem.positions);
  EXPECT_EQ(a.problem.values, b.problem.values);
  EXPECT_EQ(a.problem.ranges, b.problem.ranges);
  EXPECT_EQ(a.dt, b.dt);
}

// The window's own set-ups on the smallest grids, where the test buttons and the regrid's
// bumping leave control points on cells their positions do not lie in. Each file written is
// read back in the window that wrote it and in a fresh window whose cells box shows 400: both
// give the list on the cells it was written with, and the same problem to the last bit.
TEST_F(SetUpFileTest, OwnSetUpsOfSmallGridsReadBackTheSameInEveryWindow) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::vector<int> cells;
  };
  const auto test_button = [this](const char* n, CommandButton* frmFluvane::*button) {
    return [this, n, button] {
      w->txtNGridCells->SetText(n);
      (w.get()->*button)->click();
    };
  };
  // Three control points next to each other on 400 cells, the grid cut to 7 (the points bumped
  // to cells 1, 2 and 3, though their positions all lie in cell 1), and the first deselected.
  const auto bumped = [this](const char* rho1, const char* p2) {
    return [this, rho1, p2] {
      w->cmdReset_Click();
      Select(1, rho1, "1", "1");
      Select(2, "2", p2, "2");
      Select(3, "3", "3", "3");
      w->txtNGridCells->SetText("7");
      Deselect(1);
    };
  };
  // Every control point deselected, on 7 cells whose plot ranges hold none of the start-up
  // problem's pressures: a list without points keeps the file's own plot ranges.
  const auto emptied = [this] {
    w->txtNGridCells->SetText("6");
    w->cmdReset_Click();
    Select(1, "1", "1", "0");
    Select(6, "1", "1", "0");
    w->txtNGridCells->SetText("7");
    Deselect(7);
    Deselect(1);
  };
  const Case cases[] = {
      {"Test 5 on 6 cells", test_button("6", &frmFluvane::cmdTest5), {0, 1, 5, 6, 6, 7}},
      {"Test 8 on 7 cells", test_button("7", &frmFluvane::cmdTest8), {0, 1, 6, 7, 7, 8}},
      {"Test 5 on 8 cells", test_button("8", &frmFluvane::cmdTest5), {0, 1, 6, 7, 8, 9}},
      {"bumped and deselected", bumped("1", "2"), {0, 2, 3, 7, 8}},
      {"bumped and deselected, a huge pressure over a thin gas", bumped("1E-08", "1E301"),
       {0, 2, 3, 7, 8}},
      {"every point deselected", emptied, {0, 8}},
  };
  const QString path = Path("setup.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow();
    c.make();
    ASSERT_EQ(Cells(), c.cells);
    const Problem made = ProblemOf(*w);
    Write(path);
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    Read(path);
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    const ReadProblem here = ReadProblemOf(*w);
    EXPECT_EQ(here.problem.cells, made.cells);
    EXPECT_EQ(here.problem.positions, made.positions);
    ExpectClose(here.problem.values, made.values, 5e-7, "values");

    MakeWindow();
    ASSERT_EQ(w->txtNGridCells->Text(), "400");
    Read(path);
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    ExpectSameRead(ReadProblemOf(*w), here);
  }
}

// Select on a cell that holds two control points gives both the new values; they keep their
// places, and the set-up is written and read back the same in a fresh window. Deselect then
// leaves one point there with those values.
TEST_F(SetUpFileTest, SelectOnACellOfTwoPointsGivesBothItsValues) {
  struct Case {
    const char* name;
    const char* n;
    CommandButton* frmFluvane::*button;
    int m;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {"Test 5 on 6 cells", "6", &frmFluvane::cmdTest5, 6, {0, 1, 5, 6, 6, 7}},
      {"Test 8 on 7 cells", "7", &frmFluvane::cmdTest8, 7, {0, 1, 6, 7, 7, 8}},
  };
  const QString path = Path("setup.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow();
    w->txtNGridCells->SetText(c.n);
    (w.get()->*c.button)->click();
    const std::vector<double> positions = ProblemOf(*w).positions;
    const double left_rho = w->SelectedRho(2);
    Select(c.m, "2", "3", "0.5");
    ASSERT_EQ(Cells(), c.cells);
    EXPECT_EQ(ProblemOf(*w).positions, positions);
    for (int k = 3; k <= 5; ++k) {
      EXPECT_EQ(w->SelectedRho(k), 2.0) << "entry " << k;
      EXPECT_EQ(w->SelectedP(k), 3.0) << "entry " << k;
      EXPECT_EQ(w->SelectedVX(k), 0.5) << "entry " << k;
    }
    for (const int i : {c.m, c.m + 1}) {
      EXPECT_EQ(w->Rho(i), 2.0) << "cell " << i;
      EXPECT_EQ(w->P(i), 3.0) << "cell " << i;
      EXPECT_EQ(w->VX(i), 0.5) << "cell " << i;
    }
    EXPECT_EQ(w->Rho(c.m - 1), left_rho);

    Write(path);
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    Read(path);
    const ReadProblem here = ReadProblemOf(*w);
    ASSERT_EQ(here.problem.cells, c.cells);
    EXPECT_EQ(here.problem.positions, positions);
    MakeWindow();
    Read(path);
    ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
    ExpectSameRead(ReadProblemOf(*w), here);

    Deselect(c.m);
    std::vector<int> one = c.cells;
    one.erase(one.begin() + 4);
    ASSERT_EQ(Cells(), one);
    EXPECT_EQ(w->SelectedP(3), 3.0);
    EXPECT_EQ(w->P(c.m), 3.0);
  }
}

// Two points on cell 1, as a hand-written file may hold them: Select on cell 1 gives both, the
// left end entry and cell 0 the new values.
TEST_F(SetUpFileTest, SelectOnCell1OfTwoPointsGivesBothAndTheLeftEndItsValues) {
  setupfile::SetUp s = testing::SmallSetUp();
  s.NGridCells = 10;
  s.rows = {{0, -1e-7, 1, 1, 0},     {1, 1e-7, 1, 1, 0},     {1, 0.0999999, 1, 1, 0},
            {5, 0.4999999, 2, 2, 0}, {10, 0.9999999, 1, 1, 0}, {11, 1 + 1e-7, 1, 1, 0}};
  s.NSelected = 4;
  Save(Path("cell 1.txt"), setupfile::Write(s));
  Read(Path("cell 1.txt"));
  ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 1, 5, 10, 11}));
  Select(1, "4", "5", "0.25");
  ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 1, 5, 10, 11}));
  EXPECT_EQ(w->SelectedX(1), 1e-7);
  EXPECT_EQ(w->SelectedX(2), 0.0999999);
  for (const int k : {0, 1, 2}) EXPECT_EQ(w->SelectedP(k), 5.0) << "entry " << k;
  for (const int i : {0, 1}) EXPECT_EQ(w->P(i), 5.0) << "cell " << i;
  // Cells 2 to 4 on the line from cell 1 to cell 5.
  EXPECT_DOUBLE_EQ(w->P(3), 3.5);
  const Problem selected = ProblemOf(*w);
  Write(Path("cell 1.txt"));
  MakeWindow();
  Read(Path("cell 1.txt"));
  ASSERT_EQ(MessageCount(), 0) << prompts->Messages()[0].toStdString();
  EXPECT_EQ(ProblemOf(*w).cells, selected.cells);
  EXPECT_EQ(ProblemOf(*w).positions, selected.positions);
  ExpectClose(ProblemOf(*w).values, selected.values, 5e-7, "values");
}

TEST_F(SetUpFileTest, TheFileWithStatesHoldsEverySlotAndIsNotTakenBack) {
  MakeCleanList();
  w->txtNPeriods->SetText("1");
  w->txtNPlotsPerPeriod->SetText("10");
  prompts->Answer(Path("states.txt"));
  w->WriteSetUpAndStates();
  const std::string text = Bytes(Path("states.txt"));
  // The thirteen key lines, then an empty line in place of the empty text.
  const std::size_t blank = text.find("\r\n\r\n");
  ASSERT_NE(blank, std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.begin() + blank + 2, '\n'), 13);
  const std::size_t last_key = text.rfind("\r\n", blank - 1) + 2;
  EXPECT_EQ(text.substr(last_key, 12), "\"NSelected\",");
  EXPECT_EQ(text.substr(last_key + 24, blank - last_key - 24), "3");
  const std::size_t header = text.find("\r\n\r\n\"MSelected\",");
  ASSERT_NE(header, std::string::npos);
  const std::string words = text.substr(header + 4, text.find('\r', header + 4) - header - 4);
  EXPECT_EQ(words.find("\"Rho\""), 19u);
  EXPECT_EQ(words.find("\"P\""), 44u);
  EXPECT_EQ(words.find("\"VX\""), 69u);
  // The row of control cell 100: its cell, density, pressure and velocity at 1, 15, 40, 65.
  const std::size_t row = text.find("\r\n100,", header) + 2;
  const std::string line = text.substr(row, text.find('\r', row) - row);
  EXPECT_EQ(line.find("2.5,"), 14u);
  EXPECT_EQ(line.find("3.25,"), 39u);
  EXPECT_EQ(line.find("-0.75"), 64u);
  // One block per slot of the store, each with its header and cells 0 to N+1.
  std::size_t blocks = 0;
  for (std::size_t at = text.find("\r\n\r\n\"M\","); at != std::string::npos;
       at = text.find("\r\n\r\n\"M\",", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, std::size_t(w->NStateSlots));
  EXPECT_EQ(w->NStateSlots, 10);

  const WindowState before = StateOf(*w);
  Read(Path("states.txt"));
  ASSERT_EQ(MessageCount(), 1);
  EXPECT_TRUE(prompts->Messages()[0].contains(
      "I expected to read the string 'X' but got instead Rho\r\n"))
      << prompts->Messages()[0].toStdString();
  EXPECT_EQ(Difference(StateOf(*w), before), "");
}

}  // namespace
}  // namespace fluvane
