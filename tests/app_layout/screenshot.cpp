// Renders the window as it opens into a PNG file, without a display:
//   fluvane_screenshot <file.png> [student name] [run | setup <set-up file>]
// The name prompt is answered with the given name (default "Pat Q. Student"). With "run" the
// start-up problem is first run from Begin to its automatic stop, tick by tick; with "setup"
// the set-up file is read through Read Setup first.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "frmFluvane.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <file.png> [student name]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  auto dialogs = std::make_unique<fluvane::ScriptedDialogs>();
  dialogs->Answer(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString("Pat Q. Student"));
  fluvane::ScriptedDialogs* prompts = dialogs.get();
  fluvane::frmFluvane window(std::move(dialogs));
  window.show();
  QApplication::processEvents();
  if (argc > 3 && QString(argv[3]) == "run") {
    window.Metronome()->stop();
    window.cmdBegin_Click();
    for (int ticks = 0; window.Paused == 0 && ticks < 100000; ++ticks) window.tmrMetronome_Timer();
    QApplication::processEvents();
  }
  if (argc > 4 && QString(argv[3]) == "setup") {
    prompts->Answer(QString::fromLocal8Bit(argv[4]));
    window.cmdReadSetUp_Click();
    for (const QString& m : prompts->Messages()) std::fprintf(stderr, "%s\n", qPrintable(m));
    QApplication::processEvents();
  }

  const QString path = QString::fromLocal8Bit(argv[1]);
  if (!window.grab().save(path, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %d x %d pixels\n", argv[1], window.width(), window.height());
  return 0;
}
