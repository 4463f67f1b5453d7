// The machine's physical memory, which sizes the budget of the window's largest store.
#pragma once

#include <cstdint>

namespace fluvane {

// Bytes of physical memory of this machine; 0 when the system does not say.
std::int64_t PhysicalMemoryBytes();

}  // namespace fluvane
