#include "Parametros.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace dao::detail {

namespace {

// Every character's class, looked up once per character of every statement.
enum Clase : uint8_t { kCifra = 1, kDeNombre = 2, kBlanco = 4 };
constexpr std::array<uint8_t, 256> kClases = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const bool letra = (c | 0x20) >= 'a' && (c | 0x20) <= 'z', cifra = c >= '0' && c <= '9';
        t[c] = static_cast<uint8_t>((cifra ? kCifra : 0) |
                                    (letra || cifra || c == '_' || c == '$' || c >= 0x80 ? kDeNombre : 0) |
                                    (c == ' ' || (c >= '\t' && c <= '\r') ? kBlanco : 0));
    }
    return t;
}();
bool cifra(unsigned char c) { return kClases[c] & kCifra; }
bool deNombre(unsigned char c) { return kClases[c] & kDeNombre; }
bool blanco(unsigned char c) { return kClases[c] & kBlanco; }

// Whether a word is a keyword (given in upper case), in any case.
bool es(std::string_view palabra, std::string_view clave) {
    if (palabra.size() != clave.size()) return false;
    for (size_t k = 0; k < palabra.size(); ++k)
        if ((palabra[k] >= 'a' && palabra[k] <= 'z' ? palabra[k] - 32 : palabra[k]) != clave[k]) return false;
    return true;
}

// The last word or sign, as far as telling a column number after ORDER BY or GROUP BY needs.
enum class Anterior { Otro, Order, Group, By, Coma };

// The keywords that matter here; most words are none, told by their length alone.
enum class Clave { Ninguna, By, Order, Group, FinDeOrden };
Clave ClaveDe(std::string_view p) {
    switch (p.size()) {
    case 2: return es(p, "BY") ? Clave::By : Clave::Ninguna;
    case 5:
        if (es(p, "ORDER")) return Clave::Order;
        if (es(p, "GROUP")) return Clave::Group;
        return es(p, "LIMIT") || es(p, "UNION") ? Clave::FinDeOrden : Clave::Ninguna;
    case 6: return es(p, "HAVING") || es(p, "EXCEPT") || es(p, "WINDOW") ? Clave::FinDeOrden : Clave::Ninguna;
    case 9: return es(p, "INTERSECT") ? Clave::FinDeOrden : Clave::Ninguna;
    default: return Clave::Ninguna;
    }
}

// The value of a numeric literal as the engine reads it: an integer while it fits in 64 bits,
// otherwise a floating-point number.
ValorSentencia Numero(std::string_view texto) {
    ValorSentencia v;
    if (texto.find_first_of(".eE") == std::string_view::npos) {
        int64_t n = 0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
        if (error == std::errc() && fin == texto.data() + texto.size()) {
            v.tipo = ValorSentencia::Tipo::Entero;
            v.entero = n;
            return v;
        }
    }
    v.tipo = ValorSentencia::Tipo::Real;
    v.real = std::strtod(std::string(texto).c_str(), nullptr);
    return v;
}

}  // namespace

std::optional<Parametrizada> Parametrizar(const std::string& sql) {
    Parametrizada r;
    r.forma.reserve(sql.size());
    r.valores.reserve(32);
    // The form is the text as written but for its values: what lies between two values is copied
    // whole when the second is met.
    size_t copiado = 0;
    auto valor = [&](size_t desde, size_t hasta) {
        r.forma.append(sql, copiado, desde - copiado);
        r.forma += '?';
        copiado = hasta;
    };
    // Per parenthesis level: whether an ORDER BY or GROUP BY list is under way there, where a
    // number names a column.
    std::vector<bool> enOrden(1, false);
    Anterior anterior = Anterior::Otro;
    const size_t n = sql.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(sql[i]);
        size_t j = i + 1;
        if (blanco(c)) {
            while (j < n && blanco(static_cast<unsigned char>(sql[j]))) ++j;
        } else if (c == '\'' || c == '"') {
            // A quote right after a word is a blob (X'..') or something else than a text.
            if (i > 0 && deNombre(static_cast<unsigned char>(sql[i - 1]))) return std::nullopt;
            // Runs up to each quote are copied whole; a doubled quote is one quote of the text.
            std::string texto;
            bool cerrado = false;
            while (!cerrado) {
                const size_t q = sql.find(static_cast<char>(c), j);
                if (q == std::string::npos) return std::nullopt;
                if (std::memchr(sql.data() + j, '\0', q - j)) return std::nullopt;
                texto.append(sql, j, q - j);
                if (q + 1 < n && sql[q + 1] == static_cast<char>(c)) {
                    texto += static_cast<char>(c);
                    j = q + 2;
                } else {
                    j = q + 1;
                    cerrado = true;
                }
            }
            r.valores.emplace_back().texto = std::move(texto);
            valor(i, j);
            anterior = Anterior::Otro;
        } else if (c == '[' || c == '`') {
            const char cierre = c == '[' ? ']' : '`';
            while (j < n && sql[j] != cierre) ++j;
            if (j >= n) return std::nullopt;
            ++j;
            anterior = Anterior::Otro;
        } else if (cifra(c) || (c == '.' && i + 1 < n && cifra(static_cast<unsigned char>(sql[i + 1])))) {
            while (j < n && (cifra(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
            if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
                size_t k = j + 1;
                if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
                if (k >= n || !cifra(static_cast<unsigned char>(sql[k]))) return std::nullopt;
                j = k;
                while (j < n && cifra(static_cast<unsigned char>(sql[j]))) ++j;
            }
            // 0x1F, 12abc: not a plain number.
            if (j < n && deNombre(static_cast<unsigned char>(sql[j]))) return std::nullopt;
            if (enOrden.back() && (anterior == Anterior::By || anterior == Anterior::Coma)) return std::nullopt;
            r.valores.push_back(Numero(std::string_view(sql).substr(i, j - i)));
            valor(i, j);
            anterior = Anterior::Otro;
        } else if (deNombre(c)) {
            while (j < n && deNombre(static_cast<unsigned char>(sql[j]))) ++j;
            const Clave clave = ClaveDe(std::string_view(sql.data() + i, j - i));
            if (clave == Clave::By && (anterior == Anterior::Order || anterior == Anterior::Group)) enOrden.back() = true;
            if (clave == Clave::FinDeOrden) enOrden.back() = false;
            anterior = clave == Clave::By      ? Anterior::By
                       : clave == Clave::Order ? Anterior::Order
                       : clave == Clave::Group ? Anterior::Group
                                               : Anterior::Otro;
        } else if (c == '?' || c == ':' || c == '@' || c == '$' || c == '#') {
            return std::nullopt;  // parameters of its own
        } else if ((c == '-' && j < n && sql[j] == '-') || (c == '/' && j < n && sql[j] == '*')) {
            return std::nullopt;  // a comment
        } else {
            if (c == '(') enOrden.push_back(false);
            if (c == ')' && enOrden.size() > 1) enOrden.pop_back();
            anterior = c == ',' ? Anterior::Coma : Anterior::Otro;
        }
        i = j;
    }
    r.forma.append(sql, copiado, n - copiado);
    return r;
}

void Enlazar(sqlite3_stmt* st, const ValoresSentencia& valores) {
    int k = 1;
    for (const ValorSentencia& v : valores) {
        switch (v.tipo) {
        case ValorSentencia::Tipo::Entero: sqlite3_bind_int64(st, k, v.entero); break;
        case ValorSentencia::Tipo::Real: sqlite3_bind_double(st, k, v.real); break;
        case ValorSentencia::Tipo::Texto:
            sqlite3_bind_text(st, k, v.texto.data(), static_cast<int>(v.texto.size()), SQLITE_STATIC);
            break;
        }
        ++k;
    }
}

}  // namespace dao::detail
