/*
 * Reads one value out of INI text held in memory. LeerIni takes the text a line at a time through
 * Linea and trims each line with Recortar. It stays inside the first section whose name matches
 * and returns the matching key's value, unquoted and cut to length.
 */
#include "Ini.h"

#include "vb/Cadenas.h"

namespace win32 {

namespace {

// Blanks and tabs at both ends.
std::string_view Recortar(std::string_view s) {
    const auto inicio = s.find_first_not_of(" \t\r");
    if (inicio == std::string_view::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

bool Igual(std::string_view a, std::string_view b) { return vb::LCase(std::string(a)) == vb::LCase(std::string(b)); }

std::string_view SinComillas(std::string_view valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
        return valor.substr(1, valor.size() - 2);
    return valor;
}

// The next line of the text from `desde`, which moves past its end.
std::string_view Linea(std::string_view texto, size_t& desde) {
    const size_t fin = texto.find('\n', desde);
    const std::string_view linea = texto.substr(desde, fin == std::string_view::npos ? std::string_view::npos : fin - desde);
    desde = fin == std::string_view::npos ? texto.size() : fin + 1;
    return linea;
}

}  // namespace

std::string LeerIni(std::string_view texto, std::string_view seccion, std::string_view clave, const std::string& porDefecto,
                    int tamano) {
    // A leading UTF-8 byte order mark is skipped; otherwise a header on the first line would not
    // start with "[".
    if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
    bool enSeccion = false, vista = false;
    for (size_t desde = 0; desde < texto.size();) {
        const std::string_view l = Recortar(Linea(texto, desde));
        if (l.empty() || l[0] == ';') continue;
        if (l[0] == '[') {
            const auto cierre = l.find(']');
            // Only the first section of the name counts.
            if (vista) break;
            enSeccion = cierre != std::string_view::npos && Igual(Recortar(l.substr(1, cierre - 1)), seccion);
            vista = enSeccion;
            continue;
        }
        const auto igual = l.find('=');
        if (!enSeccion || igual == std::string_view::npos || !Igual(Recortar(l.substr(0, igual)), clave)) continue;
        // For example, tamano 5 keeps at most 4 characters; zero or less keeps none.
        return vb::Left(std::string(SinComillas(Recortar(l.substr(igual + 1)))), tamano > 0 ? tamano - 1 : 0);
    }
    return porDefecto;
}

}  // namespace win32
