// The Sound Wave button and the sound-wave set-up: the prompts, the wave on the grid, the
// guard against a run, the parameters refused because they leave the wave undefined, and the
// rebuild when the number of cells changes in sound-wave mode.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

using testing::PressSoundWave;
using testing::WindowTest;

constexpr double kPi = 3.14159265358979323846;

TEST_F(WindowTest, SoundWavePromptsAndSwitch) {
  prompts->ClearRequests();
  PressSoundWave(*w, {"0", "1", "0", "1", "0", "1", "-1"});
  const auto& r = prompts->Requests();
  ASSERT_EQ(r.size(), 7u);
  const char* const titles[7] = {"Get R+ Amplitude", "Get R+ Frequency", "Get R- Amplitude",
                                 "Get R- Frequency", "Get R0 Amplitude", "Get R0 Frequency",
                                 "Get U0 Value"};
  const char* const defaults[7] = {"1", "1", "0", "1", "0", "1", "-1"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(r[k].kind, ScriptedDialogs::Request::Kind::Input) << k;
    EXPECT_EQ(r[k].title, titles[k]);
    EXPECT_EQ(r[k].default_answer, defaults[k]) << k;
    EXPECT_EQ(r[k].position_twips, QPoint(3000, 3000)) << k;
  }
  EXPECT_EQ(r[0].text, "Type the amplitude of the R+ Riemann invariant");
  EXPECT_EQ(r[3].text,
            "Type the frequency of the R- Riemann invariant  (1 = fundamental,  2 = first "
            "harmonic, etc.):");
  EXPECT_EQ(r[6].text, "Type the average velocity");

  EXPECT_EQ(w->SoundWaveMode, 1);
  EXPECT_EQ(w->MnBdry, 4);
  EXPECT_EQ(w->MxBdry, 4);
  EXPECT_EQ(w->lblDensityPlot->Caption(), "R+  Riemann Invariant");
  EXPECT_EQ(w->lblPressurePlot->Caption(), "P / (Rho^Gamma)");
  EXPECT_EQ(w->lblVelocityPlot->Caption(), "R-  Riemann Invariant");
  EXPECT_EQ(w->NSelected, 2);  // the reset keeps the two end entries
  EXPECT_EQ(w->lblStudentID->Caption(),
            "R+ amplitude = 0.0,     R- amplitude = 0.0,     R0 amplitude = 0.0,     "
            "average velocity, u0 = -1.0     " + clock->date + "    " + clock->time +
                "    Pat Q. Student");
  EXPECT_TRUE(prompts->Messages().empty());
}

// The button writes its summary only over the layout's caption. Pressed again with two
// entries left, no reset writes one either: the earlier wave's summary stays until Begin.
TEST_F(WindowTest, SoundWaveSummaryOfASecondPressWaitsForBegin) {
  PressSoundWave(*w, {"0.5"});
  ASSERT_TRUE(w->lblStudentID->Caption().startsWith("R+ amplitude = 0.5,"));
  PressSoundWave(*w, {"0.25"});
  EXPECT_EQ(w->RPlusAmplitude, 0.25);
  EXPECT_TRUE(w->lblStudentID->Caption().startsWith("R+ amplitude = 0.5,"));
  w->cmdBegin_Click();
  EXPECT_TRUE(w->lblStudentID->Caption().startsWith("R+ amplitude = 0.25,"));
}

TEST_F(WindowTest, SoundWaveWithAllAmplitudesZeroIsUniform) {
  PressSoundWave(*w, {"0", "1", "0", "1", "0", "1", "-1"});
  for (int i = 0; i <= 401; ++i) {
    ASSERT_EQ(w->Rho(i), 1.0) << i;
    ASSERT_DOUBLE_EQ(w->P(i), 1 / 1.4) << i;
    ASSERT_EQ(w->VX(i), -1.0) << i;
    ASSERT_EQ(w->VY(i), 0.0) << i;
  }
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.95);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.05);
  EXPECT_DOUBLE_EQ(w->PMin, 0.95 / 1.4);
  EXPECT_DOUBLE_EQ(w->PMax, 1.05 / 1.4);
  EXPECT_DOUBLE_EQ(w->VXMin, -1.05);
  EXPECT_DOUBLE_EQ(w->VXMax, -0.95);
  EXPECT_NEAR(w->DTime, 0.0010625, 1e-16);
  EXPECT_DOUBLE_EQ(w->DTPlot, 0.0025);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
  EXPECT_EQ(w->Period, 1.0);
  EXPECT_EQ(w->TStop, 1.5);
  EXPECT_EQ(w->SoundSpeed0, 1.0);
  EXPECT_EQ(w->Paused, 1);
  EXPECT_EQ(w->Time, 0.0);
  // The plots show flat invariants: R+ and R- on the axis 0 to 1e-8.
  EXPECT_EQ(w->txtDensityMin->Text(), "0.0");
  EXPECT_EQ(w->txtDensityMax->Text(), "0.0");
}

TEST_F(WindowTest, SoundWaveWithTheStartUpParameters) {
  PressSoundWave(*w, {});  // every prompt cancelled: the start-up values stay
  EXPECT_EQ(w->RPlusAmplitude, 1.0);
  EXPECT_EQ(w->u0, -1.0);
  double sum = 0, lo = 0, hi = -10;
  for (int i = 1; i <= 400; ++i) {
    sum += w->VX(i);
    lo = std::min(lo, w->VX(i));
    hi = std::max(hi, w->VX(i));
  }
  EXPECT_NEAR(sum / 400, -1.0, 1e-12);
  EXPECT_NEAR(lo, -1.49998, 5e-6);
  EXPECT_NEAR(hi, -0.50002, 5e-6);
  EXPECT_EQ(w->VXMin, lo);
  EXPECT_EQ(w->VXMax, hi);
  // Periodic ghost cells.
  EXPECT_EQ(w->Rho(0), w->Rho(400));
  EXPECT_EQ(w->P(0), w->P(400));
  EXPECT_EQ(w->VX(0), w->VX(400));
  EXPECT_EQ(w->Rho(401), w->Rho(1));
  EXPECT_EQ(w->VX(401), w->VX(1));
  // A pure R+ wave: R- is flat, the entropy function is 1/Gamma everywhere, and the pressure
  // follows the velocity.
  for (int i = 1; i <= 400; ++i) {
    ASSERT_NEAR(w->P(i) / std::pow(w->Rho(i), 1.4), 1 / 1.4, 1e-12) << i;
    ASSERT_GT(w->P(i), 1 / 1.4 - 0.75) << i;
  }
  EXPECT_GT(w->P(100), 1 / 1.4);  // velocity peak, pressure peak
  EXPECT_LT(w->P(300), 1 / 1.4);
  EXPECT_GT(w->RMinusMax - w->RMinusMin, 0.0);
  EXPECT_LT(w->RMinusMax - w->RMinusMin, 0.02);
}

TEST_F(WindowTest, SoundWaveHarmonicTwoGivesTwoWavelengths) {
  PressSoundWave(*w, {"0.01", "2", "0", "1", "0", "1", "0"});
  const double k = 2 * kPi, d = 0.0025;  // K = n pi / L for harmonic n = 2
  for (int i = 1; i <= 400; ++i) {
    const double expected = 0.5 * 0.01 * std::sin(k * (w->X(i) + w->X(i + 1))) *
                            std::sin(k * d) / (k * d);
    ASSERT_NEAR(w->VX(i), expected, 1e-12) << i;
  }
  // The second half of the grid repeats the first.
  for (int i = 1; i <= 200; ++i) ASSERT_NEAR(w->VX(i), w->VX(i + 200), 1e-12) << i;
}

TEST_F(WindowTest, SoundWaveAnswersThatAreNotNumbersKeepTheirValues) {
  PressSoundWave(*w, {"abc", "2.5", "0.25", "", "1,5", "3.5", "-0.5"});
  EXPECT_EQ(w->RPlusAmplitude, 1.0);    // not a number
  EXPECT_EQ(w->RPlusFrequency, 2);      // 2.5 rounds to the even 2
  EXPECT_EQ(w->RMinusAmplitude, 0.25);
  EXPECT_EQ(w->RMinusFrequency, 1);     // cancelled
  EXPECT_EQ(w->R0Amplitude, 0.0);       // a comma is no decimal point
  EXPECT_EQ(w->R0Frequency, 4);         // 3.5 rounds to the even 4
  EXPECT_EQ(w->u0, -0.5);
  EXPECT_EQ(w->SoundWaveMode, 1);
}

// Parameters that would fill the cells with values that are not numbers are refused with a
// message naming the parameter; the window keeps its problem, mode, ends, captions and values.
TEST_F(WindowTest, SoundWaveRefusesParametersThatLeaveTheWaveUndefined) {
  struct Case {
    std::vector<const char*> answers;
    const char* named;
  };
  const Case cases[] = {
      {{"1", "0"}, "frequency of the R+ Riemann invariant"},
      {{"1", "1", "0", "-2"}, "frequency of the R- Riemann invariant"},
      {{"1", "1", "0", "1", "0", "0"}, "frequency of the R0 Riemann invariant"},
      {{"20"}, "amplitudes of the R+ and R- Riemann invariants"},
      {{"0", "1", "-20"}, "amplitudes of the R+ and R- Riemann invariants"},
      {{"0", "1", "0", "1", "-1"}, "amplitude of the R0 Riemann invariant"},
      {{"0", "1", "0", "1", "0.75"}, "amplitude of the R0 Riemann invariant"},
  };
  std::vector<double> p;
  for (int i = 0; i <= 401; ++i) p.push_back(w->P(i));
  const QString caption = w->lblStudentID->Caption();
  for (const Case& c : cases) {
    prompts->ClearRequests();
    PressSoundWave(*w, c.answers);
    const auto messages = prompts->Messages();
    ASSERT_EQ(messages.size(), 1u) << c.named;
    EXPECT_TRUE(messages[0].contains(c.named)) << messages[0].toStdString();
    EXPECT_EQ(w->SoundWaveMode, 0);
    EXPECT_EQ(w->MnBdry, 1);
    EXPECT_EQ(w->MxBdry, 1);
    EXPECT_EQ(w->lblDensityPlot->Caption(), " Density");
    EXPECT_EQ(w->lblVelocityPlot->Caption(), "Velocity");
    EXPECT_EQ(w->lblStudentID->Caption(), caption);
    EXPECT_EQ(w->NSelected, 6);
    EXPECT_EQ(w->RPlusAmplitude, 1.0);
    EXPECT_EQ(w->RPlusFrequency, 1);
    EXPECT_EQ(w->R0Amplitude, 0.0);
    for (int i = 0; i <= 401; ++i) ASSERT_EQ(w->P(i), p[i]) << i;
  }
  // An R0 amplitude just inside the limit is taken: every entropy value stays positive.
  prompts->ClearRequests();
  PressSoundWave(*w, {"0", "1", "0", "1", "0.7", "1"});
  EXPECT_TRUE(prompts->Messages().empty());
  EXPECT_EQ(w->SoundWaveMode, 1);
  for (int i = 0; i <= 401; ++i) {
    ASSERT_TRUE(std::isfinite(w->Rho(i)) && w->Rho(i) > 0) << i;
    ASSERT_GT(w->P(i) / std::pow(w->Rho(i), 1.4), 0.0) << i;
  }
}

TEST_F(WindowTest, SoundWaveButtonDoesNothingDuringOrAfterARun) {
  w->cmdBegin_Click();
  ASSERT_EQ(w->Paused, 0);
  prompts->ClearRequests();
  w->cmdSoundWave_Click();
  EXPECT_EQ(w->SoundWaveMode, 0);
  EXPECT_TRUE(prompts->Requests().empty());
  w->cmdPause_Click();
  w->Time = 0.01;  // paused at a later time
  w->cmdSoundWave_Click();
  EXPECT_EQ(w->SoundWaveMode, 0);
  EXPECT_EQ(w->MnBdry, 1);
  EXPECT_EQ(w->lblDensityPlot->Caption(), " Density");
  EXPECT_TRUE(prompts->Requests().empty());
}

// The sound wave stores no state 0 of its own until Begin: Restart must not bring back the
// previous problem's.
TEST_F(WindowTest, RestartAfterTheSoundWaveBeforeBegin) {
  PressSoundWave(*w, {});
  const double vx = w->VX(100);
  prompts->ClearRequests();
  w->cmdRestart_Click();
  EXPECT_EQ(prompts->Messages().size(), 1u);
  EXPECT_EQ(w->VX(100), vx);
  EXPECT_LT(w->P(1), 2.0);  // still the wave, not the start-up pressure 1000
  // After Begin it has one.
  w->cmdBegin_Click();
  w->tmrMetronome_Timer();
  w->cmdRestart_Click();
  EXPECT_EQ(prompts->Messages().size(), 1u);
  EXPECT_EQ(w->Time, 0.0);
  EXPECT_FLOAT_EQ(w->VX(100), vx);
}

// The cells box in sound-wave mode lays a new grid and builds the wave on it.
TEST_F(WindowTest, SoundWaveRebuiltOnANewNumberOfCells) {
  PressSoundWave(*w, {"0.5", "1", "0", "1", "0", "1", "0.25"});
  w->txtNGridCells->SetText("64");
  ASSERT_EQ(w->NGridCells, 64);
  EXPECT_DOUBLE_EQ(w->DX, 1.0 / 64);
  double sum = 0;
  for (int i = 1; i <= 64; ++i) sum += w->VX(i);
  EXPECT_NEAR(sum / 64, 0.25, 1e-12);
  // Harmonic 1: K = pi / L, and sin(K (X(i) + X(i+1))) is sin(2 pi x) at the cell centre.
  const double k = kPi, d = 1.0 / 64;
  EXPECT_NEAR(w->VX(16), 0.25 + 0.25 * std::sin(k * (w->X(16) + w->X(17))) * std::sin(k * d) /
                                    (k * d),
              1e-12);
  EXPECT_EQ(w->VX(0), w->VX(64));
  EXPECT_EQ(w->VX(65), w->VX(1));
  EXPECT_EQ(w->DTPlot, 0.0025);
  EXPECT_EQ(w->NStoredStates, 0);
  // Begin then runs it with its periodic state 0.
  w->cmdBegin_Click();
  EXPECT_EQ(w->StoredVX(0), static_cast<float>(w->VX(64)));
  EXPECT_EQ(w->Paused, 0);
}

// Parameters taken on one grid may leave the wave undefined on another: the new number of
// cells is then refused with a message, and the wave stays on its grid.
TEST_F(WindowTest, SoundWaveRefusesANewNumberOfCellsItCannotBeBuiltOn) {
  // The largest R+ amplitude each grid takes, by bisection.
  auto threshold = [&](int n) {
    double lo = 0.5, hi = 40.0;
    for (int k = 0; k < 60; ++k) {
      const double mid = 0.5 * (lo + hi);
      w->RPlusAmplitude = mid;
      (w->SoundWaveRefusal(n).isEmpty() ? lo : hi) = mid;
    }
    w->RPlusAmplitude = 1.0;
    return lo;
  };
  const double on_fine = threshold(400), on_coarse = threshold(8);
  ASSERT_NE(on_fine, on_coarse);
  const bool coarse_takes_more = on_coarse > on_fine;
  const int setup_n = coarse_takes_more ? 8 : 400, other_n = coarse_takes_more ? 400 : 8;
  const double amplitude = 0.5 * (on_fine + on_coarse);

  w->txtNGridCells->SetText(QString::number(setup_n));
  ASSERT_EQ(w->NGridCells, setup_n);
  prompts->ClearRequests();
  PressSoundWave(*w, {qPrintable(QString::number(amplitude, 'g', 17)), "1", "0", "1", "0", "1",
                      "0"});
  ASSERT_TRUE(prompts->Messages().empty());
  ASSERT_EQ(w->SoundWaveMode, 1);
  const double vx = w->VX(2);
  w->txtNGridCells->SetText(QString::number(other_n));
  EXPECT_EQ(w->NGridCells, setup_n);
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_TRUE(prompts->Messages()[0].contains("R+ and R-"));
  EXPECT_EQ(w->VX(2), vx);
}

}  // namespace
}  // namespace fluvane
