/*
 * Turns a file chooser's filter string of alternating descriptions and pattern lists into
 * FiltroFicheros entries, splitting on '|' into pairs and each list on ';'.
 */
#include "Filtros.h"

#include <algorithm>

namespace SvrOrbeLib {

namespace {

std::vector<std::string> Partir(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    size_t desde = 0;
    for (;;) {
        size_t hasta = texto.find(separador, desde);
        // At the last part hasta is npos and substr takes the rest, so "a||b" gives "a", "", "b"
        // and empty text one empty part.
        partes.push_back(texto.substr(desde, hasta - desde));
        if (hasta == std::string::npos) return partes;
        desde = hasta + 1;
    }
}

std::string Recortar(const std::string& s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

std::string SinListaPropia(std::string descripcion) {
    descripcion = Recortar(descripcion);
    // Only a trailing bracketed list is cut: "Archivos (*.mdb)" becomes "Archivos".
    if (!descripcion.empty() && descripcion.back() == ')') {
        if (auto abre = descripcion.rfind('('); abre != std::string::npos) descripcion = Recortar(descripcion.substr(0, abre));
    }
    return descripcion;
}

bool EsPatron(const std::string& p) { return p.find('*') != std::string::npos || p.find('?') != std::string::npos; }

}  // namespace

std::vector<FiltroFicheros> LeerFiltro(const std::string& filtro) {
    std::vector<FiltroFicheros> resultado;
    const auto partes = Partir(filtro, '|');
    // An odd last part without patterns is ignored.
    for (size_t i = 0; i + 1 < partes.size(); i += 2) {
        FiltroFicheros f{SinListaPropia(partes[i]), {}};
        for (const auto& p : Partir(partes[i + 1], ';')) {
            const std::string patron = Recortar(p);
            // Wildcard-free entries such as "mdb" are dropped; duplicates keep their first
            // position.
            if (EsPatron(patron) && std::find(f.patrones.begin(), f.patrones.end(), patron) == f.patrones.end())
                f.patrones.push_back(patron);
        }
        if (!f.patrones.empty()) resultado.push_back(std::move(f));
    }
    return resultado;
}

}  // namespace SvrOrbeLib
