// Modal prompts behind one interface: the window asks through it, the real implementation
// opens Qt dialogs, and tests install a scripted one (tests/support) that answers from a queue.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QFont;
class QWidget;

namespace fluvane {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Returns the typed text, or the empty text when cancelled. The position is the top-left
  // corner of the box in twips from the screen's top-left corner, when given.
  virtual QString InputBox(const QString& prompt, const QString& title,
                           const QString& default_answer,
                           std::optional<QPoint> position_twips) = 0;
  // A message with an OK button.
  virtual void MsgBox(const QString& text, const QString& title) = 0;
  // A message that does not wait for its OK: the window goes on working, and a run goes on
  // running, while it stands.
  virtual void Notice(const QString& text, const QString& title) { MsgBox(text, title); }
  // File dialogs; the filter is a list of "description|pattern" pairs joined by '|'
  // ("Set-up files (*.txt)|*.txt|All files (*.*)|*.*"), and filter_index picks the pair
  // selected when the dialog opens, counted from 1. Empty result: cancelled.
  virtual QString OpenFileName(const QString& title, const QString& filter,
                               int filter_index = 1) = 0;
  virtual QString SaveFileName(const QString& title, const QString& filter,
                               int filter_index = 1) = 0;
};

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}
  QString InputBox(const QString& prompt, const QString& title, const QString& default_answer,
                   std::optional<QPoint> position_twips) override;
  void MsgBox(const QString& text, const QString& title) override;
  void Notice(const QString& text, const QString& title) override;
  QString OpenFileName(const QString& title, const QString& filter,
                       int filter_index = 1) override;
  QString SaveFileName(const QString& title, const QString& filter,
                       int filter_index = 1) override;

  // "Set-up files|*.txt|All files|*.*" as Qt's name filter list.
  static QString QtFilter(const QString& filter);
  // The Qt name filter of pair `filter_index` (from 1); empty when there is no such pair.
  static QString QtFilterAt(const QString& filter, int filter_index);
  // The width in pixels that a title bar needs to show `title` whole: the text, a little
  // larger and bolder than `font` as window managers draw titles, with room for the icon and
  // three buttons.
  static int TitleBarWidth(const QString& title, const QFont& font);

 private:
  QWidget* owner_;
};

}  // namespace fluvane
