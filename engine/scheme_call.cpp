//! \file scheme_call.cpp
//! \brief Implements one step attempt through a scheme library.
#include "engine/scheme_call.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/entry_points.h"
#include "engine/library_loader.h"
#include "engine/single_copies.h"

namespace fluvane {
namespace {

using Clock = std::chrono::steady_clock;
// Each 3D block is kPencils rows of pencil_len values, laid out one after another. FillPencils
// puts the same chunk row into every row.
constexpr int kPencils = 25;      // 5 x 5 identical pencils
// Index 12 is the row that FillPencils fills from the grid, and the one Brevis gets from the zero
// block.
constexpr int kMiddlePencil = 12;  // pencil (j = 0, k = 0)

// to(first..first+n-1) = from(first..), converting the element type.
template <typename To, typename From>
void CopyRun(BoundedArray<To>& to, const BoundedArray<From>& from, int first, int n) {
  // The copy walks raw pointers from At(first), so both arrays must store first..first+n-1 one
  // after another.
  To* t = to.At(first);
  const From* f = from.At(first);
  for (int k = 0; k < n; ++k) t[k] = static_cast<To>(f[k]);
}

// Converts a steady_clock span to seconds as a double; for example, 1500 ms gives 1.5.
double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The per-chunk arrays of one precision: the pencil blocks and the chunk result arrays
// (chunk cells 1-NBDY..VecLen+NBDY+1). Vectors keep their capacity, so once the sizes have been
// reached no attempt allocates.
template <typename Real>
struct ChunkArrays {
  // Each block holds kPencils * pencil_len values once Size has run with Pencils::kAll. Zero3D is
  // the only block also used with kMiddleZero.
  std::vector<Real> Rho3D, P3D, VX3D, VY3D, Zero3D;
  BoundedArray<Real> RhoNewChunk, PNewChunk, VXNewChunk, VYNewChunk, FSmokeNewChunk;
  // Reshaped by the caller to span the whole covered grid. Each chunk gets a pointer at its own
  // first ghost cell, and Gather never reads it.
  BoundedArray<Real> ZeroNew;  // whole-grid, handed over from the chunk's first ghost cell
  // Cells per pencil: the chunk's VecLen cells plus NBDY ghost cells at each side.
  int pencil_len = 0;
  // The VecLen of the last Size call, or -1 before any. Callers compare it with each chunk's
  // length to skip resizing when consecutive chunks are equally long.
  int sized_for = -1;

  // Sizes for a chunk of VecLen cells; the result arrays and the zero block are cleared.
  // Brevis receives only the middle pencil of the zero block, and no other block.
  enum class Pencils { kNone, kMiddleZero, kAll };
  void Size(int VecLen, int NBDY, Pencils pencils) {
    // For example, VecLen 64 and NBDY 3 give pencil_len 70, and blocks of 25 * 70 = 1750 values.
    pencil_len = VecLen + 2 * NBDY;
    sized_for = VecLen;
    const std::size_t block = static_cast<std::size_t>(kPencils) * pencil_len;
    if (pencils == Pencils::kAll) {
      // resize keeps old contents, but FillPencils overwrites every value before each chunk's
      // calls.
      for (std::vector<Real>* v : {&Rho3D, &P3D, &VX3D, &VY3D}) v->resize(block);
      // assign rewrites the whole block with zeros on every Size, so all 25 zero pencils start at
      // zero.
      Zero3D.assign(block, Real(0));
    } else if (pencils == Pencils::kMiddleZero) {
      Zero3D.resize(block);
      // Only the middle row is zeroed. The rest of the block is left as resize leaves it, since
      // Brevis is handed nothing else.
      std::fill_n(Zero3D.data() + kMiddlePencil * pencil_len, pencil_len, Real(0));
    }
    for (BoundedArray<Real>* a :
         {&RhoNewChunk, &PNewChunk, &VXNewChunk, &VYNewChunk, &FSmokeNewChunk}) {
      // The result arrays span the chunk's ghost cells and one cell past them, matching the
      // pointers at 1-NBDY handed to the library.
      a->Resize(1 - NBDY, VecLen + NBDY + 1);
    }
  }

  // All 25 pencils of block get the chunk's cells 1-NBDY..VecLen+NBDY, read from src (which
  // points at the chunk's first ghost cell).
  void FillPencils(std::vector<Real>& block, const Real* src) const {
    Real* middle = block.data() + kMiddlePencil * pencil_len;
    // The middle row is filled first from src, which must hold pencil_len values starting at the
    // chunk's first ghost cell. The other rows are then copied from it.
    std::copy(src, src + pencil_len, middle);
    for (int p = 0; p < kPencils; ++p) {
      if (p != kMiddlePencil) std::copy(middle, middle + pencil_len, block.data() + p * pencil_len);
    }
  }
  const Real* MiddleZeroPencil() const { return Zero3D.data() + kMiddlePencil * pencil_len; }

  // Chunk cells 1..sized_for into cells CO+1.. of the whole-grid arrays.
  template <typename Out>
  void Gather(Out& rho, Out& p, Out& vx, Out& vy, Out& smoke, int CO) const {
    // Only chunk cells 1..sized_for are written back, so the library's ghost-cell results are
    // dropped. For example, CO 64 and sized_for 64 fill whole-grid cells 65..128.
    const BoundedArray<Real>* from[5] = {&RhoNewChunk, &PNewChunk, &VXNewChunk, &VYNewChunk,
                                         &FSmokeNewChunk};
    Out* to[5] = {&rho, &p, &vx, &vy, &smoke};
    for (int a = 0; a < 5; ++a) {
      auto* t = to[a]->At(CO + 1);
      const Real* f = from[a]->At(1);
      for (int i = 0; i < sized_for; ++i) t[i] = f[i];
    }
  }
};

// Whole-grid single-precision copies of the inputs and the gathered single results.
struct SingleGrid {
  BoundedArray<float> X, Rho, P, VX, VY, FSmoke;
  BoundedArray<float> RhoNew, PNew, VXNew, VYNew, FSmokeNew;
};

// In the same order as the six input arrays X, Rho, P, VX, VY, FSmoke in CallCorva and CopyGrid,
// so an index names the array in a range message.
const char* const kNames[6] = {"edge position", "density", "pressure",
                               "x velocity", "y velocity", "smoke fraction"};

// Checks only the end indices of each array, before anything is written. For example, N 100 and
// NBDY 2 need cells -1..102, X -1..103 and results 1..100.
bool GridCovered(const SchemeGrid& g, const SchemeResults& r) {
  const int N = g.NGridCells;
  const int lo = 1 - g.NBDY;
  // N and NBDY are checked before any derived index is tested.
  if (N < 1 || g.NBDY < 0) return false;
  if (!g.X.Has(lo) || !g.X.Has(N + g.NBDY + 1)) return false;
  for (const BoundedArray<double>* a : {&g.Rho, &g.P, &g.VX, &g.VY, &g.FSmoke}) {
    if (!a->Has(lo) || !a->Has(N + g.NBDY)) return false;
  }
  for (const BoundedArray<double>* a : {&r.RhoNew, &r.PNew, &r.VXNew, &r.VYNew, &r.FSmokeNew}) {
    if (!a->Has(1) || !a->Has(N)) return false;
  }
  return true;
}

// The typed entry point of the single-precision library being called; exactly one is set.
struct SingleEntry {
  // CallSingle dispatches on the first non-null member, in the order corva32, lentis32, then
  // brevis.
  Corva32Entry corva32 = nullptr;
  Lentis32Entry lentis32 = nullptr;
  BrevisEntry brevis = nullptr;
};

// Scalars handed over, by name, for the range checks.
struct NamedScalar {
  const char* name;
  double value;
};

}  // namespace

// Holds everything kept between attempts: the loaded libraries, and the chunk and single-grid
// arrays that only grow. It sits behind a pointer so the header does not need these types.
struct SchemeCaller::Work {
  explicit Work(std::string folder) : libraries(std::move(folder)) {}
  SchemeLibraries libraries;
  ChunkArrays<double> doubles;
  ChunkArrays<float> singles;
  SingleGrid grid;

  SchemeCallResult CallCorva(Corva64Entry entry, int NRepeat, bool metering,
                             const SchemeGrid& g, const SchemeConstants& k, SchemeResults& r);
  SchemeCallResult CallSingle(Scheme scheme, SingleEntry entry, int NRepeat, bool metering,
                              const SchemeGrid& g, const SchemeConstants& k, SchemeResults& r);
  bool CopyGrid(const SchemeGrid& g, int hi, std::string* why);
};

SchemeCaller::SchemeCaller(std::string library_folder)
    : work_(std::make_unique<Work>(std::move(library_folder))) {}

SchemeCaller::~SchemeCaller() = default;

SchemeCallResult SchemeCaller::Call(std::string_view SchemeName, bool metering,
                                    const SchemeGrid& grid, const SchemeConstants& constants,
                                    SchemeResults& results) {
  SchemeCallResult fail;
  // An unknown name returns before any library is loaded or any array is touched.
  const std::optional<Scheme> scheme = SchemeFromName(SchemeName);
  if (!scheme) {
    fail.status = SchemeCallStatus::kUnknownScheme;
    fail.message = "The scheme \"" + std::string(SchemeName) +
                   "\" is none of Corva, Corva32, Lentis32 and Brevis; no step was taken.";
    return fail;
  }
  const std::string prefix = "Scheme " + std::string(InfoOf(*scheme).name) + ": ";
  // A bad grid is refused before loading a library, so a failed attempt writes no results.
  if (!GridCovered(grid, results)) {
    fail.status = SchemeCallStatus::kBadGrid;
    fail.message = prefix + "the cell arrays do not hold " + std::to_string(grid.NGridCells) +
                   " cells with their ghost cells; no step was taken.";
    return fail;
  }
  const int NRepeat = RepeatCount(metering, grid.NGridCells);
  SchemeLibraries& libraries = work_->libraries;
  // If Entry fails, result keeps its default status kOk. The library status must therefore be
  // checked before result, as done at 342.
  LibraryStatus loaded = LibraryStatus::kLoaded;
  std::string why;
  SchemeCallResult result;
  switch (*scheme) {
    case Scheme::kCorva:
      if (const auto entry = libraries.Entry<Scheme::kCorva>(&loaded, &why)) {
        result = work_->CallCorva(entry, NRepeat, metering, grid, constants, results);
      }
      break;
    case Scheme::kCorva32:
      if (const auto entry = libraries.Entry<Scheme::kCorva32>(&loaded, &why)) {
        result = work_->CallSingle(*scheme, {.corva32 = entry}, NRepeat, metering, grid,
                                   constants, results);
      }
      break;
    case Scheme::kLentis32:
      if (const auto entry = libraries.Entry<Scheme::kLentis32>(&loaded, &why)) {
        result = work_->CallSingle(*scheme, {.lentis32 = entry}, NRepeat, metering, grid,
                                   constants, results);
      }
      break;
    case Scheme::kBrevis:
      if (const auto entry = libraries.Entry<Scheme::kBrevis>(&loaded, &why)) {
        result = work_->CallSingle(*scheme, {.brevis = entry}, NRepeat, metering, grid,
                                   constants, results);
      }
      break;
  }
  // Entry sets loaded to a failure status and returns nullptr, so no call was made and why holds
  // the reason.
  if (loaded != LibraryStatus::kLoaded) {
    fail.status = loaded == LibraryStatus::kEntryPointMissing
                      ? SchemeCallStatus::kEntryPointMissing
                      : SchemeCallStatus::kLibraryNotLoadable;
    fail.message = prefix + why + "; no step was taken.";
    return fail;
  }
  // Failures from the call paths carry a bare reason, and the scheme prefix and the closing phrase
  // are added here.
  if (!result.ok()) result.message = prefix + result.message + "; no step was taken.";
  return result;
}

SchemeCallResult SchemeCaller::Work::CallCorva(Corva64Entry entry, int NRepeat, bool metering,
                                               const SchemeGrid& g, const SchemeConstants& k,
                                               SchemeResults& r) {
  SchemeCallResult result;
  result.NRepeat = NRepeat;
  const int N = g.NGridCells;
  const int NBDY = g.NBDY;
  // The double library takes the live arrays as they are; a value that is not a number would
  // only spread through the step, so it is refused like an out-of-range single value.
  const NamedScalar scalars[] = {{"time step DTime", k.DTime},  {"Courant number", r.CourantOut},
                                 {"Gamma", k.Gamma},            {"RhoFloor", k.RhoFloor},
                                 {"AuxFloor", k.AuxFloor},      {"PFloor", k.PFloor},
                                 {"VXZero", k.VXZero},          {"difcon", k.difcon},
                                 {"shkjmp", k.shkjmp},          {"wavhaf", k.wavhaf}};
  // Every scalar, including the Courant number passed in, is checked before anything is written. A
  // NaN or infinity ends the attempt with no results.
  for (const NamedScalar& s : scalars) {
    if (!std::isfinite(s.value)) {
      result.status = SchemeCallStatus::kValueOutOfRange;
      result.message = std::string("the ") + s.name + " is not a finite number";
      return result;
    }
  }
  const BoundedArray<double>* inputs[6] = {&g.X, &g.Rho, &g.P, &g.VX, &g.VY, &g.FSmoke};
  for (int a = 0; a < 6; ++a) {
    // X has one more edge than there are cells. For example, N 100 and NBDY 2 check cells -1..102
    // and edges -1..103.
    const int hi = N + NBDY + (a == 0 ? 1 : 0);
    if (!AllFinite(*inputs[a], 1 - NBDY, hi, kNames[a], a == 0 ? "edge" : "cell",
                   &result.message)) {
      result.status = SchemeCallStatus::kValueOutOfRange;
      return result;
    }
  }

  const ChunkPlan plan = PlanChunks(Scheme::kCorva, N);
  // The library takes every scalar by address, so local copies give stable addresses for the whole
  // chunk loop.
  const double DTime = k.DTime, Gamma = k.Gamma, RhoFloor = k.RhoFloor, AuxFloor = k.AuxFloor;
  const double PFloor = k.PFloor, VXZero = k.VXZero, difcon = k.difcon, shkjmp = k.shkjmp;
  const double wavhaf = k.wavhaf;
  // NBDY is handed to the library by address as a 32-bit integer, so it needs an int32 variable.
  const std::int32_t nbdy = NBDY;
  // Zeroed once per attempt, before the first chunk, not once per chunk.
  r.FlopCounts.fill(0);
  constexpr auto kAll = ChunkArrays<double>::Pencils::kAll;
  doubles.Size(plan.VecLen, NBDY, kAll);
  // Spans up to CoveredCells()+NBDY+1, so the pointer at any chunk's first ghost cell has room for
  // that chunk's whole span.
  doubles.ZeroNew.Reshape(1 - NBDY, plan.CoveredCells() + NBDY + 1);

  const Clock::time_point start = metering ? Clock::now() : Clock::time_point{};
  for (int c = 1; c <= plan.NChunks; ++c) {
    const int CO = plan.Offset(c);
    const std::int32_t VecLen = plan.Length(c);
    if (VecLen != doubles.sized_for) doubles.Size(VecLen, NBDY, kAll);
    // The chunk's first ghost cell; for example, CO 64 and NBDY 2 give 63.
    const int first = CO + 1 - NBDY;
    // Pencils are filled once per chunk, before the repeats, so every repeat reads the same pencil
    // values.
    doubles.FillPencils(doubles.Rho3D, g.Rho.At(first));
    doubles.FillPencils(doubles.P3D, g.P.At(first));
    doubles.FillPencils(doubles.VX3D, g.VX.At(first));
    doubles.FillPencils(doubles.VY3D, g.VY.At(first));
    ChunkArrays<double>& w = doubles;
    // The repeats pass identical arguments. Metering uses them to lengthen the timed work.
    for (int rep = 0; rep < NRepeat; ++rep) {
      // CourantOut points straight at r.CourantOut, so each chunk's call sees the value left by
      // the previous chunk.
      Invoke(entry, CorvaArgs<double>{.X = g.X.At(first),
                                      .Rho3D = w.Rho3D.data(),
                                      .P3D = w.P3D.data(),
                                      .VX3D = w.VX3D.data(),
                                      .VY3D = w.VY3D.data(),
                                      .Zero3D = w.Zero3D.data(),
                                      .FSmoke = g.FSmoke.At(first),
                                      .RhoNew = w.RhoNewChunk.At(1 - NBDY),
                                      .PNew = w.PNewChunk.At(1 - NBDY),
                                      .VXNew = w.VXNewChunk.At(1 - NBDY),
                                      .VYNew = w.VYNewChunk.At(1 - NBDY),
                                      .ZeroNew = w.ZeroNew.At(first),
                                      .FSmokeNew = w.FSmokeNewChunk.At(1 - NBDY),
                                      .DTime = &DTime,
                                      .CourantOut = &r.CourantOut,
                                      .Gamma = &Gamma,
                                      .RhoFloor = &RhoFloor,
                                      .AuxFloor = &AuxFloor,
                                      .PFloor = &PFloor,
                                      .VXZero = &VXZero,
                                      .difcon = &difcon,
                                      .shkjmp = &shkjmp,
                                      .wavhaf = &wavhaf,
                                      .VecLen = &VecLen,
                                      .NBDY = &nbdy,
                                      .FlopCounts = r.FlopCounts.data()});
    }
    // Results go straight into the caller's double arrays, chunk by chunk. A failure cannot occur
    // after the checks above.
    w.Gather(r.RhoNew, r.PNew, r.VXNew, r.VYNew, r.FSmokeNew, CO);
  }
  if (metering) result.elapsed_seconds = Seconds(start, Clock::now());
  return result;
}

// Converts edges and cells 1-NBDY..N+NBDY+1 to single precision; the rest up to hi (cells a
// Lentis32 last chunk reaches past the ghost cells) is zero.
bool SchemeCaller::Work::CopyGrid(const SchemeGrid& g, int hi, std::string* why) {
  const int lo = 1 - g.NBDY;
  // The last edge of X. For the cell arrays this is one past their ghost cells.
  const int last = g.NGridCells + g.NBDY + 1;
  const BoundedArray<double>* src[6] = {&g.X, &g.Rho, &g.P, &g.VX, &g.VY, &g.FSmoke};
  BoundedArray<float>* dst[6] = {&grid.X, &grid.Rho, &grid.P, &grid.VX, &grid.VY, &grid.FSmoke};
  for (int a = 0; a < 6; ++a) {
    dst[a]->Reshape(lo, hi);
    // On a value that does not fit, why holds the reason from CopyToSingle and the attempt stops.
    // The single arrays are left partly copied, but they are refilled on the next attempt.
    if (!CopyToSingle(*src[a], *dst[a], lo, last, kNames[a], a == 0 ? "edge" : "cell", why)) {
      return false;
    }
    // Pads out to hi with zeros. For example, N 100, NBDY 2 and CoveredCells 128 give last 103 and
    // hi 131, so cells 104..131 are zero.
    for (int i = last + 1; i <= hi; ++i) (*dst[a])(i) = 0.0f;
  }
  return true;
}

SchemeCallResult SchemeCaller::Work::CallSingle(Scheme scheme, SingleEntry entry, int NRepeat,
                                                bool metering, const SchemeGrid& g,
                                                const SchemeConstants& k, SchemeResults& r) {
  SchemeCallResult result;
  result.NRepeat = NRepeat;
  const int N = g.NGridCells;
  const int NBDY = g.NBDY;
  const ChunkPlan plan = PlanChunks(scheme, N);

  // Single copies of the scalars; the shock constants only where the library takes them.
  const NamedScalar scalars[] = {{"time step DTime", k.DTime}, {"Courant number", r.CourantOut},
                                 {"Gamma", k.Gamma},           {"RhoFloor", k.RhoFloor},
                                 {"AuxFloor", k.AuxFloor},     {"PFloor", k.PFloor},
                                 {"VXZero", k.VXZero},         {"difcon", k.difcon},
                                 {"shkjmp", k.shkjmp},         {"wavhaf", k.wavhaf}};
  float single[10];
  // Corva32 takes ten scalars; Lentis32 and Brevis take only the first seven. Only the scalars
  // handed over are range-checked, so an oversized difcon, shkjmp or wavhaf does not stop those
  // two.
  const int handed = scheme == Scheme::kCorva32 ? 10 : 7;
  for (int s = 0; s < handed; ++s) {
    if (!FitsSingle(scalars[s].value)) {
      result.status = SchemeCallStatus::kValueOutOfRange;
      char text[120];
      // snprintf truncates at the buffer size, so a long name can only shorten the message.
      std::snprintf(text, sizeof(text), "the %s (%g) does not fit single precision",
                    scalars[s].name, scalars[s].value);
      result.message = text;
      return result;
    }
    single[s] = static_cast<float>(scalars[s].value);
  }
  // The last cell any chunk's arrays reach: the covered cells plus NBDY ghost cells and one more.
  const int hi = plan.CoveredCells() + NBDY + 1;
  // The conversions run before the clock starts, so they are not part of elapsed_seconds.
  if (!CopyGrid(g, hi, &result.message)) {
    result.status = SchemeCallStatus::kValueOutOfRange;
    return result;
  }
  for (BoundedArray<float>* a :
       {&grid.RhoNew, &grid.PNew, &grid.VXNew, &grid.VYNew, &grid.FSmokeNew}) {
    // Covers every chunk's gathered cells. Only 1..N are copied back to the caller.
    a->Reshape(1, plan.CoveredCells());
  }
  // Starts as the caller's Courant number in single precision, is carried from chunk to chunk
  // through this one float, and is written back at 621.
  float& CourantSingle = single[1];
  r.FlopCounts.fill(0);
  using Pencils = ChunkArrays<float>::Pencils;
  // Corva32 reads all four 3D blocks and the zero block. Brevis needs only the middle zero pencil,
  // and Lentis32 needs no block.
  const Pencils layout = scheme == Scheme::kCorva32  ? Pencils::kAll
                         : scheme == Scheme::kBrevis ? Pencils::kMiddleZero
                                                     : Pencils::kNone;
  singles.Size(plan.VecLen, NBDY, layout);
  singles.ZeroNew.Reshape(1 - NBDY, hi);

  const Clock::time_point start = metering ? Clock::now() : Clock::time_point{};
  for (int c = 1; c <= plan.NChunks; ++c) {
    const int CO = plan.Offset(c);
    const std::int32_t VecLen = plan.Length(c);
    const int first = CO + 1 - NBDY;
    ChunkArrays<float>& w = singles;
    if (VecLen != w.sized_for) w.Size(VecLen, NBDY, layout);
    // Only Corva32 reads the pencil blocks. Lentis32 and Brevis read rows of the single grid
    // directly from the chunk's first ghost cell.
    if (layout == Pencils::kAll) {
      w.FillPencils(w.Rho3D, grid.Rho.At(first));
      w.FillPencils(w.P3D, grid.P.At(first));
      w.FillPencils(w.VX3D, grid.VX.At(first));
      w.FillPencils(w.VY3D, grid.VY.At(first));
    }
    const std::int32_t nbdy = NBDY;
    const float* X = grid.X.At(first);
    float* RhoNew = w.RhoNewChunk.At(1 - NBDY);
    float* PNew = w.PNewChunk.At(1 - NBDY);
    float* VXNew = w.VXNewChunk.At(1 - NBDY);
    float* VYNew = w.VYNewChunk.At(1 - NBDY);
    float* FSmokeNew = w.FSmokeNewChunk.At(1 - NBDY);
    // Every chunk's pointer lands in the one whole-grid array, offset to its own first ghost cell.
    float* ZeroNew = w.ZeroNew.At(first);
    // The scalars in single precision, in the order of the scalars table above.
    const float& DTime = single[0];
    const float& Gamma = single[2];
    const float& RhoFloor = single[3];
    const float& AuxFloor = single[4];
    const float& PFloor = single[5];
    const float& VXZero = single[6];
    for (int rep = 0; rep < NRepeat; ++rep) {
      // Exactly one member is set by Call, so this chain picks the same library on every repeat
      // and chunk.
      if (entry.corva32 != nullptr) {
        Invoke(entry.corva32, CorvaArgs<float>{.X = X,
                                               .Rho3D = w.Rho3D.data(),
                                               .P3D = w.P3D.data(),
                                               .VX3D = w.VX3D.data(),
                                               .VY3D = w.VY3D.data(),
                                               .Zero3D = w.Zero3D.data(),
                                               .FSmoke = grid.FSmoke.At(first),
                                               .RhoNew = RhoNew,
                                               .PNew = PNew,
                                               .VXNew = VXNew,
                                               .VYNew = VYNew,
                                               .ZeroNew = ZeroNew,
                                               .FSmokeNew = FSmokeNew,
                                               .DTime = &DTime,
                                               .CourantOut = &CourantSingle,
                                               .Gamma = &Gamma,
                                               .RhoFloor = &RhoFloor,
                                               .AuxFloor = &AuxFloor,
                                               .PFloor = &PFloor,
                                               .VXZero = &VXZero,
                                               .difcon = &single[7],
                                               .shkjmp = &single[8],
                                               .wavhaf = &single[9],
                                               .VecLen = &VecLen,
                                               .NBDY = &nbdy,
                                               .FlopCounts = r.FlopCounts.data()});
      } else if (entry.lentis32 != nullptr) {
        // Lentis32 takes the y velocity twice.
        const float* VY = grid.VY.At(first);
        // The same row pointer fills both VY and VY2.
        Invoke(entry.lentis32, Lentis32Args{.X = X,
                                            .Rho = grid.Rho.At(first),
                                            .P = grid.P.At(first),
                                            .VX = grid.VX.At(first),
                                            .VY = VY,
                                            .VY2 = VY,
                                            .FSmoke = grid.FSmoke.At(first),
                                            .RhoNew = RhoNew,
                                            .PNew = PNew,
                                            .VXNew = VXNew,
                                            .VYNew = VYNew,
                                            .ZeroNew = ZeroNew,
                                            .FSmokeNew = FSmokeNew,
                                            .DTime = &DTime,
                                            .CourantOut = &CourantSingle,
                                            .Gamma = &Gamma,
                                            .RhoFloor = &RhoFloor,
                                            .AuxFloor = &AuxFloor,
                                            .PFloor = &PFloor,
                                            .VXZero = &VXZero,
                                            .VecLen = &VecLen,
                                            .NBDY = &nbdy,
                                            .FlopCounts = r.FlopCounts.data()});
      } else {
        // Brevis takes each variable's one row several times over, and the middle pencil of
        // the zero block for each of its seven zero arguments.
        const float* R = grid.Rho.At(first);
        const float* P = grid.P.At(first);
        const float* U = grid.VX.At(first);
        const float* V = grid.VY.At(first);
        // The same zero row is handed for all seven zero arguments. Size zeroed it once for the
        // chunk length.
        const float* Z = w.MiddleZeroPencil();
        Invoke(entry.brevis, BrevisArgs{.X = X,
                                        .Rho = R, .Rho2 = R, .Rho3 = R, .Rho4 = R, .Rho5 = R,
                                        .P = P, .P2 = P, .P3 = P, .P4 = P, .P5 = P,
                                        .VX = U, .VX2 = U, .VX3 = U, .VX4 = U, .VX5 = U,
                                        .VY = V, .VY2 = V, .VY3 = V, .VY4 = V, .VY5 = V,
                                        .VY6 = V, .VY7 = V,
                                        .Zero1 = Z, .Zero2 = Z, .Zero3 = Z, .Zero4 = Z,
                                        .Zero5 = Z, .Zero6 = Z, .Zero7 = Z,
                                        .RhoNew = RhoNew,
                                        .PNew = PNew,
                                        .VXNew = VXNew,
                                        .VYNew = VYNew,
                                        .ZeroNew = ZeroNew,
                                        .DTime = &DTime,
                                        .CourantOut = &CourantSingle,
                                        .Gamma = &Gamma,
                                        .RhoFloor = &RhoFloor,
                                        .AuxFloor = &AuxFloor,
                                        .PFloor = &PFloor,
                                        .VXZero = &VXZero,
                                        .VecLen = &VecLen,
                                        .NBDY = &nbdy,
                                        .FlopCounts = r.FlopCounts.data()});
      }
    }
    // Gathered into the single whole-grid arrays. Conversion back to double happens after the
    // clock stops.
    w.Gather(grid.RhoNew, grid.PNew, grid.VXNew, grid.VYNew, grid.FSmokeNew, CO);
  }
  if (metering) result.elapsed_seconds = Seconds(start, Clock::now());

  // The caller's results are written only here, after every chunk has run, so any earlier failure
  // leaves them untouched.
  r.CourantOut = CourantSingle;
  // Only real cells 1..N are converted back. Cells the last chunk computed beyond N are dropped.
  CopyRun(r.RhoNew, grid.RhoNew, 1, N);
  CopyRun(r.PNew, grid.PNew, 1, N);
  CopyRun(r.VXNew, grid.VXNew, 1, N);
  CopyRun(r.VYNew, grid.VYNew, 1, N);
  CopyRun(r.FSmokeNew, grid.FSmokeNew, 1, N);
  return result;
}

}  // namespace fluvane
