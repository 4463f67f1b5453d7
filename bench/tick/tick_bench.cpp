// Measures one metronome tick of the start-up problem: the tick's time steps through the
// scheme library and the three line-plot repaints, in milliseconds and as a fraction of the
// 5 ms metronome interval.
//   bench_tick [scheme]      (default Corva)
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "frmFluvane.h"
#include "scripted_dialogs.h"

namespace {

void Measure(int cells, const QString& scheme) {
  auto dialogs = std::make_unique<fluvane::ScriptedDialogs>();
  dialogs->Answer("bench");
  fluvane::frmFluvane w(std::move(dialogs));
  w.Metronome()->stop();
  w.SchemeName = scheme;
  if (cells != w.NGridCells) w.txtNGridCells->SetText(QString::number(cells));
  w.cmdBegin_Click();
  w.tmrMetronome_Timer();  // the first tick sizes the step arrays and loads the library
  std::vector<double> ms;
  while (w.Paused == 0 && ms.size() < 200) {
    const auto t0 = std::chrono::steady_clock::now();
    w.tmrMetronome_Timer();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count());
  }
  if (ms.empty()) {
    std::printf("N = %d: the run stopped before it could be measured\n", cells);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  std::printf("%-8s N = %4d  %3d steps/tick  median %.3f ms/tick (%.2f of the 5 ms interval), "
              "min %.3f ms, %zu ticks\n",
              scheme.toStdString().c_str(), w.NGridCells, w.StepsPerTick(), median,
              median / 5.0, ms.front(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString scheme = argc > 1 ? QString(argv[1]) : QString("Corva");
  Measure(400, scheme);
  Measure(5001, scheme);
  return 0;
}
