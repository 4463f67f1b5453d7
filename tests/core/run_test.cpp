// The run: Begin, Pause, Continue, Restart and the metronome's tick with its time-step control,
// driven through a stand-in scheme library whose answers each test sets, and once through the
// real library to the automatic stop.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <string>

#include "number_text.h"
#include "support/store_advice.h"
#include "support/window_fixture.h"

namespace fluvane {
namespace {

// The stand-in library's controls, reached through the same handle the window loads.
struct Fake {
  double* courant_values;
  int* courant_count;
  int* calls;
  int* override_values;
  double *rho, *p, *vx, *vy, *smoke;
  int* count_cells;
  double* counts_per_cell;

  static Fake& Get() {
    static Fake f = [] {
      const std::string path = std::string(FAKE_SCHEME_FOLDER) + "/libcorva64.so";
      void* h = dlopen(path.c_str(), RTLD_NOW);
      if (!h) ADD_FAILURE() << dlerror();
      auto sym = [h](const char* name) { return h ? dlsym(h, name) : nullptr; };
      return Fake{static_cast<double*>(sym("fake_courant_values")),
                  static_cast<int*>(sym("fake_courant_count")),
                  static_cast<int*>(sym("fake_calls")),
                  static_cast<int*>(sym("fake_override")),
                  static_cast<double*>(sym("fake_rho")),
                  static_cast<double*>(sym("fake_p")),
                  static_cast<double*>(sym("fake_vx")),
                  static_cast<double*>(sym("fake_vy")),
                  static_cast<double*>(sym("fake_smoke")),
                  static_cast<int*>(sym("fake_count_cells")),
                  static_cast<double*>(sym("fake_counts_per_cell"))};
    }();
    return f;
  }
  void Reset() {
    *courant_count = 0;
    *calls = 0;
    *override_values = 0;
    *count_cells = 0;
  }
  void Courants(std::initializer_list<double> values) {
    int k = 0;
    for (double v : values) courant_values[k++] = v;
    *courant_count = k;
    *calls = 0;
  }
};

class RunTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    MakeWindow();
    fake = &Fake::Get();
    ASSERT_NE(fake->calls, nullptr);
    fake->Reset();
    w->SetSchemeLibraryFolder(FAKE_SCHEME_FOLDER);
  }
  Fake* fake = nullptr;
};

TEST_F(RunTest, StepsPerTick) {
  struct Case { int n; int sound; double rho_max; double dtime; int steps; };
  const Case cases[] = {{400, 0, 1.05, 1e-3, 13},  {29, 0, 1.05, 1e-3, 1},
                        {5000, 0, 1.05, 1e-3, 166}, {400, 1, 1.05, 0.0004, 250},
                        {400, 1, 1.08, 0.0004, 13}, {400, 1, 1.05, 0.3, 1},
                        {400, 1, 1.05, 0.0, 1},
                        {400, 1, 1.05, 1e-300, frmFluvane::kMaxStepsPerTick}};
  for (const Case& c : cases) {
    w->NGridCells = c.n;
    w->SoundWaveMode = c.sound;
    w->RhoMax = c.rho_max;
    w->DTime = c.dtime;
    EXPECT_EQ(w->StepsPerTick(), c.steps) << c.n << " " << c.dtime;
  }
}

TEST_F(RunTest, AGridOf5001CellsRunsATickAndStoresItsStates) {
  w->txtNGridCells->SetText("5001");
  ASSERT_EQ(w->NGridCells, 5001);
  w->cmdBegin_Click();
  w->DTPlot = w->DTime;  // every step a plot instant, so the tick stores too
  w->TimeToNextPlot = w->DTime;
  w->TStop = 1;
  fake->Courants({0.8});
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(*fake->calls, 166 * 51);  // 166 steps of 51 chunks (50 of 100 cells, one of 1)
  EXPECT_EQ(w->NStoredStates, 167);
  EXPECT_EQ(w->StoredRho((5001 + 2) * 166 + 5002), static_cast<float>(w->Rho(5002)));
  EXPECT_TRUE(prompts->Messages().empty());
}

TEST_F(RunTest, BeginStoresStateZeroAndStartsTheRun) {
  w->cmdBegin_Click();
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(w->NStoredStates, 1);
  EXPECT_EQ(w->StoredOffset, 402);
  EXPECT_EQ(w->cmdNumericalScheme->Caption(), "Corva");
  EXPECT_EQ(w->PMin, 0.0);  // ranges from the data
  EXPECT_EQ(w->PMax, 1000.0);
  // Begin again at time 0 stores state 0 afresh.
  w->cmdBegin_Click();
  EXPECT_EQ(w->NStoredStates, 1);
  // Begin at a later time does nothing.
  w->Time = 0.001;
  w->NStoredStates = 5;
  w->cmdBegin_Click();
  EXPECT_EQ(w->NStoredStates, 5);
}

TEST_F(RunTest, BeginMirrorsTheVelocityIntoTheEndCells) {
  w->VX(1) = 0.3;
  w->VX(400) = -0.2;
  w->cmdBegin_Click();
  EXPECT_EQ(w->VX(0), -0.3);
  EXPECT_EQ(w->VX(401), 0.2);
  EXPECT_EQ(w->StoredVX(0), -0.3f);
  w->Paused = 1;
  w->SoundWaveMode = 1;  // a periodic copy instead
  w->cmdBegin_Click();
  EXPECT_EQ(w->VX(0), -0.2);
  EXPECT_EQ(w->VX(401), 0.3);
}

TEST_F(RunTest, CourantOfExactlyOneRepeatsTheStepWithASmallerTimeStep) {
  w->cmdBegin_Click();
  const double dt = w->DTime;
  fake->Courants({1.0, 0.9999});
  ASSERT_TRUE(w->TakeOneStep()) << (prompts->Messages().empty() ? std::string("no message")
                                                                 : prompts->Messages()[0].toStdString());
  EXPECT_EQ(*fake->calls, 8);  // two attempts of four chunks
  EXPECT_DOUBLE_EQ(w->Time, 0.9 * dt);
}

TEST_F(RunTest, TimeStepAdaptation) {
  struct Case { double courant; double factor; };
  const Case cases[] = {{0.9 * 0.85, 1.0}, {0.85, 1.0}, {0.5, 1.025}, {0.95, 0.85 / 0.95}};
  for (const Case& c : cases) {
    w->Time = 0;
    w->cmdBegin_Click();
    w->DTPlot = 1;
    w->TimeToNextPlot = 1;
    w->DTime = 1e-6;
    fake->Courants({c.courant});
    ASSERT_TRUE(w->TakeOneStep());
    EXPECT_DOUBLE_EQ(w->DTime, c.factor * 1e-6) << c.courant;
  }
  // Growth never passes the plot interval.
  w->DTPlot = 1.01e-6;
  w->DTime = 1e-6;
  fake->Courants({0.5});
  w->TakeOneStep();
  EXPECT_EQ(w->DTime, 1.01e-6);
}

TEST_F(RunTest, CopyBackAppliesTheFloors) {
  w->cmdBegin_Click();
  *fake->override_values = 1;
  const std::pair<double, double> rho_cases[] = {{0.0, 1e-8}, {-3.0, 1e-8}, {0.5, 0.5}};
  for (auto [in, out] : rho_cases) {
    *fake->rho = in;
    *fake->p = 0;
    *fake->vx = 5e-9;
    *fake->vy = -9.9e-9;
    *fake->smoke = -0.5;
    ASSERT_TRUE(w->TakeOneStep());
    EXPECT_EQ(w->Rho(7), out);
    EXPECT_EQ(w->P(7), 1e-8);
    EXPECT_EQ(w->VX(7), 0.0);
    EXPECT_EQ(w->VY(7), 0.0);
    EXPECT_EQ(w->FSmoke(7), -0.5);  // no floor for the smoke
  }
  *fake->vx = -1e-8;  // on the cut itself: kept
  w->TakeOneStep();
  EXPECT_EQ(w->VX(7), -1e-8);
}

TEST_F(RunTest, ResultsThatAreNotNumbersNeverReachTheCells) {
  w->cmdBegin_Click();
  const double p7 = w->P(7), t = w->Time;
  *fake->override_values = 1;
  *fake->rho = 1;
  *fake->p = std::nan("");
  *fake->vx = *fake->vy = *fake->smoke = 0;
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->P(7), p7);
  EXPECT_EQ(w->Time, t);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_TRUE(prompts->Messages()[0].contains("not numbers"));
}

TEST_F(RunTest, ACourantNumberThatNeverFallsPausesTheRunAfterTheBound) {
  w->cmdBegin_Click();
  const double p7 = w->P(7);
  fake->Courants({5.0});
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(*fake->calls, 4 * frmFluvane::kMaxCourantAttempts);
  EXPECT_EQ(w->P(7), p7);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_TRUE(prompts->Messages()[0].contains("Corva"));
  // A NaN Courant number is refused the same way.
  fake->Courants({std::nan("")});
  w->Paused = 0;
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(prompts->Messages().size(), 2u);
}

TEST_F(RunTest, UnknownSchemeOrMissingLibraryPausesWithAMessage) {
  w->cmdBegin_Click();
  w->SchemeName = "corva";
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->Time, 0.0);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_TRUE(prompts->Messages()[0].contains("corva"));

  w->SchemeName = "Brevis";  // not in the stand-ins' folder
  w->Paused = 0;
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  ASSERT_EQ(prompts->Messages().size(), 2u);
  EXPECT_TRUE(prompts->Messages()[1].contains("brevis"));
}

TEST_F(RunTest, PlotInstantStoresWidensAndStopsAtTheStopTime) {
  w->cmdBegin_Click();
  w->DTime = 1e-6;
  w->DTPlot = 1e-6;
  w->TimeToNextPlot = 1e-6;  // exactly 0 after one step: a plot instant
  w->TStop = 2.5e-6;
  fake->Courants({0.8});
  w->tmrMetronome_Timer();
  // Plot instants after steps 1, 2 and 3; the third has Time >= TStop and stops the run.
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->NStoredStates, 4);
  EXPECT_EQ(w->StoredStateNumber, 3);
  EXPECT_EQ(*fake->calls, 3 * 4);  // the rest of the tick's 13 steps skipped
  EXPECT_DOUBLE_EQ(w->StoredTime[3], 3e-6);
  EXPECT_LT(w->StoredTime[1], w->StoredTime[2]);
  EXPECT_EQ(w->vsbStoredStateNumber->Max(), 3);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "3");
  EXPECT_EQ(w->MultiplePlots, 0);
}

TEST_F(RunTest, AFullStoreStillWidensAndStops) {
  w->cmdBegin_Click();
  w->StoredCapacity = 402 * 2;  // room for states 0 and 1 only
  w->DTime = 1e-6;
  w->DTPlot = 1e-6;
  w->TimeToNextPlot = 1e-6;
  w->TStop = 3.5e-6;
  *fake->override_values = 1;
  *fake->rho = 7.0;  // above the density axis: widened at every plot instant
  *fake->p = 1;
  *fake->vx = *fake->vy = *fake->smoke = 0;
  fake->Courants({0.8});
  w->tmrMetronome_Timer();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->NStoredStates, 2);
  EXPECT_EQ(w->StoredOffset, 402 * 2);
  EXPECT_GE(w->RhoMax, 7.0);
  EXPECT_NEAR(w->Time, 4e-6, 1e-18);
}

TEST_F(RunTest, RestartBringsBackStateZeroInSinglePrecision) {
  w->P(100) = 1 / 1.4;
  w->cmdBegin_Click();
  fake->Courants({0.8});
  *fake->override_values = 1;
  *fake->rho = 2;
  *fake->p = 3;
  *fake->vx = *fake->vy = *fake->smoke = 0;
  w->tmrMetronome_Timer();
  ASSERT_GT(w->Time, 0);
  w->MflopTotal = 5;
  w->MflopSeconds = 2;
  w->MflopRate = 2.5;
  w->cmdRestart_Click();
  EXPECT_EQ(w->P(100), 0.7142857313156128);
  EXPECT_EQ(w->Rho(100), 1.0);
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_EQ(w->txtTime->Text(), "t=0.0");
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->NStoredStates, 1);
  EXPECT_EQ(w->StoredOffset, 402);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  EXPECT_EQ(w->MflopTotal, 0.0);
  EXPECT_EQ(w->MflopSeconds, 0.0);
  EXPECT_EQ(w->MflopRate, 2.5);
  EXPECT_EQ(w->vsbStoredStateNumber->Max(), 0);
  EXPECT_LE(w->DTime, w->DTPlot);
  // And Begin runs it again from state 0.
  w->cmdBegin_Click();
  EXPECT_EQ(w->Paused, 0);
}

TEST_F(RunTest, RestartWithoutAStartingStateChangesNothing) {
  w->NGridCells = 400;
  w->AllocateArrays();  // as a change of the grid in sound-wave mode leaves the store
  const double t = w->Time;
  w->cmdRestart_Click();
  EXPECT_EQ(w->Time, t);
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(prompts->Messages().size(), 1u);
}

TEST_F(RunTest, RestartRewritesTheCourantBox) {
  w->CourantNumber = 0.8512345;
  w->cmdRestart_Click();
  EXPECT_EQ(w->txtCourantNumber->Text(), "0.851");
}

TEST_F(RunTest, ContinueWithNothingStoredDoesNothing) {
  ASSERT_EQ(w->NStoredStates, 0);
  w->cmdContinue_Click();
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->Time, 0.0);
}

TEST_F(RunTest, ContinueAfterBrowsingBackResumesFromTheNewestState) {
  w->cmdBegin_Click();
  w->DTime = 1e-6;
  w->DTPlot = 1e-6;
  w->TimeToNextPlot = 1e-6;
  w->TStop = 1;
  fake->Courants({0.8});
  *fake->override_values = 1;
  *fake->p = 1;
  *fake->vx = *fake->vy = *fake->smoke = 0;
  for (int k = 1; k <= 9; ++k) {  // states 1 to 9 with density k
    *fake->rho = k;
    ASSERT_TRUE(w->TakeOneStep());
  }
  ASSERT_EQ(w->NStoredStates, 10);
  w->cmdPause_Click();
  w->vsbStoredStateNumber->SetValue(3);  // browse back
  EXPECT_EQ(w->Rho(50), 3.0);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "3");
  w->cmdContinue_Click();
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(w->StoredStateNumber, 9);
  EXPECT_EQ(w->Rho(50), 9.0);
  EXPECT_DOUBLE_EQ(w->Time, w->StoredTime[9]);
}

TEST_F(RunTest, ContinueBetweenPlotInstantsKeepsTheNewerCellsAndTheirTime) {
  w->cmdBegin_Click();
  w->DTime = 1e-6;
  w->DTPlot = 1e-5;
  w->TimeToNextPlot = 1e-5;
  w->TStop = 1;
  fake->Courants({0.8});
  ASSERT_TRUE(w->TakeOneStep());
  ASSERT_TRUE(w->TakeOneStep());
  w->cmdPause_Click();
  const double t = w->Time;
  w->cmdContinue_Click();
  EXPECT_EQ(w->Time, t);
  EXPECT_EQ(w->Paused, 0);
}

TEST_F(RunTest, ContinueFromACellStateLoadedFromTheStoreGoesOnFromItsTime) {
  w->cmdBegin_Click();
  // Steps and plot interval of exact binary fractions: every tenth step is a plot instant.
  w->DTime = std::ldexp(1.0, -20);
  w->DTPlot = 10 * w->DTime;
  w->TimeToNextPlot = w->DTPlot;
  w->TStop = 1;
  fake->Courants({0.8});
  *fake->override_values = 1;
  *fake->p = 1;
  *fake->vx = *fake->vy = *fake->smoke = 0;
  // State 1 at the tenth step with density 10, then two more steps: a pause between plot
  // instants with newer cells (density 12) than the newest stored state.
  for (int k = 1; k <= 12; ++k) {
    *fake->rho = k;
    ASSERT_TRUE(w->TakeOneStep());
  }
  ASSERT_EQ(w->NStoredStates, 2);
  w->cmdPause_Click();
  ASSERT_EQ(w->Rho(50), 12.0);
  // Back to state 0 and forward to the newest, which loads it.
  w->vsbStoredStateNumber->SetValue(0);
  w->vsbStoredStateNumber->SetValue(1);
  ASSERT_EQ(w->Rho(50), 10.0);
  ASSERT_EQ(w->StoredStateNumber, 1);
  w->cmdContinue_Click();
  EXPECT_EQ(w->Paused, 0);
  EXPECT_EQ(w->Rho(50), 10.0);
  EXPECT_EQ(w->Time, w->StoredTime[1]);
  // The next plot instant comes one plot interval after that state, as in an unbroken run.
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  *fake->rho = 20;
  for (int k = 1; k <= 10; ++k) ASSERT_TRUE(w->TakeOneStep());
  EXPECT_EQ(w->NStoredStates, 3);
  EXPECT_EQ(w->StoredTime[2] - w->StoredTime[1], w->DTPlot);

  // A state loaded and stepped on since is no longer a stored state: its time stays.
  w->cmdPause_Click();
  w->vsbStoredStateNumber->SetValue(0);
  w->vsbStoredStateNumber->SetValue(2);
  w->cmdContinue_Click();
  ASSERT_TRUE(w->TakeOneStep());
  w->cmdPause_Click();
  const double t = w->Time;
  w->cmdContinue_Click();
  EXPECT_EQ(w->Time, t);
}

TEST_F(RunTest, RestartShowsStateZeroAsTheStateOnDisplay) {
  w->cmdBegin_Click();
  w->DTime = 1e-6;
  w->DTPlot = 1e-6;
  w->TimeToNextPlot = 1e-6;
  w->TStop = 1;
  fake->Courants({0.8});
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(w->TakeOneStep());
  ASSERT_EQ(w->txtStoredStateNumber->Text(), "5");
  ASSERT_EQ(w->vsbStoredStateNumber->Value(), 5);  // the bar follows the box
  w->cmdPause_Click();
  w->cmdRestart_Click();
  EXPECT_EQ(w->StoredStateNumber, 0);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "0");
  EXPECT_EQ(w->txtTime->Text(), "t=0.0");
  EXPECT_EQ(w->vsbStoredStateNumber->Max(), 0);
  // Browsed to a later state before the Restart: the same.
  w->cmdBegin_Click();
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(w->TakeOneStep());
  w->cmdPause_Click();
  w->vsbStoredStateNumber->SetValue(3);
  w->cmdRestart_Click();
  EXPECT_EQ(w->StoredStateNumber, 0);
  EXPECT_EQ(w->txtStoredStateNumber->Text(), "0");
  EXPECT_EQ(w->txtTime->Text(), "t=0.0");
}

TEST_F(RunTest, AStoreTooSmallForTheRunIsToldOncePerProblemWithoutStoppingIt) {
  // Room for 100 states of 402 values (one value over), where the boxes ask for 600.
  w->StoredValuesLimit = 402 * 101;
  w->txtNPlotsPerPeriod->SetText("401");  // 601.5 asked: 602
  ASSERT_EQ(w->NStateSlots, 100);
  w->cmdBegin_Click();
  EXPECT_EQ(w->Paused, 0);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  const QString said = prompts->Messages()[0];
  const QString kept_to = QString::number(99 * w->DTPlot, 'g', 4);
  EXPECT_TRUE(said.contains("100 of the 602")) << said.toStdString();
  EXPECT_TRUE(said.contains("t=" + kept_to)) << said.toStdString();
  EXPECT_TRUE(said.contains("t=" + QString::number(w->TStop, 'g', 4))) << said.toStdString();

  // The run fills the store and goes on, without a word more.
  w->DTime = w->DTPlot;
  fake->Courants({0.8});
  for (int k = 1; k <= 120; ++k) ASSERT_TRUE(w->TakeOneStep()) << k;
  EXPECT_EQ(w->NStoredStates, 100);
  EXPECT_EQ(w->Paused, 0);
  // The same problem again: Restart and Begin tell nothing new.
  w->cmdPause_Click();
  w->cmdRestart_Click();
  w->cmdBegin_Click();
  EXPECT_EQ(prompts->Messages().size(), 1u);
  // Another problem with a store too small is told again; one with room enough is not.
  w->cmdRestart_Click();
  w->txtNPlotsPerPeriod->SetText("300");
  w->cmdBegin_Click();
  ASSERT_EQ(prompts->Messages().size(), 2u);
  EXPECT_TRUE(prompts->Messages()[1].contains("100 of the 450"));
  w->cmdRestart_Click();
  w->txtNPlotsPerPeriod->SetText("60");
  ASSERT_EQ(w->NStateSlots, 90);
  w->cmdBegin_Click();
  EXPECT_EQ(prompts->Messages().size(), 2u);
}

// Each way a store notice gives to keep the whole run does so when followed: Begin then says
// nothing, and the run stores a state at every plot instant up to the last one before its stop
// time. A store held by memory (fewer plots or fewer cells help), a product of the boxes that
// rounds down (the time units for a whole number of plots help), and a test whose stop time
// lies past both the boxes' run and the memory (its time units, with fewer plots or cells).
TEST_F(RunTest, EveryWayTheStoreNoticeGivesKeepsTheWholeRun) {
  struct Case {
    const char* name;
    long long stored_values;  // 0: the machine's
    const char* plots;        // typed into Plots / Time Unit, or nothing
    const char* periods;      // typed into Time Units to Run, or nothing
    bool test7;               // Test 7 pressed last
    std::size_t ways;
  };
  const Case cases[] = {
      {"room for 100 states, 601.5 plot intervals", 402 * 101, "401", nullptr, false, 2},
      {"493.24 plot intervals in 493 slots", 0, nullptr, "1.2331", false, 1},
      {"Test 7 with room for 600 states", 402 * 601, nullptr, nullptr, true, 2},
  };
  for (const Case& c : cases) {
    for (std::size_t way = 0; way < c.ways; ++way) {
      SCOPED_TRACE(std::string(c.name) + ", way " + std::to_string(way));
      MakeWindow();
      w->SetSchemeLibraryFolder(FAKE_SCHEME_FOLDER);
      if (c.stored_values > 0) w->StoredValuesLimit = c.stored_values;
      if (c.plots) w->txtNPlotsPerPeriod->SetText(c.plots);
      if (c.periods) w->txtNPeriods->SetText(c.periods);
      if (c.test7) w->cmdTest7_Click();
      w->cmdBegin_Click();
      ASSERT_EQ(prompts->Messages().size(), 1u);
      const QString notice = prompts->Messages()[0];
      const testing::StoreAdvice advice = testing::ReadStoreAdvice(notice);
      ASSERT_EQ(advice.ways.size(), c.ways) << notice.toStdString();
      EXPECT_EQ(advice.press_test_again, c.test7);

      ASSERT_TRUE(testing::TypeStoreAdvice(*w, advice.ways[way])) << notice.toStdString();
      if (advice.press_test_again) w->cmdTest7_Click();
      prompts->ClearRequests();
      w->cmdBegin_Click();
      EXPECT_TRUE(prompts->Messages().empty())
          << notice.toStdString() << "\nthen: " << prompts->Messages()[0].toStdString();
      fake->Courants({0.5});  // the time step grows to the plot interval
      for (int k = 0; k < 100000 && w->Paused == 0; ++k) w->tmrMetronome_Timer();
      ASSERT_EQ(w->Paused, 1);
      EXPECT_GE(w->Time, w->TStop);
      EXPECT_GT(w->StoredTime[w->NStoredStates - 1], w->TStop - w->DTPlot);
    }
  }
}

TEST_F(RunTest, BeginOrContinueWithAStepThatCannotMoveTheRunOnIsRefused) {
  // Courant numbers so small that the first time step underflows to 0, or is too small for
  // the run ever to reach its stop time.
  for (const char* courant : {"4.9e-324", "1e-300"}) {
    w->txtCourantNumber->SetText(courant);
    w->cmdSelect_Click();  // the present cell again: the time step is set anew
    ASSERT_LT(w->DTime, 1e-290) << courant;
    prompts->ClearRequests();
    w->cmdBegin_Click();
    EXPECT_EQ(w->Paused, 1) << courant;
    EXPECT_EQ(w->NStoredStates, 0) << courant;
    ASSERT_EQ(prompts->Messages().size(), 1u) << courant;
    EXPECT_TRUE(prompts->Messages()[0].startsWith("The time step is ")) << courant;
  }
  for (double step : {0.0, std::nan(""), -1e-6, 1e-30}) {
    w->DTime = step;
    prompts->ClearRequests();
    w->cmdBegin_Click();
    EXPECT_EQ(w->Paused, 1) << step;
    EXPECT_EQ(w->NStoredStates, 0) << step;
    EXPECT_EQ(prompts->Messages().size(), 1u) << step;
  }
  // Continue and the tick refuse it as well.
  w->DTime = 1e-6;
  w->cmdBegin_Click();
  ASSERT_EQ(w->Paused, 0);
  fake->Courants({0.8});
  ASSERT_TRUE(w->TakeOneStep());
  w->cmdPause_Click();
  for (double step : {0.0, std::nan(""), 1e-30}) {
    w->DTime = step;
    prompts->ClearRequests();
    w->cmdContinue_Click();
    EXPECT_EQ(w->Paused, 1) << step;
    EXPECT_EQ(prompts->Messages().size(), 1u) << step;
    w->Paused = 0;  // as if the run went on, and the step fell to this meanwhile
    const double t = w->Time;
    *fake->calls = 0;
    w->tmrMetronome_Timer();
    EXPECT_EQ(w->Paused, 1) << step;
    EXPECT_EQ(*fake->calls, 0) << step;
    EXPECT_EQ(w->Time, t) << step;
    EXPECT_EQ(prompts->Messages().size(), 2u) << step;
  }
}

// A set-up file of 10 cells without control points whose right end row, which cells 10 and 11
// take, holds a pressure of 1e300; cell 11, the end cell, is a hair narrower than cell 10.
constexpr char kTenCellsOfFastGasAtTheRight[] =
    "\"NDifferenceScheme\", 3\n\"NGridCells\", 10\n\"SoundSpeed0\", 1\n\"CourantNumber\", 0.85\n"
    "\"RhoMax\", 1.05\n\"RhoMin\", 0.1\n\"PMax\", 1.05\n\"PMin\", 0.05\n\"VXMax\", 0.5\n"
    "\"VXMin\", -0.5\n\"Periods\", 2\n\"NPlotsPerPeriod\", 100\n\"NSelected\", 0\n\"\"\n"
    "\"MSelected\", \"X\", \"Rho\", \"P\", \"VX\"\n"
    "0, -1E-07, 1, 1, 0\n"
    "11, 1.0000001, 1, 1E300, 0\n";

// When the gas, the run's length or the Courant number makes the first time step too small for
// the run to advance, Begin says which, and what to select or type; following that advice lets
// the run begin. The gas is blamed only when no Courant number below 1 could help, the run's
// length only when the gas would do for a run that the store keeps whole; a message names only
// real cells.
TEST_F(RunTest, BeginNamesWhatMakesTheTimeStepTooSmall) {
  const auto select = [this](int m, const char* rho, const char* p, const char* v) {
    w->txtMSelected->SetText(QString::number(m));
    w->txtDensity->SetText(rho);
    w->txtPressure->SetText(p);
    w->txtVelocity->SetText(v);
    w->cmdSelect_Click();
  };
  // The number a message asks for in the time-units box; empty when it asks for none.
  const auto units_asked = [](const QString& said) {
    static const QRegularExpression asked("[Tt]ype (\\S+) or less in Time Units to Run");
    return asked.match(said).captured(1);
  };
  // What a message says to type for the Courant number, followed.
  const auto type_a_courant_number = [this] {
    w->txtCourantNumber->SetText("0.5");
    w->cmdRestart_Click();
  };
  struct Case {
    const char* name;
    const char* file;  // a set-up file read first, or none for the start-up problem
    const char* courant;
    const char* units;  // typed in Time Units to Run, or nothing
    int cell;
    const char *rho, *p, *v;  // the cell's gas
    const char* cause;        // a part of the message
    bool courant_advice, units_advice;
    int named;  // the cell whose gas the message names, and to which the advice is followed
    const char *mend_rho, *mend_p, *mend_v;
  };
  const Case cases[] = {
      {"a tiny Courant number", nullptr, "1e-300", "", 0, "", "", "", "Type a Courant number",
       true, false, 0, "", "", ""},
      {"a huge pressure", nullptr, "0.85", "", 200, "1", "1E301", "0",
       "the gas in cell 200 carries its signals at", false, false, 200, "1", "1000", "0"},
      {"a huge pressure and a tiny Courant number", nullptr, "1e-300", "", 200, "1", "1E301",
       "0", "no Courant number would help", false, false, 200, "1", "1000", "0"},
      {"a huge velocity", nullptr, "0.85", "", 300, "1", "1", "1E200", "a smaller velocity",
       false, false, 300, "1", "1", "0"},
      {"a thin gas in cell 1", nullptr, "0.85", "", 1, "1E-08", "1E200", "0",
       "the gas in cell 1 carries", false, false, 1, "1", "1000", "0"},
      {"a fast gas in the last cell and the end cell beyond it", kTenCellsOfFastGasAtTheRight,
       "0.85", "", 0, "", "", "", "the gas in cell 10 carries", false, false, 10, "1", "1", "0"},
      {"a long run", nullptr, "0.85", "1e20", 0, "", "", "", "the run is too long", false, true,
       0, "", "", ""},
      {"a long run and a tiny Courant number", nullptr, "1e-300", "1e20", 0, "", "", "",
       "the Courant number (1E-300) too small", true, true, 0, "", "", ""},
      {"a long run and a huge pressure", nullptr, "0.85", "1e20", 200, "1", "1E301", "0",
       "The run is too long as well", false, true, 200, "1", "1000", "0"},
      {"a long run, a huge pressure and a tiny Courant number", nullptr, "1e-300", "1e20", 200,
       "1", "1E301", "0", "The run is too long as well", false, true, 200, "1", "1000", "0"},
  };
  // A first Select lays its gas over the whole grid: every cell is named, not one at a time.
  {
    SCOPED_TRACE("the whole grid");
    MakeWindow();
    w->SetSchemeLibraryFolder(FAKE_SCHEME_FOLDER);
    w->txtNGridCells->SetText("12");
    w->cmdReset_Click();
    for (const int m : {1, 12}) {
      w->txtMSelected->SetText(QString::number(m));
      w->cmdDeselect_Click();
    }
    ASSERT_EQ(w->NSelected, 0);
    select(6, "1", "1E301", "0");
    ASSERT_EQ(w->P(1), 1e301);
    ASSERT_EQ(w->P(12), 1e301);
    prompts->ClearRequests();
    w->cmdBegin_Click();
    ASSERT_EQ(prompts->Messages().size(), 1u);
    EXPECT_TRUE(prompts->Messages()[0].contains("The gas of 12 cells, from cell 1 to cell 12"))
        << prompts->Messages()[0].toStdString();
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWindow();
    w->SetSchemeLibraryFolder(FAKE_SCHEME_FOLDER);
    if (c.file) {
      const QString path = dir.filePath("setup.txt");
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.file);
      file.close();
      prompts->Answer(path);
      w->cmdReadSetUp_Click();
      ASSERT_EQ(w->NGridCells, 10);
      ASSERT_EQ(w->P(11), 1e300);
    }
    w->txtCourantNumber->SetText(c.courant);
    if (*c.units) w->txtNPeriods->SetText(c.units);
    if (c.cell > 0) select(c.cell, c.rho, c.p, c.v);
    else if (!c.file) w->cmdSelect_Click();  // the present cell again: the step is set anew
    prompts->ClearRequests();
    w->cmdBegin_Click();
    ASSERT_EQ(w->Paused, 1);
    ASSERT_EQ(prompts->Messages().size(), 1u);
    const QString said = prompts->Messages()[0];
    const std::string text = said.toStdString();
    EXPECT_TRUE(said.startsWith("The time step is " + GeneralText(w->DTime) + ":")) << text;
    EXPECT_TRUE(said.contains(c.cause)) << text;
    // The Courant number is offered as the cure only where it is one, the gas only where no
    // Courant number could help, and the time-units box where the run is too long.
    EXPECT_EQ(said.contains("Type a Courant number"), c.courant_advice) << text;
    EXPECT_EQ(said.contains("the gas in cell"), c.named > 0) << text;
    if (c.named > 0) {
      EXPECT_TRUE(said.contains("the gas in cell " + QString::number(c.named) + " ")) << text;
    }
    QRegularExpressionMatchIterator cells = QRegularExpression("cell (\\d+)").globalMatch(said);
    while (cells.hasNext()) {
      const int cell = cells.next().captured(1).toInt();
      EXPECT_TRUE(cell >= 1 && cell <= w->NGridCells) << cell << "\n" << text;
    }
    const QString units = units_asked(said);
    EXPECT_EQ(!units.isEmpty(), c.units_advice) << text;
    if (units.isEmpty() == c.units_advice) continue;
    if (c.units_advice) {
      // A plain number of at most two significant digits.
      const std::optional<double> typed = ParseNumber(units);
      ASSERT_TRUE(typed && *typed > 0) << text;
      EXPECT_EQ(*typed, QString::number(*typed, 'g', 2).toDouble()) << text;
    }

    // The advice followed, in the order the message gives it.
    if (c.named > 0) select(c.named, c.mend_rho, c.mend_p, c.mend_v);
    if (c.courant_advice) type_a_courant_number();
    if (!units.isEmpty()) {
      w->txtNPeriods->SetText(units);
      ASSERT_EQ(w->TStop, *ParseNumber(units) * w->Period);
    }
    prompts->ClearRequests();
    w->cmdBegin_Click();
    // With the Courant number of 1e-300 kept, the step is still too small: now by the Courant
    // number, which the message then names; its advice followed, the run begins.
    if (std::string(c.courant) == "1e-300" && !c.courant_advice) {
      ASSERT_EQ(prompts->Messages().size(), 1u);
      EXPECT_TRUE(prompts->Messages()[0].contains("Type a Courant number"))
          << prompts->Messages()[0].toStdString();
      type_a_courant_number();
      prompts->ClearRequests();
      w->cmdBegin_Click();
    }
    // The run begins, without a word: a run of the time units asked for is one the store keeps
    // whole.
    EXPECT_TRUE(prompts->Messages().empty()) << prompts->Messages()[0].toStdString();
    EXPECT_EQ(w->Paused, 0);
  }
}

TEST_F(RunTest, MeterRepeatsEveryCallAndShowsCountsPerCell) {
  w->cmdBegin_Click();
  w->MflopMetering = 1;
  *fake->count_cells = 1;
  const double counts[8] = {2.5, 1.0, 2.0, 0.5, 3.0, 1.0, 0.5, 0.0};
  std::copy(counts, counts + 8, fake->counts_per_cell);
  fake->Courants({0.8});
  ASSERT_TRUE(w->TakeOneStep());
  EXPECT_EQ(*fake->calls, 4 * 201);  // 80000 \ 400 + 1 calls per chunk
  EXPECT_EQ(w->LastSchemeCall.NRepeat, 201);
  EXPECT_EQ(w->cmdTest1->Caption(), "Mflop/s");
  EXPECT_EQ(w->cmdTest6->Caption(), "flops /");
  EXPECT_EQ(w->cmdTest7->Caption(), "cell =");
  EXPECT_EQ(w->cmdTest8->Caption(), "2");  // 2.5 per cell, halves to even
  EXPECT_EQ(w->lblStudentID->Caption(),
            "flops / cell = 2,    adds / cell = 1,    mults / cell = 2,    cvmgms / cell = 3,    "
            "recips / cell = 0,    sqrts / cell = 1.5,    exps / cell = 0,    ");
  EXPECT_DOUBLE_EQ(w->MflopTotal, 2.5 * 80400 * 1e-6);
  EXPECT_GT(w->MflopSeconds, 0.0);

  // A repeated attempt adds its time and operations too.
  const double total = w->MflopTotal;
  fake->Courants({1.0, 0.5});
  fake->counts_per_cell[0] = 3.5;
  fake->counts_per_cell[5] = 1.234;
  fake->counts_per_cell[6] = 0;
  ASSERT_TRUE(w->TakeOneStep());
  EXPECT_DOUBLE_EQ(w->MflopTotal, total + 2 * 3.5 * 80400 * 1e-6);
  EXPECT_EQ(w->cmdTest8->Caption(), "4");
  EXPECT_TRUE(w->lblStudentID->Caption().contains("sqrts / cell = 1.23,"));

  fake->counts_per_cell[5] = 2;
  ASSERT_TRUE(w->TakeOneStep());
  EXPECT_TRUE(w->lblStudentID->Caption().contains("sqrts / cell = 2.0,"));

  // Switched off: every call made once, captions and sums kept.
  w->MflopMetering = 0;
  fake->Courants({0.5});
  const QString caption = w->lblStudentID->Caption();
  ASSERT_TRUE(w->TakeOneStep());
  EXPECT_EQ(*fake->calls, 4);
  EXPECT_EQ(w->lblStudentID->Caption(), caption);
  EXPECT_EQ(w->cmdTest1->Caption(), "Mflop/s");
}

TEST_F(RunTest, MeterWithoutMeasuredTimeShowsZero) {
  EXPECT_EQ(w->cmdTest1->Caption(), "Test 1");  // design captions until the meter first runs
  w->MflopMetering = 1;
  w->MflopSeconds = 0;
  w->LastSchemeCall.elapsed_seconds = 0;
  w->LastSchemeCall.NRepeat = 201;
  w->FlopCounts = {80400, 0, 0, 0, 0, 0, 0, 0};
  w->UpdateMflopMeter();
  EXPECT_EQ(w->cmdTest2->Caption(), "0");
  EXPECT_EQ(w->MflopRate, 0.0);
}

// The start-up problem, run by the real double-precision library from Begin to its automatic
// stop, one tick at a time.
TEST(RunWithCorva, StartUpProblemRunsToItsStop) {
  testing::App();
  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs->Answer("Pat");
  ScriptedDialogs* prompts = dialogs.get();
  frmFluvane w(std::move(dialogs), std::make_unique<FixedClock>());
  w.Metronome()->stop();
  w.SetSchemeLibraryFolder("");  // the test program's folder, where the libraries are built
  w.cmdBegin_Click();
  int ticks = 0;
  while (w.Paused == 0 && ticks < 100000) {
    w.tmrMetronome_Timer();
    ++ticks;
  }
  ASSERT_TRUE(prompts->Messages().empty()) << prompts->Messages()[0].toStdString();
  EXPECT_EQ(w.Paused, 1);
  EXPECT_GE(w.Time, w.TStop);
  EXPECT_LT(w.Time - w.DTPlot, w.TStop);  // the first plot instant at or after TStop
  // TStop / DTPlot = 600 plot intervals: 601 states (0 to 600) fill the 600 slots, so the last
  // instant finds no room.
  EXPECT_EQ(w.NStoredStates, 600);
  for (int k = 1; k < w.NStoredStates; ++k) EXPECT_GT(w.StoredTime[k], w.StoredTime[k - 1]);
  for (int i = 0; i < 402 * w.NStoredStates; ++i) {
    ASSERT_GT(w.StoredRho(i), 0.0f) << i;
    ASSERT_GT(w.StoredP(i), 0.0f) << i;
  }
  // The two blast waves have left the walls: the middle has been reached by both shocks.
  EXPECT_GT(w.P(100), 1.0);
  EXPECT_GT(w.P(300), 1.0);
}

}  // namespace
}  // namespace fluvane
