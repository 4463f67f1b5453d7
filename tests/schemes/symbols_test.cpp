// Each scheme library loads with dlopen, has its entry point, and exports nothing else: the
// dynamic symbol table holds exactly one defined global symbol.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "library_files.h"

namespace fluvane::testing {
namespace {

// Defined, visible global or weak symbols of an ELF64 shared object's .dynsym.
std::vector<std::string> ExportedSymbols(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file into memory; a missing file reads as empty and is then reported as too
  // short.
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> names;
  Elf64_Ehdr eh;
  if (file.size() < sizeof(eh)) {
    *error = "too short for an ELF header";
    return names;
  }
  std::memcpy(&eh, file.data(), sizeof(eh));
  // Accepts only the ELF magic with the 64-bit class, and only if the whole section header table
  // lies inside the file.
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_shoff + std::size_t(eh.e_shnum) * sizeof(Elf64_Shdr) > file.size()) {
    *error = "not a 64-bit ELF file with section headers";
    return names;
  }
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  std::memcpy(sections.data(), file.data() + eh.e_shoff, eh.e_shnum * sizeof(Elf64_Shdr));
  for (const Elf64_Shdr& sh : sections) {
    // Only dynamic symbol tables are read; sh_link gives the index of their string table, and a
    // table whose index lies outside the section list is passed over.
    if (sh.sh_type != SHT_DYNSYM || sh.sh_link >= sections.size()) continue;
    const Elf64_Shdr& strtab = sections[sh.sh_link];
    // Steps through whole Elf64_Sym records; a partial record at the end of the table is not read.
    for (std::size_t off = sh.sh_offset; off + sizeof(Elf64_Sym) <= sh.sh_offset + sh.sh_size;
         off += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      std::memcpy(&sym, file.data() + off, sizeof(sym));
      const int bind = ELF64_ST_BIND(sym.st_info);
      const bool global = bind == STB_GLOBAL || bind == STB_WEAK || bind == STB_GNU_UNIQUE;
      const bool visible = ELF64_ST_VISIBILITY(sym.st_other) == STV_DEFAULT ||
                           ELF64_ST_VISIBILITY(sym.st_other) == STV_PROTECTED;
      // Skips undefined symbols, which are imports, and skips local symbols and hidden or internal
      // ones, so only what another object could bind to remains.
      if (sym.st_shndx == SHN_UNDEF || !global || !visible) continue;
      // The name is the NUL-terminated string at st_name within the linked string table.
      names.emplace_back(file.data() + strtab.sh_offset + sym.st_name);
    }
  }
  return names;
}

class SchemeSymbols : public ::testing::TestWithParam<Scheme> {};

// Checks the library twice: dlopen with RTLD_NOW must resolve it and dlsym must find the entry
// point, then the static read of .dynsym must list that one name and nothing more, so any extra
// export fails the comparison.
TEST_P(SchemeSymbols, OnlyTheEntryPointIsExported) {
  SKIP_UNLESS_BUILT(GetParam());
  const SchemeInfo& info = InfoOf(GetParam());
  const std::string path = LibraryPath(GetParam());

  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  EXPECT_NE(dlsym(handle, std::string(info.entry_point).c_str()), nullptr);
  dlclose(handle);

  std::string error;
  const std::vector<std::string> exported = ExportedSymbols(path, &error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(exported, std::vector<std::string>{std::string(info.entry_point)});
}

// The reader itself, on the probe library, which exports its four entry points and its log.
TEST(ExportedSymbols, ListsEveryDefinedGlobalSymbol) {
  std::string error;
  std::vector<std::string> exported =
      ExportedSymbols(std::string(PROBE_DIR) + "/libbrevis.so", &error);
  ASSERT_TRUE(error.empty()) << error;
  // Sorted, because the order of .dynsym entries is not the order compared against.
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(exported, (std::vector<std::string>{"BREVIS", "CORVA32", "CORVA64", "LENTIS32",
                                                "ProbeCalls"}));
}

// Each instance is named by SchemeLabel of its scheme.
INSTANTIATE_TEST_SUITE_P(Libraries, SchemeSymbols, ::testing::ValuesIn(kAllSchemes),
                         [](const auto& p) { return SchemeLabel(p.param); });

}  // namespace
}  // namespace fluvane::testing
