// The event rules the window's handlers rely on: change operations run synchronously, nested,
// and only when a text or value really changes.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>
#include <vector>

#include "app_instance.h"
#include "controls.h"

namespace fluvane {
namespace {

struct AppFirst {
  AppFirst() { PlatformApp(); }
};

class ControlsTest : public ::testing::Test, private AppFirst {
 protected:
  QWidget parent;
};

TEST_F(ControlsTest, TextBoxRunsItsChangeOnlyWhenTheTextChanges) {
  TextBox box(&parent, " 501", 120, 120, 1332, 372);
  int runs = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&] { ++runs; });
  box.SetText(" 501");
  EXPECT_EQ(runs, 0);
  box.SetText("400");
  EXPECT_EQ(runs, 1);
  box.SetText("400");
  EXPECT_EQ(runs, 1);
  box.setText("400");  // the toolkit's own write keeps the rule too
  EXPECT_EQ(runs, 1);
  box.SetText("");
  EXPECT_EQ(runs, 2);
}

TEST_F(ControlsTest, ScrollBarRunsItsChangeOnValueAndOnRangeWritesThatMoveTheValue) {
  ScrollBar bar(&parent, Qt::Horizontal, 3840, 600, 3077, 372);
  std::vector<int> seen;
  QObject::connect(&bar, &QAbstractSlider::valueChanged, [&](int v) { seen.push_back(v); });
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 32767);
  bar.SetMin(-10000);  // value 0 stays inside: nothing runs
  bar.SetMax(10000);
  EXPECT_TRUE(seen.empty());
  bar.SetValue(244);
  bar.SetValue(244);
  EXPECT_EQ(seen, (std::vector<int>{244}));
  bar.SetMin(1000);  // moves the value up to the new minimum
  EXPECT_EQ(seen, (std::vector<int>{244, 1000}));
  bar.SetMax(500);   // Qt keeps min <= max: the value follows the range
  EXPECT_EQ(bar.Value(), 500);
  EXPECT_EQ(seen.back(), 500);
}

TEST_F(ControlsTest, ScrollBarValuesAreSixteenBit) {
  ScrollBar bar(&parent, Qt::Horizontal, 0, 0, 3000, 372);
  bar.SetMin(-100000);
  bar.SetMax(99999999);
  EXPECT_EQ(bar.Min(), -32768);
  EXPECT_EQ(bar.Max(), 32767);
  bar.SetValue(40000);
  EXPECT_EQ(bar.Value(), 32767);
}

TEST_F(ControlsTest, DraggingTheThumbRunsTheChange) {
  ScrollBar bar(&parent, Qt::Horizontal, 0, 0, 3000, 372);
  int runs = 0;
  QObject::connect(&bar, &QAbstractSlider::valueChanged, [&] { ++runs; });
  bar.setSliderDown(true);
  bar.setSliderPosition(77);  // what a drag does, step by step
  bar.setSliderPosition(78);
  bar.setSliderDown(false);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(bar.Value(), 78);
}

// A box whose change writes a bar, whose change writes the box back: each change runs inside
// the write that set it off, and the exchange ends once nothing changes any more.
TEST_F(ControlsTest, NestedChangeCascadeRunsInsideTheWriteAndEnds) {
  TextBox box(&parent, "0", 0, 0, 1332, 372);
  ScrollBar bar(&parent, Qt::Horizontal, 0, 400, 3000, 372);
  std::vector<QString> trace;
  int depth = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&](const QString& t) {
    trace.push_back(QString("box %1 at depth %2").arg(t).arg(depth));
    ++depth;
    bar.SetValue(t.toInt());
    --depth;
  });
  QObject::connect(&bar, &QAbstractSlider::valueChanged, [&](int v) {
    trace.push_back(QString("bar %1 at depth %2").arg(v).arg(depth));
    ++depth;
    box.SetText(QString::number(v));
    --depth;
  });
  box.SetText("42");
  trace.push_back("write returned");
  EXPECT_EQ(trace, (std::vector<QString>{"box 42 at depth 0", "bar 42 at depth 1",
                                          "write returned"}));
  trace.clear();
  bar.SetValue(7);
  EXPECT_EQ(trace, (std::vector<QString>{"bar 7 at depth 0", "box 7 at depth 1"}));
  EXPECT_EQ(box.Text(), "7");
}

TEST_F(ControlsTest, PictureBoxKeepsWhatIsDrawnInItsScale) {
  PictureBox twips(&parent, PictureBox::Scale::Twips, 120, 2520, 6800, 2895);
  EXPECT_EQ(twips.PixelWidth(), 453);
  EXPECT_EQ(twips.PixelHeight(), 193);
  EXPECT_DOUBLE_EQ(twips.ScaleWidth(), 453 * 15.0);
  twips.Line(0, 1500, 6795, 1500);  // a horizontal line 100 pixels down
  EXPECT_EQ(twips.Image().pixelColor(200, 100), twips.ForeColor());
  EXPECT_EQ(twips.Image().pixelColor(200, 50), twips.BackColor());
  twips.Box(1500 - 50, 750 - 50, 1500 + 50, 750 + 50, true);
  EXPECT_EQ(twips.Image().pixelColor(100, 50), twips.ForeColor());
  twips.Cls();
  EXPECT_EQ(twips.Image().pixelColor(200, 100), twips.BackColor());
  // Points far off the picture are cut at its edge, never a crash.
  twips.Line(-1e300, 1e300, 1e30, -1e30);

  PictureBox pixels(&parent, PictureBox::Scale::Pixels, 7920, 6240, 6800, 2895);
  EXPECT_DOUBLE_EQ(pixels.ScaleWidth(), 453);
  pixels.MoveTwips(120, 2520, 14600, 6615);
  EXPECT_EQ(pixels.PixelWidth(), 973);
  EXPECT_EQ(pixels.PixelHeight(), 441);
}

TEST_F(ControlsTest, PictureBoxReportsMouseDownInItsScale) {
  PictureBox pic(&parent, PictureBox::Scale::Twips, 0, 0, 6800, 2895);
  QSignalSpy spy(&pic, &PictureBox::MouseDown);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(&pic, &press);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 2);  // right button
  EXPECT_EQ(spy[0][1].toInt(), 1);  // shift
  EXPECT_DOUBLE_EQ(spy[0][2].toDouble(), 150.0);
  EXPECT_DOUBLE_EQ(spy[0][3].toDouble(), 300.0);
}

TEST_F(ControlsTest, ListBoxSelectsByTextAndRunsItsClick) {
  ListBox list(&parent, {"Density", "Pressure"}, 8520, 9360, 2415, 396);
  int clicks = 0;
  QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
  EXPECT_TRUE(list.SelectText("Pressure"));
  EXPECT_EQ(list.Text(), "Pressure");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(list.SelectText("Smoke?"));
  EXPECT_EQ(list.Text(), "Pressure");
  EXPECT_EQ(clicks, 1);
  // A change by the keyboard (or the mouse) runs it once too.
  list.setCurrentRow(0);
  EXPECT_EQ(list.Text(), "Density");
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace fluvane
