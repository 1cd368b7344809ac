#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace win32 {

// The version a program file carries: four 16-bit numbers a.b.c.d for the file and for the
// product.
struct InformacionVersion {
    std::array<uint16_t, 4> fichero{};
    std::array<uint16_t, 4> producto{};
};

// Reads the version stamp of a program file of this machine's kind; nothing when the file cannot
// be read, is no such program file or carries no readable stamp.
std::optional<InformacionVersion> LeerVersionFichero(const std::string& fichero);

}  // namespace win32

// Gives the program file its version stamp: write QUELVA_SELLO_VERSION("1.0.0.0") once at
// namespace scope in the program's main source. The stamp is the version's text alone in a section
// of its own, which LeerVersionFichero finds through the file's table of sections and reads by its
// offset, without reading the rest of the file.
#define QUELVA_SELLO_VERSION(version)                                                              \
    extern "C" [[gnu::used, gnu::retain, gnu::section(".quelva_version")]] const char             \
        quelva_sello_version[] = version
