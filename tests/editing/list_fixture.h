// The start-up window with the list edited as a student does it: the cell and the values
// typed into their boxes, then Select or Deselect pressed.
#pragma once

#include <vector>

#include "support/window_fixture.h"

namespace fluvane::testing {

class ListFixture : public WindowTest {
 protected:
  void Select(int m, const char* rho, const char* p, const char* v) {
    w->txtMSelected->SetText(QString::number(m));
    w->txtDensity->SetText(rho);
    w->txtPressure->SetText(p);
    w->txtVelocity->SetText(v);
    w->cmdSelect_Click();
  }
  void Deselect(int m) {
    w->txtMSelected->SetText(QString::number(m));
    w->cmdDeselect_Click();
  }
  // The cells of the list's entries, both end entries included.
  std::vector<int> Cells() const {
    std::vector<int> c;
    for (int k = 0; k <= w->NSelected + 1; ++k) c.push_back(w->SelectedCell(k));
    return c;
  }
};

}  // namespace fluvane::testing
