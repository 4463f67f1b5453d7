// Measures keystrokes into the two run-length boxes at 5001 cells, typed as a student types
// them: every keystroke changes the box's text, and every accepted text re-sizes the eight
// stored-state arrays (up to the store's memory budget) while state 0 is kept.
//   Plots / Time Unit: "200000" typed over the selected text, then erased key by key;
//   Time Units to Run: "100" typed over the selected text, then erased key by key.
// Each sequence runs several rounds; the table gives the median and the slowest time of each
// keystroke, in milliseconds.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frmFluvane.h"
#include "scripted_dialogs.h"

namespace {

constexpr int kCells = 5001;
constexpr int kRounds = 7;
constexpr double kTargetMs = 50.0;

struct Keystroke {
  std::string label;  // the text before and after the key
  std::vector<double> ms;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Clock(fluvane::TextBox* box, Qt::Key key, char ch) {
  const auto t0 = std::chrono::steady_clock::now();
  if (ch != 0) QTest::keyClick(box, ch);
  else QTest::keyClick(box, key);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Types `typed` over the box's selected text, one key at a time, then erases it with
// Backspace back to one character, and finally restores `restore`. Returns the slowest median.
double TypeAndErase(fluvane::frmFluvane& w, fluvane::TextBox* box, const char* name,
                    const std::string& typed, const QString& restore) {
  std::vector<Keystroke> keys;
  for (int round = 0; round < kRounds; ++round) {
    box->setFocus();
    box->selectAll();
    std::size_t k = 0;
    for (char ch : typed) {
      const std::string before = k == 0 ? "(selection)" : box->Text().toStdString();
      const double ms = Clock(box, Qt::Key_unknown, ch);
      if (round == 0) keys.push_back({"\"" + before + "\" -> \"" + box->Text().toStdString() + "\"", {}});
      keys[k++].ms.push_back(ms);
    }
    for (std::size_t left = typed.size(); left > 1; --left) {
      const std::string before = box->Text().toStdString();
      const double ms = Clock(box, Qt::Key_Backspace, 0);
      if (round == 0) keys.push_back({"\"" + before + "\" -> \"" + box->Text().toStdString() + "\" (Backspace)", {}});
      keys[k++].ms.push_back(ms);
    }
    box->SetText(restore);
  }
  std::printf("%s, N = %d, %lld values per stored array at most, %d state slots at the end:\n",
              name, w.NGridCells, w.StoredValuesLimit, w.NStateSlots);
  double worst = 0;
  for (const Keystroke& key : keys) {
    const double median = Median(key.ms);
    worst = std::max(worst, median);
    std::printf("  %-36s median %8.3f ms  slowest %8.3f ms\n", key.label.c_str(), median,
                *std::max_element(key.ms.begin(), key.ms.end()));
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  auto dialogs = std::make_unique<fluvane::ScriptedDialogs>();
  dialogs->Answer("bench");
  fluvane::frmFluvane w(std::move(dialogs));
  w.Metronome()->stop();
  w.txtNGridCells->SetText(QString::number(kCells));
  if (w.NGridCells != kCells || w.Paused == 0 || w.Time != 0) {
    std::printf("the window is not paused at time 0 on %d cells: nothing measured\n", kCells);
    return 1;
  }
  const QString plots = w.txtNPlotsPerPeriod->Text();
  const QString periods = w.txtNPeriods->Text();
  const double worst_plots =
      TypeAndErase(w, w.txtNPlotsPerPeriod, "Plots / Time Unit", "200000", plots);
  const double worst_periods = TypeAndErase(w, w.txtNPeriods, "Time Units to Run", "100", periods);
  const double worst = std::max(worst_plots, worst_periods);
  std::printf("slowest keystroke (median) %.3f ms: %s the %.0f ms target\n", worst,
              worst <= kTargetMs ? "within" : "OVER", kTargetMs);
  return 0;
}
