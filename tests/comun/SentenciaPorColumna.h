#pragma once
// A record's insert or update read back by column name, so that a test names the columns it
// looks at and a column added to the table changes none of its texts.
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace sentencia {

inline std::string SinBlancos(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && std::isspace(static_cast<unsigned char>(t[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(t[b - 1]))) --b;
    return t.substr(a, b - a);
}

// The pieces of `texto` between the commas that stand outside SQL text literals.
inline std::vector<std::string> Partes(const std::string& texto) {
    std::vector<std::string> partes(1);
    bool literal = false;
    for (char c : texto) {
        if (c == '\'') literal = !literal;
        if (c == ',' && !literal) partes.emplace_back();
        else partes.back() += c;
    }
    for (std::string& p : partes) p = SinBlancos(p);
    return partes;
}

inline std::string Mayusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The first place of `palabra` (any case) outside SQL text literals, npos for none.
inline size_t Buscar(const std::string& sql, const std::string& palabra, size_t desde = 0) {
    const std::string s = Mayusculas(sql), p = Mayusculas(palabra);
    bool literal = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\'') literal = !literal;
        if (!literal && i >= desde && s.compare(i, p.size(), p) == 0) return i;
    }
    return std::string::npos;
}

// The column list of an insert, in its order.
inline std::vector<std::string> ColumnasInsertar(const std::string& sql) {
    const size_t a = sql.find('('), b = sql.find(')', a);
    return Partes(sql.substr(a + 1, b - a - 1));
}

// Each column of an insert with the value written for it.
inline std::map<std::string, std::string> ValoresInsertar(const std::string& sql) {
    const size_t a = sql.find('(', Buscar(sql, "VALUES"));
    const size_t b = sql.rfind(')');
    const std::vector<std::string> columnas = ColumnasInsertar(sql);
    const std::vector<std::string> valores = Partes(sql.substr(a + 1, b - a - 1));
    std::map<std::string, std::string> r;
    for (size_t i = 0; i < columnas.size() && i < valores.size(); ++i) r[columnas[i]] = valores[i];
    if (columnas.size() != valores.size()) r["(values)"] = std::to_string(valores.size());
    return r;
}

// The assignments of an update, column by column, in their order; `donde` gets its Where.
inline std::vector<std::pair<std::string, std::string>> Asignaciones(const std::string& sql, std::string& donde) {
    const size_t a = Buscar(sql, " SET ") + 5;
    const size_t b = Buscar(sql, " WHERE ", a);
    donde = b == std::string::npos ? std::string() : SinBlancos(sql.substr(b));
    std::vector<std::pair<std::string, std::string>> r;
    for (const std::string& p : Partes(sql.substr(a, b == std::string::npos ? std::string::npos : b - a))) {
        const size_t igual = p.find('=');
        r.emplace_back(SinBlancos(p.substr(0, igual)), SinBlancos(p.substr(igual + 1)));
    }
    return r;
}

}  // namespace sentencia
