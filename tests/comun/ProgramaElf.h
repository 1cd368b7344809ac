#pragma once
// Test fixture: a program file of this machine's kind made of chosen sections, for the version
// stamps the build never makes.
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Seccion = std::pair<std::string, std::string>;

// The bytes of a value as they lie in memory.
template <typename T>
std::string Bytes(const T& valor) {
    return std::string(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// A program file holding only the given sections (name, content), and the table of their names
// last.
inline std::string ProgramaConSecciones(const std::vector<Seccion>& secciones) {
    const size_t inicio = sizeof(ElfW(Ehdr));
    std::string datos;
    std::string nombres(1, '\0');
    std::vector<ElfW(Shdr)> tabla(1);
    auto agregar = [&](const std::string& nombre, uint32_t tipo, const std::function<std::string()>& contenido) {
        ElfW(Shdr) s{};
        s.sh_name = uint32_t(nombres.size());
        nombres += nombre + '\0';
        s.sh_type = tipo;
        s.sh_offset = inicio + datos.size();
        const std::string c = contenido();
        s.sh_size = c.size();
        datos += c;
        tabla.push_back(s);
    };
    for (const auto& [nombre, contenido] : secciones) agregar(nombre, SHT_PROGBITS, [&] { return contenido; });
    agregar(".shstrtab", SHT_STRTAB, [&] { return nombres; });

    ElfW(Ehdr) cabecera{};
    std::memcpy(cabecera.e_ident, ELFMAG, SELFMAG);
    cabecera.e_ident[EI_CLASS] = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    cabecera.e_ident[EI_DATA] = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    cabecera.e_ident[EI_VERSION] = EV_CURRENT;
    cabecera.e_type = ET_EXEC;
    cabecera.e_version = EV_CURRENT;
    cabecera.e_ehsize = sizeof cabecera;
    cabecera.e_shentsize = sizeof(ElfW(Shdr));
    cabecera.e_shnum = uint16_t(tabla.size());
    cabecera.e_shstrndx = uint16_t(tabla.size() - 1);
    cabecera.e_shoff = inicio + datos.size();
    std::string fichero = Bytes(cabecera) + datos;
    for (const auto& s : tabla) fichero += Bytes(s);
    return fichero;
}

