// The start procedure: create the window, which initialises itself (name prompt and start-up
// problem included), then show it and run on its events.
#include <QApplication>

#include "frmFluvane.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fluvane::frmFluvane window;
  window.show();
  return app.exec();
}
