// The scripted prompts answer from a queue and record what was asked; the Qt filter list is
// made from the "description|pattern" pairs.
#include <gtest/gtest.h>

#include "dialogs.h"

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

TEST(Dialogs, FilterIndexPicksThePairAFileDialogOpensWith) {
  const QString filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
  EXPECT_EQ(QtDialogs::QtFilterAt(filter, 1), "All Files (*.*)");
  EXPECT_EQ(QtDialogs::QtFilterAt(filter, 2), "Text Files (*.txt)");
  EXPECT_EQ(QtDialogs::QtFilterAt(filter, 3), "");
  EXPECT_EQ(QtDialogs::QtFilterAt(filter, 0), "");
  ScriptedDialogs d;
  d.SaveFileName("Save As", filter, 2);
  d.OpenFileName("Open", filter);
  EXPECT_EQ(d.Requests()[0].filter_index, 2);
  EXPECT_EQ(d.Requests()[1].filter_index, 1);
}

}  // namespace
}  // namespace fluvane
