// The present cell's value boxes and value scroll bars: floors and cut, the 5 % widening of
// the plot range, the bar's mapping onto the range, and the guards that keep the pairs from
// driving each other round.
#include <gtest/gtest.h>

#include <cmath>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

class ValueControlTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w->RhoMin = 0.01;
    w->RhoMax = 100;
    w->PMin = 0.001;
    w->PMax = 100;
  }
  void ExpectGuardsDown() const {
    EXPECT_EQ(w->DensityTyping + w->PressureTyping + w->VelocityTyping + w->MSelectedTyping, 0);
    EXPECT_EQ(w->DensityScrolling + w->PressureScrolling + w->VelocityScrolling +
                  w->MSelectedScrolling,
              0);
  }
};

TEST_F(ValueControlTest, TypedDensityWidensTheRangeAndMovesTheBar) {
  w->txtDensity->SetText("150");
  EXPECT_EQ(w->RhoSelected, 150.0);
  EXPECT_NEAR(w->RhoMax, 157.4995, 1e-12);
  EXPECT_EQ(w->RhoMin, 0.01);
  EXPECT_EQ(w->hsbDensity->Value(), 9048);
  EXPECT_EQ(w->txtDensity->Text(), "150");  // the box keeps what was typed
  ExpectGuardsDown();
}

TEST_F(ValueControlTest, DensityBarMapsOntoTheRangeAndItsEndWidensIt) {
  w->hsbDensity->SetValue(5000);
  w->hsbDensity->SetValue(0);
  EXPECT_NEAR(w->RhoSelected, 50.005, 1e-12);
  EXPECT_EQ(w->txtDensity->Text(), "50.005");
  EXPECT_EQ(w->RhoMax, 100.0);
  EXPECT_EQ(w->hsbDensity->Value(), 0);  // the box does not move the bar it was written by

  w->hsbDensity->SetValue(10000);
  EXPECT_EQ(w->txtDensity->Text(), "100.0");
  EXPECT_EQ(w->RhoSelected, 100.0);
  // The value equals the limit, so the box widens the range; the bar stays where it was put.
  EXPECT_NEAR(w->RhoMax, 104.9995, 1e-12);
  EXPECT_EQ(w->hsbDensity->Value(), 10000);
  ExpectGuardsDown();
}

TEST_F(ValueControlTest, PressureAndVelocityBarsWriteTheirBoxes) {
  w->VXMin = -2;
  w->VXMax = 2;
  w->hsbPressure->SetValue(-10000);
  EXPECT_EQ(w->PSelected, 0.001);
  EXPECT_EQ(w->txtPressure->Text(), "0.001");
  w->hsbVelocity->SetValue(5000);
  EXPECT_EQ(w->VXSelected, 1.0);
  EXPECT_EQ(w->txtVelocity->Text(), "1.0");
  ExpectGuardsDown();
}

struct FloorCase {
  const char* box;
  const char* text;
  double value;  // the present value afterwards
  double lo;     // the lower limit afterwards; NaN: unchanged
};

class FloorTest : public ValueControlTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(FloorTest, ValueAndLowerLimit) {
  const FloorCase& c = GetParam();
  const std::string box = c.box;
  if (box == "density") {
    w->txtDensity->SetText(c.text);
    EXPECT_EQ(w->RhoSelected, c.value);
    EXPECT_EQ(w->RhoMin, c.lo);
  } else if (box == "pressure") {
    w->txtPressure->SetText(c.text);
    EXPECT_EQ(w->PSelected, c.value);
    EXPECT_EQ(w->PMin, c.lo);
  } else {
    const double lo = w->VXMin;
    w->txtVelocity->SetText(c.text);
    EXPECT_EQ(w->VXSelected, c.value);
    EXPECT_EQ(std::signbit(w->VXSelected), false);
    EXPECT_EQ(w->VXMin, lo);
  }
  ExpectGuardsDown();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FloorTest,
    ::testing::Values(FloorCase{"density", "5E-09", 1e-8, 0.0},  // floored, widened, clamped
                      FloorCase{"pressure", "-3", 1e-8, 0.0},
                      FloorCase{"pressure", "-0", 1e-8, 0.0},
                      FloorCase{"velocity", "5E-09", 0.0, NAN},
                      FloorCase{"velocity", "-5E-09", 0.0, NAN},
                      FloorCase{"velocity", "-0", 0.0, NAN}));

TEST_F(ValueControlTest, TextsThatAreNoValueChangeNothing) {
  struct Box {
    TextBox* box;
    double* value;
    double* lo;
    double* hi;
    ScrollBar* bar;
  };
  const Box boxes[] = {{w->txtDensity, &w->RhoSelected, &w->RhoMin, &w->RhoMax, w->hsbDensity},
                       {w->txtPressure, &w->PSelected, &w->PMin, &w->PMax, w->hsbPressure},
                       {w->txtVelocity, &w->VXSelected, &w->VXMin, &w->VXMax, w->hsbVelocity}};
  for (const Box& b : boxes) {
    for (const char* text : {"", ".", "-", "abc", "3-", "1.2.3", "1,5", "nan", "1e999", "0x10"}) {
      const double value = *b.value, lo = *b.lo, hi = *b.hi;
      const int bar = b.bar->Value();
      b.box->SetText(text);
      EXPECT_EQ(*b.value, value) << text;
      EXPECT_EQ(*b.lo, lo) << text;
      EXPECT_EQ(*b.hi, hi) << text;
      EXPECT_EQ(b.bar->Value(), bar) << text;
      EXPECT_EQ(b.box->Text(), text);
    }
  }
  // A density of 0 or below is no density.
  for (const char* text : {"0", "-2", "-0"}) {
    w->txtDensity->SetText(text);
    EXPECT_EQ(w->RhoSelected, 1.0) << text;
    EXPECT_EQ(w->RhoMin, 0.01) << text;
  }
  ExpectGuardsDown();
}

TEST_F(ValueControlTest, NegativeVelocityIsTakenOnceADigitFollowsTheSign) {
  const double lo = w->VXMin, hi = w->VXMax;
  w->txtVelocity->SetText("-");
  EXPECT_EQ(w->VXSelected, 0.0);
  w->txtVelocity->SetText("-2");
  EXPECT_EQ(w->VXSelected, -2.0);
  EXPECT_EQ(w->VXMax, hi);
  EXPECT_DOUBLE_EQ(w->VXMin, 1.05 * -2 - 0.05 * hi);  // not clamped at 0
  EXPECT_LT(w->VXMin, lo);
}

TEST_F(ValueControlTest, WhileTheRunGoesOnTheValueIsTakenButTheBarWaits) {
  const int bar = w->hsbDensity->Value();
  w->Paused = 0;
  w->txtDensity->SetText("150");
  EXPECT_EQ(w->RhoSelected, 150.0);
  EXPECT_NEAR(w->RhoMax, 157.4995, 1e-12);
  EXPECT_EQ(w->hsbDensity->Value(), bar);
  // The bar still writes the box at any time.
  w->hsbDensity->SetValue(bar + 100);
  EXPECT_NE(w->RhoSelected, 150.0);
  ExpectGuardsDown();
}

TEST_F(ValueControlTest, BarWithoutTravelLeavesTheValue) {
  w->hsbDensity->SetMin(0);
  w->hsbDensity->SetMax(0);
  w->RhoSelected = 3;
  w->hsbDensity_Change();
  EXPECT_EQ(w->RhoSelected, 3.0);
  ExpectGuardsDown();
}

TEST_F(ValueControlTest, AValueWhosePlotRangeWouldSpanBeyondTheLargestNumberIsRefused) {
  // 1e308 widens the velocity range to a finite span; -1e308 after it would not.
  w->txtVelocity->SetText("1e308");
  ASSERT_EQ(w->VXSelected, 1e308);
  const double lo = w->VXMin, hi = w->VXMax;
  ASSERT_TRUE(std::isfinite(hi - lo));
  struct Case { TextBox* box; const char* text; double* value; double* min; double* max; };
  const Case cases[] = {{w->txtVelocity, "-1e308", &w->VXSelected, &w->VXMin, &w->VXMax},
                        {w->txtDensity, "1.75e308", &w->RhoSelected, &w->RhoMin, &w->RhoMax},
                        {w->txtPressure, "1.72e308", &w->PSelected, &w->PMin, &w->PMax}};
  for (const Case& c : cases) {
    const double value = *c.value, min = *c.min, max = *c.max;
    c.box->SetText(c.text);
    EXPECT_EQ(*c.value, value) << c.text;
    EXPECT_EQ(*c.min, min) << c.text;
    EXPECT_EQ(*c.max, max) << c.text;
    EXPECT_EQ(c.box->Text(), c.text);  // left as typed, like a text that is not a number
  }
  ExpectGuardsDown();
  // Select takes no such value either: the plot ranges keep a finite span.
  w->txtMSelected->SetText("200");
  const double p200 = w->P(200);
  w->txtVelocity->SetText("-1e308");
  w->cmdSelect_Click();
  EXPECT_EQ(w->P(200), p200);
  EXPECT_TRUE(std::isfinite(w->VXMax - w->VXMin));
}

}  // namespace
}  // namespace fluvane
