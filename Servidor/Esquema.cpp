#include "Esquema.h"

#include <cstring>

namespace svr {

namespace {

const Columna* BuscarColumna(const Tabla& t, const char* nombre) {
    for (const Columna& c : t.columnas)
        if (std::strcmp(c.nombre, nombre) == 0) return &c;
    return nullptr;
}

// A column as an index or key entry. An entry on a text column compares bytes: an index in the
// program's own order would be read wrong by any other tool that writes the file.
std::string Entrada(const Tabla& t, const char* columna) {
    const Columna* c = BuscarColumna(t, columna);
    return std::string(columna) + (c && c->EsTexto() ? " COLLATE BINARY" : "");
}

// The column's definition in its table: a key of one column is declared on the column itself, the
// only place where a counter can be declared.
std::string DefinicionEnTabla(const Tabla& t, const Columna& c) {
    std::string d = c.Definicion();
    if (t.columnasClave.size() == 1 && std::strcmp(t.columnasClave.front(), c.nombre) == 0)
        d += t.numeracion == Numeracion::Contador ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY";
    return d;
}

std::string ClaveDeVariasColumnas(const Tabla& t) {
    std::string r = "PRIMARY KEY (";
    for (size_t i = 0; i < t.columnasClave.size(); ++i) r += (i ? ", " : "") + Entrada(t, t.columnasClave[i]);
    return r + ")";
}

}  // namespace

std::string SentenciaCrearTabla(const Tabla& t, int32_t hasta) {
    std::string r = std::string("CREATE TABLE ") + t.nombre + " (";
    const char* separador = "\n    ";
    for (const Columna& c : t.columnas) {
        if (c.version > hasta) continue;
        r += separador + DefinicionEnTabla(t, c);
        separador = ",\n    ";
    }
    if (t.columnasClave.size() > 1) r += separador + ClaveDeVariasColumnas(t);
    return r + "\n)";
}

std::string SentenciaCrearIndice(const Tabla& t, const Indice& i) {
    return std::string("CREATE INDEX IF NOT EXISTS ") + i.nombre + " ON " + t.nombre + " (" + Entrada(t, i.columna) +
           ")";
}

std::string SentenciaFilaNueva(const Tabla& t) {
    std::string columnas, valores;
    for (const Valor& v : t.fila) {
        columnas += (columnas.empty() ? "" : ", ") + std::string(v.columna);
        valores += (valores.empty() ? "" : ", ") + std::string(v.sql);
    }
    return std::string("INSERT INTO ") + t.nombre + " (" + columnas + ") VALUES (" + valores + ")";
}

std::string EsquemaUsuario() {
    std::string r;
    for (const Tabla& t : TablasUsuario()) {
        r += SentenciaCrearTabla(t) + ";\n";
        for (const Indice& i : t.indices) r += SentenciaCrearIndice(t, i) + ";\n";
        if (!t.fila.empty()) r += SentenciaFilaNueva(t) + ";\n";
        r += "\n";
    }
    return r + "PRAGMA user_version = " + std::to_string(VersionTablas()) + ";\n";
}

}  // namespace svr
