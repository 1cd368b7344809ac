#pragma once
// What a record's insert or update writes for each column of its table, from its column table: the
// values a test names, and for every other column its empty value as the column stores it, so that
// a column added to the table changes none of the tests.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"

namespace sentencia {

// The names of the record's columns in the table's order, the key's only `conClave`.
template <class Fila>
std::vector<std::string> NombresDeColumnas(bool conClave) {
    std::vector<std::string> n;
    for (const auto& c : Fila::Columnas())
        if (conClave || !c.clave) n.emplace_back(c.columna.nombre);
    return n;
}

// The empty value of the record's column `nombre` as its statements write it.
template <class Fila>
std::string VacioDe(const std::string& nombre) {
    for (const auto& c : Fila::Columnas())
        if (nombre == c.columna.nombre) return c.columna.VacioSQL();
    return "(no column " + nombre + ")";
}

// Each column (the key's only `conClave`) with the value written for it: `dados`, else its empty
// value. A value named for a column left out is not asked.
template <class Fila>
std::map<std::string, std::string> Esperados(std::initializer_list<std::pair<const char*, std::string>> dados,
                                             bool conClave) {
    std::map<std::string, std::string> r;
    for (const auto& c : Fila::Columnas())
        if (conClave || !c.clave) r[c.columna.nombre] = c.columna.VacioSQL();
    for (const auto& [columna, valor] : dados)
        if (const auto c = r.find(columna); c != r.end()) c->second = valor;
    return r;
}

// What a text set on a record loads back as: an empty one, which the setters hold as one blank, loads
// as the empty text the box shows.
inline std::string Cargado(const std::string& dado) { return dado == " " ? std::string() : dado; }

}  // namespace sentencia
