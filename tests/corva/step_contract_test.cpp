// What the caller relies on from one call: only the given addresses are read, no input
// changes, results land in cells 1..VecLen, CourantOut keeps the larger value, bad sizes do
// nothing, and nothing depends on what the work space held before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chunk_data.h"
#include "corva/corva_step.h"
#include "corva_call.h"

namespace fluvane::testing {
namespace {

// The step's results do not depend on the contents of the work space it starts from: a work
// space full of NaN gives the same bits as a zeroed one (no row is read before it is written).
TEST(CorvaStep, ResultsDoNotDependOnStaleWorkSpace) {
  const ChunkData c = ShockChunk(60);
  const corva::CorvaParams<double> k =
      corva::MakeCorvaParams<double>(2e-5, 1.4, 1e-8, 1e-8, 0.3, 0.2, 1.0, 1e-6);
  const corva::ChunkInputs<double> in{c.x.data(), c.rho.data(), c.p.data(), c.vx.data(),
                                      c.vy.data(), c.smoke.data(), c.n, c.nbdy};
  std::vector<double> results[2];
  for (int pass = 0; pass < 2; ++pass) {
    auto w = std::make_unique<corva::CorvaWork<double>>();
    const unsigned char fill = pass == 0 ? 0x00 : 0xff;   // 0xff.. is a NaN pattern
    std::memset(static_cast<void*>(w.get()), fill, sizeof(*w));
    std::vector<double> rho(c.Cells()), p(c.Cells()), u(c.Cells()), v(c.Cells()), s(c.Cells());
    const corva::ChunkOutputs<double> out{rho.data(), p.data(), u.data(), v.data(), s.data(),
                                          c.nbdy - 1};
    double courant = 0.0;
    corva::CorvaStep(in, k, out, courant, *w);
    for (const auto* a : {&rho, &p, &u, &v, &s}) {
      for (int i = 1; i <= c.n; ++i) results[pass].push_back((*a)[i + c.nbdy - 1]);
    }
  }
  ASSERT_EQ(results[0].size(), results[1].size());
  for (std::size_t i = 0; i < results[0].size(); ++i) {
    ASSERT_TRUE(std::isfinite(results[0][i])) << i;
    ASSERT_EQ(results[0][i], results[1][i]) << i;
  }
}

template <typename Real>
class EntryContract : public ::testing::Test {
 protected:
  SchemeLibraries libs_;
};
using RealTypes = ::testing::Types<double, float>;
TYPED_TEST_SUITE(EntryContract, RealTypes);

// Cells 1..VecLen get finite results with density and pressure at least the floors; the
// elements outside them keep what the caller put there; CourantOut is max(received, own).
TYPED_TEST(EntryContract, WritesCellsOneToVecLenAndKeepsTheLargerCourant) {
  using Real = TypeParam;
  const ChunkData c = ShockChunk(100);
  CorvaConstants k;
  k.dt = 2e-5;
  CorvaCallResult<Real> r;
  std::string why;
  // A first call for the chunk's own Courant number.
  if (!CallCorva<Real>(this->libs_, c, k, &r, &why)) GTEST_SKIP() << why;
  const Real own = r.courant;
  EXPECT_GT(own, Real(0.05));
  for (int i = 1; i <= c.n; ++i) {
    const int e = i + c.nbdy - 1;
    ASSERT_TRUE(std::isfinite(r.rho[e]) && std::isfinite(r.p[e]) && std::isfinite(r.vx[e]));
    ASSERT_GE(r.rho[e], Real(1e-8));
    ASSERT_GE(r.p[e], Real(1e-8));
  }
  for (int e = 0; e < c.nbdy; ++e) EXPECT_EQ(r.rho[e], Real(0));   // ghost elements untouched
  EXPECT_EQ(r.rho[c.n + c.nbdy], Real(0));
  EXPECT_GT(r.counts[0], 0);
  EXPECT_TRUE(r.inputs_unchanged);
  // A larger value received stays; a smaller one is raised to the chunk's own.
  CorvaCallResult<Real> again;
  again.courant = Real(10);
  ASSERT_TRUE(CallCorva<Real>(this->libs_, c, k, &again, &why));
  EXPECT_EQ(again.courant, Real(10));
  again.courant = Real(0.5) * own;
  ASSERT_TRUE(CallCorva<Real>(this->libs_, c, k, &again, &why));
  EXPECT_EQ(again.courant, own);
  EXPECT_EQ(again.rho, r.rho);   // the same call gives the same bits
}

// VecLen outside 1..256 or NBDY below 6: nothing is written, the counters stay.
TYPED_TEST(EntryContract, BadSizesDoNothing) {
  using Real = TypeParam;
  for (const auto& [n, nbdy] : {std::pair{0, 6}, std::pair{257, 6}, std::pair{20, 5}}) {
    ChunkData c = MakeChunk(std::max(n, 1), [](double, double& rho, double& p, double& u,
                                               double& v, double& s) {
      rho = 1; p = 1; u = 0; v = 0; s = 0;
    });
    c.n = n;
    c.nbdy = nbdy;
    CorvaCallResult<Real> r;
    std::string why;
    if (!CallCorva<Real>(this->libs_, c, CorvaConstants{}, &r, &why)) GTEST_SKIP() << why;
    for (Real v : r.rho) EXPECT_EQ(v, Real(0));
    EXPECT_EQ(r.courant, Real(0));
    EXPECT_EQ(r.counts[0], 0);
  }
}

}  // namespace
}  // namespace fluvane::testing
