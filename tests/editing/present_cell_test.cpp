// Choosing the present cell: the cell box, the cell scroll bar and the mouse picks in the
// three line plots, on the start-up problem (400 cells; pressure 1000, 0.01 and 100).
#include <gtest/gtest.h>

#include <cmath>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

class PresentCellTest : public testing::WindowTest {
 protected:
  void ExpectPresentCell(int m) const {
    EXPECT_EQ(w->MSelected, m);
    EXPECT_EQ(w->hsbMSelected->Value(), m);
    EXPECT_EQ(w->PSelected, w->P(m));
    EXPECT_EQ(w->RhoSelected, w->Rho(m));
    EXPECT_EQ(w->VXSelected, w->VX(m));
    EXPECT_EQ(w->MSelectedTyping + w->MSelectedScrolling, 0);
  }
};

TEST_F(PresentCellTest, CellBoxRoundsHalvesToEven) {
  w->txtMSelected->SetText("2.5");
  ExpectPresentCell(2);
  w->txtMSelected->SetText("3.5");
  ExpectPresentCell(4);
  w->txtMSelected->SetText("41");
  ExpectPresentCell(41);
  EXPECT_EQ(w->PSelected, 0.01);
}

TEST_F(PresentCellTest, CellBoxIgnoresNumbersThatNameNoCell) {
  w->txtMSelected->SetText("41");
  for (const char* text : {"", "0", "0.4", "-3", "401", "5000", "99999999999", "abc", "4 1",
                           "1e999", "nan", "."}) {
    w->txtMSelected->SetText(text);
    ExpectPresentCell(41);
    EXPECT_EQ(w->txtMSelected->Text(), text);  // left as typed: the student may go on typing
  }
  w->txtMSelected->SetText("400");
  ExpectPresentCell(400);
}

TEST_F(PresentCellTest, CellBarShowsTheCellInTheBoxes) {
  w->hsbMSelected->SetValue(41);
  ExpectPresentCell(41);
  EXPECT_EQ(w->txtMSelected->Text(), "41");
  // The bar writes the value boxes last, with its own pattern.
  EXPECT_EQ(w->txtPressure->Text(), "0.01");
  EXPECT_EQ(w->txtDensity->Text(), "1.0");
  EXPECT_EQ(w->txtVelocity->Text(), "0.0");
}

TEST_F(PresentCellTest, CellBarValueOffTheGridIsNotTaken) {
  w->hsbMSelected->SetMax(1000);  // a range that does not fit the grid
  w->hsbMSelected->SetValue(700);
  EXPECT_EQ(w->MSelected, 400);
  EXPECT_EQ(w->txtMSelected->Text(), "400");
  EXPECT_EQ(w->MSelectedScrolling, 0);
}

TEST_F(PresentCellTest, MousePicksTheCellUnderThePointerInEveryPlot) {
  struct Pick {
    PictureBox* picture;
    void (frmFluvane::*mouse_down)(int, int, double, double);
  };
  const Pick picks[] = {{w->pctDensityPlot, &frmFluvane::pctDensityPlot_MouseDown},
                        {w->pctPressurePlot, &frmFluvane::pctPressurePlot_MouseDown},
                        {w->pctVelocityPlot, &frmFluvane::pctVelocityPlot_MouseDown}};
  for (const Pick& p : picks) {
    const double width = p.picture->ScaleWidth();
    (w.get()->*p.mouse_down)(1, 0, 0.0, 10.0);  // the very left
    ExpectPresentCell(1);
    (w.get()->*p.mouse_down)(2, 1, width, 10.0);  // the right border
    ExpectPresentCell(400);
    (w.get()->*p.mouse_down)(1, 0, width * 0.10125, 10.0);  // inside cell 41: 0.1 to 0.1025
    ExpectPresentCell(41);
    EXPECT_EQ(w->txtMSelected->Text(), "41");
    (w.get()->*p.mouse_down)(1, 0, -50.0, 10.0);  // left of the picture
    ExpectPresentCell(1);
    (w.get()->*p.mouse_down)(1, 0, width * 3, 10.0);  // beyond the right end
    ExpectPresentCell(400);
  }
}

TEST_F(PresentCellTest, ClickOnAnEdgePicksTheCellToItsRight) {
  const double width = w->pctDensityPlot->ScaleWidth();
  // The smallest event x that the picture's scale maps onto the edge itself.
  double x = w->X(361) * width;
  while (x / width < w->X(361)) x = std::nextafter(x, 1e9);
  while (std::nextafter(x, -1e9) / width >= w->X(361)) x = std::nextafter(x, -1e9);
  w->pctDensityPlot_MouseDown(1, 0, x, 0);
  ExpectPresentCell(361);
  EXPECT_EQ(w->PSelected, 100.0);
}

// Whether the plots are cleared before the cell box repaints them: a colour laid over a
// picture survives the repaint only where nothing is drawn and nothing cleared.
TEST_F(PresentCellTest, CellBoxClearsThePlotsOnlyInSinglePlotMode) {
  const QColor marker(255, 0, 0);
  QImage& image = w->pctDensityPlot->Image();
  const QPoint corner(image.width() - 2, 1);  // no curve or mark passes here

  image.fill(marker);
  w->MultiplePlots = 1;
  w->txtMSelected->SetText("100");
  EXPECT_EQ(image.pixelColor(corner), marker);

  image.fill(marker);
  w->MultiplePlots = 0;
  w->txtMSelected->SetText("120");
  EXPECT_NE(image.pixelColor(corner), marker);
}

}  // namespace
}  // namespace fluvane
