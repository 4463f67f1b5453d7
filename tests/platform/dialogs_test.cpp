// The scripted prompts answer from a queue and record what was asked; the Qt filter list is
// made from the "description|pattern" pairs.
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "dialogs.h"
#include "platform/app_instance.h"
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

// The input box as it stands while it waits for its answer: its width, and whether its title
// fits into that width beside the title bar's buttons.
struct OpenInputBox {
  int width = 0;
  int title_needs = 0;
  int prompt_needs = 0;
  bool seen = false;
};

OpenInputBox MeasureInputBox(const QString& prompt, const QString& title) {
  PlatformApp();
  QWidget owner;
  QtDialogs dialogs(&owner);
  OpenInputBox seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.seen = true;
    seen.width = box->width();
    seen.title_needs = QtDialogs::TitleBarWidth(title, box->font());
    seen.prompt_needs = QFontMetrics(box->font()).horizontalAdvance(prompt);
    box->reject();
  });
  dialogs.InputBox(prompt, title, "Pat Q. Student", QPoint(3000, 3000));
  return seen;
}

TEST(Dialogs, InputBoxIsAsWideAsItsTitleNeeds) {
  const QString titles[] = {"Get Student Name",
                            "A much longer title for a prompt box, as wide as it is", "x"};
  for (const QString& title : titles) {
    const OpenInputBox box = MeasureInputBox("Type your name", title);
    ASSERT_TRUE(box.seen) << title.toStdString();
    // The title text itself with room for an icon and three buttons.
    EXPECT_GT(box.title_needs, QFontMetrics(QFont()).horizontalAdvance(title))
        << title.toStdString();
    EXPECT_GE(box.width, box.title_needs) << title.toStdString();
  }
  // A long prompt still widens the box beyond its title.
  const QString prompt(200, QChar('w'));
  const OpenInputBox wide = MeasureInputBox(prompt, "t");
  EXPECT_GT(wide.width, wide.prompt_needs);
}

TEST(Dialogs, NoticeDoesNotWaitForItsAnswer) {
  PlatformApp();
  QWidget owner;
  QtDialogs dialogs(&owner);
  // Returns at once (a modal box would wait here for ever), leaving the message standing.
  dialogs.Notice("The store is full.", "Stored states");
  const auto boxes = owner.findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0]->isVisible());
  EXPECT_FALSE(boxes[0]->isModal());
  EXPECT_EQ(boxes[0]->text(), "The store is full.");
  EXPECT_EQ(boxes[0]->windowTitle(), "Stored states");
  // The scripted prompts record a notice as a message.
  ScriptedDialogs scripted;
  scripted.Notice("n", "t");
  EXPECT_EQ(scripted.Messages(), std::vector<QString>{"n"});
}

}  // namespace
}  // namespace fluvane
