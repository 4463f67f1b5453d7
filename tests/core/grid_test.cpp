// Grid, cell arrays, smoke stripes and the first time step.
#include <gtest/gtest.h>

#include <vector>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

TEST_F(WindowTest, ScanAlignRoundsUpToAMultipleOfFour) {
  const std::pair<int, int> table[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {453, 456}};
  for (auto [n, aligned] : table) {
    const int before = n;
    EXPECT_EQ(w->ScanAlign(n), aligned) << n;
    EXPECT_EQ(n, before);
  }
}

TEST_F(WindowTest, GrayBitmapsHaveTheGrayRampAndPictureSizes) {
  for (const GrayDib* dib : {&w->SmallDib, &w->BigDib}) {
    EXPECT_EQ(dib->bmiHeader.biSize, 40u);
    EXPECT_GT(dib->bmiHeader.biHeight, 0);
    EXPECT_EQ(dib->bmiHeader.biBitCount, 8);
    EXPECT_EQ(dib->RowBytes, w->ScanAlign(dib->bmiHeader.biWidth));
    EXPECT_EQ(dib->bmiHeader.biSizeImage,
              static_cast<std::uint32_t>(dib->RowBytes * dib->bmiHeader.biHeight));
    EXPECT_EQ(dib->bmiColors[0].rgbRed + dib->bmiColors[0].rgbGreen +
                  dib->bmiColors[0].rgbBlue + dib->bmiColors[0].rgbReserved, 0);
    EXPECT_EQ(dib->bmiColors[255].rgbBlue, 255);
    EXPECT_EQ(dib->bmiColors[255].rgbGreen, 255);
    EXPECT_EQ(dib->bmiColors[255].rgbRed, 255);
    EXPECT_EQ(dib->bmiColors[255].rgbReserved, 0);
    EXPECT_NE(dib->pBits, nullptr);
  }
  // 6800 x 2895 and 14600 x 6615 twips at 15 twips a pixel.
  EXPECT_EQ(w->SmallDib.bmiHeader.biWidth, 453);
  EXPECT_EQ(w->SmallDib.bmiHeader.biHeight, 193);
  EXPECT_EQ(w->SmallDib.RowBytes, 456);
  EXPECT_EQ(w->BigDib.bmiHeader.biWidth, 973);
  EXPECT_EQ(w->BigDib.bmiHeader.biHeight, 441);
  // After start-up the picture is back in its small layout.
  EXPECT_EQ(w->pctSpaceTime->geometry(), QRect(528, 416, 453, 193));
  EXPECT_EQ(w->SpaceTimeBig, 0);
}

TEST_F(WindowTest, UnloadReleasesBothBitmapsEvenInTheBigLayout) {
  const int live = gdi::LiveObjectCount();
  w->pctSpaceTime->MoveTwips(120, 2520, 14600, 6615);
  w->SpaceTimeBig = 1;
  int cancel = 0;
  w->Form_Unload(cancel);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(gdi::LiveObjectCount(), live - 6);  // two contexts, two bitmaps, two stock bitmaps
  w.reset();  // a second unload at destruction releases nothing twice
  EXPECT_EQ(gdi::LiveObjectCount(), live - 6);
}

TEST_F(WindowTest, AllocateArraysSizesTheArraysAndLaysOutTheGrid) {
  w->NGridCells = 400;
  w->NPlotsPerPeriod = 400;
  w->Periods = 1.5;
  w->AllocateArrays();
  EXPECT_EQ(w->NStateSlots, 600);
  EXPECT_EQ(w->StoredCapacity, 241200);
  EXPECT_DOUBLE_EQ(w->DX, 0.0025);
  EXPECT_EQ(w->X(1), 0.0);
  EXPECT_EQ(w->X(401), 1.0);
  EXPECT_EQ(w->X(0), -0.0025);
  EXPECT_EQ(w->Rho.Lo(), -6);
  EXPECT_EQ(w->Rho.Hi(), 1337);
  EXPECT_EQ(w->SoundSpeed.Hi(), 407);
  EXPECT_EQ(w->StoredRho.Hi(), 241200);
  EXPECT_EQ(w->Rho(200), 0.0);
  EXPECT_GE(w->StoredTime.size(), 2002u);
  // More slots than 2002: every state still has a place for its time.
  w->NPlotsPerPeriod = 3000;
  w->Periods = 1.5;
  w->AllocateArrays();
  EXPECT_EQ(w->NStateSlots, 4500);
  EXPECT_GE(w->StoredTime.size(), 4500u);
}

TEST_F(WindowTest, StateSlotsRoundHalfToEvenAndNeverFallToZero) {
  struct Case { int plots; double periods; int state_slots; };
  const Case cases[] = {{1, 2.5, 2}, {1, 3.5, 4}, {400, 1.5, 600}, {1, 0.4, 1}, {0, 1.0, 1},
                        {-5, 2.0, 1}, {100000, 100000.0, frmFluvane::kMaxStateSlots}};
  const long long roomy = 1LL << 40;
  for (const Case& c : cases)
    EXPECT_EQ(frmFluvane::StateSlotsFor(10, c.plots, c.periods, roomy), c.state_slots)
        << c.plots << " x " << c.periods;
  // The memory budget holds a large grid to fewer states, never below one.
  EXPECT_EQ(frmFluvane::StateSlotsFor(5001, 2000, 1.5, 1LL << 22), 837);
  EXPECT_EQ(frmFluvane::StateSlotsFor(5001, 2000, 1.5, 1LL << 26), 3000);
  EXPECT_EQ(frmFluvane::StateSlotsFor(5001, 2000, 1.5, 100), 1);
  EXPECT_EQ(frmFluvane::StateSlotsAsked(2000, 1.5), 3000);
  EXPECT_EQ(frmFluvane::StateSlotsAsked(100000, 100000.0), 10000000000LL);
}

TEST(StoreBudget, AnEighthOfTheMachinesMemoryWithinAFloorAndACeiling) {
  // Values per stored array: eight arrays of four-byte values share the budget.
  constexpr long long MiB = 1LL << 20, GiB = 1LL << 30;
  struct Case { long long physical; long long budget_bytes; };
  const Case cases[] = {{0, 128 * MiB},      {512 * MiB, 128 * MiB}, {1 * GiB, 128 * MiB},
                        {2 * GiB, 256 * MiB}, {4 * GiB, 512 * MiB},   {16 * GiB, 512 * MiB},
                        {256 * GiB, 512 * MiB}};
  for (const Case& c : cases)
    EXPECT_EQ(frmFluvane::StoredValuesFor(c.physical), c.budget_bytes / 32) << c.physical;
  // The window takes its budget from this machine; the largest grid at its largest count of
  // states stays countable in the store's 32-bit indices.
  testing::App();
  frmFluvane w(std::make_unique<ScriptedDialogs>(), std::make_unique<FixedClock>());
  EXPECT_GE(w.StoredValuesLimit, 128 * MiB / 32);
  EXPECT_LE(w.StoredValuesLimit, 512 * MiB / 32);
  EXPECT_LT(5003LL * (frmFluvane::kMaxStateSlots + 1), 1LL << 31);
}

std::vector<int> Stripes(frmFluvane& w, int n) {
  w.NGridCells = n;
  w.AllocateArrays();
  for (int i = 1; i <= n; ++i) w.FSmoke(i) = -1;  // marks cells the stripes leave alone
  w.SetSmokeStripes();
  std::vector<int> on;
  for (int i = 1; i <= n; ++i) {
    if (w.FSmoke(i) == 1.0) on.push_back(i);
    else if (w.FSmoke(i) == -1) on.push_back(-i);
  }
  return on;
}

TEST_F(WindowTest, SmokeStripes) {
  EXPECT_EQ(Stripes(*w, 6), std::vector<int>{2});
  EXPECT_EQ(Stripes(*w, 16), (std::vector<int>{2, 6, 10, 14}));
  std::vector<int> s100 = Stripes(*w, 100);
  ASSERT_EQ(s100.size(), 16u);
  EXPECT_EQ(s100.front(), 3);
  EXPECT_EQ(s100[1], 9);
  EXPECT_EQ(s100.back(), 93);
  std::vector<int> s400 = Stripes(*w, 400);
  ASSERT_EQ(s400.size(), 96u);
  EXPECT_EQ(s400.front(), 10);
  EXPECT_EQ(s400[5], 15);
  EXPECT_EQ(s400[6], 35);
  EXPECT_EQ(s400.back(), 390);
  std::vector<int> s401 = Stripes(*w, 401);
  EXPECT_EQ(s401, s400);  // cell 401 at 0
  std::vector<int> s5001 = Stripes(*w, 5001);
  EXPECT_EQ(s5001.front(), 118);
  EXPECT_EQ(s5001[77], 195);
  EXPECT_EQ(s5001[78], 118 + 312);
  // One to three cells: too few for a stripe, the smoke is left as it was.
  EXPECT_EQ(Stripes(*w, 3), (std::vector<int>{-1, -2, -3}));
}

TEST_F(WindowTest, FirstTimeStepIsATenthOfTheCourantStep) {
  w->NGridCells = 400;
  w->AllocateArrays();
  for (int i = 0; i <= 401; ++i) {
    w->Rho(i) = 1.4;  // sound speed 1
    w->P(i) = 1.0;
  }
  w->SoundSpeed0 = 1;
  w->CourantNumber = 0.85;
  w->DTPlot = 1;
  w->X(0) = 99;  // replaced by the extrapolated edges
  w->X(402) = -99;
  w->SetInitialDTime();
  EXPECT_NEAR(w->DTime, 0.0002125, 1e-16);
  EXPECT_DOUBLE_EQ(w->X(0), -0.0025);
  EXPECT_NEAR(w->X(402), 1.0025, 1e-13);
  w->DTPlot = 1e-4;
  w->SetInitialDTime();
  EXPECT_EQ(w->DTime, 1e-4);
}

TEST_F(WindowTest, HighPressureCellSetsTheTimeScales) {
  w->NGridCells = 400;
  w->Periods = 1.5;
  w->NPlotsPerPeriod = 400;
  w->AllocateArrays();
  for (int i = 0; i <= 401; ++i) {
    w->Rho(i) = 1;
    w->P(i) = i == 1 ? 1000 : 0.01;
  }
  w->DTPlot = 1;
  w->SetInitialDTime();
  w->SetTimeScales();
  EXPECT_NEAR(w->SoundSpeed(1), 37.416574, 1e-6);
  EXPECT_NEAR(w->Period, 0.026726124, 1e-9);
  EXPECT_NEAR(w->TStop, 0.040089186, 1e-9);
  EXPECT_NEAR(w->DTPlot, 6.6815310e-05, 1e-12);
  EXPECT_NEAR(w->DTime, 5.6793014e-06, 1e-13);
  EXPECT_EQ(w->TimeToNextPlot, w->DTPlot);
}

TEST_F(WindowTest, ZeroDensityCellDoesNotStopTheClock) {
  w->NGridCells = 10;
  w->AllocateArrays();
  for (int i = 0; i <= 11; ++i) {
    w->Rho(i) = 1.4;
    w->P(i) = 1;
  }
  w->Rho(5) = 0;  // infinite sound speed: a crossing time of 0 is left out
  w->P(7) = 0;    // zero pressure at rest: no signal, no limit
  w->DTPlot = 1;
  w->SetInitialDTime();
  EXPECT_DOUBLE_EQ(w->DTime, 0.085 * 0.1);
}

}  // namespace
}  // namespace fluvane
