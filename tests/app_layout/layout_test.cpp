// The window's layout: every control at its twip place with its caption, tool tip and design
// text; the scroll bars, the variable list and the metronome as the layout leaves them; the
// name prompt; the pictures; and the wiring of every control to its handler.
//
// The design texts are read while the name prompt is open: start-up writes most boxes right
// after it, so that is the last moment at which they still show the layout's texts.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>

#include "pictures.h"
#include "window_fixture.h"

// Readable texts in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// PrintTo sits inside Qt's namespace so that googletest's argument-dependent lookup finds it for
// QString and prints failing texts as quoted strings.
QT_END_NAMESPACE

namespace fluvane {
namespace {

using testing::App;

// Each value is tested by IsKind against one control class; HBar and VBar share the scroll bar
// class and differ only in orientation.
enum class Kind { Button, Box, Label, HBar, VBar, Picture, List };

// One expected control. get reaches the member on a given window, so this one table drives the
// geometry check, the recording at the name prompt and the text and tip check.
struct Row {
  const char* name;
  QWidget* (*get)(frmFluvane&);
  Kind kind;
  // Compared with pixel geometry through MatchesTwips at 15 twips per pixel: left 120 expects x 8
  // (8 * 15 = 120), and 1332 accepts 89 pixels (1335, within 7.5).
  double left, top, width, height;  // twips
  // A null text skips the text comparison for this row; a non-null text must match exactly,
  // leading and doubled spaces included.
  const char* text;  // caption or design text; nullptr where the control has none
  // Compared with toolTip() for every row, so an empty string demands that the control has no tip
  // at all.
  const char* tip;   // "" for none
};

// Expands to a row's first two fields: the member's name as a string, which must also be the
// widget's objectName, and a captureless lambda, which converts to the plain function pointer
// Row::get.
#define M(member) #member, [](frmFluvane& f) -> QWidget* { return f.member; }

// Every control's name, kind, position and size in twips, caption and tip, control by control.
const Row kLayout[] = {
    // present cell and run parameters, left and top
    {M(txtNGridCells), Kind::Box, 120, 120, 1332, 372, " 501",
     "enter the number of grid cells here"},
    {M(lblNGridCells), Kind::Label, 1680, 120, 1812, 372, "N Grid Cells",
     "The number of mass points may not exceed 5000"},
    {M(txtMSelected), Kind::Box, 120, 600, 1332, 372, " 251",
     "Enter the number of the selected grid cell"},
    {M(lblMSelected), Kind::Label, 1680, 600, 1812, 372, "M Selected",
     "The value displayed at the left is the number of the selected grid cell"},
    {M(hsbMSelected), Kind::HBar, 3840, 600, 3077, 372, nullptr, ""},
    {M(txtDensity), Kind::Box, 120, 1080, 1332, 372, " 1.0",
     "Enter the density of the selected grid cell here."},
    {M(lblDensity), Kind::Label, 1680, 1080, 1815, 375, "Density",
     "The value displayed is the density in the selected grid cell"},
    {M(hsbDensity), Kind::HBar, 3840, 1080, 3077, 372, nullptr, ""},
    {M(txtPressure), Kind::Box, 120, 1560, 1332, 372, "1.0",
     "Enter the pressure of the selected grid cell here."},
    {M(lblPressure), Kind::Label, 1680, 1560, 1815, 375, "Pressure",
     "The value displayed is the pressure in the selected grid cell"},
    {M(hsbPressure), Kind::HBar, 3840, 1560, 3077, 372, nullptr, ""},
    {M(txtVelocity), Kind::Box, 120, 2040, 1332, 372, " 0.0000",
     "Enter the velocity of the selected grid cell here."},
    {M(lblVelocity), Kind::Label, 1680, 2040, 1815, 375, "Velocity",
     "The value displayed is the velocity in the selected grid cell"},
    {M(hsbVelocity), Kind::HBar, 3840, 2040, 3077, 372, nullptr, ""},
    {M(cmdSelect), Kind::Button, 3840, 120, 872, 372, "Select",
     "Press to select a new grid cell"},
    {M(cmdDeselect), Kind::Button, 4820, 120, 1117, 372, "Deselect",
     "Press to deselect the present grid cell"},
    {M(cmdReset), Kind::Button, 6045, 120, 872, 372, "Reset",
     "Press to deselect all grid cells but the first and the last."},
    // the middle column
    {M(cmdBoundaryConditionType), Kind::Button, 7140, 120, 615, 375, "Bdrys", ""},
    {M(cmdSinglePlots), Kind::Button, 7140, 600, 615, 375, "Single",
     "Click here to display only a single plot at a time."},
    {M(cmdMultiplePlots), Kind::Button, 7140, 1080, 615, 375, "Multi",
     "Click here to display multiple plots at a time."},
    {M(lblStoredState), Kind::Label, 7140, 1560, 615, 375, "Stored  State",
     "The stored state corresponding to the dump number in the box below is now displayed."},
    {M(txtStoredStateNumber), Kind::Box, 7140, 2040, 615, 345, "0",
     "The number of the stored state being displayed is shown here."},
    {M(vsbStoredStateNumber), Kind::VBar, 7140, 2520, 615, 6615, nullptr, ""},
    {M(cmdGetTitle), Kind::Button, 7920, 120, 735, 615, " Get Title",
     "Click here to be prompted for your name and a title for this experiment."},
    {M(cmdSoundWave), Kind::Button, 7920, 840, 735, 615, "Sound Wave",
     "Click here to set up initial conditions for sound wave propagation experiments."},
    {M(lblCourantNumber), Kind::Label, 7920, 1560, 735, 375, "Courant Number",
     "The Courant number target for the computation appears in the box below."},
    {M(txtCourantNumber), Kind::Box, 7920, 2040, 735, 345, " 0.5",
     "The Courant number target for the computation is entered here."},
    {M(cmdReadSetUp), Kind::Button, 8760, 120, 735, 615, " Read Setup",
     "Click here to read problem set up from a disk file (which you will specify)."},
    {M(cmdWriteSetUp), Kind::Button, 8760, 840, 735, 615, " Write Setup",
     "Click here to write problem set up to a disk file (which you will specify)."},
    {M(cmdGetDiffConsts), Kind::Button, 8760, 1560, 735, 735, "Get Diff Consts",
     "Click here to change the default constants that control the special PPM shock "
     "dissipation."},
    // right-hand parameters and run buttons
    {M(txtNPlotsPerPeriod), Kind::Box, 9720, 120, 972, 372, " 20",
     "Enter the number of snap shots desired per fundamental period of sound wave "
     "propagation."},
    {M(lblNPlotsPerPeriod), Kind::Label, 10920, 120, 2055, 375, "Plots / Time Unit", ""},
    {M(txtNPeriods), Kind::Box, 9720, 600, 972, 372, " 2",
     "Enter the number of fundamental periods of sound wave propagation for this run"},
    {M(lblNPeriods), Kind::Label, 10920, 600, 2055, 375, "Time Units to Run", ""},
    {M(txtMSec), Kind::Box, 9720, 1080, 972, 372, " 5",
     "Enter the number of milliseconds per time step for this run"},
    {M(lblMSec), Kind::Label, 10920, 1080, 2055, 375, "msec per step", ""},
    {M(cmdPause), Kind::Button, 9720, 1680, 1455, 615, "Pause", "Press to pause the calculation."},
    {M(cmdContinue), Kind::Button, 11520, 1680, 1455, 615, "Continue",
     "Press to continue the calculation."},
    {M(cmdDocumentation), Kind::Button, 13080, 120, 255, 2175, "? DOCUMENT ?", ""},
    {M(cmdRestart), Kind::Button, 13440, 120, 1215, 975, "Restart",
     "Press to stop the calculation and prepare to begin it again."},
    {M(cmdBegin), Kind::Button, 13440, 1320, 1215, 975, "Begin",
     "Press to begin the calculation (from the beginning)."},
    // the four pictures with their limit boxes and labels
    {M(pctDensityPlot), Kind::Picture, 120, 2520, 6800, 2895, nullptr,
     "The plot of the density distribution appears in this window."},
    {M(pctPressurePlot), Kind::Picture, 7920, 2520, 6800, 2895, nullptr,
     "The plot of the pressure distribution appears in this window."},
    {M(pctVelocityPlot), Kind::Picture, 120, 6240, 6800, 2895, nullptr,
     "The plot of the velocity appears in this window."},
    {M(pctSpaceTime), Kind::Picture, 7920, 6240, 6800, 2895, nullptr,
     "The selected distribution in space-time appears in this window.  Click on this window "
     "to paint it small, double click to paint it big."},
    {M(txtDensityMin), Kind::Box, 120, 5640, 1332, 372, " 1.0",
     "The minimum density value for the y-axis is shown here."},
    {M(txtDensityMax), Kind::Box, 5520, 5640, 1332, 372, " 1.0",
     "The maximum density value for the y-axis is shown here."},
    {M(lblDensityPlot), Kind::Label, 960, 5640, 5055, 375, " Density", ""},
    {M(txtPressureMin), Kind::Box, 7920, 5640, 1332, 372, " 1.0",
     "The minimum pressure value for the y-axis is shown here."},
    {M(txtPressureMax), Kind::Box, 13320, 5640, 1332, 372, " 1.0",
     "The maximum pressure value for the y-axis is shown here."},
    {M(lblPressurePlot), Kind::Label, 8760, 5640, 5055, 375, " Pressure", ""},
    {M(txtVelocityMin), Kind::Box, 360, 9360, 1332, 372, " 1.0",
     "The minimum velocity value for the y-axis is shown here."},
    {M(txtVelocityMax), Kind::Box, 5400, 9360, 1332, 372, " 1.0",
     "The maximum velocity value for the y-axis is shown here."},
    {M(lblVelocityPlot), Kind::Label, 960, 9360, 5055, 375, "Velocity", ""},
    {M(txtTime), Kind::Box, 6960, 9360, 1335, 372, " t = 0.0",
     "The time corresponding to the plots presently displayed appears in this window."},
    {M(lstGrayVariable), Kind::List, 8520, 9360, 2415, 396, nullptr,
     "Select the variable to appear in the grayscale space-time display."},
    {M(lblDensitySpaceTimePlot), Kind::Label, 11160, 9360, 3495, 375, "Grayscale Space-Time",
     "The grayscale plot above shows the space-time distribution of the density."},
    {M(lblStudentID), Kind::Label, 120, 9840, 14655, 615,
     "Your name and your title for this experiment go here.  To provide this information, "
     "just click on the \"get title\" button at the top middle of this form.   Please note "
     "that the current problem time is displayed in the box just above this title.",
     ""},
    // along the bottom
    {M(cmdTest1), Kind::Button, 240, 10560, 1455, 615, "Test 1", ""},
    {M(cmdTest2), Kind::Button, 1920, 10560, 1455, 615, "Test 2", ""},
    {M(cmdTest3), Kind::Button, 3600, 10560, 1455, 615, "Test 3", ""},
    {M(cmdTest4), Kind::Button, 5280, 10560, 1455, 615, "Test 4", ""},
    {M(cmdNumericalScheme), Kind::Button, 7080, 10560, 735, 615, "  PPM?   Mflops?",
     "Click here to select the difference scheme."},
    {M(cmdTest5), Kind::Button, 8160, 10560, 1455, 615, "Test 5", ""},
    {M(cmdTest6), Kind::Button, 9840, 10560, 1455, 615, "Test 6", ""},
    {M(cmdTest7), Kind::Button, 11520, 10560, 1455, 615, "Test 7", ""},
    {M(cmdTest8), Kind::Button, 13200, 10560, 1455, 615, "Test 8", ""},
};
#undef M

// The gray-variable list must hold exactly these items in this order; the recorded selection is
// expected to be the first of them.
const QStringList kGrayVariables = {"Density", "Pressure", "Velocity", "R+",
                                    "R-",      "R0 (Entropy)", "VY", "FSmoke"};

// A pixel length matches a twip length when the twips round to it.
bool MatchesTwips(int pixels, double twips) { return std::abs(pixels * 15.0 - twips) <= 7.5; }

// Tries button, line edit and label in turn. Scroll bars, pictures and lists give an empty string,
// which is why their rows carry a null text.
QString TextOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

// Casts to the application's own control classes, so a plain Qt widget with the right base class
// fails the check.
bool IsKind(QWidget* w, Kind k) {
  switch (k) {
    case Kind::Button: return qobject_cast<CommandButton*>(w) != nullptr;
    case Kind::Box: return qobject_cast<TextBox*>(w) != nullptr;
    case Kind::Label: return qobject_cast<Label*>(w) != nullptr;
    case Kind::HBar:
      // Needs both the class and the orientation: a vertical bar listed as HBar fails.
      return qobject_cast<ScrollBar*>(w) && qobject_cast<ScrollBar*>(w)->orientation() ==
                                                Qt::Horizontal;
    case Kind::VBar:
      return qobject_cast<ScrollBar*>(w) && qobject_cast<ScrollBar*>(w)->orientation() ==
                                                Qt::Vertical;
    case Kind::Picture: return qobject_cast<PictureBox*>(w) != nullptr;
    case Kind::List: return qobject_cast<ListBox*>(w) != nullptr;
  }
  // Reached only for a value outside the enum, which the switch covers in full.
  return false;
}

// What the window showed while the name prompt was open.
struct AtPrompt {
  // Set once Record has found the window. The prompt tests assert it first, since every other
  // field keeps its default without it.
  bool seen = false;
  // Keyed by the row's name. The text check reads these maps with operator[], so a control that
  // was null at record time compares as an empty string.
  std::map<QString, QString> text, tip;
  // Filled for scroll bars only, in the order min, max, value that the bar check expects.
  std::map<QString, std::array<int, 3>> bar;  // min, max, value
  QStringList list_items;
  QString list_selection;
  // Stays -1 if the prompt never came, which fails the check for 10.
  int timer_interval = -1;
  bool timer_active = false;
};

// Answers the name prompt like ScriptedDialogs and, the first time, records the window.
class RecordingDialogs : public ScriptedDialogs {
 public:
  // out_ is not owned: it points at the fixture's at_prompt, which must outlive this object once
  // the window holds it.
  explicit RecordingDialogs(AtPrompt* out) : out_(out) {}
  QString InputBox(const QString& prompt, const QString& title, const QString& default_answer,
                   std::optional<QPoint> position_twips) override {
    // Records at the first prompt only; later prompts are just answered. The window is still being
    // built then, before start-up writes its boxes.
    if (!out_->seen) Record();
    return ScriptedDialogs::InputBox(prompt, title, default_answer, position_twips);
  }

 private:
  // The dialogs object has no pointer to the window, so Record searches the top-level widgets; if
  // several windows exist, the last one found wins.
  void Record() {
    frmFluvane* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* f = qobject_cast<frmFluvane*>(top)) w = f;
    }
    // With no window found, seen stays false and a later prompt tries again.
    if (!w) return;
    out_->seen = true;
    for (const Row& r : kLayout) {
      QWidget* c = r.get(*w);
      // A row whose member is still null is skipped, so later lookups of it give empty values.
      if (!c) continue;
      out_->text[r.name] = TextOf(c);
      out_->tip[r.name] = c->toolTip();
      if (auto* s = qobject_cast<ScrollBar*>(c)) out_->bar[r.name] = {s->Min(), s->Max(), s->Value()};
    }
    // Items are read by index, so the recorded list keeps the list box's order.
    for (int i = 0; i < w->lstGrayVariable->count(); ++i) {
      out_->list_items << w->lstGrayVariable->item(i)->text();
    }
    out_->list_selection = w->lstGrayVariable->Text();
    // The metronome is captured here, before the fixture stops it, so the recorded state is the
    // one the layout sets.
    out_->timer_interval = w->tmrMetronome->interval();
    out_->timer_active = w->tmrMetronome->isActive();
  }
  AtPrompt* out_;
};

class LayoutTest : public ::testing::Test {
 protected:
  // Each test gets a new window, so the prompt, the recording and the connections are fresh every
  // time.
  void SetUp() override {
    // Called before any widget is created.
    App();
    auto dialogs = std::make_unique<RecordingDialogs>(&at_prompt);
    // The scripted answer that the name prompt returns, later checked as StudentName.
    dialogs->Answer("Ada Lovelace");
    // Taken before the unique_ptr is moved into the window, which then owns the dialogs; the raw
    // pointer stays valid for as long as w lives.
    prompts = dialogs.get();
    // Building the window runs start-up, including the name prompt, and the prompt is where
    // RecordingDialogs fills at_prompt.
    w = std::make_unique<frmFluvane>(std::move(dialogs), std::make_unique<FixedClock>());
    // Stopped right after construction so that timer ticks cannot change the window during the
    // checks; at_prompt has already recorded it as active.
    w->Metronome()->stop();
  }
  AtPrompt at_prompt;
  RecordingDialogs* prompts = nullptr;
  std::unique_ptr<frmFluvane> w;
};

TEST_F(LayoutTest, EveryControlIsAChildOfItsKindAtItsTwipPlace) {
  for (const Row& r : kLayout) {
    SCOPED_TRACE(r.name);
    QWidget* c = r.get(*w);
    // ASSERT ends the whole test at the first missing control, since the checks below would
    // dereference null.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName(), r.name);
    // Controls must be direct children of the window, which the child count below also relies on.
    EXPECT_EQ(c->parentWidget(), w.get());
    EXPECT_TRUE(IsKind(c, r.kind));
    const QRect g = c->geometry();
    EXPECT_TRUE(MatchesTwips(g.x(), r.left)) << g.x();
    EXPECT_TRUE(MatchesTwips(g.y(), r.top)) << g.y();
    EXPECT_TRUE(MatchesTwips(g.width(), r.width)) << g.width();
    EXPECT_TRUE(MatchesTwips(g.height(), r.height)) << g.height();
  }
  // Nothing missing and nothing extra: the window's child widgets are exactly these.
  const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Counts direct children only, so widgets nested inside controls are ignored. Together with the
  // parent check above, an equal count leaves no room for an extra direct child.
  EXPECT_EQ(children.size(), static_cast<qsizetype>(std::size(kLayout)));
}

// The window's geometry in twips: 15000 wide expects 1000 pixels and 11490 high expects 766.
TEST_F(LayoutTest, InnerAreaAndCaptionOfTheWindow) {
  const QRect g = w->geometry();
  EXPECT_TRUE(MatchesTwips(g.x(), 165)) << g.x();
  EXPECT_TRUE(MatchesTwips(g.y(), 450)) << g.y();
  EXPECT_TRUE(MatchesTwips(g.width(), 15000)) << g.width();
  EXPECT_TRUE(MatchesTwips(g.height(), 11490)) << g.height();
  EXPECT_TRUE(w->windowTitle().contains("Eulerian", Qt::CaseInsensitive));
  EXPECT_TRUE(w->windowTitle().contains("Gas Dynamics", Qt::CaseInsensitive));
}

// Uses the texts recorded at the prompt, not the present ones, because start-up overwrites most
// boxes afterwards.
TEST_F(LayoutTest, CaptionsToolTipsAndDesignTextsBeforeStartUpWritesThem) {
  ASSERT_TRUE(at_prompt.seen);
  for (const Row& r : kLayout) {
    SCOPED_TRACE(r.name);
    if (r.text) {
      EXPECT_EQ(at_prompt.text[r.name], QString(r.text));
    }
    EXPECT_EQ(at_prompt.tip[r.name], QString(r.tip));
  }
}

// Each bar must have been recorded, hence the count check, and must still hold range 0..32767 with
// value 0 at the prompt.
TEST_F(LayoutTest, ScrollBarsListAndMetronomeAsTheLayoutLeavesThem) {
  ASSERT_TRUE(at_prompt.seen);
  for (const char* name : {"hsbMSelected", "hsbDensity", "hsbPressure", "hsbVelocity",
                           "vsbStoredStateNumber"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(at_prompt.bar.count(name), 1u);
    EXPECT_EQ(at_prompt.bar[name], (std::array<int, 3>{0, 32767, 0}));
  }
  EXPECT_EQ(at_prompt.list_items, kGrayVariables);
  EXPECT_EQ(at_prompt.list_selection, "Density");
  EXPECT_EQ(at_prompt.timer_interval, 10);
  EXPECT_TRUE(at_prompt.timer_active);
  // Checked on the live window, not the recording: the timer must be owned by the window.
  EXPECT_EQ(w->tmrMetronome->parent(), w.get());
}

// Line plots use 15 scale units per pixel, a twip scale; the space-time picture uses one unit per
// pixel. Exact equality is expected, with no rounding.
TEST_F(LayoutTest, LinePlotsMeasureInTwipsAndTheSpaceTimePictureInPixels) {
  for (PictureBox* p : {w->pctDensityPlot, w->pctPressurePlot, w->pctVelocityPlot}) {
    EXPECT_EQ(p->ScaleWidth(), p->PixelWidth() * 15.0) << p->objectName().toStdString();
    EXPECT_EQ(p->ScaleHeight(), p->PixelHeight() * 15.0) << p->objectName().toStdString();
  }
  EXPECT_EQ(w->pctSpaceTime->ScaleWidth(), w->pctSpaceTime->PixelWidth());
  EXPECT_EQ(w->pctSpaceTime->ScaleHeight(), w->pctSpaceTime->PixelHeight());
}

TEST_F(LayoutTest, NamePromptAskedOnceWithItsTextsAtItsPlace) {
  // Asserted before front(), which would be undefined on an empty list.
  ASSERT_FALSE(prompts->Requests().empty());
  const auto& first = prompts->Requests().front();
  EXPECT_EQ(first.kind, ScriptedDialogs::Request::Kind::Input);
  EXPECT_EQ(first.text, "Type your name");
  EXPECT_EQ(first.title, "Get Student Name");
  EXPECT_EQ(first.default_answer, "Pat Q. Student");
  ASSERT_TRUE(first.position_twips.has_value());
  // The prompt's position is passed in twips, not pixels.
  EXPECT_EQ(*first.position_twips, QPoint(3000, 3000));
  // The scripted answer reaches StudentName unchanged.
  EXPECT_EQ(w->StudentName, "Ada Lovelace");
}

// A fixture-free test, because it needs dialogs that hold no answer.
TEST(LayoutNamePrompt, CancelledLeavesTheNameEmpty) {
  App();
  auto dialogs = std::make_unique<ScriptedDialogs>();  // no answer: the prompt is cancelled
  frmFluvane w(std::move(dialogs), std::make_unique<FixedClock>());
  w.Metronome()->stop();
  EXPECT_TRUE(w.StudentName.isEmpty());
}

// Whether a label's caption, word-wrapped in the label's font, fits into the label.
bool CaptionFits(const QLabel& l) {
  // contentsRect leaves out the frame and margins, so the caption must fit the area where text is
  // actually drawn.
  const QRect box = l.contentsRect();
  // The 100000-pixel height lets the text wrap to as many lines as it needs, so the returned
  // height is the full wrapped height; the label's own alignment is combined with word wrap.
  const QRect needed = QFontMetrics(l.font()).boundingRect(
      QRect(0, 0, box.width(), 100000), int(l.alignment()) | Qt::TextWordWrap, l.text());
  return needed.width() <= box.width() && needed.height() <= box.height();
}

TEST(LayoutCaption, TheSummaryStaysInsideItsLabelWhateverTheNameIsLong) {
  App();
  const QString forty = "Maximiliane Adelheid Kunigunde Oberhuber";
  // Guards the premise of the test: the name used has exactly 40 characters.
  ASSERT_EQ(forty.size(), 40);
  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs->Answer(forty);
  frmFluvane w(std::move(dialogs), std::make_unique<FixedClock>());
  w.Metronome()->stop();
  ASSERT_TRUE(w.lblStudentID->Caption().endsWith(forty));
  EXPECT_TRUE(CaptionFits(*w.lblStudentID));
  // The font size after the long name. The short name at the end must leave the font at least this
  // large and back at the window's own size.
  const double long_size = w.lblStudentID->font().pointSizeF();
  // Forty wide letters, longer still, and then short again: the font follows the caption
  // both ways.
  const QString names[] = {QString(40, QChar('W')), QString(120, QChar('W')), forty + " " + forty};
  for (const QString& name : names) {
    w.StudentName = name;
    // StudentName is set directly, so ShowProblemSummary must be called to rebuild the caption and
    // refit the font.
    w.ShowProblemSummary();
    ASSERT_TRUE(w.lblStudentID->Caption().endsWith(name));
    EXPECT_TRUE(CaptionFits(*w.lblStudentID)) << name.toStdString();
  }
  w.StudentName = "Pat";
  w.ShowProblemSummary();
  EXPECT_TRUE(CaptionFits(*w.lblStudentID));
  EXPECT_GE(w.lblStudentID->font().pointSizeF(), long_size);
  EXPECT_EQ(w.lblStudentID->font().pointSizeF(), w.font().pointSizeF());
}

// Mean luminance, 0 (black) to 255 (white).
double MeanLuminance(const QImage& img) {
  // Accumulated as double, since a 1400 x 1400 image of values up to 255 sums to about 5e8.
  double sum = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
  }
  // Divides by the pixel count; an empty image gives 0/0, NaN, which fails every EXPECT_GT.
  return sum / (static_cast<double>(img.width()) * img.height());
}

TEST(LayoutPictures, SizesDepthAndLightness) {
  const QImage background = MakeBackgroundPicture();
  EXPECT_EQ(background.size(), QSize(1400, 1400));
  EXPECT_EQ(background.depth(), 24);
  const QImage button = MakeTestButtonPicture();
  EXPECT_EQ(button.size(), QSize(731, 553));
  EXPECT_EQ(button.depth(), 24);
  // Black captions and black box texts must stay readable over both.
  EXPECT_GT(MeanLuminance(background), 200.0);
  EXPECT_GT(MeanLuminance(button), 200.0);
  // Pictures, not flat fills.
  EXPECT_GT(background.convertToFormat(QImage::Format_Indexed8).colorCount(), 16);
}

TEST_F(LayoutTest, WindowShowsTheBackgroundAndTestButtonsTheirPictureInArial) {
  // Where no control stands (the top-left margin) the window shows the background picture.
  const QImage shot = w->grab().toImage();
  const QImage background = MakeBackgroundPicture();
  // The nearest controls start at 120 twips, pixel 8, so points with both coordinates below 8 lie
  // in the bare margin.
  for (QPoint at : {QPoint(2, 2), QPoint(5, 3), QPoint(3, 7)}) {
    EXPECT_EQ(QColor(shot.pixel(at)), QColor(background.pixel(at))) << at.x() << "," << at.y();
  }
  CommandButton* tests[] = {w->cmdTest1, w->cmdTest2, w->cmdTest3, w->cmdTest4,
                            w->cmdTest5, w->cmdTest6, w->cmdTest7, w->cmdTest8};
  // The first test button's texture is the reference; it must exist and be light before the others
  // are compared with it.
  const QImage first = tests[0]->palette().brush(QPalette::Button).textureImage();
  ASSERT_FALSE(first.isNull());
  EXPECT_GT(MeanLuminance(first), 200.0);
  for (CommandButton* b : tests) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_EQ(b->font().family(), "Arial");
    // Every test button must carry the same texture image as the first, compared by content.
    EXPECT_EQ(b->palette().brush(QPalette::Button).textureImage(), first);
  }
  // The other buttons keep the plain look.
  EXPECT_TRUE(w->cmdBegin->palette().brush(QPalette::Button).textureImage().isNull());
}

// Each row disconnects one event from its handler: disconnecting succeeds only when exactly
// that connection was made.
struct Wire {
  const char* what;
  // Returns whether exactly that connection existed and was removed.
  bool (*disconnect)(frmFluvane&);
};

// Builds a Wire from a control name: ## pastes the name onto _Click, so the click must reach the
// handler named after this control.
#define CLICK(c) \
  {#c, [](frmFluvane& f) { return QObject::disconnect(f.c, &QPushButton::clicked, &f, &frmFluvane::c##_Click); }}
#define CHANGE(c) \
  {#c, [](frmFluvane& f) { return QObject::disconnect(f.c, &QLineEdit::textChanged, &f, &frmFluvane::c##_Change); }}
// Scroll bars use valueChanged but handlers named with _Change, the same suffix as the text boxes.
#define SCROLL(c) \
  {#c, [](frmFluvane& f) { return QObject::disconnect(f.c, &QAbstractSlider::valueChanged, &f, &frmFluvane::c##_Change); }}
#define MOUSE(c) \
  {#c, [](frmFluvane& f) { return QObject::disconnect(f.c, &PictureBox::MouseDown, &f, &frmFluvane::c##_MouseDown); }}

// Each row is run once on a fresh window. A row listed twice would fail the second time, because
// its connection is already gone.
const Wire kWires[] = {
    CLICK(cmdNumericalScheme), CLICK(cmdTest1), CLICK(cmdTest2), CLICK(cmdTest3),
    CLICK(cmdTest4), CLICK(cmdTest5), CLICK(cmdTest6), CLICK(cmdTest7), CLICK(cmdTest8),
    CLICK(cmdBegin), CLICK(cmdDocumentation), CLICK(cmdRestart), CLICK(cmdContinue),
    CLICK(cmdPause), CLICK(cmdGetDiffConsts), CLICK(cmdWriteSetUp), CLICK(cmdReadSetUp),
    CLICK(cmdGetTitle), CLICK(cmdSoundWave), CLICK(cmdBoundaryConditionType),
    CLICK(cmdMultiplePlots), CLICK(cmdSinglePlots), CLICK(cmdReset), CLICK(cmdDeselect),
    CLICK(cmdSelect),
    CHANGE(txtDensity), CHANGE(txtPressure), CHANGE(txtVelocity), CHANGE(txtMSelected),
    CHANGE(txtNGridCells), CHANGE(txtCourantNumber), CHANGE(txtMSec), CHANGE(txtNPeriods),
    CHANGE(txtNPlotsPerPeriod), CHANGE(txtStoredStateNumber),
    SCROLL(hsbDensity), SCROLL(hsbPressure), SCROLL(hsbVelocity), SCROLL(hsbMSelected),
    // The stored-state bar's changes reach its change or its scroll handler, by whether the
    // thumb is held (the browsing tests drive both).
    {"vsbStoredStateNumber",
     [](frmFluvane& f) {
       // A null slot disconnects every connection from valueChanged to the window. The row passes
       // when the change handler, the scroll handler or both are wired, and it removes them all.
       return QObject::disconnect(f.vsbStoredStateNumber, &QAbstractSlider::valueChanged, &f,
                                  nullptr);
     }},
    MOUSE(pctDensityPlot), MOUSE(pctPressurePlot), MOUSE(pctVelocityPlot), MOUSE(pctSpaceTime),
    {"pctSpaceTime click",
     [](frmFluvane& f) {
       // The space-time picture has three wirings: mouse down above, plus click and double click
       // here.
       return QObject::disconnect(f.pctSpaceTime, &PictureBox::Click, &f,
                                  &frmFluvane::pctSpaceTime_Click);
     }},
    {"pctSpaceTime double click",
     [](frmFluvane& f) {
       return QObject::disconnect(f.pctSpaceTime, &PictureBox::DblClick, &f,
                                  &frmFluvane::pctSpaceTime_DblClick);
     }},
    {"lstGrayVariable",
     [](frmFluvane& f) {
       // The list reacts to Click, not to a selection-change signal.
       return QObject::disconnect(f.lstGrayVariable, &ListBox::Click, &f,
                                  &frmFluvane::lstGrayVariable_Click);
     }},
    {"tmrMetronome",
     [](frmFluvane& f) {
       // The metronome tick must reach tmrMetronome_Timer; stopping the timer in SetUp does not
       // remove this connection.
       return QObject::disconnect(f.tmrMetronome, &QTimer::timeout, &f,
                                  &frmFluvane::tmrMetronome_Timer);
     }},
};
#undef CLICK
#undef CHANGE
#undef SCROLL
#undef MOUSE

// The negative check comes first, so a disconnect that succeeded for any pair at all would already
// fail here.
TEST_F(LayoutTest, EveryEventReachesItsOwnHandler) {
  // A handler wired to a neighbouring control would not count: Begin does not pause.
  EXPECT_FALSE(QObject::disconnect(w->cmdBegin, &QPushButton::clicked, w.get(),
                                   &frmFluvane::cmdPause_Click));
  for (const Wire& wire : kWires) {
    // wire.what names the failing row in the message, since the loop has no SCOPED_TRACE.
    EXPECT_TRUE(wire.disconnect(*w)) << wire.what;
  }
}

}  // namespace
}  // namespace fluvane
