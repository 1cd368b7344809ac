#include "Version.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace win32 {

namespace {

// Four numbers below 65536 joined by ".", and nothing else.
std::optional<std::array<uint16_t, 4>> LeerCuatroNumeros(std::string_view texto) {
    std::array<uint16_t, 4> partes{};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (pos >= texto.size() || texto[pos] != '.') return std::nullopt;
            ++pos;
        }
        uint32_t valor = 0;
        const size_t inicio = pos;
        while (pos < texto.size() && texto[pos] >= '0' && texto[pos] <= '9' && pos - inicio < 6) {
            valor = valor * 10 + uint32_t(texto[pos] - '0');
            ++pos;
        }
        if (pos == inicio || valor > 0xFFFF) return std::nullopt;
        partes[i] = uint16_t(valor);
    }
    if (pos != texto.size()) return std::nullopt;
    return partes;
}

// Program files of this machine's kind: its word size and byte order.
constexpr unsigned char kClase = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOrden = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
// The stamp's section and its largest size: "65535.65535.65535.65535" and its end.
constexpr std::string_view kSeccion = ".quelva_version";
constexpr uint64_t kLargoSello = 32;
// Larger tables of section names than a program file has are taken for a damaged file.
constexpr uint64_t kLargoNombres = 1 << 20;

// Reads n bytes at an offset of the file; false when the file ends before.
bool LeerEn(std::ifstream& f, uint64_t posicion, void* destino, uint64_t n) {
    if (posicion > uint64_t(std::numeric_limits<std::streamoff>::max())) return false;
    f.clear();
    f.seekg(std::streamoff(posicion));
    f.read(static_cast<char*>(destino), std::streamsize(n));
    return f && uint64_t(f.gcount()) == n;
}

// The content of the section of that name, read through the file's table of sections; nothing
// when the file is no program file of this machine's kind, has no such section or a larger one.
std::optional<std::string> LeerSeccion(const std::string& fichero, std::string_view nombre, uint64_t largoMaximo) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return std::nullopt;
    ElfW(Ehdr) cabecera;
    if (!LeerEn(f, 0, &cabecera, sizeof cabecera)) return std::nullopt;
    if (std::memcmp(cabecera.e_ident, ELFMAG, SELFMAG) != 0 || cabecera.e_ident[EI_CLASS] != kClase ||
        cabecera.e_ident[EI_DATA] != kOrden || cabecera.e_shentsize != sizeof(ElfW(Shdr)) ||
        cabecera.e_shstrndx >= cabecera.e_shnum) {
        return std::nullopt;
    }
    std::vector<ElfW(Shdr)> secciones(cabecera.e_shnum);
    if (!LeerEn(f, cabecera.e_shoff, secciones.data(), secciones.size() * sizeof(ElfW(Shdr)))) return std::nullopt;
    const ElfW(Shdr)& tablaNombres = secciones[cabecera.e_shstrndx];
    if (tablaNombres.sh_size > kLargoNombres) return std::nullopt;
    // The names end in a zero each; the string's own end closes a last name left open.
    std::string nombres(tablaNombres.sh_size, '\0');
    if (!LeerEn(f, tablaNombres.sh_offset, nombres.data(), nombres.size())) return std::nullopt;
    for (const ElfW(Shdr)& s : secciones) {
        if (s.sh_type != SHT_PROGBITS || s.sh_name >= nombres.size() || nombres.c_str() + s.sh_name != nombre) continue;
        if (s.sh_size > largoMaximo) return std::nullopt;
        std::string contenido(s.sh_size, '\0');
        if (!LeerEn(f, s.sh_offset, contenido.data(), contenido.size())) return std::nullopt;
        return contenido;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InformacionVersion> LeerVersionFichero(const std::string& fichero) {
    const auto sello = LeerSeccion(fichero, kSeccion, kLargoSello);
    if (!sello) return std::nullopt;
    // The text ends at its first zero.
    const auto partes = LeerCuatroNumeros(std::string_view(sello->c_str()));
    if (!partes) return std::nullopt;
    return InformacionVersion{*partes, *partes};
}

}  // namespace win32
