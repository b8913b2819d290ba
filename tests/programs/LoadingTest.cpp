// What the loader needs of every program that the build makes. It maps each loadable segment, and after
// relocation makes the pages that the program declares read-only so; a page that no segment maps cannot be
// protected, and the program does not start at all.

#include <gmock/gmock.h>

#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::array kPrograms{ORVELLE_BUILT_PROGRAMS};

/// The program headers of an ELF file, or none where the file is not a 64-bit one.
std::vector<Elf64_Phdr> programHeadersOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_phentsize != sizeof(Elf64_Phdr))
        return {};
    std::vector<Elf64_Phdr> headers(header.e_phnum);
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!file.read(reinterpret_cast<char*>(headers.data()),
                   static_cast<std::streamsize>(headers.size() * sizeof(Elf64_Phdr))))
        return {};
    return headers;
}

/// Whether a loadable segment holds the protected one, in the file and in the whole pages that the loader
/// maps for it and then protects.
bool holds(const Elf64_Phdr& load, const Elf64_Phdr& relro) {
    const auto page = static_cast<Elf64_Addr>(sysconf(_SC_PAGESIZE));
    const auto pageOf = [page](Elf64_Addr address) { return address / page * page; };
    return load.p_type == PT_LOAD && load.p_offset <= relro.p_offset &&
           relro.p_offset + relro.p_filesz <= load.p_offset + load.p_filesz &&
           pageOf(load.p_vaddr) <= pageOf(relro.p_vaddr) &&
           pageOf(relro.p_vaddr + relro.p_memsz) <= pageOf(load.p_vaddr + load.p_memsz + page - 1);
}

std::string typeOf(const Elf64_Phdr& header) {
    switch (header.p_type) {
    case PT_LOAD: return "LOAD";
    case PT_DYNAMIC: return "DYNAMIC";
    case PT_INTERP: return "INTERP";
    case PT_PHDR: return "PHDR";
    case PT_NOTE: return "NOTE";
    case PT_TLS: return "TLS";
    case PT_GNU_EH_FRAME: return "GNU_EH_FRAME";
    case PT_GNU_STACK: return "GNU_STACK";
    case PT_GNU_RELRO: return "GNU_RELRO";
    default: return std::to_string(header.p_type);
    }
}

/// As readelf lists them, so that a failure shows what the linker made.
std::string listed(const std::vector<Elf64_Phdr>& headers) {
    std::ostringstream list;
    list << std::hex;
    for (const Elf64_Phdr& header : headers)
        list << "  " << typeOf(header) << " offset 0x" << header.p_offset << " address 0x" << header.p_vaddr
             << " file 0x" << header.p_filesz << " memory 0x" << header.p_memsz << '\n';
    return list.str();
}

/// What the loader would refuse in a program, or leave unprotected; nothing where it is sound.
std::string faultOf(const char* program) {
    const std::vector<Elf64_Phdr> headers = programHeadersOf(program);
    if (headers.empty())
        return "is no 64-bit ELF file";
    const auto isProtected = [](const Elf64_Phdr& header) { return header.p_type == PT_GNU_RELRO; };
    // Without it the pointers that relocation fills in stay writable for the whole run.
    if (std::ranges::count_if(headers, isProtected) != 1)
        return "has not one segment to make read-only after relocation:\n" + listed(headers);
    const Elf64_Phdr& relro = *std::ranges::find_if(headers, isProtected);
    if (std::ranges::none_of(headers, [&](const Elf64_Phdr& load) { return holds(load, relro); }))
        return "protects what no loadable segment holds:\n" + listed(headers);
    return "";
}

TEST(Loading, EveryProgramProtectsItsRelocatedDataWithinWhatTheLoaderMaps) {
    for (const char* program : kPrograms) {
        const std::string fault = faultOf(program);
        EXPECT_TRUE(fault.empty()) << program << ' ' << fault;
    }
}

} // namespace
