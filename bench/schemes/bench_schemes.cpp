// Cell updates per second and Mflop/s of each scheme library at N = 400 and N = 5000, through
// the full call path the window uses (choice by name, chunks, pencils, single-precision
// copies, gathering), on Test 1 advanced to half its stop time so that shock, contact and
// rarefaction are all on the grid.
//
//   Step    one attempt per iteration, as an unmetered step: items_per_second is cell
//           updates per second; Mflop/s from the libraries' own counters.
//   Metered one metered attempt per iteration (each call repeated 80000 \ N + 1 times), timed
//           by the caller's own meter clock: the figures the window's Mflop/s meter shows.
//   Advance one whole time step per iteration through the engine's AdvanceOneStep, as the
//           window takes it (ghost fill, attempts, checks, copy-back with floors, adaptation):
//           items_per_second is cell updates per second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "gas_run.h"
#include "library_files.h"

namespace fluvane::testing {
namespace {

GasGrid AdvancedTest1(SchemeCaller& caller, const std::string& name, int N) {
  GasGrid g(N);
  SetUpTwoState(g, kTestProblems[0]);
  RunTo(g, caller, name, 0.5 * kTestProblems[0].TStop);
  FillGhostCells(g.N, g.NBDY, g.MnBdry, g.MxBdry, g.X, g.Rho, g.P, g.VX, g.VY, g.FSmoke);
  return g;
}

// False, with the benchmark skipped, when the scheme's library is not built.
bool LibraryReady(benchmark::State& state, Scheme scheme) {
  if (LibraryBuilt(scheme)) return true;
  state.SkipWithError((LibraryPath(scheme) + " is not built").c_str());
  return false;
}

void Step(benchmark::State& state, Scheme scheme) {
  if (!LibraryReady(state, scheme)) return;
  const std::string name = SchemeLabel(scheme);
  const int N = static_cast<int>(state.range(0));
  SchemeCaller caller;
  GasGrid g = AdvancedTest1(caller, name, N);
  SchemeResults results = g.Results();
  double flops = 0.0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    g.CourantOut = 0.0;
    const SchemeCallResult r = caller.Call(name, false, g.Grid(), g.Constants(), results);
    if (!r.ok()) {
      state.SkipWithError(r.message.c_str());
      return;
    }
    flops += g.FlopCounts[0];
    benchmark::DoNotOptimize(g.RhoNew(1));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cells = double(state.iterations()) * N;
  state.SetItemsProcessed(static_cast<std::int64_t>(cells));
  state.counters["Mflop/s"] = flops * 1e-6 / seconds;
  state.counters["flops/cell"] = flops / cells;
}

void Metered(benchmark::State& state, Scheme scheme) {
  if (!LibraryReady(state, scheme)) return;
  const std::string name = SchemeLabel(scheme);
  const int N = static_cast<int>(state.range(0));
  SchemeCaller caller;
  GasGrid g = AdvancedTest1(caller, name, N);
  SchemeResults results = g.Results();
  double flops = 0.0, cells = 0.0, seconds = 0.0;
  for (auto _ : state) {
    g.CourantOut = 0.0;
    const SchemeCallResult r = caller.Call(name, true, g.Grid(), g.Constants(), results);
    if (!r.ok()) {
      state.SkipWithError(r.message.c_str());
      return;
    }
    state.SetIterationTime(r.elapsed_seconds);
    seconds += r.elapsed_seconds;
    flops += g.FlopCounts[0];
    cells += double(r.NRepeat) * N;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(cells));
  state.counters["Mflop/s"] = flops * 1e-6 / seconds;  // as the window's meter reckons it
}

void Advance(benchmark::State& state, Scheme scheme) {
  if (!LibraryReady(state, scheme)) return;
  const std::string name = SchemeLabel(scheme);
  const int N = static_cast<int>(state.range(0));
  SchemeCaller caller;
  GasGrid g = AdvancedTest1(caller, name, N);
  const StepRules rules = g.Rules();
  StepState s = g.State();
  for (auto _ : state) {
    const StepOutcome step = AdvanceOneStep(caller, name, rules, s);
    if (!step.taken()) {
      state.SkipWithError("the step was not taken");
      return;
    }
    benchmark::DoNotOptimize(g.Rho(1));
  }
  state.SetItemsProcessed(state.iterations() * N);
}

void RegisterAll() {
  for (Scheme s : kAllSchemes) {
    const std::string label = SchemeLabel(s);
    benchmark::RegisterBenchmark(("Step/" + label).c_str(), Step, s)->Arg(400)->Arg(5000);
    benchmark::RegisterBenchmark(("Metered/" + label).c_str(), Metered, s)
        ->Arg(400)
        ->Arg(5000)
        ->UseManualTime();
    benchmark::RegisterBenchmark(("Advance/" + label).c_str(), Advance, s)->Arg(400)->Arg(5000);
  }
}

}  // namespace
}  // namespace fluvane::testing

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  fluvane::testing::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
