/*
 * Translates between the field type codes and SQLite column declarations and values. For reading,
 * TipoDeDeclaracion maps a declared type's leading word to a code through a fixed name table and
 * takes a size from its parentheses. For writing, DefinirColumna joins Declaracion with NOT NULL,
 * a default, case-insensitive collation for text, and the checks of CheckDeVacio and CheckDeTipo.
 * Valor and AnadirValor both read a result column's storage class once and pass it to
 * ValorDeClase, which shapes the stored value into a Variant after the field's type.
 */
#include "Tipos.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "Conexion.h"
#include "Dao.h"

namespace dao::detail {

namespace {

// Built once, on first use. The transparent comparator lets find take a string_view without
// building a string. Several spellings share one code; Declaracion picks the single spelling that
// is written.
const std::map<std::string, int16_t, std::less<>>& nombres() {
    static const std::map<std::string, int16_t, std::less<>> m = {
        {"BIT", dbBoolean},       {"BOOLEAN", dbBoolean},   {"YESNO", dbBoolean},      {"LOGICAL", dbBoolean},
        {"BYTE", dbByte},         {"TINYINT", dbByte},      {"SMALLINT", dbInteger},   {"SHORT", dbInteger},
        {"INTEGER2", dbInteger},  {"INTEGER", dbLong},      {"INT", dbLong},           {"LONG", dbLong},
        {"INTEGER4", dbLong},     {"COUNTER", dbLong},      {"AUTOINCREMENT", dbLong}, {"CURRENCY", dbCurrency},
        {"MONEY", dbCurrency},    {"SINGLE", dbSingle},     {"FLOAT4", dbSingle},      {"REAL", dbDouble},
        {"DOUBLE", dbDouble},     {"FLOAT", dbDouble},      {"FLOAT8", dbDouble},      {"NUMERIC", dbDouble},
        {"DATETIME", dbDate},     {"DATE", dbDate},         {"TEXT", dbText},          {"CHAR", dbText},
        {"VARCHAR", dbText},      {"STRING", dbText},       {"BLOB", dbLongBinary},    {"BINARY", dbLongBinary},
        {"IMAGE", dbLongBinary},  {"LONGBINARY", dbLongBinary}, {"LONGTEXT", dbMemo},  {"MEMO", dbMemo},
        {"NOTE", dbMemo},         {"LONGCHAR", dbMemo},
    };
    return m;
}

struct Rango {
    int64_t min, max;
};

// Only Byte, Integer and Long have a range. For any other type this returns false and leaves r
// untouched, so the check tests only the value's kind.
bool rangoDe(int16_t tipo, Rango& r) {
    switch (tipo) {
    case dbByte: r = {0, 255}; return true;
    case dbInteger: r = {-32768, 32767}; return true;
    case dbLong: r = {INT32_MIN, INT32_MAX}; return true;
    default: return false;
    }
}

}  // namespace

// Every query asks it for each of its columns: the name is upper-cased where it lies on the stack.
int16_t TipoDeDeclaracion(std::string_view declarado, int32_t* size) {
    size_t fin = 0;
    while (fin < declarado.size() && (std::isalnum(static_cast<unsigned char>(declarado[fin])) || declarado[fin] == '_')) ++fin;
    char nombre[16];
    // A name of up to 16 characters fits the buffer. A longer one cannot be in the table, so it
    // returns 0 without being copied.
    if (fin > sizeof nombre) return 0;  // longer than any type's name
    for (size_t k = 0; k < fin; ++k) nombre[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(declarado[k])));
    // The key is the upper-cased leading word alone: "varchar(40)" and "VarChar (40)" both look up
    // VARCHAR.
    auto it = nombres().find(std::string_view(nombre, fin));
    if (it == nombres().end()) return 0;
    // size is written only when asked for, and an unknown type has already returned before it is
    // touched.
    if (size) {
        *size = 0;
        auto abre = declarado.find('(', fin);
        // atoi reads the digits after the first parenthesis and stops at the closing one, so
        // "VARCHAR(40)" gives 40. Any type written with parentheses gets a size this way,
        // "NUMERIC(10,2)" gives 10.
        if (abre != std::string_view::npos) *size = std::atoi(std::string(declarado.substr(abre + 1)).c_str());
        // TEXT with no size, or a size of 0, is taken as 255, the same default Declaracion writes.
        if (it->second == dbText && *size == 0) *size = 255;
    }
    return it->second;
}

// The eleven codes Declaracion can write; CheckDeTipo gives no check for any other code.
bool TipoConocido(int16_t tipo) {
    switch (tipo) {
    case dbBoolean: case dbByte: case dbInteger: case dbLong: case dbCurrency: case dbSingle:
    case dbDouble: case dbDate: case dbText: case dbLongBinary: case dbMemo:
        return true;
    default:
        return false;
    }
}

bool EsTexto(int16_t tipo) { return tipo == dbText || tipo == dbMemo; }

// Each code is written in a spelling TipoDeDeclaracion reads back to the same code (SMALLINT to 3,
// INTEGER to 4). A text size of 0 or less becomes 255, and an unknown code gives the empty text.
std::string Declaracion(int16_t tipo, int32_t size) {
    switch (tipo) {
    case dbBoolean: return "BIT";
    case dbByte: return "BYTE";
    case dbInteger: return "SMALLINT";
    case dbLong: return "INTEGER";
    case dbCurrency: return "CURRENCY";
    case dbSingle: return "SINGLE";
    case dbDouble: return "DOUBLE";
    case dbDate: return "DATETIME";
    case dbText: return "TEXT(" + std::to_string(size > 0 ? size : 255) + ")";
    case dbLongBinary: return "BLOB";
    case dbMemo: return "LONGTEXT";
    default: return "";
    }
}

// Text, memo, binary and unknown types get no check. For a Byte column c the result reads
// CONSTRAINT jet_tipo CHECK (c IS NULL OR (typeof(c) IN ('integer','real') AND c BETWEEN 0 AND
// 255)). Boolean, Currency, Single, Double and Date keep only the typeof test.
std::string CheckDeTipo(const std::string& columna, int16_t tipo) {
    if (EsTexto(tipo) || tipo == dbLongBinary || !TipoConocido(tipo)) return "";
    std::string c = Nombre(columna);
    std::string cond = "typeof(" + c + ") IN ('integer','real')";
    Rango r{};
    if (rangoDe(tipo, r)) cond += " AND " + c + " BETWEEN " + std::to_string(r.min) + " AND " + std::to_string(r.max);
    return "CONSTRAINT jet_tipo CHECK (" + c + " IS NULL OR (" + cond + "))";
}

// Refuses the empty text. NULL is left to NOT NULL, since a CHECK whose expression is NULL does
// not fail.
std::string CheckDeVacio(const std::string& columna) {
    return "CONSTRAINT jet_vacio CHECK (" + Nombre(columna) + " <> '')";
}

namespace {

// A number written with a point, whatever the process locale.
bool pareceNumero(const std::string& s) {
    // A leading plus is skipped because from_chars takes none. A lone "+" is kept and fails.
    const char* inicio = s.data() + (s.size() > 1 && s[0] == '+' ? 1 : 0);
    double v = 0;
    const auto [fin, error] = std::from_chars(inicio, s.data() + s.size(), v);
    // The whole text must be consumed: "12.5" counts, while "12,5" and "12 " do not. A value
    // beyond a double's range still counts, since only invalid_argument refuses it.
    return error != std::errc::invalid_argument && fin == s.data() + s.size();
}

// A default value as DAO takes it: a number stands bare, text in quotes keeps them, other text
// becomes a text literal.
std::string valorPorDefecto(const std::string& v) {
    // Examples: "12.5" stays 12.5; "it's" becomes 'it''s'; "'a'b'" keeps its outer quotes and
    // doubles the inner one, giving 'a''b'; a double-quoted x becomes 'x'.
    if (pareceNumero(v)) return v;
    if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front()) {
        std::string dentro = v.substr(1, v.size() - 2), r = "'";
        for (char ch : dentro) {
            if (ch == '\'') r += '\'';
            r += ch;
        }
        return r + "'";
    }
    std::string r = "'";
    for (char ch : v) {
        if (ch == '\'') r += '\'';
        r += ch;
    }
    return r + "'";
}

}  // namespace

// The parts go in a fixed order: name and type, NOT NULL, DEFAULT, then for text COLLATE NOCASE
// and the empty-text check, then the numeric check. A required text column of size 0 with default
// x that refuses empty text gives name TEXT(255) NOT NULL DEFAULT 'x' COLLATE NOCASE CONSTRAINT
// jet_vacio CHECK (name <> '').
std::string DefinirColumna(const std::string& columna, int16_t tipo, int32_t size, bool required,
                           const std::string& defaultValue, bool allowZeroLength) {
    std::string d = Nombre(columna) + " " + Declaracion(tipo, size);
    if (required) d += " NOT NULL";
    if (!defaultValue.empty()) d += " DEFAULT " + valorPorDefecto(defaultValue);
    if (EsTexto(tipo)) {
        d += " COLLATE NOCASE";
        if (!allowZeroLength) d += " " + CheckDeVacio(columna);
    }
    std::string check = CheckDeTipo(columna, tipo);
    if (!check.empty()) d += " " + check;
    return d;
}

namespace {

// The value of a column whose storage class is known.
vb::Variant ValorDeClase(sqlite3_stmt* stmt, int columna, int16_t tipo, int clase) {
    // The storage class picks the branch, not the declared type, because a SQLite column can hold
    // any class in any row.
    if (clase == SQLITE_NULL) return vb::Null;
    if (clase == SQLITE_TEXT || clase == SQLITE_BLOB) {
        const char* p = static_cast<const char*>(clase == SQLITE_TEXT
                                                     ? static_cast<const void*>(sqlite3_column_text(stmt, columna))
                                                     : sqlite3_column_blob(stmt, columna));
        // The byte count is read after the pointer, as SQLite asks, so it counts the form just
        // returned. Text and blob both become a string of exactly those bytes.
        return std::string(p ? p : "", sqlite3_column_bytes(stmt, columna));
    }
    if (clase == SQLITE_INTEGER) {
        int64_t v = sqlite3_column_int64(stmt, columna);
        // An integer is shaped after the field. A Byte or Integer out of its range, and any Long,
        // fall through to the end: 300 in a Byte column comes back as int32_t 300, and 5000000000
        // comes back as a double.
        switch (tipo) {
        case dbBoolean: return v != 0;
        case dbByte: if (v >= 0 && v <= 255) return static_cast<uint8_t>(v); break;
        case dbInteger: if (v >= INT16_MIN && v <= INT16_MAX) return static_cast<int16_t>(v); break;
        case dbSingle: return static_cast<float>(v);
        case dbCurrency: case dbDouble: case dbDate: return static_cast<double>(v);
        case dbText: case dbMemo: return std::to_string(v);
        default: break;
        }
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
        return static_cast<double>(v);
    }
    // Whatever class is left is a float here. A Single narrows to float, a Boolean becomes whether
    // it is nonzero, and every other type stays a double.
    double d = sqlite3_column_double(stmt, columna);
    if (tipo == dbSingle) return static_cast<float>(d);
    if (tipo == dbBoolean) return d != 0;
    return d;
}

}  // namespace

vb::Variant Valor(sqlite3_stmt* stmt, int columna, int16_t tipo) {
    return ValorDeClase(stmt, columna, tipo, sqlite3_column_type(stmt, columna));
}

void AnadirValor(vb::PackedArray& filas, sqlite3_stmt* stmt, int columna, int16_t tipo) {
    const int clase = sqlite3_column_type(stmt, columna);
    if (clase == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, columna));
        // Text is appended straight from SQLite's bytes. Any other class goes through ValorDeClase
        // with the class already read, so the type is asked once per value.
        return filas.AppendText(std::string_view(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, columna))));
    }
    filas.Append(ValorDeClase(stmt, columna, tipo, clase));
}

}  // namespace dao::detail
