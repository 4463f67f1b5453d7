// Drives the window as a student does for the test problems and the sound wave: the buttons,
// the answers to the sound-wave prompts, and a run from Begin to the automatic stop.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "frmFluvane.h"
#include "support/scripted_dialogs.h"

namespace fluvane::testing {

// Presses Test 1 .. Test 8.
inline void PressTest(frmFluvane& w, int test) {
  switch (test) {
    case 1: w.cmdTest1_Click(); break;
    case 2: w.cmdTest2_Click(); break;
    case 3: w.cmdTest3_Click(); break;
    case 4: w.cmdTest4_Click(); break;
    case 5: w.cmdTest5_Click(); break;
    case 6: w.cmdTest6_Click(); break;
    case 7: w.cmdTest7_Click(); break;
    case 8: w.cmdTest8_Click(); break;
    default: ADD_FAILURE() << "no button Test " << test;
  }
}

// Presses Sound Wave with these answers to its seven prompts, in order (R+ amplitude and
// frequency, R- amplitude and frequency, R0 amplitude and frequency, u0); prompts beyond the
// answers given are cancelled.
inline void PressSoundWave(frmFluvane& w, const std::vector<const char*>& answers) {
  auto& scripted = static_cast<ScriptedDialogs&>(w.Prompts());
  for (const char* a : answers) scripted.Answer(a);
  w.cmdSoundWave_Click();
}

// Begin, then metronome ticks until the run pauses itself; false when it did not within
// `max_ticks` ticks.
inline bool RunToStop(frmFluvane& w, int max_ticks = 100000) {
  w.cmdBegin_Click();
  for (int k = 0; k < max_ticks && w.Paused == 0; ++k) w.tmrMetronome_Timer();
  return w.Paused != 0;
}

}  // namespace fluvane::testing
