/*
 * Translates statements written in the Jet dialect into SQLite's. The text is split into tokens,
 * the tokens are nested into a tree by parentheses, left( and len( become calls of jet_ functions,
 * and the tree is written back with each chain of & as one jet_concat call. Column definitions of
 * CREATE TABLE and ALTER TABLE ADD get the layer's declared types, checks and COLLATE NOCASE.
 * INSERT and UPDATE may gain OR IGNORE, and INSERT INTO t SELECT is marked so that the caller can
 * add a column list. SELECT and DELETE with no &, double quote, left or len skip all of this and
 * are returned unchanged.
 */
#include "Dialecto.h"

#include <cctype>
#include <set>
#include <string_view>
#include <vector>

#include "Conexion.h"
#include "Tipos.h"

namespace dao::detail {

namespace {

// Blanks are kept as tokens, so writing every token back in order gives the original text except
// where something is rewritten.
enum class Tk { Blanco, Texto, Numero, Nombre, Simbolo };

struct Token {
    Tk tipo;
    std::string s;
};

// A token, or a parenthesised group of nodes.
struct Nodo {
    Token tok;
    bool grupo = false;
    // Whether a matching ")" ended the group. When it is false the group is written back without
    // one, so an unbalanced statement reaches the engine as it was written.
    bool cerrado = false;
    std::vector<Nodo> hijos;
};

// Bytes from 0x80 up count as letters, so a UTF-8 name with accented letters stays one token.
bool letra(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool cifra(unsigned char c) { return std::isdigit(c); }

std::vector<Token> lexico(const std::string& s) {
    std::vector<Token> r;
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = s[i];
        size_t j = i + 1;
        if (std::isspace(c)) {
            while (j < n && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            r.push_back({Tk::Blanco, s.substr(i, j - i)});
        } else if (c == '\'') {
            // Inside single quotes, '' is an escaped quote and does not end the text. An unclosed
            // quote takes the rest of the statement as one Texto token.
            while (j < n) {
                if (s[j] == '\'') {
                    if (j + 1 < n && s[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            r.push_back({Tk::Texto, s.substr(i, j - i)});
        } else if (c == '"') {
            // A double-quoted text is a string in Jet. Its content, with "" unescaped, is
            // rewritten through Literal; for example "it""s" gives the content it"s.
            std::string dentro;
            bool cerrado = false;
            while (j < n) {
                if (s[j] == '"') {
                    if (j + 1 < n && s[j + 1] == '"') {
                        dentro += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    cerrado = true;
                    break;
                }
                dentro += s[j++];
            }
            // An unclosed quote is left for the engine to refuse.
            r.push_back({Tk::Texto, cerrado ? Literal(dentro) : s.substr(i, j - i)});
        } else if (c == '[' || c == '`') {
            // [name] and `name` are single Nombre tokens. An unclosed one runs to the end of the
            // text.
            char cierre = c == '[' ? ']' : '`';
            while (j < n && s[j] != cierre) ++j;
            if (j < n) ++j;
            r.push_back({Tk::Nombre, s.substr(i, j - i)});
        } else if (cifra(c) || (c == '.' && i + 1 < n && cifra(s[i + 1]))) {
            while (j < n && (cifra(s[j]) || s[j] == '.')) ++j;
            // The e is taken as an exponent only when a digit follows it, after an optional sign.
            // So "2e5" is one number, but "2ex" gives the number "2" and then the name "ex".
            if (j < n && (s[j] == 'e' || s[j] == 'E')) {
                size_t k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
                if (k < n && cifra(s[k])) {
                    j = k;
                    while (j < n && cifra(s[j])) ++j;
                }
            }
            r.push_back({Tk::Numero, s.substr(i, j - i)});
        } else if (letra(c)) {
            while (j < n && (letra(s[j]) || cifra(s[j]) || s[j] == '$')) ++j;
            r.push_back({Tk::Nombre, s.substr(i, j - i)});
        } else {
            // Two-character operators become one token; any other character is a token of its own.
            static const char* dobles[] = {"<>", "<=", ">=", "!=", "==", "||", "<<", ">>"};
            for (const char* d : dobles)
                if (i + 1 < n && s[i] == d[0] && s[i + 1] == d[1]) j = i + 2;
            r.push_back({Tk::Simbolo, s.substr(i, j - i)});
        }
        i = j;
    }
    return r;
}

// The cursor i is shared with the recursive calls. A "(" recurses, and the call consumes
// everything up to and including the matching ")". At the top level (dentro false), a stray ")"
// stays as an ordinary token.
std::vector<Nodo> arbol(const std::vector<Token>& toks, size_t& i, bool dentro) {
    std::vector<Nodo> r;
    while (i < toks.size()) {
        const Token& t = toks[i++];
        if (t.tipo == Tk::Simbolo && t.s == "(") {
            Nodo g{t, true, false, {}};
            g.hijos = arbol(toks, i, true);
            // The group counts as closed when the last token consumed was ")". When the text ran
            // out first, the last token is something else.
            g.cerrado = i > 0 && i <= toks.size() && toks[i - 1].tipo == Tk::Simbolo && toks[i - 1].s == ")";
            r.push_back(std::move(g));
        } else if (t.tipo == Tk::Simbolo && t.s == ")" && dentro) {
            return r;
        } else {
            r.push_back(Nodo{t, false, false, {}});
        }
    }
    return r;
}

std::string mayus(const std::string& s) {
    std::string r = s;
    for (auto& ch : r) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return r;
}

// The comparison ignores case, so palabra must be given in upper case.
bool esNombre(const Nodo& n, const char* palabra) {
    return !n.grupo && n.tok.tipo == Tk::Nombre && mayus(n.tok.s) == palabra;
}
bool esSimbolo(const Nodo& n, const char* s) { return !n.grupo && n.tok.tipo == Tk::Simbolo && n.tok.s == s; }
bool esBlanco(const Nodo& n) { return !n.grupo && n.tok.tipo == Tk::Blanco; }

// Next node that is not blank, from i; size() when none.
size_t siguiente(const std::vector<Nodo>& v, size_t i) {
    while (i < v.size() && esBlanco(v[i])) ++i;
    return i;
}

// Where an operand of & ends: a list separator, a comparison or a keyword of the statement.
bool esFrontera(const std::vector<Nodo>& v, size_t i) {
    const Nodo& n = v[i];
    if (n.grupo) return false;
    if (n.tok.tipo == Tk::Simbolo) {
        static const std::set<std::string> s = {",", ";", "=", "<>", "<", ">", "<=", ">=", "!=", "=="};
        return s.count(n.tok.s) > 0;
    }
    if (n.tok.tipo != Tk::Nombre) return false;
    static const std::set<std::string> claves = {
        "SELECT", "DISTINCT", "ALL", "FROM", "WHERE", "AND", "OR", "NOT", "AS", "ON", "SET", "VALUES",
        "INTO", "ORDER", "GROUP", "BY", "HAVING", "ASC", "DESC", "LIKE", "IN", "IS", "BETWEEN", "CASE",
        "WHEN", "THEN", "ELSE", "END", "UNION", "JOIN", "INNER", "OUTER", "LEFT", "RIGHT", "TOP",
        "INSERT", "UPDATE", "DELETE", "LIMIT", "OFFSET", "ESCAPE", "EXISTS"};
    std::string m = mayus(n.tok.s);
    if (!claves.count(m)) return false;
    if (m != "LEFT" && m != "RIGHT") return true;
    // LEFT( is the function, not the join.
    size_t k = siguiente(v, i + 1);
    return !(k < v.size() && v[k].grupo);
}

class Escritor {
public:
    std::string emitir(const std::vector<Nodo>& v) { return emitirTramo(v, 0, v.size()); }

    std::string emitirNodo(const std::vector<Nodo>& v, size_t i) {
        const Nodo& n = v[i];
        if (n.grupo) return "(" + emitir(n.hijos) + (n.cerrado ? ")" : "");
        return n.tok.s;
    }

    // Nodes [a, b), each operand chain of & written as one jet_concat.
    std::string emitirTramo(const std::vector<Nodo>& v, size_t a, size_t b) {
        std::string r;
        size_t i = a;
        while (i < b) {
            size_t j = i;
            while (j < b && !esFrontera(v, j)) ++j;
            r += emitirSegmento(v, i, j);
            if (j < b) r += emitirNodo(v, j++);
            i = j;
        }
        return r;
    }

private:
    std::string emitirSimple(const std::vector<Nodo>& v, size_t a, size_t b) {
        std::string r;
        for (size_t i = a; i < b; ++i) r += emitirNodo(v, i);
        return r;
    }

    // Example: the piece " a & 'x' & b " becomes " (jet_concat(a, 'x', b) COLLATE NOCASE) ". Each
    // operand is the run of nodes between two & signs, with its blanks trimmed, and a piece with
    // no & is written unchanged.
    std::string emitirSegmento(const std::vector<Nodo>& v, size_t a, size_t b) {
        std::vector<size_t> ampersands;
        for (size_t i = a; i < b; ++i)
            if (esSimbolo(v[i], "&")) ampersands.push_back(i);
        if (ampersands.empty()) return emitirSimple(v, a, b);
        // Blanks around the chain stay outside the call.
        size_t ini = a, fin = b;
        while (ini < fin && esBlanco(v[ini])) ++ini;
        while (fin > ini && esBlanco(v[fin - 1])) --fin;
        // A text made in the statement compares as the columns do, without regard to case.
        std::string r = emitirSimple(v, a, ini) + "(jet_concat(";
        size_t desde = ini;
        ampersands.push_back(fin);
        for (size_t k = 0; k < ampersands.size(); ++k) {
            size_t x = desde, y = ampersands[k];
            while (x < y && esBlanco(v[x])) ++x;
            while (y > x && esBlanco(v[y - 1])) --y;
            if (k > 0) r += ", ";
            r += emitirSimple(v, x, y);
            desde = ampersands[k] + 1;
        }
        return r + ") COLLATE NOCASE)" + emitirSimple(v, fin, b);
    }
};

// left( and len( become calls of the layer's functions, each written as one node.
void funciones(std::vector<Nodo>& v) {
    for (auto& n : v)
        if (n.grupo) funciones(n.hijos);
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].grupo || v[i].tok.tipo != Tk::Nombre) continue;
        std::string m = mayus(v[i].tok.s);
        if (m != "LEFT" && m != "LEN") continue;
        size_t k = siguiente(v, i + 1);
        if (k >= v.size() || !v[k].grupo) continue;
        Escritor e;
        // The blanks between the name and the group are kept, and the arguments go through
        // Escritor so that an & inside them also becomes jet_concat. For example, "Left (x, 2)"
        // becomes "(jet_left (x, 2) COLLATE NOCASE)".
        std::string llamada = e.emitirTramo(v, i + 1, k) + e.emitirNodo(v, k);
        std::string texto = m == "LEFT" ? "(jet_left" + llamada + " COLLATE NOCASE)" : "jet_len" + llamada;
        v[i] = Nodo{Token{Tk::Nombre, texto}, false, false, {}};
        // The name, the blanks and the group are folded into node i, so that index now points to
        // the node after the call.
        v.erase(v.begin() + i + 1, v.begin() + k + 1);
    }
}

// Only the first non-blank node decides the class. CREATE and ALTER count only when TABLE follows
// them.
Clase clasificar(const std::vector<Nodo>& v) {
    size_t k = siguiente(v, 0);
    if (k >= v.size()) return Clase::Otra;
    if (esNombre(v[k], "SELECT")) return Clase::Select;
    if (esNombre(v[k], "INSERT")) return Clase::Insert;
    if (esNombre(v[k], "UPDATE")) return Clase::Update;
    if (esNombre(v[k], "DELETE")) return Clase::Delete;
    if (esNombre(v[k], "CREATE")) {
        size_t t = siguiente(v, k + 1);
        if (t < v.size() && esNombre(v[t], "TABLE")) return Clase::CreateTable;
    }
    if (esNombre(v[k], "ALTER")) {
        size_t t = siguiente(v, k + 1);
        if (t < v.size() && esNombre(v[t], "TABLE")) return Clase::AlterTable;
    }
    return Clase::Otra;
}

// The name of a column definition as written, without its quotes.
std::string sinComillas(const std::string& s) {
    // The first and last characters are dropped whenever the text begins with a quote or a
    // bracket, without checking which character closes it.
    if (s.size() >= 2 && (s.front() == '[' || s.front() == '"' || s.front() == '`')) return s.substr(1, s.size() - 2);
    return s;
}

bool contiene(const std::vector<Nodo>& v, size_t a, size_t b, const char* palabra) {
    for (size_t i = a; i < b; ++i)
        if (esNombre(v[i], palabra)) return true;
    return false;
}

// One column of CREATE TABLE written with the layer's declared types and checks.
std::string definirColumna(const std::vector<Nodo>& v, size_t a, size_t b) {
    // Anything that is not a name followed by a known type is written back as it was. That covers
    // table constraints, a definition with no type and a type the layer does not know.
    size_t pn = siguiente(v, a);
    if (pn >= b) return Escritor().emitirTramo(v, a, b);
    static const std::set<std::string> restricciones = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
    if (v[pn].tok.tipo != Tk::Nombre || v[pn].grupo || restricciones.count(mayus(v[pn].tok.s)))
        return Escritor().emitirTramo(v, a, b);
    std::string columna = sinComillas(v[pn].tok.s);
    size_t pt = siguiente(v, pn + 1);
    if (pt >= b || v[pt].grupo || v[pt].tok.tipo != Tk::Nombre) return Escritor().emitirTramo(v, a, b);
    std::string palabra = mayus(v[pt].tok.s);
    int16_t tipo = TipoDeDeclaracion(palabra);
    if (tipo == 0) return Escritor().emitirTramo(v, a, b);
    size_t resto = pt + 1;
    int32_t size = 0;
    size_t pg = siguiente(v, resto);
    if (pg < b && v[pg].grupo) {
        // The size comes from the group after the type; for example, TEXT(50) gives 50. Text in
        // the group that is not a number gives 0.
        size = std::atoi(Escritor().emitir(v[pg].hijos).c_str());
        resto = pg + 1;
    }
    std::string cola = Escritor().emitirTramo(v, resto, b);
    while (!cola.empty() && std::isspace(static_cast<unsigned char>(cola.back()))) cola.pop_back();
    std::string r = Escritor().emitirTramo(v, a, pn) + Nombre(columna) + " ";
    bool contador = palabra == "COUNTER" || palabra == "AUTOINCREMENT";
    // A counter becomes INTEGER PRIMARY KEY AUTOINCREMENT. PRIMARY KEY is added only when the
    // definition does not already have it.
    if (contador) {
        r += "INTEGER" + cola;
        if (!contiene(v, resto, b, "PRIMARY")) r += " PRIMARY KEY";
        return r + " AUTOINCREMENT";
    }
    r += Declaracion(tipo, size) + cola;
    // A text column compares without regard to case unless its definition names its own collation.
    if (EsTexto(tipo) && !contiene(v, resto, b, "COLLATE")) r += " COLLATE NOCASE";
    std::string check = CheckDeTipo(columna, tipo);
    if (!check.empty()) r += " " + check;
    return r;
}

// The first ADD anywhere in the statement is used, and COLUMN after it is optional. Everything
// after that is one column definition, and a statement with no ADD is written unchanged.
std::string alterarTabla(const std::vector<Nodo>& v) {
    // ALTER TABLE name ADD [COLUMN] definition
    size_t a = 0;
    while (a < v.size() && !esNombre(v[a], "ADD")) ++a;
    if (a >= v.size()) return Escritor().emitir(v);
    size_t d = siguiente(v, a + 1);
    if (d < v.size() && esNombre(v[d], "COLUMN")) a = d;
    return Escritor().emitirTramo(v, 0, a + 1) + definirColumna(v, a + 1, v.size());
}

std::string crearTabla(const std::vector<Nodo>& v) {
    // CREATE TABLE name ( definitions ) ...; CREATE TABLE name AS SELECT ... stays as written.
    size_t g = 0;
    while (g < v.size() && !v[g].grupo && !esNombre(v[g], "AS")) ++g;
    // Only a group found before any AS holds definitions.
    if (g >= v.size() || !v[g].grupo) return Escritor().emitir(v);
    const auto& h = v[g].hijos;
    std::string defs;
    size_t a = 0;
    // Definitions are split at the commas among the group's own nodes. A comma inside a nested
    // group, as in DECIMAL(10,2), belongs to a child group and does not split. The pass with i ==
    // h.size() writes the last definition.
    for (size_t i = 0; i <= h.size(); ++i) {
        if (i == h.size() || esSimbolo(h[i], ",")) {
            defs += definirColumna(h, a, i);
            if (i < h.size()) defs += ",";
            a = i + 1;
        }
    }
    Escritor e;
    return e.emitirTramo(v, 0, g) + "(" + defs + (v[g].cerrado ? ")" : "") + e.emitirTramo(v, g + 1, v.size());
}

// The first word and where it ends.
// The first word as written; empty when it runs on into digits or signs of a name, which is
// not a keyword.
std::string_view primeraPalabra(const std::string& sql, size_t& fin) {
    // Only ASCII letters end the word. For example, "  Select *" gives "Select" with fin 8, while
    // "select_x" gives an empty word.
    size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    fin = i;
    while (fin < sql.size() && std::isalpha(static_cast<unsigned char>(sql[fin]))) ++fin;
    if (fin < sql.size() && (letra(sql[fin]) || cifra(sql[fin]))) return {};
    return std::string_view(sql).substr(i, fin - i);
}

// Whether a word is a keyword (given in upper case), in any case.
bool es(std::string_view palabra, std::string_view clave) {
    if (palabra.size() != clave.size()) return false;
    for (size_t k = 0; k < palabra.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(palabra[k])) != clave[k]) return false;
    return true;
}

// Most queries need no change: no &, no double quote, no left or len, and a first word that
// is SELECT or DELETE. Telling them apart costs one pass over the text.
bool sinCambios(const std::string& jet, Clase& clase) {
    size_t j = 0;
    const std::string_view primera = primeraPalabra(jet, j);
    if (es(primera, "SELECT")) clase = Clase::Select;
    else if (es(primera, "DELETE")) clase = Clase::Delete;
    else return false;
    // The scan ignores quotes, so an & or the word left inside a text also sends the statement
    // down the full path. That only costs time, because a false answer just means a full
    // translation. Any word beginning with len, such as length, does the same.
    for (size_t k = j; k < jet.size(); ++k) {
        char ch = jet[k];
        if (ch == '&' || ch == '"') return false;
        if ((ch == 'l' || ch == 'L') && (k == 0 || !letra(jet[k - 1]))) {
            std::string palabra = mayus(jet.substr(k, 4));
            if (palabra == "LEFT" || palabra.substr(0, 3) == "LEN") return false;
        }
    }
    return true;
}

}  // namespace

namespace {
Sentencia traducir(const std::string& jet, bool ignorarFilasRechazadas) {
    {
        Sentencia r;
        // The fast path returns the statement unchanged, with only its class set.
        if (sinCambios(jet, r.clase)) {
            r.sql = jet;
            return r;
        }
    }
    auto toks = lexico(jet);
    size_t i = 0;
    auto v = arbol(toks, i, false);
    funciones(v);
    Sentencia r;
    r.clase = clasificar(v);
    if (r.clase == Clase::CreateTable || r.clase == Clase::AlterTable) {
        r.sql = r.clase == Clase::CreateTable ? crearTabla(v) : alterarTabla(v);
        return r;
    }
    size_t k = siguiente(v, 0);
    // OR IGNORE applies only to INSERT and UPDATE, and only when the statement has no conflict
    // clause of its own, such as INSERT OR REPLACE.
    bool ignorar = ignorarFilasRechazadas && (r.clase == Clase::Insert || r.clase == Clase::Update);
    if (ignorar) {
        size_t o = siguiente(v, k + 1);
        if (o < v.size() && esNombre(v[o], "OR")) ignorar = false;  // a conflict clause of its own
    }
    // INSERT INTO name SELECT ...: the point after the name, and where the SELECT begins.
    size_t trasTabla = v.size(), select = v.size();
    // The table must be a single node right after INTO. With a column list, the group follows the
    // name, so s is not SELECT and the statement is written as it stands.
    if (r.clase == Clase::Insert) {
        size_t p = siguiente(v, k + 1);
        if (p < v.size() && esNombre(v[p], "INTO")) {
            size_t t = siguiente(v, p + 1);
            size_t s = t < v.size() ? siguiente(v, t + 1) : v.size();
            if (s < v.size() && esNombre(v[s], "SELECT")) {
                trasTabla = t;
                select = s;
            }
        }
    }
    Escritor e;
    if (r.clase != Clase::Insert && r.clase != Clase::Update) {
        r.sql = e.emitir(v);
        return r;
    }
    // OR IGNORE goes right after the first word, where SQLite expects the conflict clause.
    std::string sql = e.emitirTramo(v, 0, k) + e.emitirNodo(v, k) + (ignorar ? " OR IGNORE" : "");
    if (select < v.size()) {
        sql += e.emitirTramo(v, k + 1, trasTabla + 1);
        r.insertarPorNombre = true;
        // Example: "INSERT INTO t SELECT a FROM u" gives "INSERT OR IGNORE INTO t", then " SELECT
        // a FROM u", with posicionColumnas just after t. Database.cpp inserts " (a)" there, taken
        // from the columns of consulta.
        r.posicionColumnas = sql.size();
        r.consulta = e.emitirTramo(v, select, v.size());
        sql += e.emitirTramo(v, trasTabla + 1, v.size());
    } else {
        sql += e.emitirTramo(v, k + 1, v.size());
    }
    r.sql = sql;
    return r;
}
}  // namespace

Sentencia Traducir(const std::string& jet, bool ignorarFilasRechazadas) {
    Sentencia r = traducir(jet, ignorarFilasRechazadas);
    // Any "jet_" in the result sets the flag, even inside a quoted text or a name. When it is set,
    // Database.cpp calls usarFuncionesJet on the connection before preparing.
    r.usaFuncionesJet = r.sql.find("jet_") != std::string::npos;
    return r;
}

// Only the first word is looked at, without tokenising. A statement that begins with "(" or with a
// comment gives Otra, and so does CREATE, unlike in clasificar.
Clase ClaseDe(const std::string& sql) {
    size_t fin = 0;
    const std::string_view primera = primeraPalabra(sql, fin);
    if (es(primera, "SELECT")) return Clase::Select;
    if (es(primera, "INSERT")) return Clase::Insert;
    if (es(primera, "UPDATE")) return Clase::Update;
    if (es(primera, "DELETE")) return Clase::Delete;
    return Clase::Otra;
}

}  // namespace dao::detail
