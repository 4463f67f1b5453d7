// Measures Read Setup of a file with a control point in every cell, the longest list a file
// can hold for its grid: the reader, the commit and the rebuild that replays every entry
// through the present cell's boxes and Select. The window shows 400 cells, so a file of
// another grid is rebuilt twice (the cells box regrids and rebuilds first). Each file is read
// three times into a fresh window; the figure is the fastest read. The aim at 5001 cells is at
// most 1 s.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "frmFluvane.h"
#include "scripted_dialogs.h"
#include "setup_file/broken_files.h"

namespace {

// A control point in every cell, with values that vary from cell to cell; `plots` stored
// states per time unit over 1.5 time units.
fluvane::setupfile::SetUp DenseList(int n, int plots) {
  fluvane::setupfile::SetUp s = fluvane::testing::SmallSetUp();
  s.NGridCells = n;
  s.NPlotsPerPeriod = plots;
  s.NSelected = n;
  s.rows.clear();
  s.rows.push_back({0, -1e-7, 1, 1, 0});
  for (int i = 1; i <= n; ++i) {
    const double x = (i - 0.5) / n;
    s.rows.push_back({i, double(i) / n - 1e-7, 1 + 0.5 * std::sin(6 * x),
                      1 + 0.25 * std::cos(5 * x), 0.1 * std::sin(11 * x)});
  }
  s.rows.push_back({n + 1, 1 + 1e-7, 1, 1, 0});
  return s;
}

// Milliseconds of one Read Setup of `path` into a fresh window; negative if it was not taken.
double ReadOnce(const QString& path, int n) {
  auto dialogs = std::make_unique<fluvane::ScriptedDialogs>();
  dialogs->Answer("bench");
  fluvane::ScriptedDialogs* prompts = dialogs.get();
  fluvane::frmFluvane w(std::move(dialogs));
  w.Metronome()->stop();
  prompts->Answer(path);
  const auto t0 = std::chrono::steady_clock::now();
  w.cmdReadSetUp_Click();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (w.NGridCells != n || w.NSelected != n || !prompts->Messages().empty()) return -1;
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  int status = 0;
  // 400 states per time unit is the window's own choice; with one, the store is a single slot
  // and the figure is the rebuild's alone.
  const std::pair<int, int> cases[] = {{400, 400}, {2000, 400}, {5001, 400}, {5001, 1}};
  for (const auto& [n, plots] : cases) {
    const QString path = dir.filePath("dense" + QString::number(n) + "_" +
                                      QString::number(plots) + ".txt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    const std::string text = fluvane::setupfile::Write(DenseList(n, plots));
    f.write(text.data(), qint64(text.size()));
    f.close();
    double best = -1;
    for (int r = 0; r < 3; ++r) {
      const double ms = ReadOnce(path, n);
      if (ms < 0) {
        std::printf("N = %4d: the file was not taken\n", n);
        return 1;
      }
      best = best < 0 ? ms : std::min(best, ms);
    }
    const bool aim = n == 5001 && plots == 400;
    if (aim && best > 1000) status = 1;
    std::printf("Read Setup, a control point in every cell, N = %4d, %3d states per time unit: "
                "%7.1f ms%s\n",
                n, plots, best,
                aim ? (best <= 1000 ? "  (aim: at most 1000 ms, met)"
                                    : "  (aim: at most 1000 ms, MISSED)")
                    : "");
  }
  return status;
}
