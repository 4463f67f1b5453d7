// Ghost cells by boundary type: the boundary table, its edge cases, and grids shorter than the
// six ghost layers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ghost_cells.h"

namespace fluvane {
namespace {

// Real cells with distinct values (VX changes sign across the grid) on an uneven grid of
// [0, 1]; the ghost cells hold a marker the fill must overwrite.
struct Cells {
  explicit Cells(int n) : N(n) {
    for (BoundedArray<double>* a : {&X, &Rho, &P, &VX, &VY, &FSmoke}) {
      a->Resize(-6, N + 7);
      a->Fill(-999.0);
    }
    for (int i = 1; i <= N + 1; ++i) X(i) = (i - 1.0) / N + (i > 1 && i <= N ? 0.1 / N * std::sin(i) : 0.0);
    for (int i = 1; i <= N; ++i) {
      Rho(i) = 1.0 + 0.01 * i;
      P(i) = 2.0 + 0.02 * i;
      VX(i) = 0.3 - 0.05 * i;
      VY(i) = -0.7 + 0.03 * i;
      FSmoke(i) = 0.001 * i;
    }
  }
  bool Fill(int mn, int mx) { return FillGhostCells(N, NBDY, mn, mx, X, Rho, P, VX, VY, FSmoke); }
  BoundedArray<double>* Values(int a) {
    BoundedArray<double>* all[5] = {&Rho, &P, &VX, &VY, &FSmoke};
    return all[a];
  }

  int N;
  int NBDY = 6;
  BoundedArray<double> X, Rho, P, VX, VY, FSmoke;
};

TEST(GhostCells, PeriodicOnTheUnitIntervalWrapsBothEnds) {
  Cells c(400);
  ASSERT_TRUE(c.Fill(4, 1));  // MxBdry is not looked at once MnBdry is periodic
  EXPECT_EQ(c.X(0), c.X(400) - 1.0);
  EXPECT_EQ(c.X(402), c.X(2) + 1.0);
  EXPECT_EQ(c.X(-5), c.X(395) - 1.0);
  EXPECT_EQ(c.X(407), c.X(7) + 1.0);
  EXPECT_EQ(c.Rho(0), c.Rho(400));
  EXPECT_EQ(c.Rho(401), c.Rho(1));
  EXPECT_EQ(c.Rho(-5), c.Rho(395));
  EXPECT_EQ(c.Rho(406), c.Rho(6));
  EXPECT_EQ(c.VX(401), c.VX(1));  // not a reflecting right end
  EXPECT_EQ(c.VX(0), c.VX(400));
  EXPECT_EQ(c.FSmoke(-2), c.FSmoke(398));
}

TEST(GhostCells, ReflectingLeftEndMirrorsWithNormalVelocityReversed) {
  Cells c(50);
  c.VX(1) = 0.3;
  ASSERT_TRUE(c.Fill(1, 2));
  EXPECT_EQ(c.VX(0), -0.3);
  EXPECT_EQ(c.VY(0), c.VY(1));
  EXPECT_EQ(c.Rho(-5), c.Rho(6));
  EXPECT_EQ(c.X(0), 2.0 * c.X(1) - c.X(2));
  EXPECT_EQ(c.X(-5), 2.0 * c.X(1) - c.X(7));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(c.P(1 - i), c.P(i));
    EXPECT_EQ(c.VX(1 - i), -c.VX(i));
    EXPECT_EQ(c.VY(1 - i), c.VY(i));
    EXPECT_EQ(c.FSmoke(1 - i), c.FSmoke(i));
  }
  // The right end is continuation.
  EXPECT_EQ(c.VX(56), c.VX(50));
}

TEST(GhostCells, ReflectingRightEndMirrorsCellsNearN) {
  Cells c(50);
  ASSERT_TRUE(c.Fill(2, 1));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(c.X(51 + i), 2.0 * c.X(51) - c.X(51 - i));
    EXPECT_EQ(c.Rho(50 + i), c.Rho(51 - i));
    EXPECT_EQ(c.VX(50 + i), -c.VX(51 - i));
    EXPECT_EQ(c.VY(50 + i), c.VY(51 - i));
    EXPECT_EQ(c.FSmoke(50 + i), c.FSmoke(51 - i));
    EXPECT_EQ(c.VX(1 - i), c.VX(1));  // continuation at the left
  }
}

// Every type but 4 and 1 means continuation.
class GhostContinuation : public ::testing::TestWithParam<int> {};

TEST_P(GhostContinuation, CopiesTheEndCellsAndContinuesTheirWidth) {
  Cells c(40);
  ASSERT_TRUE(c.Fill(GetParam(), GetParam()));
  EXPECT_EQ(c.X(0), c.X(1) - c.X(2) + c.X(1));
  EXPECT_DOUBLE_EQ(c.X(0), 2.0 * c.X(1) - c.X(2));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(c.X(1 - i), c.X(1) - i * (c.X(2) - c.X(1)));
    EXPECT_DOUBLE_EQ(c.X(41 + i), c.X(41) + i * (c.X(41) - c.X(40)));
    for (int a = 0; a < 5; ++a) {
      EXPECT_EQ((*c.Values(a))(1 - i), (*c.Values(a))(1));
      EXPECT_EQ((*c.Values(a))(40 + i), (*c.Values(a))(40));
    }
  }
  EXPECT_GT(c.VX(0), 0.0);  // VX(1) = 0.25 keeps its sign
}

INSTANTIATE_TEST_SUITE_P(OtherTypes, GhostContinuation, ::testing::Values(2, 0, 3, -1));

TEST(GhostCells, FillingTwiceChangesNothingAndRealCellsAreOnlyRead) {
  for (int mn : {4, 1, 2}) {
    for (int mx : {1, 2}) {
      Cells c(30);
      Cells before(30);
      ASSERT_TRUE(c.Fill(mn, mx));
      const Cells once = c;
      ASSERT_TRUE(c.Fill(mn, mx));
      for (int i = -5; i <= 37; ++i) {
        ASSERT_EQ(c.X(i), once.X(i)) << mn << mx << " edge " << i;
        ASSERT_EQ(c.Rho(i), once.Rho(i)) << mn << mx << " cell " << i;
        ASSERT_EQ(c.VX(i), once.VX(i)) << mn << mx << " cell " << i;
      }
      for (int i = 1; i <= 30; ++i) {
        ASSERT_EQ(c.Rho(i), before.Rho(i));
        ASSERT_EQ(c.X(i), before.X(i));
      }
      EXPECT_EQ(c.X(31), before.X(31));
      EXPECT_EQ(c.Rho(-6), -999.0);  // outside the six layers: untouched
      EXPECT_EQ(c.Rho(37), -999.0);
    }
  }
}

// Fewer real cells than ghost layers: every ghost value comes from a real cell, and the ghost
// edges keep increasing.
class GhostShortGrid : public ::testing::TestWithParam<int> {};

TEST_P(GhostShortGrid, SourcesStayInsideTheGrid) {
  const int N = GetParam();
  for (int mn : {4, 1, 2}) {
    for (int mx : {1, 2}) {
      Cells c(N);
      ASSERT_TRUE(c.Fill(mn, mx));
      for (int i = -4; i <= N + 7; ++i) EXPECT_LT(c.X(i - 1), c.X(i)) << mn << mx << " edge " << i;
      for (int i = -5; i <= N + 6; ++i) {
        bool found = false;
        for (int k = 1; k <= N; ++k) {
          found = found || (c.Rho(i) == c.Rho(k) && std::fabs(c.VX(i)) == std::fabs(c.VX(k)));
        }
        EXPECT_TRUE(found) << "boundary types " << mn << "," << mx << " cell " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(N, GhostShortGrid, ::testing::Values(1, 2, 3, 5));

TEST(GhostCells, ShortPeriodicGridWrapsRound) {
  Cells c(3);
  ASSERT_TRUE(c.Fill(4, 4));
  const double L = c.X(4) - c.X(1);
  for (int i = -5; i <= 3; ++i) {
    EXPECT_EQ(c.Rho(i), c.Rho(((i - 1) % 3 + 3) % 3 + 1)) << i;
    EXPECT_NEAR(c.X(i + 3), c.X(i) + L, 1e-15) << i;
  }
  EXPECT_EQ(c.Rho(9), c.Rho(3));
}

TEST(GhostCells, ShortReflectingGridRepeatsTheFarEndCell) {
  Cells c(3);
  ASSERT_TRUE(c.Fill(1, 1));
  EXPECT_EQ(c.Rho(-2), c.Rho(3));  // ghost 1-i for i = 3 mirrors cell 3
  EXPECT_EQ(c.Rho(-5), c.Rho(3));  // i = 6 > N: repeats cell 3
  EXPECT_EQ(c.VX(-5), -c.VX(3));
  EXPECT_DOUBLE_EQ(c.X(-4) - c.X(-5), c.X(4) - c.X(3));
  EXPECT_EQ(c.Rho(9), c.Rho(1));
  EXPECT_EQ(c.VX(9), -c.VX(1));
  EXPECT_DOUBLE_EQ(c.X(10) - c.X(9), c.X(2) - c.X(1));
}

TEST(GhostCells, RefusesEmptyGridsAndShortArraysWithoutWriting) {
  Cells c(10);
  EXPECT_FALSE(FillGhostCells(0, 6, 2, 2, c.X, c.Rho, c.P, c.VX, c.VY, c.FSmoke));
  EXPECT_FALSE(FillGhostCells(10, -1, 2, 2, c.X, c.Rho, c.P, c.VX, c.VY, c.FSmoke));
  EXPECT_FALSE(FillGhostCells(12, 6, 2, 2, c.X, c.Rho, c.P, c.VX, c.VY, c.FSmoke));
  c.FSmoke.Resize(1, 10);
  EXPECT_FALSE(c.Fill(2, 2));
  EXPECT_EQ(c.Rho(0), -999.0);
  EXPECT_EQ(c.X(0), -999.0);
}

}  // namespace
}  // namespace fluvane
