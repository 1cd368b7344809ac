#include "Version.h"

#include <fstream>
#include <iterator>
#include <string_view>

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

}  // namespace

std::optional<InformacionVersion> LeerVersionFichero(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return std::nullopt;
    const std::string contenido{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // The mark is split so that this reader's own text is not taken for a stamp.
    const std::string marca = std::string("\n@@VERSION-") + "FICHERO=";
    for (size_t pos = contenido.find(marca); pos != std::string::npos; pos = contenido.find(marca, pos + 1)) {
        const size_t inicio = pos + marca.size();
        const size_t fin = contenido.find("@@\n", inicio);
        if (fin == std::string::npos || fin - inicio > 32) continue;
        if (auto partes = LeerCuatroNumeros(std::string_view(contenido).substr(inicio, fin - inicio))) {
            return InformacionVersion{*partes, *partes};
        }
    }
    return std::nullopt;
}

}  // namespace win32
