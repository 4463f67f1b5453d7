// The eight test buttons on every grid the cells box takes, 6 to 5001 cells: each file Write
// Setup makes is taken back by Read Setup with the same list, each control point at its place.
// Eight shards of grids, each its own test, so that they run side by side.
#include <gtest/gtest.h>

#include "setup_file_fixture.h"

namespace fluvane {
namespace {

constexpr int kShards = 8;

class GridSweep : public testing::SetUpFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(GridSweep, EveryTestReadsBackOnEveryGrid) {
  const QString path = Path("setup.txt");
  // A store of two slots keeps the large grids quick.
  w->txtNPlotsPerPeriod->SetText("1");
  CommandButton* const tests[] = {w->cmdTest1, w->cmdTest2, w->cmdTest3, w->cmdTest4,
                                  w->cmdTest5, w->cmdTest6, w->cmdTest7, w->cmdTest8};
  for (int n = 6 + GetParam(); n <= 5001; n += kShards) {
    w->txtNGridCells->SetText(QString::number(n));
    ASSERT_EQ(w->NGridCells, n);
    for (int t = 0; t < 8; ++t) {
      tests[t]->click();
      const testing::Problem before = testing::ProblemOf(*w);
      Write(path);
      Read(path);
      ASSERT_EQ(MessageCount(), 0) << n << " cells, Test " << t + 1 << ": "
                                   << prompts->Messages()[0].toStdString();
      const testing::Problem read = testing::ProblemOf(*w);
      ASSERT_EQ(read.cells, before.cells) << n << " cells, Test " << t + 1;
      ASSERT_EQ(read.positions, before.positions) << n << " cells, Test " << t + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, GridSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace fluvane
