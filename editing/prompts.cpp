// Implements the window's parameter prompts: the boundary types, the shock constants, the
// scheme with the Mflop/s meter switch, the student's title line and the documentation notice.
// A cancelled prompt, an empty answer or text that is not a number keeps the present value.
#include <QPoint>
#include <algorithm>

#include "editing_common.h"

namespace fluvane {

namespace {

// Where the parameter prompts open, in twips from the screen's top-left corner.
const QPoint kPromptPlace(3000, 3000);

const QString kBoundaryChoices = "4=periodic, 1=reflecting, 2=continuation";
const QString kSchemePrompt =
    "Type the name of the numerical scheme.  "
    "Choose from:  Corva (64-bit), Corva32, Lentis32, or Brevis (32-bit).";

// Asks for a whole number (halves to even), offering the present value.
void AskWhole(frmFluvane& w, const QString& prompt, const QString& title, int& value) {
  const QString answer =
      w.Prompts().InputBox(prompt, title, QString::number(value), kPromptPlace);
  if (const std::optional<int32_t> n = ParseWholeNumber(answer)) value = *n;
}

// Asks for a decimal number, offering the present value.
void AskNumber(frmFluvane& w, const QString& prompt, const QString& title, double& value) {
  const QString answer = w.Prompts().InputBox(prompt, title, GeneralText(value), kPromptPlace);
  if (const std::optional<double> v = ParseNumber(answer)) value = *v;
}

bool IsSchemeName(const QString& name) {
  return name == "Corva" || name == "Corva32" || name == "Lentis32" || name == "Brevis";
}

}  // namespace

void frmFluvane::cmdBoundaryConditionType_Click() {
  if (!PausedAtTimeZero()) return;
  AskWhole(*this, "Type the value of the left boundary condition type:  " + kBoundaryChoices,
           "Get MnBdry", MnBdry);
  // A periodic left end makes both ends periodic.
  if (MnBdry == 4) {
    MxBdry = 4;
    return;
  }
  AskWhole(*this, "Type the value of the right boundary condition type:  " + kBoundaryChoices,
           "Get MxBdry", MxBdry);
}

void frmFluvane::cmdGetDiffConsts_Click() {
  if (!PausedAtTimeZero()) return;
  AskNumber(*this, "Type the value of the PPM shock diffusion constant, difcon", "Get difcon",
            difcon);
  AskNumber(*this, "Type the value of the PPM shock detection constant, shkjmp", "Get shkjmp",
            shkjmp);
  AskNumber(*this, "Type the value of the PPM shock diffusion constant, wavhaf", "Get wavhaf",
            wavhaf);
}

void frmFluvane::cmdNumericalScheme_Click() {
  if (!PausedAtTimeZero()) return;
  const QString answer =
      dialogs_->InputBox(kSchemePrompt, "Specify Scheme", SchemeName, kPromptPlace);
  // A cancelled prompt keeps the scheme; a name that is none of the four (letter case counts)
  // gives Corva and one more chance.
  if (!answer.isEmpty()) {
    if (IsSchemeName(answer)) {
      SchemeName = answer;
    } else {
      SchemeName = "Corva";
      const QString again =
          dialogs_->InputBox(kSchemePrompt, "Specify Scheme", SchemeName, kPromptPlace);
      if (IsSchemeName(again)) SchemeName = again;
    }
  }

  int meter = MflopMetering;
  AskWhole(*this, "Do you want the meagflop/s meter to be turned on?",
           "Type 1 for Mflop/s metering,  0 to run without this overhead:", meter);
  MflopMetering = std::clamp(meter, 0, 1);
}

void frmFluvane::cmdGetTitle_Click() {
  IDAndTitle = dialogs_->InputBox("Enter your name, the date, and a title for this"
                                  " experiment:",
                                  "Get ID and Title", QString(), std::nullopt);
  lblStudentID->SetCaption(IDAndTitle);
  TitleSet = 1;
}

void frmFluvane::cmdDocumentation_Click() {
  dialogs_->MsgBox(
      "The documentation for this utility program is contained in the file\r\n"
      "Kelvora-Handbook.doc\r\n"
      "Avialiable on the Web at  the README.md file that comes with this program\r\n"
      "READ IT!!",
      "Fluvane");
}

}  // namespace fluvane
