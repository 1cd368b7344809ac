/*
 * Reads and changes the structure of stored tables. filas runs a query with at most one bound text
 * parameter and returns every column as text, and the other functions build on it. definiciones
 * and columnaDe split the stored CREATE TABLE text into per-column definitions, which Columnas
 * uses to find the jet_vacio check and RedefinirColumna uses to rebuild the table, inside a
 * savepoint, with one definition replaced.
 */
#include "Esquema.h"

#include <cctype>
#include <map>

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Field.h"
#include "TableDef.h"
#include "Tipos.h"
#include "vb/Cadenas.h"

namespace dao::detail {

namespace {

const char* kFuente = "DAO.TableDef";

// Rows of a query whose columns are all read as text.
std::vector<std::vector<std::string>> filas(Conexion& c, const std::string& sql, const std::string& valor = {}) {
    sqlite3* h = c.handle(kFuente);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        Lanzar(h, sqlite3_extended_errcode(h), kFuente, sql);
    // An empty valor binds nothing, and SQLite reads an unbound ?1 as NULL, so a lookup by an
    // empty name matches no row.
    if (!valor.empty()) sqlite3_bind_text(st, 1, valor.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::vector<std::string>> r;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> fila;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            auto t = sqlite3_column_text(st, i);
            fila.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
        r.push_back(std::move(fila));
    }
    // The statement is finalized before rc is checked, so a failing step raises without leaving it
    // open.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) Lanzar(h, sqlite3_extended_errcode(h), kFuente, sql);
    return r;
}

std::string sqlDeTabla(Conexion& c, const std::string& tabla) {
    // Comparing with lower() on both sides finds the table whatever the case of its name; an
    // unknown table raises ItemNotFound.
    auto r = filas(c, "SELECT sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?1)", tabla);
    if (r.empty()) Lanzar(err::ItemNotFound, kFuente, "Item not found in this collection.");
    return r[0][0];
}

// The definitions between the outer parentheses of CREATE TABLE, split at top-level commas.
std::vector<std::string> definiciones(const std::string& sql) {
    // Example: CREATE TABLE t (a TEXT DEFAULT 'x,y', b NUMERIC CHECK (b > 0)) gives "a TEXT
    // DEFAULT 'x,y'" and " b NUMERIC CHECK (b > 0)". The quoted comma and the inner parentheses do
    // not split, and leading blanks are kept.
    std::vector<std::string> r;
    size_t abre = sql.find('(');
    if (abre == std::string::npos) return r;
    int nivel = 0;
    std::string actual;
    for (size_t i = abre + 1; i < sql.size(); ++i) {
        char ch = sql[i];
        // A quoted name or literal is copied whole up to its closing mark, so commas and
        // parentheses inside it are ignored; an unclosed one takes the rest of the text.
        if (ch == '\'' || ch == '"' || ch == '`' || ch == '[') {
            char cierre = ch == '[' ? ']' : ch;
            size_t j = sql.find(cierre, i + 1);
            if (j == std::string::npos) j = sql.size() - 1;
            actual += sql.substr(i, j - i + 1);
            i = j;
            continue;
        }
        if (ch == '(') ++nivel;
        if (ch == ')') {
            if (nivel == 0) {
                r.push_back(actual);
                return r;
            }
            --nivel;
        }
        if (ch == ',' && nivel == 0) {
            r.push_back(actual);
            actual.clear();
            continue;
        }
        actual += ch;
    }
    r.push_back(actual);
    return r;
}

// The column a definition declares, without quotes; "" for a table constraint.
std::string columnaDe(const std::string& def) {
    size_t i = 0;
    while (i < def.size() && std::isspace(static_cast<unsigned char>(def[i]))) ++i;
    if (i >= def.size()) return "";
    char ch = def[i];
    std::string nombre;
    // A quoted name is returned without its marks; a single quote does not count as a name quote
    // here.
    if (ch == '"' || ch == '`' || ch == '[') {
        char cierre = ch == '[' ? ']' : ch;
        size_t j = def.find(cierre, i + 1);
        nombre = def.substr(i + 1, j == std::string::npos ? std::string::npos : j - i - 1);
        return nombre;
    }
    size_t j = i;
    while (j < def.size() && !std::isspace(static_cast<unsigned char>(def[j]))) ++j;
    nombre = def.substr(i, j - i);
    std::string m = vb::UCase(nombre);
    // Example: "  [Nombre] TEXT" gives Nombre, while "PRIMARY KEY (Id)" gives "" because it starts
    // with a constraint keyword.
    if (m == "CONSTRAINT" || m == "PRIMARY" || m == "UNIQUE" || m == "CHECK" || m == "FOREIGN") return "";
    return nombre;
}

bool mismoNombre(const std::string& a, const std::string& b) { return vb::LCase(a) == vb::LCase(b); }

}  // namespace

std::vector<std::string> Tablas(Conexion& c) {
    std::vector<std::string> r;
    for (auto& f : filas(c, "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_'"))
        r.push_back(f[0]);
    return r;
}

std::vector<Columna> Columnas(Conexion& c, const std::string& tabla) {
    // Whether each declared column accepts the empty text, by its name in lower case (the last
    // declaration of a name decides), read once for the whole table.
    std::map<std::string, bool> aceptaVacio;
    for (const auto& d : definiciones(sqlDeTabla(c, tabla))) {
        if (const std::string nombre = columnaDe(d); !nombre.empty())
            aceptaVacio[vb::LCase(nombre)] = d.find("jet_vacio") == std::string::npos;
    }
    std::vector<Columna> r;
    for (auto& f : filas(c, "SELECT name, type, \"notnull\", ifnull(dflt_value, '') FROM pragma_table_info(?1)", tabla)) {
        Columna col;
        col.nombre = f[0];
        col.tipo = TipoDeDeclaracion(f[1], &col.size);
        col.required = f[2] == "1";
        col.defaultValue = f[3];
        // A column not found among the parsed definitions keeps Columna's default, which allows
        // empty text.
        if (auto a = aceptaVacio.find(vb::LCase(col.nombre)); a != aceptaVacio.end()) col.allowZeroLength = a->second;
        r.push_back(std::move(col));
    }
    return r;
}

void CrearTabla(Conexion& c, TableDef& tabla) {
    if (tabla.Fields().Count() == 0)
        Lanzar(err::NoFieldDefined, "DAO.TableDefs", "No field defined--cannot append TableDef or Index.");
    std::string sql = "CREATE TABLE " + Nombre(tabla.Name()) + " (";
    for (int32_t i = 0; i < tabla.Fields().Count(); ++i) {
        const Field& f = tabla.Fields().Item(i);
        if (i) sql += ", ";
        sql += DefinirColumna(f.Name(), f.Type(), f.Size(), f.Required(), f.DefaultValue(), f.AllowZeroLength());
    }
    c.ejecutar(sql + ")", "DAO.TableDefs");
}

void AnadirColumna(Conexion& c, const std::string& tabla, const Field& campo) {
    c.ejecutar("ALTER TABLE " + Nombre(tabla) + " ADD COLUMN " +
                   DefinirColumna(campo.Name(), campo.Type(), campo.Size(), campo.Required(), campo.DefaultValue(),
                                  campo.AllowZeroLength()),
               "DAO.Fields");
}

void BorrarColumna(Conexion& c, const std::string& tabla, const std::string& columna) {
    c.ejecutar("ALTER TABLE " + Nombre(tabla) + " DROP COLUMN " + Nombre(columna), "DAO.Fields");
}

void RenombrarColumna(Conexion& c, const std::string& tabla, const std::string& antes, const std::string& despues) {
    c.ejecutar("ALTER TABLE " + Nombre(tabla) + " RENAME COLUMN " + Nombre(antes) + " TO " + Nombre(despues),
               "DAO.Field");
}

void RedefinirColumna(Conexion& c, const std::string& tabla, const Field& campo) {
    std::string sql = sqlDeTabla(c, tabla);
    auto defs = definiciones(sql);
    std::string nuevas;
    // Every definition is kept as written except the one whose column has campo's name, which is
    // rebuilt from campo. If no column has that name, the table is rebuilt unchanged. The order
    // stays the same, and INSERT ... SELECT * below depends on that.
    for (size_t i = 0; i < defs.size(); ++i) {
        std::string d = defs[i];
        if (mismoNombre(columnaDe(d), campo.Name())) {
            // A column whose definition mentions PRIMARY is not redefined; OperationNotSupported
            // is raised before anything changes.
            if (vb::UCase(d).find("PRIMARY") != std::string::npos)
                Lanzar(err::OperationNotSupported, kFuente, "Operation is not supported for this type of object.");
            d = DefinirColumna(campo.Name(), campo.Type(), campo.Size(), campo.Required(), campo.DefaultValue(),
                               campo.AllowZeroLength());
        }
        nuevas += (i ? ", " : "") + d;
    }
    // Indexes and triggers are read now because DROP TABLE removes them. Those with NULL sql are
    // the ones SQLite makes for UNIQUE and PRIMARY KEY, and the new CREATE TABLE recreates them
    // itself.
    auto anexos = filas(c, "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND sql IS NOT NULL "
                           "AND lower(tbl_name) = lower(?1)", tabla);
    auto secuencia = filas(c, "SELECT seq FROM sqlite_sequence WHERE lower(name) = lower(?1)", tabla);
    // sqlite_sequence exists only once some table has used AUTOINCREMENT; without it, no counter
    // is restored.
    bool hayAutoincremento = !filas(c, "SELECT 1 FROM sqlite_master WHERE name = 'sqlite_sequence'").empty();
    if (!hayAutoincremento) secuencia.clear();
    std::string t = Nombre(tabla), nueva = Nombre("jet_redefinida");
    // The savepoint makes the create, copy, drop, rename and re-created indexes one unit, whether
    // or not a transaction is already open.
    c.ejecutar("SAVEPOINT jet_redefinir", kFuente);
    try {
        c.ejecutar("CREATE TABLE " + nueva + " (" + nuevas + ")", kFuente);
        c.ejecutar("INSERT INTO " + nueva + " SELECT * FROM " + t, kFuente);
        c.ejecutar("DROP TABLE " + t, kFuente);
        c.ejecutar("ALTER TABLE " + nueva + " RENAME TO " + t, kFuente);
        for (auto& a : anexos) c.ejecutar(a[0], kFuente);
        // The counter read before the rebuild is restored with max, so numbers already handed out
        // are not reused. For example, an old counter of 50 with 40 as the highest remaining row
        // leaves 50, and the next row gets 51.
        if (!secuencia.empty())
            c.ejecutar("UPDATE sqlite_sequence SET seq = max(seq, " + secuencia[0][0] + ") WHERE name = " +
                           Literal(tabla), kFuente);
        c.ejecutar("RELEASE jet_redefinir", kFuente);
    } catch (...) {
        // Rolls back to the savepoint, releases it and ignores the result, then rethrows the first
        // error. sqlite3_exec is called directly so that nothing raised here replaces that error.
        sqlite3_exec(c.db, "ROLLBACK TO jet_redefinir; RELEASE jet_redefinir", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace dao::detail
