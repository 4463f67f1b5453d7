// The call path into the scheme libraries, seen from the library's side through the probe
// library (tests/schemes/probe): chunking, pencils, single-precision copies, gathering,
// Courant hand-over, counters, metering, and the failures that take no step.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "gas_run.h"
#include "probe/probe_scheme.h"
#include "engine/scheme_call.h"

namespace fluvane {
namespace {

using probe::ProbeCall;
using probe::ProbeLog;
using testing::GasGrid;

// ---------------------------------------------------------------------------------------------
// The chunk plan.

struct ChunkCase {
  Scheme scheme;
  int N;
  std::vector<int> lengths;  // cells per chunk, in order
};

// Builds the expected chunk lengths: count - 1 chunks of len, then one of last, so Repeat(5, 81,
// 77) gives 81, 81, 81, 81, 77. count must be at least 1.
std::vector<int> Repeat(int count, int len, int last) {
  std::vector<int> v(count - 1, len);
  v.push_back(last);
  return v;
}

class ChunkTable : public ::testing::TestWithParam<ChunkCase> {};

// Walks the plan chunk by chunk: each offset must equal the sum of the lengths before it, and
// CoveredCells must equal the sum of all lengths.
TEST_P(ChunkTable, ChunksAreAsEqualAsTheLargestChunkAllows) {
  const ChunkCase& c = GetParam();
  const ChunkPlan plan = PlanChunks(c.scheme, c.N);
  ASSERT_EQ(plan.NChunks, static_cast<int>(c.lengths.size()));
  int offset = 0;
  for (int k = 1; k <= plan.NChunks; ++k) {
    EXPECT_EQ(plan.Offset(k), offset) << "chunk " << k;
    EXPECT_EQ(plan.Length(k), c.lengths[k - 1]) << "chunk " << k;
    offset += plan.Length(k);
  }
  EXPECT_EQ(plan.CoveredCells(), offset);
}

// The expected lengths fit an even split. For example, Corva at 401 cells: 401 / 5 rounded up is
// 81, and the last chunk takes 401 - 4 * 81 = 77. Lentis32 instead keeps every chunk at 134 and so
// covers 402 cells. At 5001, Brevis gets 26 chunks: 5001 / 26 rounded up is 193, and the last
// chunk is 5001 - 25 * 193 = 176.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkTable,
    ::testing::Values(ChunkCase{Scheme::kCorva, 400, Repeat(4, 100, 100)},
                      ChunkCase{Scheme::kCorva32, 400, Repeat(2, 200, 200)},
                      ChunkCase{Scheme::kLentis32, 400, Repeat(2, 200, 200)},
                      ChunkCase{Scheme::kBrevis, 400, Repeat(2, 200, 200)},
                      ChunkCase{Scheme::kCorva, 401, Repeat(5, 81, 77)},
                      ChunkCase{Scheme::kCorva32, 401, Repeat(3, 134, 133)},
                      ChunkCase{Scheme::kBrevis, 401, Repeat(3, 134, 133)},
                      ChunkCase{Scheme::kLentis32, 401, Repeat(3, 134, 134)},  // to cell 402
                      ChunkCase{Scheme::kCorva, 5000, Repeat(50, 100, 100)},
                      ChunkCase{Scheme::kCorva32, 5000, Repeat(25, 200, 200)},
                      ChunkCase{Scheme::kLentis32, 5000, Repeat(25, 200, 200)},
                      ChunkCase{Scheme::kBrevis, 5000, Repeat(25, 200, 200)},
                      ChunkCase{Scheme::kCorva, 6, {6}}, ChunkCase{Scheme::kCorva32, 6, {6}},
                      ChunkCase{Scheme::kLentis32, 6, {6}}, ChunkCase{Scheme::kBrevis, 6, {6}},
                      ChunkCase{Scheme::kCorva, 5001, Repeat(51, 99, 51)},
                      ChunkCase{Scheme::kBrevis, 5001, Repeat(26, 193, 176)},
                      ChunkCase{Scheme::kLentis32, 5001, Repeat(26, 193, 193)}));

// Checks every grid size for every scheme. No chunk may be empty or exceed the scheme's max_chunk.
// Only Lentis32 may cover more than N, and then by less than one cell per chunk.
TEST(ChunkPlan, EveryGridUpTo5001CellsIsCoveredOnce) {
  for (Scheme s : {Scheme::kCorva, Scheme::kCorva32, Scheme::kLentis32, Scheme::kBrevis}) {
    for (int N = 1; N <= 5001; ++N) {
      const ChunkPlan plan = PlanChunks(s, N);
      int total = 0;
      for (int k = 1; k <= plan.NChunks; ++k) {
        ASSERT_GE(plan.Length(k), 1) << N;
        ASSERT_LE(plan.Length(k), InfoOf(s).max_chunk) << N;
        total += plan.Length(k);
      }
      ASSERT_EQ(total, plan.CoveredCells());
      ASSERT_GE(total, N);
      ASSERT_LT(total - N, plan.NChunks);  // Lentis32's last chunk passes N by fewer
      if (s != Scheme::kLentis32) {
        ASSERT_EQ(total, N);
      }
    }
  }
}

// The expected values equal 80000 / N rounded down, plus one. For example, 80000 / 400 = 200 gives
// 201, 80000 / 5001 = 15.99 gives 16, and 80000 / 6 = 13333 gives 13334. Without metering the
// count is 1.
TEST(ChunkPlan, RepeatCountMakesAbout80000CellUpdatesWhenMetering) {
  EXPECT_EQ(RepeatCount(false, 400), 1);
  EXPECT_EQ(RepeatCount(true, 400), 201);
  EXPECT_EQ(RepeatCount(true, 5000), 17);
  EXPECT_EQ(RepeatCount(true, 5001), 16);
  EXPECT_EQ(RepeatCount(true, 6), 13334);
}

// The names must match exactly: any change in case, blank, tab or suffix yields no scheme.
TEST(SchemeName, IsComparedExactly) {
  EXPECT_EQ(SchemeFromName("Corva"), Scheme::kCorva);
  EXPECT_EQ(SchemeFromName("Corva32"), Scheme::kCorva32);
  EXPECT_EQ(SchemeFromName("Lentis32"), Scheme::kLentis32);
  EXPECT_EQ(SchemeFromName("Brevis"), Scheme::kBrevis);
  for (const char* name : {"corva", "Corva ", "", " Corva", "CORVA", "Corva64", "brevis",
                           "Lentis", "Corva32\t"}) {
    EXPECT_FALSE(SchemeFromName(name).has_value()) << '"' << name << '"';
  }
}

// ---------------------------------------------------------------------------------------------
// Calls through the probe library.

ProbeLog* OpenLog(const char* library) {
  // dlopen of an object that is already loaded returns that same object. So the log read here is
  // the one filled by calls the caller makes through this same path.
  const std::string path = std::string(PROBE_DIR) + "/" + library;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);  // the caller's own copy
  if (handle == nullptr) return nullptr;
  auto fn = reinterpret_cast<probe::ProbeLogFn>(dlsym(handle, "ProbeCalls"));
  // Gives nullptr if the library or its ProbeCalls symbol is missing; SetUp and the tests turn
  // that into a failed assertion.
  return fn != nullptr ? fn() : nullptr;
}

// A grid whose every cell, ghost cell and edge holds its own value, and whose result arrays
// and scalars hold markers that a call must overwrite (or, after a failure, leave alone).
struct ProbeGrid : GasGrid {
  // Each cell gets its own value, so a call that reads a wrong cell, or in the wrong order, shows
  // up as a mismatched element.
  explicit ProbeGrid(int n) : GasGrid(n) {
    SetUpTwoState(*this, testing::kTestProblems[0]);
    for (int i = 1; i <= N; ++i) {
      // The 1e-9 makes density differ between double and float, so the comparisons can tell
      // whether a single-precision copy was made.
      Rho(i) = 1.0 + 1e-3 * i + 1e-9;  // not exact in single precision
      P(i) = 2.0 + 1e-3 * i;
      VX(i) = -0.5 + 1e-3 * i;
      VY(i) = 0.25 - 1e-3 * i;
      FSmoke(i) = 1e-4 * i;
    }
    FillGhostCells(N, NBDY, 1, 2, X, Rho, P, VX, VY, FSmoke);
    // Cell N + 7 gets 55, a value that only a chunk running past N + 6 reads; that happens in
    // Lentis32's overshooting last chunk.
    for (BoundedArray<double>* a : {&Rho, &P, &VX, &VY, &FSmoke}) (*a)(N + 7) = 55.0;
    // The -1 markers let the tests see which result cells a call wrote and which it left alone.
    for (BoundedArray<double>* a : {&RhoNew, &PNew, &VXNew, &VYNew, &FSmokeNew}) a->Fill(-1.0);
    DTime = 1.25e-4;
    CourantOut = 0.0;
    // 7 in every counter. A call must replace this, because the first call of an attempt has to
    // receive zero counts.
    FlopCounts.fill(7);
  }
  SchemeCallResult Call(SchemeCaller& caller, const std::string& name, bool metering) {
    // The results view is taken fresh for each call. Its arrays are the grid's own, so the checks
    // below read the grid directly.
    SchemeResults r = Results();
    return caller.Call(name, metering, Grid(), Constants(), r);
  }
};

const char* LibraryOf(Scheme s) {
  static const std::string names[4] = {std::string(InfoOf(Scheme::kCorva).library),
                                       std::string(InfoOf(Scheme::kCorva32).library),
                                       std::string(InfoOf(Scheme::kLentis32).library),
                                       std::string(InfoOf(Scheme::kBrevis).library)};
  // Indexes by the enum's value, so kCorva through kBrevis must stay 0 to 3. The static strings
  // keep the returned pointers valid.
  return names[static_cast<int>(s)].c_str();
}

// The value a library receives: rounded through float for single-precision schemes, unchanged for
// double.
double AsPassed(double v, bool single) { return single ? double(float(v)) : v; }

struct ProbeCase {
  Scheme scheme;
  int N;
};

class ProbeCalls : public ::testing::TestWithParam<ProbeCase> {
 protected:
  // Clears the shared log so that it holds only this test's calls.
  void SetUp() override {
    log_ = OpenLog(LibraryOf(GetParam().scheme));
    ASSERT_NE(log_, nullptr) << "probe library missing in " << PROBE_DIR;
    log_->clear();
  }
  ProbeLog* log_ = nullptr;
};

// What call number k of an attempt received, chunk by chunk, and what was gathered.
TEST_P(ProbeCalls, EachChunkSeesItsCellsAndTheResultsAreGathered) {
  const auto [scheme, N] = GetParam();
  const SchemeInfo& info = InfoOf(scheme);
  const bool single = info.single_precision;
  ProbeGrid g(N);
  SchemeCaller caller(PROBE_DIR);
  const SchemeCallResult r = g.Call(caller, std::string(info.name), false);
  ASSERT_TRUE(r.ok()) << r.message;
  // Without metering a call runs once and is not timed.
  EXPECT_EQ(r.NRepeat, 1);
  EXPECT_EQ(r.elapsed_seconds, 0.0);

  const ChunkPlan plan = PlanChunks(scheme, N);
  // One probe call per chunk.
  ASSERT_EQ(static_cast<int>(log_->size()), plan.NChunks);
  // Elements past this index are expected as zero. Only Lentis32's last chunk reaches them, as it
  // runs beyond N. With NBDY 6 the index is N + 7.
  const int last_copied = N + g.NBDY + 1;
  const auto expected = [&](const BoundedArray<double>& a, int j) {
    return j <= last_copied ? AsPassed(a(j), single) : 0.0;
  };
  std::int64_t counts_before = 0;
  for (int k = 1; k <= plan.NChunks; ++k) {
    const ProbeCall& call = (*log_)[k - 1];
    SCOPED_TRACE("chunk " + std::to_string(k));
    ASSERT_EQ(call.VecLen, plan.Length(k));
    ASSERT_EQ(call.NBDY, 6);
    EXPECT_TRUE(call.pencils_identical);
    EXPECT_TRUE(call.aliases_ok);
    EXPECT_TRUE(call.zeros_ok);
    // The probe adds 0.25 each call. Receiving (k - 1) * 0.25 shows each chunk gets the previous
    // chunk's output rather than zero.
    EXPECT_EQ(call.courant_in, (k - 1) * probe::kCourantStep);  // handed on, never reset
    // Counter 0 grows by VecLen per call, so chunk k must receive the lengths of chunks 1..k-1.
    // That shows the counts carry over between chunks.
    EXPECT_EQ(call.counts_in[0], counts_before);
    counts_before += call.VecLen;
    // The first element read is the chunk's first cell less NBDY ghost cells. For example, chunk 2
    // of Corva at 400 cells has offset 100, so it starts at cell 95.
    const int first = plan.Offset(k) + 1 - g.NBDY;
    for (int e = 0; e < static_cast<int>(call.Rho.size()); ++e) {
      ASSERT_EQ(call.Rho[e], expected(g.Rho, first + e)) << "element " << e;
      ASSERT_EQ(call.P[e], expected(g.P, first + e)) << "element " << e;
      ASSERT_EQ(call.VX[e], expected(g.VX, first + e)) << "element " << e;
      ASSERT_EQ(call.VY[e], expected(g.VY, first + e)) << "element " << e;
      // Brevis carries no smoke, so its FSmoke input is not checked.
      if (scheme != Scheme::kBrevis) {
        ASSERT_EQ(call.FSmoke[e], expected(g.FSmoke, first + e));
      }
    }
    // X has one element more than the cell arrays: the right edge of the last cell read.
    for (int e = 0; e < static_cast<int>(call.X.size()); ++e) {
      ASSERT_EQ(call.X[e], expected(g.X, first + e)) << "edge element " << e;
    }
    std::vector<double> scalars{g.DTime, g.Gamma, g.RhoFloor, g.AuxFloor, g.PFloor, g.VXZero};
    // Only the Corva schemes take the three shock constants, appended after the six common
    // scalars.
    if (scheme == Scheme::kCorva || scheme == Scheme::kCorva32) {
      scalars.insert(scalars.end(), {g.difcon, g.shkjmp, g.wavhaf});
    }
    ASSERT_EQ(call.scalars.size(), scalars.size());
    for (std::size_t s = 0; s < scalars.size(); ++s) {
      EXPECT_EQ(call.scalars[s], AsPassed(scalars[s], single)) << "scalar " << s;
    }
  }

  // After the last chunk, CourantOut holds the probe's value for NChunks calls; for Corva at 400
  // cells that is 4 * 0.25 = 1.0.
  EXPECT_EQ(g.CourantOut, plan.NChunks * probe::kCourantStep);
  // Counter c ends at (c + 1) times the covered cells. For Lentis32 that includes cells past N,
  // for example 402 at N = 401.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.FlopCounts[c], (c + 1) * plan.CoveredCells());
  for (int i = 1; i <= N; ++i) {
    ASSERT_EQ(g.RhoNew(i), AsPassed(g.Rho(i), single)) << i;
    ASSERT_EQ(g.PNew(i), AsPassed(g.P(i), single)) << i;
    ASSERT_EQ(g.VXNew(i), AsPassed(g.VX(i), single)) << i;
    ASSERT_EQ(g.VYNew(i), AsPassed(g.VY(i), single)) << i;
    // The probe adds 0.5 in the library's precision. So for single schemes the sum is rounded
    // through float again, and Brevis writes 0.
    const double smoke = AsPassed(AsPassed(g.FSmoke(i), single) + probe::kSmokeShift, single);
    ASSERT_EQ(g.FSmokeNew(i), scheme == Scheme::kBrevis ? 0.0 : smoke) << i;
  }
  // Nothing outside cells 1..N reaches the window's arrays, past-N cells of Lentis32 included.
  for (int i : {-6, 0, N + 1, N + 7}) {
    EXPECT_EQ(g.RhoNew(i), -1.0) << i;
    EXPECT_EQ(g.FSmokeNew(i), -1.0) << i;
  }
}

// Between the two attempts only CourantOut is reset, not FlopCounts. Equal counts therefore mean
// each attempt starts its counters from zero.
TEST_P(ProbeCalls, CountersStartAtZeroInEveryAttempt) {
  const auto [scheme, N] = GetParam();
  ProbeGrid g(N);
  SchemeCaller caller(PROBE_DIR);
  const std::string name(InfoOf(scheme).name);
  ASSERT_TRUE(g.Call(caller, name, false).ok());
  const auto first = g.FlopCounts;
  g.CourantOut = 0.0;
  ASSERT_TRUE(g.Call(caller, name, false).ok());
  EXPECT_EQ(g.FlopCounts, first);
  // Both attempts make the same number of calls, so the log's middle entry is the second attempt's
  // first call.
  EXPECT_EQ((*log_)[log_->size() / 2].counts_in[0], 0);  // the second attempt's first call
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ProbeCalls,
    ::testing::Values(ProbeCase{Scheme::kCorva, 400}, ProbeCase{Scheme::kCorva32, 400},
                      ProbeCase{Scheme::kLentis32, 400}, ProbeCase{Scheme::kBrevis, 400},
                      ProbeCase{Scheme::kCorva, 401}, ProbeCase{Scheme::kCorva32, 401},
                      ProbeCase{Scheme::kLentis32, 401}, ProbeCase{Scheme::kBrevis, 401},
                      ProbeCase{Scheme::kCorva, 6}, ProbeCase{Scheme::kLentis32, 6},
                      ProbeCase{Scheme::kCorva, 5001}, ProbeCase{Scheme::kCorva32, 5001},
                      ProbeCase{Scheme::kLentis32, 5001}, ProbeCase{Scheme::kBrevis, 5001},
                      ProbeCase{Scheme::kLentis32, 4801}),
    [](const ::testing::TestParamInfo<ProbeCase>& p) {
      // Test names come from the scheme name and grid size, for example Corva_N401.
      return std::string(InfoOf(p.param.scheme).name) + "_N" + std::to_string(p.param.N);
    });

TEST(ProbeMetering, RepeatsEveryCallAndTimesTheChunkLoop) {
  ProbeLog* log = OpenLog("libcorva32.so");
  ASSERT_NE(log, nullptr);
  log->clear();
  ProbeGrid g(400);
  SchemeCaller caller(PROBE_DIR);
  const SchemeCallResult r = g.Call(caller, "Corva32", true);
  ASSERT_TRUE(r.ok()) << r.message;
  // Both the chunk loop and each call are repeated 201 times, giving 2 chunks x 201 = 402 calls.
  // The Courant number is handed on through every one, so it ends at 402 * 0.25.
  EXPECT_EQ(r.NRepeat, 201);
  EXPECT_EQ(log->size(), 2u * 201u);
  EXPECT_GT(r.elapsed_seconds, 0.0);
  EXPECT_LT(r.elapsed_seconds, 60.0);
  EXPECT_EQ(g.CourantOut, 402 * probe::kCourantStep);
  // Counter 0 gains VecLen per call: 201 * (200 + 200) = 80400.
  EXPECT_EQ(g.FlopCounts[0], 80400);  // D = NRepeat x N cell updates, one flop each
  // The repeated calls all see the same chunk.
  EXPECT_EQ((*log)[200].Rho, (*log)[0].Rho);
  EXPECT_EQ((*log)[201].VecLen, 200);
}

// ---------------------------------------------------------------------------------------------
// Failures: no library is called and nothing is written.

struct FailureCase {
  const char* label;
  // Library folder for the caller; "" selects the probe folder.
  std::string folder;  // "" = the probe folder
  std::string scheme;
  // Changes the grid before the call to provoke the failure; nullptr leaves it as built.
  void (*spoil)(GasGrid&);
  SchemeCallStatus status;
  // Fragments that must each appear somewhere in the failure message.
  std::vector<std::string> message_parts;
};

// A temporary folder with no libraries in it, so loading finds no file.
std::string EmptyFolder() {
  const auto dir = std::filesystem::temp_directory_path() / "fluvane_no_schemes";
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string FolderWithTextFile() {
  const auto dir = std::filesystem::temp_directory_path() / "fluvane_bad_schemes";
  std::filesystem::create_directories(dir);
  // A text file under a library's name, so the file exists but cannot be loaded as one.
  std::ofstream(dir / "liblentis32.so") << "not a shared library\n";
  return dir.string();
}

class CallFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CallFailures, TakeNoStepAndSayWhy) {
  const FailureCase& c = GetParam();
  ProbeGrid g(401);
  g.CourantOut = 0.125;
  if (c.spoil != nullptr) c.spoil(g);
  // All four probe logs are opened and cleared. Afterwards every one must be empty: no library was
  // called, not even a chunk before a bad cell.
  std::vector<ProbeLog*> logs;
  for (const char* lib : {"libcorva64.so", "libcorva32.so", "liblentis32.so", "libbrevis.so"}) {
    logs.push_back(OpenLog(lib));
    ASSERT_NE(logs.back(), nullptr);
    logs.back()->clear();
  }
  SchemeCaller caller(c.folder.empty() ? std::string(PROBE_DIR) : c.folder);
  const SchemeCallResult r = g.Call(caller, c.scheme, false);
  EXPECT_EQ(r.status, c.status);
  EXPECT_FALSE(r.ok());
  for (const std::string& part : c.message_parts) {
    EXPECT_NE(r.message.find(part), std::string::npos) << r.message << " lacks " << part;
  }
  for (ProbeLog* log : logs) EXPECT_TRUE(log->empty());
  // The 0.125 Courant value, the 7 counters and the -1 results must all survive, showing that
  // nothing was written.
  EXPECT_EQ(g.CourantOut, 0.125);
  EXPECT_EQ(g.FlopCounts[0], 7);
  for (int i = 1; i <= g.N; ++i) {
    ASSERT_EQ(g.RhoNew(i), -1.0);
    ASSERT_EQ(g.FSmokeNew(i), -1.0);
  }
}

// These cases run on a 401-cell grid. 1e300, -3.5e38, 1e39 and -1e40 lie beyond float's largest
// magnitude, about 3.4e38. NaN is refused for single precision and infinity for double. N = 402
// exceeds arrays built for 401 cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallFailures,
    ::testing::Values(
        FailureCase{"LowerCaseName", "", "corva", nullptr, SchemeCallStatus::kUnknownScheme,
                    {"\"corva\""}},
        FailureCase{"TrailingBlank", "", "Corva ", nullptr, SchemeCallStatus::kUnknownScheme,
                    {"\"Corva \""}},
        FailureCase{"EmptyName", "", "", nullptr, SchemeCallStatus::kUnknownScheme, {"\"\""}},
        FailureCase{"MissingLibrary", EmptyFolder(), "Corva", nullptr,
                    SchemeCallStatus::kLibraryNotLoadable,
                    {"Corva", "libcorva64.so", "No such file"}},
        FailureCase{"NotALibrary", FolderWithTextFile(), "Lentis32", nullptr,
                    SchemeCallStatus::kLibraryNotLoadable, {"Lentis32", "liblentis32.so"}},
        FailureCase{"NoEntryPoint", NOENTRY_DIR, "Corva", nullptr,
                    SchemeCallStatus::kEntryPointMissing, {"libcorva64.so", "CORVA64"}},
        FailureCase{"PressureBeyondFloat", "", "Brevis",
                    [](GasGrid& g) { g.P(17) = 1e300; }, SchemeCallStatus::kValueOutOfRange,
                    {"Brevis", "pressure of cell 17", "single precision"}},
        FailureCase{"GhostEdgeBeyondFloat", "", "Lentis32",
                    [](GasGrid& g) { g.X(-5) = -3.5e38; }, SchemeCallStatus::kValueOutOfRange,
                    {"Lentis32", "edge -5"}},
        FailureCase{"TimeStepBeyondFloat", "", "Corva32", [](GasGrid& g) { g.DTime = 1e39; },
                    SchemeCallStatus::kValueOutOfRange, {"Corva32", "DTime"}},
        FailureCase{"ShockConstantBeyondFloat", "", "Corva32",
                    [](GasGrid& g) { g.difcon = -1e40; }, SchemeCallStatus::kValueOutOfRange,
                    {"difcon"}},
        FailureCase{"NotANumberForSingle", "", "Brevis",
                    [](GasGrid& g) { g.VX(400) = std::numeric_limits<double>::quiet_NaN(); },
                    SchemeCallStatus::kValueOutOfRange, {"x velocity of cell 400"}},
        FailureCase{"InfinityForDouble", "", "Corva",
                    [](GasGrid& g) { g.Rho(3) = std::numeric_limits<double>::infinity(); },
                    SchemeCallStatus::kValueOutOfRange, {"Corva", "density of cell 3"}},
        FailureCase{"GridLargerThanArrays", "", "Corva", [](GasGrid& g) { g.N = 402; },
                    SchemeCallStatus::kBadGrid, {"Corva"}}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.label); });

// Values are refused only if they cannot be passed. FLT_MAX fits exactly, and 1e-50 becomes 0 in
// float without being refused. Brevis takes no shock constants, so the out-of-range difcon is not
// passed to it and causes no refusal.
TEST(CallValues, ExtremeButRepresentableValuesAreHandedOver) {
  ProbeGrid g(50);
  g.P(10) = double(FLT_MAX);
  g.Rho(11) = 1e-50;  // rounds to 0 in single precision: representable, not refused
  g.difcon = 1e300;   // Brevis takes no shock constants
  SchemeCaller caller(PROBE_DIR);
  const SchemeCallResult r = g.Call(caller, "Brevis", false);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(g.PNew(10), double(FLT_MAX));
  EXPECT_EQ(g.RhoNew(11), 0.0);
}

}  // namespace
}  // namespace fluvane
