// Storing a state with its Riemann invariants and entropy function, and the plot-range rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

using testing::WindowTest;

// Lays out a grid of n cells and fills cells 0 to n+1 from the given profiles.
void Fill(frmFluvane& w, const std::vector<double>& rho, const std::vector<double>& p,
          const std::vector<double>& vx) {
  w.NGridCells = static_cast<int>(rho.size()) - 2;
  w.AllocateArrays();
  for (int i = 0; i < static_cast<int>(rho.size()); ++i) {
    w.Rho(i) = rho[i];
    w.P(i) = p[i];
    w.VX(i) = vx[i];
  }
}

TEST_F(WindowTest, StoredInvariantsOfAPressureStep) {
  Fill(*w, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2}, {0, 0, 0, 0, 0, 0});
  w->StoreState(0);
  const double q = 1 / ((std::sqrt(1.4) + std::sqrt(2.8)) * 0.5);
  EXPECT_NEAR(q, 0.70014871, 1e-8);
  for (int i = 0; i <= 5; ++i) {
    const double sign = i < 3 ? -1 : 1;
    EXPECT_NEAR(w->StoredRPlus(i), sign * 0.35007435, 1e-7) << i;
    EXPECT_NEAR(w->StoredRMinus(i), -sign * 0.35007435, 1e-7) << i;
    EXPECT_FLOAT_EQ(w->StoredEntropy(i), i < 3 ? 1.0f : 2.0f);
  }
}

TEST_F(WindowTest, StoredStateIsASinglePrecisionCopyAtItsBase) {
  Fill(*w, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0});
  w->P(3) = 1 / 1.4;
  w->StoreState(2);
  const int b = 2 * 8;
  EXPECT_EQ(w->StoredRho(b + 0), 1.0f);
  EXPECT_EQ(w->StoredRho(b + 7), 8.0f);
  EXPECT_EQ(w->StoredP(b + 3), static_cast<float>(1 / 1.4));
  EXPECT_EQ(w->StoredRho(b - 1), 0.0f);  // state 1 untouched
}

TEST_F(WindowTest, UniformStateStoresZeroInvariantsAndConstantEntropy) {
  Fill(*w, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  w->StoreState(1);
  for (int i = 6; i <= 11; ++i) {
    EXPECT_EQ(w->StoredRPlus(i), 0.0f);
    EXPECT_EQ(w->StoredRMinus(i), 0.0f);
    EXPECT_EQ(w->StoredEntropy(i), w->StoredEntropy(6));
  }
}

TEST_F(WindowTest, StoredInvariantsHaveZeroMeanOverTheRealCells) {
  std::vector<double> rho(52), p(52), vx(52);
  for (int i = 0; i < 52; ++i) {
    rho[i] = 1 + 0.3 * std::sin(i * 0.7);
    p[i] = 2 + std::cos(i * 0.3);
    vx[i] = 0.1 * i;
  }
  Fill(*w, rho, p, vx);
  w->StoreState(0);
  double sp = 0, sm = 0;
  for (int i = 1; i <= 50; ++i) {
    sp += w->StoredRPlus(i);
    sm += w->StoredRMinus(i);
  }
  EXPECT_NEAR(sp, 0, 1e-4);
  EXPECT_NEAR(sm, 0, 1e-4);
}

// Two neighbours without impedance (zero pressures, as a set-up file may give) carry no pressure
// term: the stored invariants stay finite and are those the sound-wave plots draw.
TEST_F(WindowTest, StoredInvariantsLeaveOutEdgesWithoutImpedance) {
  Fill(*w, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 2, 2}, {0, 0, 0.5, 0.7, 0, 0});
  w->StoreState(0);
  std::vector<double> r_plus, r_minus;
  w->RiemannInvariants(r_plus, r_minus);
  for (int i = 0; i <= 5; ++i) {
    ASSERT_TRUE(std::isfinite(w->StoredRPlus(i)) && std::isfinite(w->StoredRMinus(i))) << i;
    EXPECT_EQ(w->StoredRPlus(i), static_cast<float>(r_plus[i])) << i;
    EXPECT_EQ(w->StoredRMinus(i), static_cast<float>(r_minus[i])) << i;
  }
  // Between cells 2 and 3 only the velocity jump counts: R+ and R- rise alike.
  EXPECT_NEAR(r_plus[3] - r_plus[2], 0.2, 1e-12);
  EXPECT_NEAR(r_minus[3] - r_minus[2], 0.2, 1e-12);
  // Where one side has an impedance the pressure term stays: R+ and R- part there.
  EXPECT_GT(std::fabs((r_plus[2] - r_plus[1]) - (r_minus[2] - r_minus[1])), 0.1);
}

TEST(Widening, OneValueOnOneRange) {
  struct Case { double v, lo, hi; bool clamp; double lo_out, hi_out; };
  const Case cases[] = {
      {1.0, 0.5, 1.0, true, 0.5, 1.025},     // equal to the maximum: 5 % of the span out
      {0.5, 0.5, 1.0, true, 0.475, 1.0},     // equal to the minimum
      {0.7, 0.5, 1.0, true, 0.5, 1.0},       // inside: unchanged
      {0.0, 0.0, 1.0, true, 0.0, 1.0},       // density minimum clamped at 0
      {0.0, 0.0, 1.0, false, -0.05, 1.0},    // velocity minimum may be negative
      {2.0, 2.0, 2.0, false, 2.0, 2.0},      // equal bounds stay equal (5 % of no span)
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    frmFluvane::Widen(c.v, lo, hi, c.clamp);
    EXPECT_DOUBLE_EQ(lo, c.lo_out) << c.v;
    EXPECT_DOUBLE_EQ(hi, c.hi_out) << c.v;
  }
}

TEST_F(WindowTest, PlotRangesFromTheDataDependOnTheOrder) {
  // Density 1 in cells 0 to 200 and 0.125 after: 0.08125 to 1.0.
  std::vector<double> rho(402), p(402, 1.0), vx(402, 0.0);
  for (int i = 0; i < 402; ++i) rho[i] = i <= 200 ? 1.0 : 0.125;
  Fill(*w, rho, p, vx);
  w->PlotRangesFromData();
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.08125);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.0);

  Fill(*w, {1, 1, 1, 0.125, 0.125, 1, 1}, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0});
  w->PlotRangesFromData();
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.08125);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.0459375);
}

TEST_F(WindowTest, PlotRangesFromTheThreeStateData) {
  std::vector<double> rho(402, 1.0), p(402), vx(402, 0.0);
  for (int i = 0; i < 402; ++i) p[i] = i <= 40 ? 1000 : i <= 360 ? 0.01 : 100;
  Fill(*w, rho, p, vx);
  w->PlotRangesFromData();
  EXPECT_DOUBLE_EQ(w->RhoMin, 0.95);
  EXPECT_DOUBLE_EQ(w->RhoMax, 1.05);
  EXPECT_EQ(w->PMin, 0.0);  // clamped instead of -49.9895
  EXPECT_DOUBLE_EQ(w->PMax, 1000.0);
  EXPECT_NEAR(w->VXMax, 1.8708287, 1e-7);
  EXPECT_NEAR(w->VXMin, -1.8708287, 1e-7);
}

}  // namespace
}  // namespace fluvane
