#include "Parametros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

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

// The decimal order of magnitude of a plain literal such as "0.0012e5" (here -3 + 5 = 2).
int64_t Magnitud(std::string_view texto) {
    const size_t e = std::min(texto.find_first_of("eE"), texto.size());
    const std::string_view mantisa = texto.substr(0, e);
    const size_t punto = std::min(mantisa.find('.'), mantisa.size());
    const size_t primera = std::min(mantisa.find_first_of("123456789"), mantisa.size());
    int64_t exponente = 0;
    if (e < texto.size()) {
        const std::string_view cifras = texto.substr(e + (texto[e + 1] == '+' ? 2 : 1));
        if (std::from_chars(cifras.data(), cifras.data() + cifras.size(), exponente).ec != std::errc())
            exponente = cifras[0] == '-' ? INT32_MIN : INT32_MAX;
    }
    const auto posicion = primera < punto ? static_cast<int64_t>(punto - primera) - 1
                                          : -static_cast<int64_t>(primera - punto);
    return posicion + exponente;
}

// A literal with a point or an exponent, read with the point as its decimal separator whatever
// the process locale; beyond a double's range it is infinity, or zero when too small, as the
// engine reads it.
double Real(std::string_view texto) {
    double real = 0;
    if (std::from_chars(texto.data(), texto.data() + texto.size(), real).ec == std::errc::result_out_of_range)
        return Magnitud(texto) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return real;
}

// The value of a numeric literal as the engine reads it: an integer while it fits in 64 bits,
// otherwise a floating-point number.
ValorSentencia Numero(std::string_view texto) {
    ValorSentencia v;
    // Most are a few digits, and up to eighteen always fit.
    if (texto.size() <= 18) {
        int64_t n = 0;
        size_t k = 0;
        for (; k < texto.size() && cifra(static_cast<unsigned char>(texto[k])); ++k) n = n * 10 + (texto[k] - '0');
        if (k == texto.size()) {
            v.tipo = ValorSentencia::Tipo::Entero;
            v.entero = n;
            return v;
        }
    }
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
    v.real = Real(texto);
    return v;
}

// Where a numeric literal starting at i ends: digits and points, then an exponent; npos when the
// exponent has no digits or a name runs on from it (0x1F, 12abc), which is not a plain number.
size_t FinDeNumero(const std::string& sql, size_t i) {
    const size_t n = sql.size();
    size_t j = i + 1;
    while (j < n && (cifra(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
    if (j < n && (sql[j] == 'e' || sql[j] == 'E')) {
        size_t k = j + 1;
        if (k < n && (sql[k] == '+' || sql[k] == '-')) ++k;
        if (k >= n || !cifra(static_cast<unsigned char>(sql[k]))) return std::string::npos;
        j = k;
        while (j < n && cifra(static_cast<unsigned char>(sql[j]))) ++j;
    }
    if (j < n && deNombre(static_cast<unsigned char>(sql[j]))) return std::string::npos;
    return j;
}

bool EmpiezaNumero(const std::string& sql, size_t i) {
    return cifra(static_cast<unsigned char>(sql[i])) ||
           (sql[i] == '.' && i + 1 < sql.size() && cifra(static_cast<unsigned char>(sql[i + 1])));
}

// Where a text literal opened by the quote at i ends, its text unquoted in `texto`; npos when it
// is not closed or holds a NUL. Runs up to each quote are copied whole; a doubled quote is one
// quote of the text.
size_t FinDeTexto(const std::string& sql, size_t i, std::string& texto) {
    const char comilla = sql[i];
    const size_t n = sql.size();
    size_t j = i + 1;
    for (;;) {
        // Values are short: one pass looks for the quote and for a NUL.
        size_t q = j;
        while (q < n && sql[q] != comilla) {
            if (sql[q] == '\0') return std::string::npos;
            ++q;
        }
        if (q == n) return std::string::npos;
        texto.append(sql, j, q - j);
        if (q + 1 < n && sql[q + 1] == comilla) {
            texto += comilla;
            j = q + 2;
        } else {
            return q + 1;
        }
    }
}

// The forms of the last statements with values, each with where its values stand and which are
// texts. The server writes the same few statements over and over with other values, and a
// statement that is one of them but for its values is told by comparing the runs between them,
// far quicker than reading it word by word. A value only stands in for one of the same kind:
// what the full reading concludes about its place (a text after a name is no text, a number
// after ORDER BY names a column) holds for the values of that kind alone.
struct FormaReciente {
    std::string forma;
    std::vector<size_t> marcas;
    std::vector<char> textos;
};

class Recientes {
public:
    std::optional<Parametrizada> Buscar(const std::string& sql) const {
        for (const FormaReciente& f : formas_) {
            if (f.marcas.empty() || sql.compare(0, f.marcas[0], f.forma, 0, f.marcas[0]) != 0) continue;
            if (auto r = Coincidir(f, sql)) return r;
        }
        return std::nullopt;
    }

    void Anotar(const Parametrizada& p) {
        if (p.valores.empty()) return;
        FormaReciente f;
        f.forma = p.forma;
        for (size_t k = 0; k < p.forma.size(); ++k)
            if (p.forma[k] == '?') f.marcas.push_back(k);
        for (const ValorSentencia& v : p.valores) f.textos.push_back(v.tipo == ValorSentencia::Tipo::Texto);
        if (f.marcas.size() != f.textos.size()) return;
        for (FormaReciente& g : formas_) {
            if (g.forma == f.forma) {
                g = std::move(f);
                return;
            }
        }
        formas_[siguiente_] = std::move(f);
        siguiente_ = (siguiente_ + 1) % formas_.size();
    }

private:
    static std::optional<Parametrizada> Coincidir(const FormaReciente& f, const std::string& sql) {
        Parametrizada r;
        r.valores.reserve(f.marcas.size());
        size_t i = 0, desde = 0;
        for (size_t k = 0; k < f.marcas.size(); ++k) {
            const size_t largo = f.marcas[k] - desde;
            if (sql.compare(i, largo, f.forma, desde, largo) != 0) return std::nullopt;
            i += largo;
            if (i >= sql.size()) return std::nullopt;
            ValorSentencia& v = r.valores.emplace_back();
            if (f.textos[k]) {
                if (sql[i] != '\'' && sql[i] != '"') return std::nullopt;
                i = FinDeTexto(sql, i, v.texto);
            } else {
                if (!EmpiezaNumero(sql, i)) return std::nullopt;
                const size_t j = FinDeNumero(sql, i);
                if (j == std::string::npos) return std::nullopt;
                v = Numero(std::string_view(sql).substr(i, j - i));
                i = j;
            }
            if (i == std::string::npos) return std::nullopt;
            desde = f.marcas[k] + 1;
        }
        if (sql.size() - i != f.forma.size() - desde || sql.compare(i, std::string::npos, f.forma, desde) != 0)
            return std::nullopt;
        r.forma = f.forma;
        return r;
    }

    std::array<FormaReciente, 8> formas_;
    size_t siguiente_ = 0;
};

std::optional<Parametrizada> Leer(const std::string& sql) {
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
            std::string texto;
            j = FinDeTexto(sql, i, texto);
            if (j == std::string::npos) return std::nullopt;
            r.valores.emplace_back().texto = std::move(texto);
            valor(i, j);
            anterior = Anterior::Otro;
        } else if (c == '[' || c == '`') {
            const char cierre = c == '[' ? ']' : '`';
            while (j < n && sql[j] != cierre) ++j;
            if (j >= n) return std::nullopt;
            ++j;
            anterior = Anterior::Otro;
        } else if (EmpiezaNumero(sql, i)) {
            j = FinDeNumero(sql, i);
            if (j == std::string::npos) return std::nullopt;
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

}  // namespace

std::optional<Parametrizada> Parametrizar(const std::string& sql) {
    thread_local Recientes recientes;
    if (auto r = recientes.Buscar(sql)) return r;
    auto r = Leer(sql);
    if (r) recientes.Anotar(*r);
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
