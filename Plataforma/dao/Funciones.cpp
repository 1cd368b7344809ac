#include "Funciones.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "vb/Letras.h"

namespace dao::detail {

namespace {

// Next code point of UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t leer(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (n <= 0 || i + n >= s.size()) {
        ++i;
        return b;
    }
    char32_t c = b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += n + 1;
    return c;
}

std::vector<char32_t> decodificar(std::string_view s) {
    std::vector<char32_t> r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) r.push_back(leer(s, i));
    return r;
}

// Lower case of the ASCII and Latin-1 letters; the marked letters beyond (š, ł) need none, as
// both their forms have one weight.
char32_t minuscula(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

struct Peso {
    uint32_t primario;
    uint8_t acento;
};

// Blanks and signs first, then digits, then letters in Spanish order (ñ between n and o), a marked
// letter with its plain one (its mark only breaks ties), then every other character by its code.
Peso peso(char32_t c) {
    c = minuscula(c);
    if (c == 0xF1) return {0x1000 + ('n' - 'a') * 2 + 1, 0};
    if (c >= 'a' && c <= 'z') return {0x1000 + static_cast<uint32_t>(c - 'a') * 2, 0};
    if (c >= '0' && c <= '9') return {0x800 + static_cast<uint32_t>(c - '0'), 0};
    if (c < 0x80) return {static_cast<uint32_t>(c), 0};
    if (const vb::LetraMarcada m = vb::Marcada(c); m.llana) return {0x1000 + static_cast<uint32_t>(m.llana - 'a') * 2, m.marca};
    return {0x2000 + static_cast<uint32_t>(c), 0};
}

// The weight of each ASCII character, which has no accent to break a tie with.
struct PesosAscii {
    uint32_t w[0x80];
    PesosAscii() {
        for (char32_t c = 0; c < 0x80; ++c) w[c] = peso(c).primario;
    }
};

int comparar(std::string_view a, std::string_view b) {
    static const PesosAscii ascii;
    size_t i = 0, j = 0;
    // Names are mostly plain ASCII: compared byte by byte as long as both are, then as below.
    for (; i < a.size() && j < b.size(); ++i, ++j) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        if ((x | y) >= 0x80) break;
        if (x != y && ascii.w[x] != ascii.w[y]) return ascii.w[x] < ascii.w[y] ? -1 : 1;
    }
    int desempate = 0;
    while (i < a.size() && j < b.size()) {
        Peso x = peso(leer(a, i)), y = peso(leer(b, j));
        if (x.primario != y.primario) return x.primario < y.primario ? -1 : 1;
        if (desempate == 0 && x.acento != y.acento) desempate = x.acento < y.acento ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return desempate;
}

int colacion(void*, int na, const void* a, int nb, const void* b) {
    return comparar(std::string_view(static_cast<const char*>(a), na),
                    std::string_view(static_cast<const char*>(b), nb));
}

// Whether a character of the text is the one the pattern asks for: the same letter whatever its
// case, and for a plain letter of the pattern also any of its marked forms (the boxes type plain
// capitals, while imported and copied names keep their accents). Ñ is a letter of its own.
bool mismaLetra(char32_t patron, char32_t texto) {
    if (patron == texto) return true;
    const Peso p = peso(patron), t = peso(texto);
    return p.primario == t.primario && (p.acento == 0 || p.acento == t.acento);
}

// One bracket class starting after '['; p is left after the closing ']'. False when the
// bracket never closes (the '[' is then an ordinary character).
bool enClase(const std::vector<char32_t>& pat, size_t& p, char32_t c, bool& coincide) {
    size_t k = p;
    bool negada = k < pat.size() && pat[k] == '!';
    if (negada) ++k;
    bool dentro = false;
    bool primero = true;
    while (k < pat.size() && (pat[k] != ']' || primero)) {
        primero = false;
        char32_t desde = pat[k];
        if (k + 2 < pat.size() && pat[k + 1] == '-' && pat[k + 2] != ']') {
            char32_t hasta = pat[k + 2];
            uint32_t w = peso(c).primario;
            if (w >= peso(desde).primario && w <= peso(hasta).primario) dentro = true;
            k += 3;
        } else {
            if (mismaLetra(desde, c)) dentro = true;
            ++k;
        }
    }
    if (k >= pat.size()) return false;
    p = k + 1;
    coincide = dentro != negada;
    return true;
}

bool coincide(const std::vector<char32_t>& txt, const std::vector<char32_t>& pat, char32_t escape) {
    size_t t = 0, p = 0;
    size_t estrellaP = std::string::npos, estrellaT = 0;
    while (t < txt.size()) {
        bool avanza = false;
        size_t siguiente = p;
        if (p < pat.size()) {
            char32_t c = pat[p];
            if (escape && c == escape && p + 1 < pat.size()) {
                avanza = mismaLetra(pat[p + 1], txt[t]);
                siguiente = p + 2;
            } else if (c == '*') {
                estrellaP = ++p;
                estrellaT = t;
                continue;
            } else if (c == '?') {
                avanza = true;
                siguiente = p + 1;
            } else if (c == '#') {
                avanza = txt[t] >= '0' && txt[t] <= '9';
                siguiente = p + 1;
            } else if (c == '[') {
                size_t q = p + 1;
                bool dentro = false;
                if (enClase(pat, q, txt[t], dentro)) {
                    avanza = dentro;
                    siguiente = q;
                } else {
                    avanza = txt[t] == '[';
                    siguiente = p + 1;
                }
            } else {
                avanza = mismaLetra(c, txt[t]);
                siguiente = p + 1;
            }
        }
        if (avanza) {
            p = siguiente;
            ++t;
        } else if (estrellaP != std::string::npos) {
            p = estrellaP;
            t = ++estrellaT;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

std::string texto(sqlite3_value* v) {
    const unsigned char* s = sqlite3_value_text(v);
    return s ? std::string(reinterpret_cast<const char*>(s), sqlite3_value_bytes(v)) : std::string();
}

// A real number as text, as the runtime writes one: up to 15 significant digits.
std::string textoReal(double d) {
    char buf[40];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr);
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    auto e = s.find('E');
    if (e != std::string::npos) {
        // 1E+20 keeps its sign; the exponent loses leading zeros.
        std::string mant = s.substr(0, e), exp = s.substr(e + 1);
        char signo = exp[0];
        exp = exp.substr(1);
        while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
        s = mant + "E" + signo + exp;
    }
    return s;
}

std::string textoDe(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) return textoReal(sqlite3_value_double(v));
    return texto(v);
}

// The text of a value as the engine holds it (a real number is not: see textoDe).
std::string_view vista(sqlite3_value* v) {
    const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return s ? std::string_view(s, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

// The searches' patterns: plain ASCII characters, none of them a wildcard, and one '*' at the end.
bool esPrefijo(std::string_view patron) {
    if (patron.empty() || patron.back() != '*') return false;
    for (size_t i = 0; i + 1 < patron.size(); ++i) {
        const auto c = static_cast<unsigned char>(patron[i]);
        if (c >= 0x80 || c == '*' || c == '?' || c == '#' || c == '[') return false;
    }
    return true;
}

// Whether the text begins with the prefix, each character the letter Like takes for it: an ASCII
// character of the text is compared as it lies, a longer one decoded.
bool empiezaPor(std::string_view texto, std::string_view prefijo) {
    if (texto.size() < prefijo.size()) return false;
    size_t i = 0;
    for (const char c : prefijo) {
        if (i == texto.size()) return false;
        const auto p = static_cast<unsigned char>(c), t = static_cast<unsigned char>(texto[i]);
        if (t < 0x80) {
            if (minuscula(t) != minuscula(p)) return false;
            ++i;
        } else if (!mismaLetra(p, leer(texto, i))) {
            return false;
        }
    }
    return true;
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (argc == 2 && sqlite3_value_type(argv[0]) != SQLITE_FLOAT && sqlite3_value_type(argv[1]) != SQLITE_FLOAT) {
        const std::string_view patron = vista(argv[0]);
        if (esPrefijo(patron))
            return sqlite3_result_int(ctx, empiezaPor(vista(argv[1]), patron.substr(0, patron.size() - 1)) ? 1 : 0);
    }
    char32_t escape = 0;
    if (argc == 3) {
        auto e = decodificar(texto(argv[2]));
        if (e.size() != 1) return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    sqlite3_result_int(ctx, Coincide(textoDe(argv[1]), textoDe(argv[0]), escape) ? 1 : 0);
}

void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    std::string r;
    bool alguno = false;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
        alguno = true;
        r += textoDe(argv[i]);
    }
    if (!alguno) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

// Byte length of the first n characters.
size_t bytesDe(std::string_view s, int64_t n) {
    size_t i = 0;
    for (int64_t k = 0; k < n && i < s.size(); ++k) leer(s, i);
    return i;
}

void fnLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_error(ctx, "Invalid use of Null", -1);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    int64_t n = sqlite3_value_int64(argv[1]);
    if (n < 0) return sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
    std::string s = textoDe(argv[0]);
    size_t b = bytesDe(s, n);
    sqlite3_result_text(ctx, s.data(), static_cast<int>(b), SQLITE_TRANSIENT);
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string s = textoDe(argv[0]);
    int64_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) leer(s, i);
    sqlite3_result_int64(ctx, n);
}

}  // namespace

int CompararTexto(const std::string& a, const std::string& b) { return comparar(a, b); }

bool Coincide(const std::string& texto, const std::string& patron, char32_t escape) {
    return coincide(decodificar(texto), decodificar(patron), escape);
}

void RegistrarOrden(sqlite3* db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, colacion, nullptr);
    sqlite3_create_function_v2(db, "like", 2, det, nullptr, fnLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, det, nullptr, fnLike, nullptr, nullptr, nullptr);
}

void RegistrarFuncionesJet(sqlite3* db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "jet_concat", -1, det, nullptr, fnConcat, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "jet_left", 2, det, nullptr, fnLeft, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "jet_len", 1, det, nullptr, fnLen, nullptr, nullptr, nullptr);
}

}  // namespace dao::detail
