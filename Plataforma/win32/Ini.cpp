#include "Ini.h"

#include <sstream>

#include "vb/Cadenas.h"

namespace win32 {

namespace {

// Blanks and tabs at both ends.
std::string Recortar(const std::string& s) {
    const auto inicio = s.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

bool Igual(const std::string& a, const std::string& b) { return vb::LCase(a) == vb::LCase(b); }

std::string SinComillas(const std::string& valor) {
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
        return valor.substr(1, valor.size() - 2);
    return valor;
}

}  // namespace

std::string LeerIni(const std::string& texto, const std::string& seccion, const std::string& clave,
                    const std::string& porDefecto, int tamano) {
    std::string contenido = texto;
    if (contenido.rfind("\xEF\xBB\xBF", 0) == 0) contenido.erase(0, 3);
    std::istringstream lineas(contenido);
    std::string linea;
    bool enSeccion = false, vista = false;
    while (std::getline(lineas, linea)) {
        const std::string l = Recortar(linea);
        if (l.empty() || l[0] == ';') continue;
        if (l[0] == '[') {
            const auto cierre = l.find(']');
            // Only the first section of the name counts.
            if (vista) break;
            enSeccion = cierre != std::string::npos && Igual(Recortar(l.substr(1, cierre - 1)), seccion);
            vista = enSeccion;
            continue;
        }
        const auto igual = l.find('=');
        if (!enSeccion || igual == std::string::npos || !Igual(Recortar(l.substr(0, igual)), clave)) continue;
        return vb::Left(SinComillas(Recortar(l.substr(igual + 1))), tamano > 0 ? tamano - 1 : 0);
    }
    return porDefecto;
}

}  // namespace win32
