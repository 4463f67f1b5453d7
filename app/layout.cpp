// Implements the window's layout: every control at its twip position with its caption, tool
// tip and design text, the window's caption and size, the pictures, and the metronome.
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "frmFluvane.h"
#include "pictures.h"

namespace fluvane {

namespace {

constexpr double kSmallestPointSize = 5.0;

// Whether `text`, laid out with `flags` in `font`, fits into `box`.
bool Fits(const QFont& font, const QRect& box, int flags, const QString& text) {
  // Measures with the box's own width but a height of 10000 so that word wrap breaks lines exactly
  // where drawing would, and the height is free to grow. The text fits only if both the width and
  // the height come out within the box. A single word wider than the box makes the measured width
  // exceed it, so the text does not fit at that size.
  const QFontMetrics fm(font);
  const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 10000), flags, text);
  return needed.width() <= box.width() && needed.height() <= box.height();
}

// The largest size of `font`, not above its own, at which `text` fits into `box`.
QFont FittingFont(QFont font, const QRect& box, int flags, const QString& text) {
  // Shrinks in half-point steps until the text fits or the size reaches the floor. From the
  // window's 8 pt the smallest result is 8.0 − 6 × 0.5 = 5.0. A font that already starts at or
  // below 5 pt is returned unchanged. When nothing fits, the floor-size font is returned anyway,
  // and the text may overflow the box.
  while (font.pointSizeF() > kSmallestPointSize && !Fits(font, box, flags, text)) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  return font;
}

// Small buttons carry captions of two or three words: they are drawn word-wrapped and, where
// even that does not fit, in a smaller font. A button much taller than wide shows its caption
// one character to a line. The caption text itself is left as it is.
class WrappedCaption : public QObject {
 public:
  // Owned by the window, so it outlives the ControlMaker that made it. One instance is shared as
  // the filter of every button made by MakeButton.
  explicit WrappedCaption(QObject* owner) : QObject(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only paint events are taken over. Every other event returns false and reaches the button as
    // usual, so clicks and key presses still work.
    if (event->type() != QEvent::Paint) return false;
    // This cast holds because the filter is installed only by MakeButton, on CommandButtons. Those
    // are QPushButtons, as connect.cpp's use of QPushButton::clicked requires.
    auto* b = static_cast<QPushButton*>(watched);

    // Only the bevel is drawn through the style, pressed when the button is down. The caption is
    // drawn below by hand, wrapped and fitted.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.features = b->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    opt.state |= b->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    QPainter p(b);
    b->style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, b);

    // Inset by 2 pixels so that the caption stays off the bevel's edge.
    const QRect box = b->rect().adjusted(2, 2, -2, -2);
    QString text = b->text().trimmed();
    // Splitting on an empty string yields every character with an empty entry at each end. Joining
    // with newlines and trimming therefore puts one character per line, and a space becomes a
    // blank-looking line. Of the buttons made here, only the documentation button (255 × 2175
    // twips) has this shape.
    if (box.height() > 3 * box.width()) text = text.split(QString()).join('\n').trimmed();
    // The same flags are used for measuring and for drawing, so the size FittingFont picks is the
    // size that is drawn.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Shrinking starts from the button's own font, which for the test buttons is the Arial set in
    // CreateBottomButtons.
    p.setFont(FittingFont(b->font(), box, flags, text));
    // The caption colour follows the enabled state, so a disabled button shows a dimmed caption.
    p.setPen(b->palette().color(b->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                QPalette::ButtonText));
    p.drawText(box, flags, text);
    // Returning true consumes the paint event, so the button's own painting, which would draw the
    // caption on one line over this, never runs.
    return true;
  }
};

// Makes the controls of the window, each named after its member, at its twip place.
class ControlMaker {
 public:
  explicit ControlMaker(frmFluvane& w) : w_(w), wrap_(new WrappedCaption(&w)) {}

  CommandButton* MakeButton(const char* name, const QString& caption, double left, double top,
                        double width, double height, const QString& tip = {}) {
    // Positions and sizes are passed in twips; CommandButton places itself from them.
    auto* b = new CommandButton(&w_, caption, left, top, width, height, tip);
    b->setObjectName(name);
    // Every button gets the shared caption filter, so none paints its caption on its own.
    b->installEventFilter(wrap_);
    return b;
  }
  TextBox* MakeBox(const char* name, const QString& design_text, double left, double top,
               double width, double height, const QString& tip = {}) {
    auto* t = new TextBox(&w_, design_text, left, top, width, height, tip);
    t->setObjectName(name);
    return t;
  }
  // Every caption of a label, the design caption and each one written later (a summary with
  // a long name), is shown whole inside it, in the largest font up to the window's own.
  Label* MakeLabel(const char* name, const QString& caption, double left, double top,
               double width, double height, const QString& tip = {},
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The tool tip and twip geometry go to the Label; the alignment set next is also used for
    // fitting.
    auto* l = new Label(&w_, caption, left, top, width, height, tip);
    l->setObjectName(name);
    l->setAlignment(align);
    // The starting font is captured by value, so every refit starts from the label's original
    // size. A short caption written after a long one grows back rather than staying shrunk.
    const QFont own = l->font();
    const auto fit = [own, align](Label& lbl) {
      lbl.setFont(FittingFont(own, lbl.contentsRect(), int(align) | Qt::TextWordWrap, lbl.text()));
    };
    fit(*l);
    // Registers the same fitting to run on each later caption, such as the summaries and the name
    // written into lblStudentID.
    l->OnCaption(fit);
    return l;
  }
  ScrollBar* MakeBar(const char* name, Qt::Orientation o, double left, double top, double width,
                 double height) {
    auto* s = new ScrollBar(&w_, o, left, top, width, height);
    s->setObjectName(name);
    return s;
  }
  PictureBox* MakePicture(const char* name, PictureBox::Scale scale, double left, double top,
                      const QString& tip) {
    // Every picture has the same size, 6800 × 2895 twips; only the scale and the place differ.
    auto* pct = new PictureBox(&w_, scale, left, top, 6800, 2895, tip);
    pct->setObjectName(name);
    return pct;
  }

 private:
  frmFluvane& w_;
  WrappedCaption* wrap_;
};

constexpr Qt::Alignment kCentred = Qt::AlignCenter;

void CreateLabels(frmFluvane& w, ControlMaker& f) {
  // All coordinates here are in twips. The labels from 1680 to about 3495 sit between the boxes at
  // 120–1452 and the scroll bars starting at 3840.
  w.lblNGridCells = f.MakeLabel("lblNGridCells", "N Grid Cells", 1680, 120, 1812, 372,
                                "The number of mass points may not exceed 5000");
  w.lblMSelected =
      f.MakeLabel("lblMSelected", "M Selected", 1680, 600, 1812, 372,
                  "The value displayed at the left is the number of the selected grid cell");
  w.lblDensity = f.MakeLabel("lblDensity", "Density", 1680, 1080, 1815, 375,
                             "The value displayed is the density in the selected grid cell");
  w.lblPressure = f.MakeLabel("lblPressure", "Pressure", 1680, 1560, 1815, 375,
                              "The value displayed is the pressure in the selected grid cell");
  w.lblVelocity = f.MakeLabel("lblVelocity", "Velocity", 1680, 2040, 1815, 375,
                              "The value displayed is the velocity in the selected grid cell");
  // At 615 twips wide, the centred, word-wrapped caption breaks into two lines, one per word.
  w.lblStoredState = f.MakeLabel(
      "lblStoredState", "Stored  State", 7140, 1560, 615, 375,
      "The stored state corresponding to the dump number in the box below is now displayed.",
      kCentred);
  w.lblCourantNumber = f.MakeLabel(
      "lblCourantNumber", "Courant Number", 7920, 1560, 735, 375,
      "The Courant number target for the computation appears in the box below.", kCentred);
  w.lblNPlotsPerPeriod =
      f.MakeLabel("lblNPlotsPerPeriod", "Plots / Time Unit", 10920, 120, 2055, 375);
  w.lblNPeriods = f.MakeLabel("lblNPeriods", "Time Units to Run", 10920, 600, 2055, 375);
  w.lblMSec = f.MakeLabel("lblMSec", "msec per step", 10920, 1080, 2055, 375);
  // The plot labels span from under one limit box to under the other: centred, their
  // captions show between the two.
  w.lblDensityPlot = f.MakeLabel("lblDensityPlot", " Density", 960, 5640, 5055, 375, {}, kCentred);
  w.lblPressurePlot =
      f.MakeLabel("lblPressurePlot", " Pressure", 8760, 5640, 5055, 375, {}, kCentred);
  w.lblVelocityPlot =
      f.MakeLabel("lblVelocityPlot", "Velocity", 960, 9360, 5055, 375, {}, kCentred);
  w.lblDensitySpaceTimePlot =
      f.MakeLabel("lblDensitySpaceTimePlot", "Grayscale Space-Time", 11160, 9360, 3495, 375,
                  "The grayscale plot above shows the space-time distribution of the density.");
  // This label spans nearly the whole 15000-twip window under the time box.
  w.lblStudentID = f.MakeLabel(
      "lblStudentID",
      "Your name and your title for this experiment go here.  To provide this information, "
      "just click on the \"get title\" button at the top middle of this form.   Please note "
      "that the current problem time is displayed in the box just above this title.",
      120, 9840, 14655, 615);
}

// The space-time picture comes after the others so that its big layout covers them.
void CreatePicturesAndStoredStateBar(frmFluvane& w, ControlMaker& f) {
  w.pctDensityPlot = f.MakePicture("pctDensityPlot", PictureBox::Scale::Twips, 120, 2520,
                                   "The plot of the density distribution appears in this window.");
  w.pctPressurePlot =
      f.MakePicture("pctPressurePlot", PictureBox::Scale::Twips, 7920, 2520,
                    "The plot of the pressure distribution appears in this window.");
  w.pctVelocityPlot = f.MakePicture("pctVelocityPlot", PictureBox::Scale::Twips, 120, 6240,
                                    "The plot of the velocity appears in this window.");
  // The bar from 7140 to 7755 fits in the gap between the density plot, which ends at 120 + 6800 =
  // 6920, and the pressure plot, which starts at 7920.
  w.vsbStoredStateNumber = f.MakeBar("vsbStoredStateNumber", Qt::Vertical, 7140, 2520, 615, 6615);
  w.pctSpaceTime = f.MakePicture(
      "pctSpaceTime", PictureBox::Scale::Pixels, 7920, 6240,
      "The selected distribution in space-time appears in this window.  Click on this window "
      "to paint it small, double click to paint it big.");
}

void CreateLimitBoxesAndTimeBox(frmFluvane& w, ControlMaker& f) {
  // The limit boxes sit just under the plots: the upper plots end at 2520 + 2895 = 5415, and these
  // boxes start at 5640. The velocity boxes, at 9360, are below the velocity plot, which ends at
  // 9135.
  w.txtDensityMin = f.MakeBox("txtDensityMin", " 1.0", 120, 5640, 1332, 372,
                              "The minimum density value for the y-axis is shown here.");
  w.txtDensityMax = f.MakeBox("txtDensityMax", " 1.0", 5520, 5640, 1332, 372,
                              "The maximum density value for the y-axis is shown here.");
  w.txtPressureMin = f.MakeBox("txtPressureMin", " 1.0", 7920, 5640, 1332, 372,
                               "The minimum pressure value for the y-axis is shown here.");
  w.txtPressureMax = f.MakeBox("txtPressureMax", " 1.0", 13320, 5640, 1332, 372,
                               "The maximum pressure value for the y-axis is shown here.");
  w.txtVelocityMin = f.MakeBox("txtVelocityMin", " 1.0", 360, 9360, 1332, 372,
                               "The minimum velocity value for the y-axis is shown here.");
  w.txtVelocityMax = f.MakeBox("txtVelocityMax", " 1.0", 5400, 9360, 1332, 372,
                               "The maximum velocity value for the y-axis is shown here.");
  w.txtTime = f.MakeBox("txtTime", " t = 0.0", 6960, 9360, 1335, 372,
                        "The time corresponding to the plots presently displayed appears in this "
                        "window.");
  // These seven only show numbers that the window writes.
  for (TextBox* t : {w.txtDensityMin, w.txtDensityMax, w.txtPressureMin, w.txtPressureMax,
                     w.txtVelocityMin, w.txtVelocityMax, w.txtTime}) {
    // Read-only blocks only the student's typing; the window's own writes through setText still
    // show.
    t->setReadOnly(true);
  }
}

void CreateGrayVariableList(frmFluvane& w) {
  w.lstGrayVariable = new ListBox(
      &w, {"Density", "Pressure", "Velocity", "R+", "R-", "R0 (Entropy)", "VY", "FSmoke"}, 8520,
      9360, 2415, 396, "Select the variable to appear in the grayscale space-time display.");
  // Named here directly, since the list is not made through ControlMaker.
  w.lstGrayVariable->setObjectName("lstGrayVariable");
}

// The present cell: number and values, each a box with its scroll bar.
void CreatePresentCellControls(frmFluvane& w, ControlMaker& f) {
  w.txtMSelected = f.MakeBox("txtMSelected", " 251", 120, 600, 1332, 372,
                             "Enter the number of the selected grid cell");
  w.txtDensity = f.MakeBox("txtDensity", " 1.0", 120, 1080, 1332, 372,
                           "Enter the density of the selected grid cell here.");
  w.txtPressure = f.MakeBox("txtPressure", "1.0", 120, 1560, 1332, 372,
                            "Enter the pressure of the selected grid cell here.");
  w.txtVelocity = f.MakeBox("txtVelocity", " 0.0000", 120, 2040, 1332, 372,
                            "Enter the velocity of the selected grid cell here.");
  // Each bar lies on the same row as its box (600, 1080, 1560, 2040) and its label, to the right
  // of both.
  w.hsbMSelected = f.MakeBar("hsbMSelected", Qt::Horizontal, 3840, 600, 3077, 372);
  w.hsbDensity = f.MakeBar("hsbDensity", Qt::Horizontal, 3840, 1080, 3077, 372);
  w.hsbPressure = f.MakeBar("hsbPressure", Qt::Horizontal, 3840, 1560, 3077, 372);
  w.hsbVelocity = f.MakeBar("hsbVelocity", Qt::Horizontal, 3840, 2040, 3077, 372);
}

void CreateRunParameterBoxes(frmFluvane& w, ControlMaker& f) {
  w.txtNGridCells = f.MakeBox("txtNGridCells", " 501", 120, 120, 1332, 372,
                              "enter the number of grid cells here");
  w.txtNPlotsPerPeriod =
      f.MakeBox("txtNPlotsPerPeriod", " 20", 9720, 120, 972, 372,
                "Enter the number of snap shots desired per fundamental period of "
                "sound wave propagation.");
  w.txtNPeriods = f.MakeBox("txtNPeriods", " 2", 9720, 600, 972, 372,
                            "Enter the number of fundamental periods of sound wave propagation for "
                            "this run");
  w.txtMSec = f.MakeBox("txtMSec", " 5", 9720, 1080, 972, 372,
                        "Enter the number of milliseconds per time step for this run");
  // Placed under the Courant label, which ends at 1560 + 375 = 1935.
  w.txtCourantNumber = f.MakeBox("txtCourantNumber", " 0.5", 7920, 2040, 735, 345,
                                 "The Courant number target for the computation is entered here.");
  // Sits between its label, which ends at 1935, and the stored-state bar, which starts at 2520.
  w.txtStoredStateNumber =
      f.MakeBox("txtStoredStateNumber", "0", 7140, 2040, 615, 345,
                "The number of the stored state being displayed is shown here.");
}

void CreateTopButtons(frmFluvane& w, ControlMaker& f) {
  w.cmdSelect =
      f.MakeButton("cmdSelect", "Select", 3840, 120, 872, 372, "Press to select a new grid cell");
  w.cmdDeselect = f.MakeButton("cmdDeselect", "Deselect", 4820, 120, 1117, 372,
                               "Press to deselect the present grid cell");
  w.cmdReset = f.MakeButton("cmdReset", "Reset", 6045, 120, 872, 372,
                            "Press to deselect all grid cells but the first and the last.");
  w.cmdBoundaryConditionType =
      f.MakeButton("cmdBoundaryConditionType", "Bdrys", 7140, 120, 615, 375);
  w.cmdSinglePlots = f.MakeButton("cmdSinglePlots", "Single", 7140, 600, 615, 375,
                                  "Click here to display only a single plot at a time.");
  w.cmdMultiplePlots = f.MakeButton("cmdMultiplePlots", "Multi", 7140, 1080, 615, 375,
                                    "Click here to display multiple plots at a time.");
  w.cmdGetTitle = f.MakeButton("cmdGetTitle", " Get Title", 7920, 120, 735, 615,
                               "Click here to be prompted for your name and a title for this "
                               "experiment.");
  w.cmdSoundWave =
      f.MakeButton("cmdSoundWave", "Sound Wave", 7920, 840, 735, 615,
                   "Click here to set up initial conditions for sound wave propagation "
                   "experiments.");
  w.cmdReadSetUp =
      f.MakeButton("cmdReadSetUp", " Read Setup", 8760, 120, 735, 615,
                   "Click here to read problem set up from a disk file (which you will "
                   "specify).");
  w.cmdWriteSetUp =
      f.MakeButton("cmdWriteSetUp", " Write Setup", 8760, 840, 735, 615,
                   "Click here to write problem set up to a disk file (which you will "
                   "specify).");
  w.cmdGetDiffConsts = f.MakeButton("cmdGetDiffConsts", "Get Diff Consts", 8760, 1560, 735, 735,
                                    "Click here to change the default constants that control the "
                                    "special PPM shock dissipation.");
  w.cmdPause =
      f.MakeButton("cmdPause", "Pause", 9720, 1680, 1455, 615, "Press to pause the calculation.");
  w.cmdContinue = f.MakeButton("cmdContinue", "Continue", 11520, 1680, 1455, 615,
                               "Press to continue the calculation.");
  // This narrow, tall button is the one whose caption WrappedCaption draws one character per line.
  w.cmdDocumentation = f.MakeButton("cmdDocumentation", "? DOCUMENT ?", 13080, 120, 255, 2175);
  w.cmdRestart = f.MakeButton("cmdRestart", "Restart", 13440, 120, 1215, 975,
                              "Press to stop the calculation and prepare to begin it again.");
  w.cmdBegin = f.MakeButton("cmdBegin", "Begin", 13440, 1320, 1215, 975,
                            "Press to begin the calculation (from the beginning).");
}

// The eight test problems along the bottom, the scheme button between Test 4 and Test 5.
void CreateBottomButtons(frmFluvane& w, ControlMaker& f) {
  // One picture is made once and given to all eight test buttons.
  const QImage test_picture = MakeTestButtonPicture();
  // Pointers to the members let the loop below store each new button in its own member.
  CommandButton** tests[8] = {&w.cmdTest1, &w.cmdTest2, &w.cmdTest3, &w.cmdTest4,
                              &w.cmdTest5, &w.cmdTest6, &w.cmdTest7, &w.cmdTest8};
  // Test 4 ends at 5280 + 1455 = 6735 and Test 5 begins at 8160. The gap holds the scheme button,
  // from 7080 to 7815.
  const double test_lefts[8] = {240, 1920, 3600, 5280, 8160, 9840, 11520, 13200};
  for (int k = 0; k < 8; ++k) {
    // This yields cmdTest1 to cmdTest8, matching the member names.
    const QByteArray name = "cmdTest" + QByteArray::number(k + 1);
    CommandButton* b = f.MakeButton(name.constData(), QString("Test %1").arg(k + 1), test_lefts[k],
                                    10560, 1455, 615);
    QFont arial("Arial");
    // The window's font is already 8 pt here, since CreateControls sets it before making any
    // control, so the Arial font gets the same size.
    arial.setPointSizeF(w.font().pointSizeF());
    b->setFont(arial);
    b->SetPicture(test_picture);
    *tests[k] = b;
  }
  // The caption's two words are wrapped onto two lines by the caption filter.
  w.cmdNumericalScheme = f.MakeButton("cmdNumericalScheme", "  PPM?   Mflops?", 7080, 10560, 735,
                                      615, "Click here to select the difference scheme.");
}

}  // namespace

// Sets every control pointer, and ConnectHandlers connects through those pointers, so this must
// run first.
void frmFluvane::CreateControls() {
  setWindowTitle("One-Dimensional Eulerian Gamma-Law Gas Dynamics Experiment");
  QFont base = font();
  // Set before any control is made, so controls that keep the default font take on this 8 pt.
  base.setPointSizeF(8.0);
  setFont(base);
  PlaceTwips(this, 165, 450, 15000, 11490);
  // Fixing the size keeps the window at its twip layout; it cannot be resized.
  setFixedSize(size());

  // Made on the stack and gone when this function returns. Only its WrappedCaption, owned by the
  // window, lives on.
  ControlMaker maker(*this);
  // Labels lie beneath every other control (some reach under the limit boxes).
  CreateLabels(*this, maker);
  CreatePicturesAndStoredStateBar(*this, maker);
  CreateLimitBoxesAndTimeBox(*this, maker);
  CreateGrayVariableList(*this);
  CreatePresentCellControls(*this, maker);
  CreateRunParameterBoxes(*this, maker);
  CreateTopButtons(*this, maker);
  CreateBottomButtons(*this, maker);

  ShowBackgroundPicture(this, MakeBackgroundPicture());

  // The boxes take the focus in reading order, beginning with the number of cells.
  QWidget* reading_order[] = {txtNGridCells,        txtMSelected,     txtDensity,
                              txtPressure,          txtVelocity,      txtStoredStateNumber,
                              txtCourantNumber,     txtNPlotsPerPeriod, txtNPeriods,
                              txtMSec};
  // Chains each box to the one before it: ten boxes, nine calls, from the cells box to the timer
  // box.
  for (std::size_t k = 1; k < std::size(reading_order); ++k) {
    setTabOrder(reading_order[k - 1], reading_order[k]);
  }
  // The cells box takes the focus first, matching the start of the tab chain.
  txtNGridCells->setFocus();

  // The layout's own interval; start-up sets the one the run uses before any tick comes.
  tmrMetronome = new QTimer(this);
  tmrMetronome->setObjectName("tmrMetronome");
  // A started timer fires only once the event loop runs, so its first tick comes after
  // construction has finished.
  tmrMetronome->setInterval(10);
  tmrMetronome->start();
}

}  // namespace fluvane
