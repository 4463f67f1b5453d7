// Renders the window as it opens into a PNG file, without a display:
//   fluvane_screenshot <file.png> [student name]
//                      [run | test<k>[:scheme] | soundwave[:scheme] | setup <set-up file>]
// The name prompt is answered with the given name (default "Pat Q. Student"). With "run" the
// start-up problem is first run from Begin to its automatic stop, tick by tick; "test5:Brevis"
// first presses Test 5 and chooses the scheme Brevis, "soundwave" presses Sound Wave (its
// prompts keep their values), and either is then run to its stop the same way. After the run,
// "big" double-clicks the space-time picture into its big layout ("small" clicks it), and a
// further argument chooses the space-time variable ("Pressure", "FSmoke", ...):
//   fluvane_screenshot big.png "Pat Q. Student" run big FSmoke
// With "setup" the set-up file is read through Read Setup first.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "frmFluvane.h"
#include "scripted_dialogs.h"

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
  const QString mode = argc > 3 ? QString(argv[3]) : QString();
  const QString setup = mode.section(':', 0, 0);
  const QString scheme = mode.section(':', 1);
  if (setup.startsWith("test") || setup == "soundwave") {
    window.Metronome()->stop();
    if (setup == "soundwave") {
      window.cmdSoundWave_Click();
    } else {
      using Click = void (fluvane::frmFluvane::*)();
      const Click clicks[8] = {
          &fluvane::frmFluvane::cmdTest1_Click, &fluvane::frmFluvane::cmdTest2_Click,
          &fluvane::frmFluvane::cmdTest3_Click, &fluvane::frmFluvane::cmdTest4_Click,
          &fluvane::frmFluvane::cmdTest5_Click, &fluvane::frmFluvane::cmdTest6_Click,
          &fluvane::frmFluvane::cmdTest7_Click, &fluvane::frmFluvane::cmdTest8_Click};
      const int k = setup.mid(4).toInt();
      if (k < 1 || k > 8) {
        std::fprintf(stderr, "no button %s\n", qPrintable(setup));
        return 2;
      }
      (window.*clicks[k - 1])();
    }
    if (!scheme.isEmpty()) window.SchemeName = scheme;
  }
  if (mode == "run" || !scheme.isEmpty() || setup.startsWith("test") || setup == "soundwave") {
    window.Metronome()->stop();
    window.cmdBegin_Click();
    for (int ticks = 0; window.Paused == 0 && ticks < 100000; ++ticks) window.tmrMetronome_Timer();
    QApplication::processEvents();
  }
  if (mode == "setup") {
    if (argc > 4) prompts->Answer(QString::fromLocal8Bit(argv[4]));
    window.cmdReadSetUp_Click();
    for (const QString& m : prompts->Messages()) std::fprintf(stderr, "%s\n", qPrintable(m));
  } else {
    const QString layout = argc > 4 ? QString(argv[4]) : QString();
    if (layout == "big") window.pctSpaceTime_DblClick();
    if (layout == "small") window.pctSpaceTime_Click();
    if (argc > 5 && !window.lstGrayVariable->SelectText(QString::fromLocal8Bit(argv[5])))
      std::fprintf(stderr, "no variable %s in the list\n", argv[5]);
  }
  QApplication::processEvents();

  const QString path = QString::fromLocal8Bit(argv[1]);
  if (!window.grab().save(path, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %d x %d pixels\n", argv[1], window.width(), window.height());
  return 0;
}
