// The scripted prompts answer from a queue and record what was asked; the Qt filter list is
// made from the "description|pattern" pairs.
#include <gtest/gtest.h>

#include "scripted_dialogs.h"

namespace fluvane {
namespace {

TEST(Dialogs, ScriptedPromptsAnswerFromTheQueueAndRecordEachRequest) {
  ScriptedDialogs d;
  d.Answer("Ann");
  EXPECT_EQ(d.InputBox("Type your name", "Get Student Name", "Pat Q. Student", QPoint(3000, 3000)),
            "Ann");
  EXPECT_EQ(d.InputBox("again", "t", "x", std::nullopt), "");  // empty queue: cancelled
  d.MsgBox("hello", "title");
  EXPECT_EQ(d.OpenFileName("Open", "Set-ups|*.txt"), "");
  ASSERT_EQ(d.Requests().size(), 4u);
  EXPECT_EQ(d.Requests()[0].default_answer, "Pat Q. Student");
  EXPECT_EQ(d.Requests()[0].position_twips, QPoint(3000, 3000));
  EXPECT_FALSE(d.Requests()[1].position_twips.has_value());
  EXPECT_EQ(d.Messages(), std::vector<QString>{"hello"});
}

TEST(Dialogs, QtFilterListFromPairs) {
  EXPECT_EQ(QtDialogs::QtFilter("Set-up files|*.txt|All files (*.*)|*.*"),
            "Set-up files (*.txt);;All files (*.*)");
  EXPECT_EQ(QtDialogs::QtFilter(""), "");
}

}  // namespace
}  // namespace fluvane
