// A quick check of Corva on Test 1 (a Sod-type tube) against the exact solution of the
// scheme suite, run as the main loop runs it; the full parametrised accuracy tables live in
// tests/schemes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gas_run.h"
#include "library_files.h"

namespace fluvane::testing {
namespace {

class Sod : public ::testing::TestWithParam<Scheme> {};

// At 200 cells the error is within twice the N = 400 figure every library meets on Test 1
// (1.12e-3; first-order convergence at the jumps), and it falls by at least 1.7 from 100 to
// 200 cells.
TEST_P(Sod, ErrorSmallAndFallingWithResolution) {
  const Scheme scheme = GetParam();
  SKIP_UNLESS_BUILT(scheme);
  SchemeCaller caller;
  const TestRun coarse = RunTestProblem(caller, SchemeLabel(scheme), 1, 100);
  const TestRun fine = RunTestProblem(caller, SchemeLabel(scheme), 1, 200);
  ASSERT_TRUE(coarse.report.reached) << coarse.report.failure;
  ASSERT_TRUE(fine.report.reached) << fine.report.failure;
  EXPECT_TRUE(fine.report.finite_positive) << fine.report.first_bad;
  EXPECT_LT(fine.l1, 2.0 * 1.12e-3);
  EXPECT_GT(coarse.l1 / fine.l1, 1.7);
  std::printf("%s Test 1: L1 %.3e (N=100), %.3e (N=200)\n", SchemeLabel(scheme).c_str(),
              coarse.l1, fine.l1);
}

INSTANTIATE_TEST_SUITE_P(Corva, Sod, ::testing::Values(Scheme::kCorva, Scheme::kCorva32),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
