#pragma once
// The structure of a database file as the engine keeps it, read with plain SQLite: each table's
// columns in their order (name, declared type, NOT NULL, default, place in the key, collation) and
// whether its key is a counter, each index with its entries, the rows of each table and the version
// the file records. Two files read so have the same structure whatever the text of the statements
// that made them.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "comun/Sqlite.h"

struct EstructuraFichero {
    struct Tabla {
        std::vector<std::string> columnas;
        bool contador = false;
        bool operator==(const Tabla&) const = default;
    };
    std::map<std::string, Tabla> tablas;
    std::map<std::string, std::string> indices;  // by name: the table and its entries
    std::map<std::string, std::vector<Sqlite::Fila>> filas;
    std::string version;
    bool operator==(const EstructuraFichero&) const = default;
};

inline EstructuraFichero LeerEstructura(const std::string& ruta) {
    Sqlite db(ruta);
    EstructuraFichero e;
    for (auto& t : db.Filas("select name, instr(upper(sql), 'AUTOINCREMENT') > 0 from sqlite_master "
                            "where type = 'table' and name not like 'sqlite%'")) {
        auto& tabla = e.tablas[t[0]];
        tabla.contador = t[1] == "1";
        for (auto& c : db.Filas("select name, type, \"notnull\", ifnull(dflt_value, '<none>'), pk from pragma_table_info('" +
                                t[0] + "') order by cid"))
            tabla.columnas.push_back(c[0] + " " + c[1] + " notnull=" + c[2] + " default=" + c[3] + " key=" + c[4] +
                                     " collate=" + db.Colacion(t[0], c[0]));
        for (auto& i : db.Filas("select name, \"unique\", origin from pragma_index_list('" + t[0] + "')")) {
            std::string entradas = t[0] + " unique=" + i[1] + " origin=" + i[2] + " (";
            for (auto& x : db.Filas("select name, coll, \"desc\" from pragma_index_xinfo('" + i[0] +
                                    "') where key = 1 order by seqno"))
                entradas += x[0] + " " + x[1] + (x[2] == "1" ? " DESC" : "") + ", ";
            e.indices[i[0]] = entradas + ")";
        }
    }
    e.filas = db.Tablas();
    e.filas.erase("sqlite_sequence");
    e.version = db.Valor("PRAGMA user_version");
    return e;
}

inline std::ostream& operator<<(std::ostream& os, const EstructuraFichero& e) {
    os << "version " << e.version << "\n";
    for (auto& [nombre, t] : e.tablas) {
        os << nombre << (t.contador ? " (counter)" : "") << "\n";
        for (auto& c : t.columnas) os << "  " << c << "\n";
    }
    for (auto& [nombre, i] : e.indices) os << "index " << nombre << " on " << i << "\n";
    for (auto& [nombre, filas] : e.filas) os << nombre << ": " << filas.size() << " rows\n";
    return os;
}
