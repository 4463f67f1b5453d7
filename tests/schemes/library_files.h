// Where the tests find the four scheme libraries: beside the test executables in bin/.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/library_loader.h"
#include "engine/scheme_table.h"

namespace fluvane {

// Parametrised tests show the scheme by name.
inline void PrintTo(Scheme s, std::ostream* os) { *os << InfoOf(s).name; }

}  // namespace fluvane

namespace fluvane::testing {

inline constexpr Scheme kAllSchemes[4] = {Scheme::kCorva, Scheme::kCorva32, Scheme::kLentis32,
                                          Scheme::kBrevis};

inline std::string LibraryPath(Scheme s) {
  return ExecutableFolder() + "/" + std::string(InfoOf(s).library);
}

inline bool LibraryBuilt(Scheme s) { return std::filesystem::exists(LibraryPath(s)); }

inline std::string SchemeLabel(Scheme s) { return std::string(InfoOf(s).name); }

}  // namespace fluvane::testing

// Skips the running test when the scheme's library has not been delivered yet.
#define SKIP_UNLESS_BUILT(scheme)                                                      \
  do {                                                                                 \
    if (!::fluvane::testing::LibraryBuilt(scheme)) {                                   \
      GTEST_SKIP() << ::fluvane::testing::LibraryPath(scheme) << " is not built yet"; \
    }                                                                                  \
  } while (0)
