//! \file library_loader.cpp
//! \brief Implements loading the scheme libraries by file name with dlopen.
#include "engine/library_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace fluvane {

std::string ExecutableFolder() {
  char path[PATH_MAX];
  // readlink does not null-terminate its output, so the string is built from the returned length n
  // rather than read up to a terminator.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return ".";
  std::string exe(path, static_cast<std::size_t>(n));
  // For example, "/opt/app/run" gives "/opt/app". An executable in the root, such as "/run", has
  // slash 0 and gets "/" rather than an empty folder.
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

SchemeLibraries::SchemeLibraries(std::string folder)
    : folder_(folder.empty() ? ExecutableFolder() : std::move(folder)) {}

SchemeLibraries::~SchemeLibraries() {
  for (Slot& slot : slots_) {
    if (slot.handle != nullptr) dlclose(slot.handle);
  }
}

void* SchemeLibraries::Symbol(Scheme scheme, LibraryStatus* status, std::string* why) {
  Slot& slot = slots_[static_cast<int>(scheme)];
  *status = LibraryStatus::kLoaded;
  // A cached entry point returns at once. Status is set to kLoaded first, so a success never
  // leaves an earlier failure status behind.
  if (slot.entry != nullptr) return slot.entry;
  const SchemeInfo& info = InfoOf(scheme);
  const std::string file = std::string(info.library);
  if (slot.handle == nullptr) {
    const std::string path = folder_ + "/" + file;
    slot.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (slot.handle == nullptr) {
      const char* err = dlerror();
      *status = LibraryStatus::kNotLoadable;
      *why = "the library " + file + " could not be loaded: " +
             (err != nullptr ? err : "unknown reason");
      return nullptr;
    }
  }
  // Clears any pending error text, so a later dlerror reports only this lookup.
  dlerror();
  slot.entry = dlsym(slot.handle, std::string(info.entry_point).c_str());
  // A missing symbol keeps the handle open, so the next call skips dlopen and retries only dlsym.
  if (slot.entry == nullptr) {
    *status = LibraryStatus::kEntryPointMissing;
    *why = "the library " + file + " has no entry point " + std::string(info.entry_point);
    return nullptr;
  }
  return slot.entry;
}

}  // namespace fluvane
