// Prompts for tests: answers from a queue and records every request; never blocks. With an
// empty queue an input box is cancelled and a file dialog is cancelled.
#pragma once

#include <QPoint>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "dialogs.h"

namespace fluvane {

class ScriptedDialogs : public Dialogs {
 public:
  struct Request {
    enum class Kind { Input, Message, Open, Save } kind;
    QString text;    // prompt or message
    QString title;
    QString default_answer;  // input box default, or the filter of a file dialog
    std::optional<QPoint> position_twips;
    int filter_index = 0;  // the pair a file dialog opened with
  };

  void Answer(const QString& a) { answers_.push_back(a); }
  QString InputBox(const QString& prompt, const QString& title, const QString& default_answer,
                   std::optional<QPoint> position_twips) override {
    requests_.push_back({Request::Kind::Input, prompt, title, default_answer, position_twips});
    return Next();
  }
  void MsgBox(const QString& text, const QString& title) override {
    requests_.push_back({Request::Kind::Message, text, title, QString(), std::nullopt});
  }
  QString OpenFileName(const QString& title, const QString& filter,
                       int filter_index = 1) override {
    requests_.push_back({Request::Kind::Open, QString(), title, filter, std::nullopt, filter_index});
    return Next();
  }
  QString SaveFileName(const QString& title, const QString& filter,
                       int filter_index = 1) override {
    requests_.push_back({Request::Kind::Save, QString(), title, filter, std::nullopt, filter_index});
    return Next();
  }

  const std::vector<Request>& Requests() const { return requests_; }
  std::vector<QString> Messages() const {
    std::vector<QString> out;
    for (const Request& r : requests_)
      if (r.kind == Request::Kind::Message) out.push_back(r.text);
    return out;
  }
  void ClearRequests() { requests_.clear(); }
  std::size_t PendingAnswers() const { return answers_.size(); }

 private:
  QString Next() {
    if (answers_.empty()) return QString();
    QString a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::deque<QString> answers_;
  std::vector<Request> requests_;
};

}  // namespace fluvane
