//! \file library_loader.h
//! \brief Loads the scheme libraries with dlopen on first use and keeps them loaded.
#pragma once

#include <array>
#include <string>

#include "engine/scheme_table.h"

namespace fluvane {

class SchemeLibraries {
 public:
  // Libraries are looked for in folder; an empty folder means the folder of the running
  // executable (from /proc/self/exe).
  explicit SchemeLibraries(std::string folder = {});
  ~SchemeLibraries();
  SchemeLibraries(const SchemeLibraries&) = delete;
  SchemeLibraries& operator=(const SchemeLibraries&) = delete;

  // The entry point of the scheme's library, loading the library on first use. On failure
  // returns nullptr and sets *why to a phrase naming the library and the reason; a failed
  // load is tried again on the next call (the file may have been put in place meanwhile).
  void* EntryPoint(Scheme scheme, std::string* why);

  const std::string& Folder() const { return folder_; }

 private:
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
