// How much of a run of memory the system has actually given pages to (Linux): memory that was
// handed over zeroed and never touched has none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace fluvane::testing {

// Bytes of whole pages within [p, p + bytes) that are resident; none when the system cannot
// say (then the caller skips its check).
inline std::optional<std::size_t> ResidentBytes(const void* p, std::size_t bytes) {
#if defined(__linux__)
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(p) + bytes;
  std::vector<unsigned char> pages((end - first + page - 1) / page);
  if (mincore(reinterpret_cast<void*>(first), end - first, pages.data()) != 0) return std::nullopt;
  std::size_t resident = 0;
  for (unsigned char flags : pages) resident += (flags & 1) ? page : 0;
  return resident;
#else
  (void)p;
  (void)bytes;
  return std::nullopt;
#endif
}

}  // namespace fluvane::testing
