// The eight test buttons against their records, written out here once more: every number of
// every record must reach the cells, the grid, the selected list and the stop time, on a large
// grid and on a small odd one where the right state's first cell is the last cell.
#include <gtest/gtest.h>

#include <QString>

#include "support/window_fixture.h"
#include "window_runs.h"

namespace fluvane {
namespace {

using testing::PressTest;
using testing::WindowTest;

// Each value is the double nearest to the decimal shown, so the window must give it exactly.
struct Record {
  double rho_l, p_l, ux_l, uy_l, rho_r, p_r, ux_r, uy_r, x_l, x_jump, x_r, t_stop;
};
constexpr Record kRecords[8] = {
    // RhoL      PL        UxL        UyL  RhoR      PR        UxR        UyR XL  XJump XR TStop
    {1,         1,        0.75,      0,   0.125,    0.1,      0,         0,  0,  0.3,  1, 0.2},
    {1,         1,        0.75,      1,   0.125,    0.1,      0,         -8, 0,  0.3,  1, 0.2},
    {1,         0.4,      -2,        0,   1,        0.4,      2,         0,  0,  0.5,  1, 0.15},
    {1,         0.000001, 1,         0,   1,        0.000001, -1,        0,  0,  0.5,  1, 1},
    {1,         1000,     -19.59745, 0,   1,        0.01,     -19.59745, 0,  0,  0.8,  1, 0.012},
    {5.99924,   460.894,  19.5975,   0,   5.99242,  46.095,   -6.19633,  0,  0,  0.4,  1, 0.035},
    {1.4,       1,        0.1,       0,   1,        1,        0.1,       0,  0,  0.5,  1, 2},
    {0.1261192, 782.929,  8.904703,  0,   6.591493, 3.154487, 2.265421,  0,  0,  0.8,  1, 0.0078},
};

// The left state's last cell M of each button: the jump position in cells less 0.00001,
// rounded half to even. On 7 cells Tests 5 and 8 put M + 1 on cell N.
struct Grid {
  int n;
  int m[8];
};
constexpr Grid kGrids[] = {
    {400, {120, 120, 200, 200, 320, 160, 200, 320}},
    {7, {2, 2, 3, 3, 6, 3, 3, 6}},
};

TEST_F(WindowTest, EveryButtonSetsUpEveryNumberOfItsRecord) {
  for (const Grid& g : kGrids) {
    const int n = g.n;
    w->txtNGridCells->SetText(QString::number(n));
    ASSERT_EQ(w->NGridCells, n);
    for (int test = 1; test <= 8; ++test) {
      SCOPED_TRACE(QString("Test %1 on %2 cells").arg(test).arg(n).toStdString());
      const Record& r = kRecords[test - 1];
      const int m = g.m[test - 1];
      PressTest(*w, test);

      EXPECT_EQ(w->NGridCells, n);
      EXPECT_EQ(w->X(1), r.x_l);
      EXPECT_EQ(w->X(n + 1), r.x_r);
      EXPECT_EQ(w->TStop, r.t_stop);
      EXPECT_EQ(w->MSelected, m);

      // The list: positions from the record, values of the state on each side of the jump.
      ASSERT_EQ(w->NSelected, 4);
      const int cells[6] = {0, 1, m, m + 1, n, n + 1};
      const double xs[6] = {r.x_l - 0.0000001,    r.x_l + 0.0000001, r.x_jump - 0.0000001,
                            r.x_jump + 0.0000001, r.x_r - 0.0000001, r.x_r + 0.0000001};
      for (int k = 0; k < 6; ++k) {
        const bool left = k <= 2;
        EXPECT_EQ(w->SelectedCell(k), cells[k]) << "entry " << k;
        EXPECT_EQ(w->SelectedX(k), xs[k]) << "entry " << k;
        EXPECT_EQ(w->SelectedRho(k), left ? r.rho_l : r.rho_r) << "entry " << k;
        EXPECT_EQ(w->SelectedP(k), left ? r.p_l : r.p_r) << "entry " << k;
        EXPECT_EQ(w->SelectedVX(k), left ? r.ux_l : r.ux_r) << "entry " << k;
      }

      // Cells 0 to M hold the left state, M+1 to N+1 the right one.
      for (int i = 0; i <= n + 1; ++i) {
        const bool left = i <= m;
        ASSERT_EQ(w->Rho(i), left ? r.rho_l : r.rho_r) << "cell " << i;
        ASSERT_EQ(w->P(i), left ? r.p_l : r.p_r) << "cell " << i;
        ASSERT_EQ(w->VX(i), left ? r.ux_l : r.ux_r) << "cell " << i;
        ASSERT_EQ(w->VY(i), left ? r.uy_l : r.uy_r) << "cell " << i;
      }
    }
  }
}

}  // namespace
}  // namespace fluvane
