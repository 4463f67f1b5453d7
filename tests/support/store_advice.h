// Reads what Begin's notice about a store too small for its run tells the student to do, so
// that a test can do just that: press Restart, type the numbers into the boxes it names, press
// the test button again where it says so, and Begin.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "frmFluvane.h"

namespace fluvane::testing {

struct StoreAdvice {
  // A number to type and the label of its box ("Time Units to Run", ...).
  struct Setting {
    QString number;
    QString box;
  };
  // Each way on its own keeps the whole run.
  std::vector<std::vector<Setting>> ways;
  bool press_test_again = false;
};

// The advice of a notice; no ways when the notice gives none the test can follow.
inline StoreAdvice ReadStoreAdvice(const QString& notice) {
  StoreAdvice advice;
  static const QRegularExpression sentence(
      R"(To keep the whole run, press Restart, type (.+?)(?: \(or (.+?)\))?)"
      R"((, press the test button again)? and press Begin\.)");
  static const QRegularExpression setting(R"(^(\S+)(?: or more)? in (.+)$)");
  const QRegularExpressionMatch m = sentence.match(notice);
  if (!m.hasMatch()) return advice;
  advice.press_test_again = !m.captured(3).isEmpty();
  for (int k : {1, 2}) {
    if (m.captured(k).isEmpty()) continue;
    std::vector<StoreAdvice::Setting> way;
    for (const QString& piece : m.captured(k).split(" and ")) {
      const QRegularExpressionMatch s = setting.match(piece);
      if (!s.hasMatch()) return {};
      way.push_back({s.captured(1), s.captured(2)});
    }
    advice.ways.push_back(way);
  }
  return advice;
}

// The box with this label; null for a label the window does not have.
inline TextBox* BoxLabelled(frmFluvane& w, const QString& label) {
  if (label == w.lblNGridCells->Caption()) return w.txtNGridCells;
  if (label == w.lblNPlotsPerPeriod->Caption()) return w.txtNPlotsPerPeriod;
  if (label == w.lblNPeriods->Caption()) return w.txtNPeriods;
  return nullptr;
}

// Restart, then the numbers of one way typed into their boxes; false when a box is not found.
inline bool TypeStoreAdvice(frmFluvane& w, const std::vector<StoreAdvice::Setting>& way) {
  w.cmdRestart_Click();
  for (const StoreAdvice::Setting& s : way) {
    TextBox* box = BoxLabelled(w, s.box);
    if (!box) return false;
    box->SetText(s.number);
  }
  return true;
}

}  // namespace fluvane::testing
