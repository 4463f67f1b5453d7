//! \file library_loader.h
//! \brief Loads the scheme libraries with dlopen on first use and keeps them loaded, and hands
//! out their entry points typed from the libraries' headers.
#pragma once

#include <array>
#include <string>

#include "engine/entry_points.h"
#include "engine/scheme_table.h"

namespace fluvane {

enum class LibraryStatus {
  kLoaded,
  kNotLoadable,        // dlopen failed
  kEntryPointMissing,  // the library has no symbol of the entry point's name
};

class SchemeLibraries {
 public:
  // Libraries are looked for in folder; an empty folder means the folder of the running
  // executable (from /proc/self/exe).
  explicit SchemeLibraries(std::string folder = {});
  ~SchemeLibraries();
  SchemeLibraries(const SchemeLibraries&) = delete;
  SchemeLibraries& operator=(const SchemeLibraries&) = delete;

  // The entry point of scheme S's library, loading the library on first use. On failure
  // returns nullptr, sets *status and sets *why to a phrase naming the library and the
  // reason; a failed load is tried again on the next call (the file may have been put in
  // place meanwhile).
  template <Scheme S>
  EntryPoint<S> Entry(LibraryStatus* status, std::string* why) {
    // The symbol of this name is declared by the library's header with exactly this type.
    return reinterpret_cast<EntryPoint<S>>(Symbol(S, status, why));
  }

  const std::string& Folder() const { return folder_; }

 private:
  void* Symbol(Scheme scheme, LibraryStatus* status, std::string* why);

  struct Slot {
    void* handle = nullptr;
    void* entry = nullptr;
  };
  std::string folder_;
  std::array<Slot, 4> slots_{};
};

// The folder holding the running executable, without a trailing slash ("." if unknown).
std::string ExecutableFolder();

}  // namespace fluvane
