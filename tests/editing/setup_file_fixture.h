// Set-up files through the window: Write Setup and Read Setup clicked as a student does it,
// with the file dialogs answered from a script, and the problem a file rebuilds.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "list_fixture.h"
#include "setup_file/broken_files.h"

namespace fluvane::testing {

class SetUpFileTest : public ListFixture {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The buttons clicked, as a student does it.
  void Write(const QString& path) {
    prompts->Answer(path);
    w->cmdWriteSetUp->click();
  }
  void Read(const QString& path) {
    prompts->Answer(path);
    w->cmdReadSetUp->click();
  }
  static std::string Bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  static void Save(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
  }
  // A list of three control points whose values the value boxes show in full, so that the
  // rebuild gives back exactly what was written.
  void MakeCleanList() {
    w->cmdReset_Click();
    Select(1, "1", "1", "0");
    Select(100, "2.5", "3.25", "-0.75");
    Select(400, "0.125", "0.1", "0");
    w->txtCourantNumber->SetText("0.5");
    w->txtNPeriods->SetText("2");
    w->txtNPlotsPerPeriod->SetText("100");
    ASSERT_EQ(Cells(), (std::vector<int>{0, 1, 100, 400, 401}));
  }
  int MessageCount() const { return int(prompts->Messages().size()); }

  QTemporaryDir dir;
};

// The problem a file rebuilds: the list and the cells, and the plot ranges.
struct Problem {
  std::vector<int> cells;
  std::vector<double> positions, values, ranges;
};

inline Problem ProblemOf(const frmFluvane& w) {
  Problem p;
  for (int k = 0; k <= w.NSelected + 1; ++k) {
    p.cells.push_back(w.SelectedCell(k));
    p.positions.push_back(w.SelectedX(k));
    p.values.insert(p.values.end(), {w.SelectedRho(k), w.SelectedP(k), w.SelectedVX(k)});
  }
  for (int i = 0; i <= w.NGridCells + 1; ++i)
    p.values.insert(p.values.end(), {w.Rho(i), w.P(i), w.VX(i)});
  p.ranges = {w.RhoMin, w.RhoMax, w.PMin, w.PMax, w.VXMin, w.VXMax};
  return p;
}

// Each value of `b` equal to that of `a` within `tolerance` (relative, and absolute near 0).
inline void ExpectClose(const std::vector<double>& a, const std::vector<double>& b,
                        double tolerance, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i)
    ASSERT_NEAR(a[i], b[i], tolerance * std::max(1.0, std::abs(a[i]))) << what << " " << i;
}

}  // namespace fluvane::testing
