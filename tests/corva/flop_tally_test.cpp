// The operation counters report what the Corva kernels execute: the same templates run with
// the counting real type, whose automatic tally must equal the hand-kept one and the counters
// the built libraries return.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chunk_data.h"
#include "corva/corva_step.h"
#include "corva_call.h"
#include "kernels/ppm_interp.h"
#include "kernels/riemann_two_shock.h"
#include "support/counted_real.h"

namespace fluvane::testing {
namespace {

using kern::FlopTally;

std::string Show(const FlopTally& t) {
  return "add " + std::to_string(t.add) + " mul " + std::to_string(t.mul) + " div " +
         std::to_string(t.div) + " merge " + std::to_string(t.merge) + " sqrt " +
         std::to_string(t.sqrt) + " root " + std::to_string(t.root) + " exp " +
         std::to_string(t.exp);
}

// One step of the chunk with the counting type; returns the hand tally (parameter set-up
// included, as the entry points count it) and leaves the automatic one in *counted.
template <typename Base>
FlopTally CountedStep(const ChunkData& c, const CorvaConstants& k, FlopTally* counted) {
  using C = Counted<Base>;
  const auto conv = [](const std::vector<double>& v) {
    std::vector<C> r;
    for (double d : v) r.push_back(C(static_cast<Base>(d)));
    return r;
  };
  const std::vector<C> x = conv(c.x), rho = conv(c.rho), p = conv(c.p), vx = conv(c.vx),
                       vy = conv(c.vy), smoke = conv(c.smoke);
  std::vector<C> o_rho(c.Cells()), o_p(c.Cells()), o_vx(c.Cells()), o_vy(c.Cells()),
      o_s(c.Cells());
  auto work = std::make_unique<corva::CorvaWork<C>>();
  g_counted_tally = {};
  const corva::CorvaParams<C> params = corva::MakeCorvaParams<C>(
      C(k.dt), C(k.gamma), C(k.rho_floor), C(k.p_floor), C(k.difcon), C(k.shkjmp), C(k.wavhaf),
      corva::kRiemannTol<Base>);
  const corva::ChunkInputs<C> in{x.data(), rho.data(), p.data(), vx.data(), vy.data(),
                                 smoke.data(), c.n, c.nbdy};
  const corva::ChunkOutputs<C> out{o_rho.data(), o_p.data(), o_vx.data(), o_vy.data(),
                                   o_s.data(), c.nbdy - 1};
  C courant(0);
  FlopTally hand = corva::kMakeCorvaParamsOps;
  hand += corva::CorvaStep(in, params, out, courant, *work);
  *counted = g_counted_tally;
  return hand;
}

ChunkData CalmChunk(int n) {
  return MakeChunk(n, [](double, double& rho, double& p, double& u, double& v, double& s) {
    rho = 1; p = 1; u = 0.5; v = 0; s = 0;
  });
}

TEST(CorvaFlopTally, CountingTypeMatchesHandTally) {
  CorvaConstants k;
  k.dt = 2e-5;
  for (const ChunkData& chunk : {ShockChunk(80), CalmChunk(80)}) {
    FlopTally counted, counted_f;
    const FlopTally hand = CountedStep<double>(chunk, k, &counted);
    EXPECT_EQ(hand, counted) << "hand    " << Show(hand) << "\ncounted " << Show(counted);
    const FlopTally hand_f = CountedStep<float>(chunk, k, &counted_f);
    EXPECT_EQ(hand_f, counted_f) << "hand    " << Show(hand_f) << "\ncounted " << Show(counted_f);
  }
}

// The jumps make the Riemann solver iterate more often than in a calm gas (each Newton step
// takes two square roots, the rest of the step one per cell), so the test above exercised the
// data-dependent part of the tally; the calm chunk also skips parabolas of uniform variables.
TEST(CorvaFlopTally, ShocksAddRiemannIterations) {
  FlopTally shock, calm;
  CountedStep<double>(ShockChunk(80), CorvaConstants{}, &shock);
  CountedStep<double>(CalmChunk(80), CorvaConstants{}, &calm);
  EXPECT_GE((shock.sqrt - calm.sqrt) / 2, 6);   // three jumps, two sides each at least
  EXPECT_GT(shock.add, calm.add);
}

// The counters the libraries add equal the tally of the counting type on the same data.
template <typename Real>
void ExpectLibraryCountersMatch() {
  SchemeLibraries libs;
  const ChunkData chunk = ShockChunk(100);
  CorvaConstants k;
  k.dt = 2e-5;
  CorvaCallResult<Real> r;
  std::string why;
  if (!CallCorva<Real>(libs, chunk, k, &r, &why)) GTEST_SKIP() << why;
  FlopTally counted;
  CountedStep<Real>(chunk, k, &counted);
  EXPECT_EQ(r.counts[0], counted.Total());
  EXPECT_EQ(r.counts[1], counted.add);
  EXPECT_EQ(r.counts[2], counted.mul);
  EXPECT_EQ(r.counts[3], counted.div);
  EXPECT_EQ(r.counts[4], counted.merge);
  EXPECT_EQ(r.counts[5], counted.sqrt);
  EXPECT_EQ(r.counts[6], counted.root);
  EXPECT_EQ(r.counts[7], counted.exp);
}

TEST(CorvaFlopTally, Corva64CountersEqualCountingType) { ExpectLibraryCountersMatch<double>(); }
TEST(CorvaFlopTally, Corva32CountersEqualCountingType) { ExpectLibraryCountersMatch<float>(); }

// Every one-cell kernel of the shared headers does exactly its published count, whatever
// branch its data take (extrema, steep and flat profiles, shocks and rarefactions).
TEST(SharedKernelTally, EachFunctionDoesItsPublishedCount) {
  using C = Counted<double>;
  struct Case {
    const char* name;
    FlopTally published;
    std::function<void(const double*)> run;
  };
  const std::vector<Case> cases = {
      {"MakeSlopeCoefs", kern::kMakeSlopeCoefsOps,
       [](const double* a) { kern::MakeSlopeCoefs<C>(a[0] + 2, a[1] + 2, a[2] + 2); }},
      {"MakeEdgeCoefs", kern::kMakeEdgeCoefsOps,
       [](const double* a) { kern::MakeEdgeCoefs<C>(a[0] + 2, a[1] + 2, a[2] + 2, a[3] + 2); }},
      {"MonotoneSlope", kern::kMonotoneSlopeOps,
       [](const double* a) { kern::MonotoneSlope<C>(a[0], a[1], a[2], {C(0.5), C(0.5)}); }},
      {"MonotoneSlopeUniform", kern::kMonotoneSlopeUniformOps,
       [](const double* a) { kern::MonotoneSlopeUniform<C>(a[0], a[1], a[2]); }},
      {"EdgeValue", kern::kEdgeValueOps,
       [](const double* a) { kern::EdgeValue<C>(a[0], a[1], a[2], a[3], {C(0.5), C(-0.1), C(0.1)}); }},
      {"EdgeValueUniform", kern::kEdgeValueUniformOps,
       [](const double* a) { kern::EdgeValueUniform<C>(a[0], a[1], a[2], a[3]); }},
      {"ShockFlag", kern::kShockFlagOps,
       [](const double* a) { kern::ShockFlag<C>(a[0] + 2, a[1] + 2, a[2], a[3], 0.2); }},
      {"FlatteningCoefficient", kern::kFlatteningCoefficientOps,
       [](const double* a) { kern::FlatteningCoefficient<C>(a[0], a[1], a[2], a[3], 1.0, 1.0); }},
      {"SecondDifference", kern::kSecondDifferenceOps,
       [](const double* a) { kern::SecondDifference<C>(a[0], a[1], a[2], 1.0, 1.5, 0.5); }},
      {"ContactFlag", kern::kContactFlagOps,
       [](const double* a) { kern::ContactFlag<C>(a[0] + 2, a[1] + 2, a[2] + 2, a[3] + 2, 1.4, 0.0); }},
      {"SteepeningWeight", kern::kSteepeningWeightOps,
       [](const double* a) { kern::SteepeningWeight<C>(a[0], a[1], a[2], a[3], 1.0, 1.0, 1.0, 1.0); }},
      {"SteepenEdges", kern::kSteepenEdgesOps,
       [](const double* a) { C l(a[0]), r(a[1]); kern::SteepenEdges<C>(a[2], a[3], 0.1, 0.2, 0.5, l, r); }},
      {"FlattenEdges", kern::kFlattenEdgesOps,
       [](const double* a) { C l(a[0]), r(a[1]); kern::FlattenEdges<C>(a[2], 0.5, l, r); }},
      {"LimitParabola", kern::kLimitParabolaOps,
       [](const double* a) { C l(a[0]), r(a[1]); kern::LimitParabola<C>(a[2], l, r); }},
      {"MakeParabola", kern::kMakeParabolaOps,
       [](const double* a) { kern::MakeParabola<C>(a[0], a[1], a[2]); }},
      {"AverageRightPart", kern::kAverageRightPartOps,
       [](const double* a) { kern::AverageRightPart<C>({a[0], a[1], a[2], a[3]}, 0.3); }},
      {"AverageLeftPart", kern::kAverageLeftPartOps,
       [](const double* a) { kern::AverageLeftPart<C>({a[0], a[1], a[2], a[3]}, 0.3); }},
  };
  const double data[][4] = {{0, 0, 0, 0},   {1, 2, 3, 4},   {3, 2, 1, 0},   {1, 3, 2, 0},
                            {0, 1, 1, 5},   {-1, 0.5, 4, -2}, {2, 1, 1.9, 1.95}, {1, 1.1, 1, 1.2}};
  for (const Case& c : cases) {
    for (const auto& a : data) {
      g_counted_tally = {};
      c.run(a);
      EXPECT_EQ(g_counted_tally, c.published) << c.name << " on " << a[0] << " " << a[1] << " "
                                              << a[2] << " " << a[3] << ": counted "
                                              << Show(g_counted_tally);
    }
  }
}

// The two-shock solver adds its set-up, one iteration tally per Newton step and its finish;
// the sampling on the interface has a fixed count.
TEST(SharedKernelTally, TwoShockSolverCountsItsIterations) {
  using C = Counted<double>;
  const auto params = kern::MakeTwoShockParams<C>(1.4, 1e-10, 1e-8, 20);
  const kern::GasState<C> states[][2] = {
      {{1, 0, 1}, {0.125, 0, 0.1}},       // Sod
      {{1, -2, 0.4}, {1, 2, 0.4}},        // two rarefactions
      {{1, 0, 1000}, {1, 0, 0.01}},       // strong blast
      {{5.99924, 19.5975, 460.894}, {5.99242, -6.19633, 46.095}},   // colliding shocks
      {{1, 0, 1}, {1, 0, 1}}};            // nothing happens
  int most = 0;
  for (const auto& s : states) {
    FlopTally hand;
    g_counted_tally = {};
    const auto r = kern::SolveTwoShock(s[0], s[1], params, hand);
    EXPECT_EQ(g_counted_tally, hand) << Show(g_counted_tally);
    FlopTally expected = kern::kTwoShockSetupOps;
    expected += kern::kTwoShockIterOps.Times(r.iterations);
    expected += kern::kTwoShockFinishOps;
    EXPECT_EQ(hand, expected);
    most = std::max(most, r.iterations);
    g_counted_tally = {};
    kern::SampleTwoShock(s[0], s[1], r, params);
    EXPECT_EQ(g_counted_tally, kern::kSampleTwoShockOps);
  }
  EXPECT_GE(most, 4);
}

}  // namespace
}  // namespace fluvane::testing
