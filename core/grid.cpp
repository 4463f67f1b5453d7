// Implements the grid and cell arrays of the window: array sizing, the smoke stripes, the first
// time step and the number of stored-state slots.
#include <algorithm>
#include <cmath>

#include "frmFluvane.h"
#include "number_text.h"

namespace fluvane {

long long frmFluvane::StateSlotsAsked(int plots_per_period, double periods) {
  // The product rounds half to even. Zero slots would leave no room for state 0, so at least
  // one is asked for; a product beyond any store is held at a bound that every limit cuts.
  constexpr double kBeyondAnyStore = 1e18;
  const double product = static_cast<double>(plots_per_period) * periods;
  if (!(product < kBeyondAnyStore)) return static_cast<long long>(kBeyondAnyStore);
  return std::max<long long>(1, std::llround(std::nearbyint(product)));
}

long long frmFluvane::SlotsToReach(double stop, double interval) {
  // Plot instant k comes at about k x interval, and the run stops at the first one at or after
  // the stop time. States 0 to ceil(stop / interval) - 1 are those of every instant before the
  // stop time; the state of the instant the run stops at is its last, which a store sized by
  // the boxes for their own run (time units x plots per time unit) has no slot for either.
  constexpr double kBeyondAnyStore = 1e18;
  const double intervals = stop / interval;
  if (std::isnan(intervals)) return 1;
  if (!(intervals < kBeyondAnyStore)) return static_cast<long long>(kBeyondAnyStore);
  // 600 intervals may come out a hair above 600 from the divisions of the time scales.
  return std::max<long long>(1, static_cast<long long>(std::ceil(intervals * (1 - 1e-9))));
}

int frmFluvane::StateSlotsFor(int n_cells, int plots_per_period, double periods,
                              long long stored_values) {
  // The store is held to what the stored-state bar can count (16-bit) and to the memory
  // budget of the eight single-precision arrays, which hold (N + 2) x slots + 1 values each.
  const long long state_slots = std::min<long long>(StateSlotsAsked(plots_per_period, periods),
                                                kMaxStateSlots);
  const long long per_state = static_cast<long long>(std::max(n_cells, 1)) + 2;
  const long long by_memory = std::max<long long>(1, stored_values / per_state - 1);
  return static_cast<int>(std::min(state_slots, by_memory));
}

long long frmFluvane::StoredValuesFor(long long physical_bytes) {
  // An eighth of the memory leaves the rest of the machine room; the floor keeps a store of
  // useful size where the memory is small or unknown, the ceiling keeps one window modest.
  constexpr long long kMiB = 1LL << 20;
  constexpr long long kFloor = 128 * kMiB;
  constexpr long long kCeiling = 512 * kMiB;
  constexpr long long kBytesPerStoredValue = 8 * sizeof(float);  // one value in each array
  const long long budget = std::clamp(physical_bytes / 8, kFloor, kCeiling);
  return budget / kBytesPerStoredValue;
}

void frmFluvane::SizeStoredArrays(bool keep) {
  const int hi = (NGridCells + 2) * NStateSlots;
  // Kept are the states the store holds, 0 to NStoredStates - 1 (state 0 also while a
  // rebuild counts none), as far as they fit. Everything else is zero, as a state never
  // stored reads: the arrays come zeroed from the system, and unused slots cost nothing.
  const long long kept_states = std::min(std::max(NStoredStates, 1), NStateSlots);
  const int keep_hi = static_cast<int>((NGridCells + 2) * kept_states - 1);
  for (ZeroedArray<float>* a : {&StoredRho, &StoredP, &StoredVX, &StoredVY, &StoredFSmoke,
                                &StoredRPlus, &StoredRMinus, &StoredEntropy}) {
    if (keep) a->ResizeKeepUpTo(0, hi, keep_hi);
    else a->Resize(0, hi);
  }
  StoredCapacity = (NGridCells + 2) * NStateSlots;
  if (static_cast<int>(StoredTime.size()) < NStateSlots) StoredTime.resize(NStateSlots, 0.0);
  if (!keep) HaveStoredStart = false;
}

void frmFluvane::SizeCellArrays() {
  const int n = NGridCells;
  for (BoundedArray<double>* a : {&X, &Rho, &P, &VX, &VY, &FSmoke}) a->Resize(-6, 10 * (n / 3) + 7);
  for (BoundedArray<double>* a : {&VYNew, &FSmokeNew, &SoundSpeedSq, &SoundSpeed})
    a->Resize(-6, n + 7);
}

void frmFluvane::AllocateArrays() {
  const int n = NGridCells;
  SizeCellArrays();
  NStateSlots = StateSlotsFor(n, NPlotsPerPeriod, Periods, StoredValuesLimit);
  SizeStoredArrays(false);
  NGridCellsR = n;
  DX = 1.0 / n;
  X(0) = -DX;
  X(1) = 0;
  for (int i = 2; i <= n + 2; ++i) X(i) = X(i - 1) + DX;
  X(n + 1) = 1;
}

void frmFluvane::SetSmokeStripes() {
  const int n = NGridCells;
  int w = n / 16;
  if (w < 4) w = 4;
  if (w > n) w = n;
  const int s = w / 4;
  if (s < 1) return;
  const int blocks = n / w;
  const int gap = (w - s) / 2;
  const int rest = w - gap - s;
  int i = 1;
  for (int b = 0; b < blocks; ++b) {
    for (int k = 0; k < gap; ++k) FSmoke(i++) = 0.0;
    for (int k = 0; k < s; ++k) FSmoke(i++) = 1.0;
    for (int k = 0; k < rest; ++k) FSmoke(i++) = 0.0;
  }
  for (; i <= n; ++i) FSmoke(i) = 0.0;
}

double frmFluvane::SmallestCrossingTime() {
  return SoundSpeedsAndCrossingTime((X(2) - X(1)) / SoundSpeed0);
}

double frmFluvane::SoundSpeedsAndCrossingTime(double dtmin) {
  const int n = NGridCells;
  for (int i = 0; i <= n + 1; ++i) {
    SoundSpeedSq(i) = Gamma * P(i) / Rho(i);
    SoundSpeed(i) = std::sqrt(SoundSpeedSq(i));
    const double v = std::max(std::abs(VX(i) + SoundSpeed(i)), std::abs(VX(i) - SoundSpeed(i)));
    const double t = (X(i + 1) - X(i)) / v;
    // A cell whose crossing time is not a positive number (a zero density or pressure that
    // slipped through) must not stop the clock: it is left out.
    if (t < dtmin && t > 0) dtmin = t;
  }
  return dtmin;
}

void frmFluvane::SetInitialDTime() {
  const int n = NGridCells;
  X(0) = 2 * X(1) - X(2);
  X(n + 2) = 2 * X(n + 1) - X(n);
  DTime = CourantNumber * 0.1 * SmallestCrossingTime();
  if (DTime > DTPlot) DTime = DTPlot;
}

void frmFluvane::SetTimeScales() {
  Period = 1 / SoundSpeed(1);
  TStop = Period * Periods;
  DTPlot = Period / NPlotsPerPeriod;
  TimeToNextPlot = DTPlot;
  if (DTime > DTPlot) DTime = DTPlot;
}

}  // namespace fluvane
