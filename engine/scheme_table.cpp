//! \file scheme_table.cpp
//! \brief Implements the scheme table, the choice by name and the chunk plan.
#include "engine/scheme_table.h"

#include <array>

namespace fluvane {
namespace {

constexpr std::array<SchemeInfo, 4> kSchemes{{
    {Scheme::kCorva, "Corva", "libcorva64.so", "CORVA64", false, 100, true},
    {Scheme::kCorva32, "Corva32", "libcorva32.so", "CORVA32", true, 200, true},
    {Scheme::kLentis32, "Lentis32", "liblentis32.so", "LENTIS32", true, 200, false},
    {Scheme::kBrevis, "Brevis", "libbrevis.so", "BREVIS", true, 200, true},
}};

}  // namespace

// InfoOf indexes kSchemes by the enum's integer value, so the table rows must stay in the order
// Scheme declares its members.
const SchemeInfo& InfoOf(Scheme scheme) { return kSchemes[static_cast<int>(scheme)]; }

std::optional<Scheme> SchemeFromName(std::string_view name) {
  for (const SchemeInfo& info : kSchemes) {
    if (info.name == name) return info.scheme;
  }
  return std::nullopt;
}

ChunkPlan PlanChunks(Scheme scheme, int N) {
  const SchemeInfo& info = InfoOf(scheme);
  ChunkPlan plan;
  plan.N = N;
  plan.shortens_last = info.shortens_last_chunk;
  if (N < 1) return plan;
  // For example, Corva32 with N = 450: NChunks = (450 + 199) / 200 = 3 and VecLen = (450 + 2) / 3
  // = 150. With N below 1 the plan keeps NChunks and VecLen at 0.
  plan.NChunks = (N + info.max_chunk - 1) / info.max_chunk;
  plan.VecLen = (N + plan.NChunks - 1) / plan.NChunks;
  return plan;
}

// Integer division: N = 400 with metering gives 200 + 1 = 201 calls, and any N above 80000 gives
// 1.
int RepeatCount(bool metering, int N) { return N >= 1 ? (metering ? 80000 / N : 0) + 1 : 1; }

}  // namespace fluvane
