// Builds the window for a test as a student would see it: offscreen, the name prompt answered
// from a script, a fixed clock for the captions.
#pragma once

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "fixed_clock.h"
#include "frmFluvane.h"
#include "scripted_dialogs.h"

namespace fluvane::testing {

// One QApplication for the whole test program.
inline QApplication& App() {
  static int argc = 1;
  static char arg0[] = "fluvane-tests";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class WindowTest : public ::testing::Test {
 protected:
  // Builds the window; the name prompt is answered with `name` (empty: cancelled).
  void MakeWindow(const QString& name = "Pat Q. Student") {
    App();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    if (!name.isEmpty()) dialogs->Answer(name);
    prompts = dialogs.get();
    auto fixed = std::make_unique<FixedClock>();
    clock = fixed.get();
    w = std::make_unique<frmFluvane>(std::move(dialogs), std::move(fixed));
    w->Metronome()->stop();  // tests tick the metronome by calling its handler
  }
  void SetUp() override { MakeWindow(); }

  std::unique_ptr<frmFluvane> w;
  ScriptedDialogs* prompts = nullptr;
  FixedClock* clock = nullptr;
};

}  // namespace fluvane::testing
