//! \file scheme_table.h
//! \brief The four scheme libraries by name, and how a grid is cut into chunks for each.
#pragma once

#include <optional>
#include <string_view>

namespace fluvane {

enum class Scheme { kCorva, kCorva32, kLentis32, kBrevis };

struct SchemeInfo {
  Scheme scheme;
  std::string_view name;         // the SchemeName that selects it (exact, case-sensitive)
  std::string_view library;      // file name in the executable's folder
  std::string_view entry_point;  // the one exported symbol
  bool single_precision;
  int max_chunk;                 // most cells handed over in one call
  bool shortens_last_chunk;      // false: every chunk has VecLen cells, the last may pass N
};

const SchemeInfo& InfoOf(Scheme scheme);

// The scheme a SchemeName selects: "Corva", "Corva32", "Lentis32" or "Brevis", compared
// exactly (letter case and blanks included); anything else selects none.
std::optional<Scheme> SchemeFromName(std::string_view name);

// How a scheme call cuts N cells into chunks for one scheme. Chunks are as equal as the
// largest chunk allows: NChunks = ceil(N / max_chunk), VecLen = ceil(N / NChunks). Chunk k
// (1..NChunks) starts after Offset(k) cells; it has VecLen cells, except that a scheme that
// shortens its last chunk stops that one at N. Lentis32 keeps every chunk at VecLen, so its
// last chunk may reach up to NChunks - 1 cells past N.
struct ChunkPlan {
  int N = 0;
  int NChunks = 0;
  int VecLen = 0;
  bool shortens_last = true;

  int Offset(int k) const { return (k - 1) * VecLen; }
  int Length(int k) const {
    const int rest = N - Offset(k);
    return shortens_last && rest < VecLen ? rest : VecLen;
  }
  // One past the highest cell index any chunk covers.
  int CoveredCells() const { return shortens_last ? N : NChunks * VecLen; }
};

ChunkPlan PlanChunks(Scheme scheme, int N);

// Calls of the library per chunk: 1 without metering, 80000 \ N + 1 with it, so that a
// metered attempt performs about 80000 cell updates.
int RepeatCount(bool metering, int N);

}  // namespace fluvane
