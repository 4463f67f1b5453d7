// The parameter prompts: what they ask, where and with which default, how answers become
// values (halves to even, clamps, the scheme's second chance, kept values on bad answers),
// their guard, and the title and documentation buttons that work at any time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace fluvane {
namespace {

class PromptTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    prompts->ClearRequests();
  }
  void Answers(const std::vector<QString>& answers) {
    for (const QString& a : answers) prompts->Answer(a);
  }
  int InputCount() const {
    int n = 0;
    for (const auto& r : prompts->Requests()) n += r.kind == ScriptedDialogs::Request::Kind::Input;
    return n;
  }
  const ScriptedDialogs::Request& Request(std::size_t i) const { return prompts->Requests().at(i); }
};

TEST_F(PromptTest, BoundaryTypesFromTheAnswers) {
  struct Case {
    std::vector<QString> answers;
    int left, right, prompts_shown;
  };
  const std::vector<Case> cases = {
      {{"4"}, 4, 4, 1},          // periodic: the right end follows without a prompt
      {{"1", "4"}, 1, 4, 2},     // a right type 4 is taken; periodicity comes from the left
      {{"2.5", "3.5"}, 2, 4, 2}, // halves to even
      {{"7", "-2"}, 7, -2, 2},   // no range check
      {{"", "abc"}, 1, 1, 2},    // cancelled and not a number: both keep their values
      {{" 2 ", "1e0"}, 2, 1, 2},
  };
  for (const Case& c : cases) {
    w->MnBdry = 1;
    w->MxBdry = 1;
    prompts->ClearRequests();
    Answers(c.answers);
    w->cmdBoundaryConditionType_Click();
    EXPECT_EQ(w->MnBdry, c.left) << c.answers[0].toStdString();
    EXPECT_EQ(w->MxBdry, c.right) << c.answers[0].toStdString();
    EXPECT_EQ(InputCount(), c.prompts_shown);
  }
  // The texts, titles, defaults and place of the two prompts of the last case.
  EXPECT_EQ(Request(0).text,
            "Type the value of the left boundary condition type:  "
            "4=periodic, 1=reflecting, 2=continuation");
  EXPECT_EQ(Request(0).title, "Get MnBdry");
  EXPECT_EQ(Request(0).default_answer, "1");
  EXPECT_EQ(Request(0).position_twips, QPoint(3000, 3000));
  EXPECT_EQ(Request(1).text,
            "Type the value of the right boundary condition type:  "
            "4=periodic, 1=reflecting, 2=continuation");
  EXPECT_EQ(Request(1).title, "Get MxBdry");
  EXPECT_EQ(Request(1).default_answer, "1");
}

TEST_F(PromptTest, ShockConstantsInOrderKeepingValuesOnBadAnswers) {
  Answers({"0.5", "", "x"});
  w->cmdGetDiffConsts_Click();
  EXPECT_EQ(w->difcon, 0.5);
  EXPECT_EQ(w->shkjmp, 0.2);
  EXPECT_EQ(w->wavhaf, 1.0);
  ASSERT_EQ(InputCount(), 3);
  const char* texts[3] = {"Type the value of the PPM shock diffusion constant, difcon",
                          "Type the value of the PPM shock detection constant, shkjmp",
                          "Type the value of the PPM shock diffusion constant, wavhaf"};
  const char* titles[3] = {"Get difcon", "Get shkjmp", "Get wavhaf"};
  const char* defaults[3] = {"0.3", "0.2", "1"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Request(i).text, texts[i]);
    EXPECT_EQ(Request(i).title, titles[i]);
    EXPECT_EQ(Request(i).default_answer, defaults[i]);
    EXPECT_EQ(Request(i).position_twips, QPoint(3000, 3000));
  }
}

TEST_F(PromptTest, SchemeNameWithItsOneSecondChanceAndTheMeterClamped) {
  struct Case {
    std::vector<QString> answers;
    QString scheme;
    int meter, prompts_shown;
  };
  const std::vector<Case> cases = {
      {{"Lentis32", "1"}, "Lentis32", 1, 2},
      {{"corva", "Brevis", "0"}, "Brevis", 0, 3},     // letter case counts; then accepted
      {{"corva", "corva32", "1"}, "Corva", 1, 3},     // no third prompt
      {{"Corva32", "-3"}, "Corva32", 0, 2},
      {{"Corva32", "5"}, "Corva32", 1, 2},
      {{"Corva32", "abc"}, "Corva32", 1, 2},          // not a number: the meter stays
      {{"", "0"}, "Lentis32", 0, 2},                  // cancelled: the scheme stays
  };
  w->SchemeName = "Lentis32";
  w->MflopMetering = 1;
  for (const Case& c : cases) {
    if (c.answers[0].isEmpty()) w->SchemeName = "Lentis32";
    prompts->ClearRequests();
    Answers(c.answers);
    w->cmdNumericalScheme_Click();
    EXPECT_EQ(w->SchemeName, c.scheme) << c.answers[0].toStdString();
    EXPECT_EQ(w->MflopMetering, c.meter) << c.answers[0].toStdString();
    EXPECT_EQ(InputCount(), c.prompts_shown);
  }
  // The second chance after "corva": the same prompt, now offering Corva.
  prompts->ClearRequests();
  w->SchemeName = "Brevis";
  w->MflopMetering = 1;
  Answers({"corva", "x", "0"});
  w->cmdNumericalScheme_Click();
  const QString scheme_prompt =
      "Type the name of the numerical scheme.  "
      "Choose from:  Corva (64-bit), Corva32, Lentis32, or Brevis (32-bit).";
  EXPECT_EQ(Request(0).text, scheme_prompt);
  EXPECT_EQ(Request(0).title, "Specify Scheme");
  EXPECT_EQ(Request(0).default_answer, "Brevis");
  EXPECT_EQ(Request(1).text, scheme_prompt);
  EXPECT_EQ(Request(1).default_answer, "Corva");
  EXPECT_EQ(Request(2).text, "Do you want the meagflop/s meter to be turned on?");
  EXPECT_EQ(Request(2).title, "Type 1 for Mflop/s metering,  0 to run without this overhead:");
  EXPECT_EQ(Request(2).default_answer, "1");
  EXPECT_EQ(Request(2).position_twips, QPoint(3000, 3000));
}

TEST_F(PromptTest, GuardedPromptsDoNothingOutsideAPauseAtTimeZero) {
  const std::vector<std::function<void()>> buttons = {
      [&] { w->cmdBoundaryConditionType_Click(); },
      [&] { w->cmdGetDiffConsts_Click(); },
      [&] { w->cmdNumericalScheme_Click(); },
  };
  // A run going on, and a pause at a later time: no prompt opens.
  for (int state = 0; state < 2; ++state) {
    w->Paused = state == 0 ? 0 : 1;
    w->Time = state == 0 ? 0.0 : 0.25;
    for (const auto& click : buttons) click();
    EXPECT_EQ(InputCount(), 0);
  }
  // Back at a pause at time 0 they ask again.
  w->Paused = 1;
  w->Time = 0;
  for (const auto& click : buttons) click();
  EXPECT_EQ(InputCount(), 2 + 3 + 2);
}

TEST_F(PromptTest, TitleAtAnyTimeAndACancelledOneEmptiesTheCaption) {
  w->Paused = 0;  // also while a run goes on
  prompts->Answer("Ann, 1 May, shock tube");
  w->cmdGetTitle_Click();
  EXPECT_EQ(w->lblStudentID->Caption(), "Ann, 1 May, shock tube");
  EXPECT_EQ(w->IDAndTitle, "Ann, 1 May, shock tube");
  EXPECT_EQ(w->TitleSet, 1);
  EXPECT_EQ(Request(0).text, "Enter your name, the date, and a title for this experiment:");
  EXPECT_EQ(Request(0).title, "Get ID and Title");
  EXPECT_EQ(Request(0).default_answer, "");
  EXPECT_FALSE(Request(0).position_twips.has_value());

  w->cmdGetTitle_Click();  // cancelled
  EXPECT_EQ(w->lblStudentID->Caption(), "");
  EXPECT_EQ(w->TitleSet, 1);
  // The summary no longer takes the caption.
  w->Paused = 1;
  w->ShowProblemSummary();
  EXPECT_EQ(w->lblStudentID->Caption(), "");
}

TEST_F(PromptTest, DocumentationNoticeNamesTheReadme) {
  w->Paused = 0;
  const double t = w->Time;
  w->cmdDocumentation_Click();
  ASSERT_EQ(prompts->Messages().size(), 1u);
  EXPECT_EQ(prompts->Messages()[0],
            "The documentation for this utility program is contained in the file\r\n"
            "Kelvora-Handbook.doc\r\n"
            "Avialiable on the Web at  the README.md file that comes with this program\r\n"
            "READ IT!!");
  EXPECT_EQ(w->Time, t);
  EXPECT_EQ(w->Paused, 0);
}

}  // namespace
}  // namespace fluvane
