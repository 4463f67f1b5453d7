// Implements the zeroed blocks: anonymous mappings for large blocks where the system has them,
// calloc otherwise.
#include "zeroed_memory.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLUVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FLUVANE_ADDRESS_SANITIZER 1
#endif

// Under the address sanitizer calloc stays the only source: its allocator hands large blocks
// out as fresh mappings too, and keeps its red zones and leak checks on them.
#if (defined(__unix__) || defined(__APPLE__)) && !defined(FLUVANE_ADDRESS_SANITIZER)
#include <sys/mman.h>
#define FLUVANE_ZEROED_MAPPINGS 1
#endif

namespace fluvane {

namespace {

#if defined(FLUVANE_ZEROED_MAPPINGS)
// From this size on a block is a mapping of its own. calloc would hand out large blocks as
// mappings as well, but after one is freed the C library may serve the next from its heap,
// which it must clear by writing every byte.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
#endif

}  // namespace

void* AllocateZeroedBytes(std::size_t bytes) {
  if (bytes == 0) return nullptr;
#if defined(FLUVANE_ZEROED_MAPPINGS)
  if (bytes >= kMappedFrom) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
  }
#endif
  void* block = std::calloc(bytes, 1);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void ReleaseZeroedBytes(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
#if defined(FLUVANE_ZEROED_MAPPINGS)
  if (bytes >= kMappedFrom) {
    munmap(block, bytes);
    return;
  }
#else
  (void)bytes;
#endif
  std::free(block);
}

}  // namespace fluvane
