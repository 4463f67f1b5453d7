// One QApplication for the platform tests.
#pragma once

#include <QApplication>

inline QApplication& PlatformApp() {
  static int argc = 1;
  static char arg0[] = "platform-tests";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
