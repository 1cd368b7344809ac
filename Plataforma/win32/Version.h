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

// Reads the version stamp of a file; nothing when the file cannot be read or carries none.
std::optional<InformacionVersion> LeerVersionFichero(const std::string& fichero);

}  // namespace win32

// Gives the program file its version stamp: write QUELVA_SELLO_VERSION("1.0.0.0") once at
// namespace scope in the program's main source. The stamp is plain text in the file, found
// by its mark and read back by LeerVersionFichero.
#define QUELVA_SELLO_VERSION(version)                                                              \
    extern "C" [[gnu::used]] const char quelva_sello_version[] = "\n@@VERSION-FICHERO=" version "@@\n"
