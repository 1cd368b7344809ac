#pragma once
// Plain SQLite access to a database file, below the program's layers, as a second program would
// open it: to look at a built file's content, to shape a fixture (drop a row, store an odd value,
// break a table on purpose), to write a file the way an older installation left it, and to look
// at what a member stored.
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class Sqlite {
public:
    using Fila = std::vector<std::string>;

    // Opens the file for reading, or for writing (created when missing) with escribir. A Null
    // reads as "" and a query without rows gives "" as its value.
    explicit Sqlite(const std::string& ruta, bool escribir = false) : Sqlite(ruta, escribir, "", "") {}
    // Opens the file for writing, with a Null read as "<null>" and a query without rows giving
    // "<none>": neither passes for an empty text.
    static Sqlite Marcada(const std::string& ruta) { return Sqlite(ruta, true, "<null>", "<none>"); }

    ~Sqlite() { sqlite3_close(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    // A statement that meets another connection's lock waits up to `ms` for it to go, as a second
    // program waits its turn behind the program's own short reads; without it, it fails at once.
    Sqlite& Esperar(int ms) {
        sqlite3_busy_timeout(db_, ms);
        return *this;
    }

    // Runs statements separated by semicolons.
    void Ejecutar(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string texto = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(texto + ": " + sql);
        }
    }

    // Every row of a query, each value as text.
    std::vector<Fila> Filas(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_) + std::string(": ") + sql);
        std::vector<Fila> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Fila f;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                auto t = sqlite3_column_text(st, i);
                f.emplace_back(t ? reinterpret_cast<const char*>(t) : nulo_);
            }
            filas.push_back(std::move(f));
        }
        sqlite3_finalize(st);
        return filas;
    }

    // The first value of a query.
    std::string Valor(const std::string& sql) const {
        auto f = Filas(sql);
        return f.empty() || f[0].empty() ? ninguna_ : f[0][0];
    }

    // Every table of the file by name, each with its rows in sorted order: two files, or one
    // file before and after, compared table by table.
    std::map<std::string, std::vector<Fila>> Tablas() const {
        std::map<std::string, std::vector<Fila>> tablas;
        for (const auto& t : Filas("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            auto filas = Filas("SELECT * FROM \"" + t[0] + "\"");
            std::sort(filas.begin(), filas.end());
            tablas[t[0]] = std::move(filas);
        }
        return tablas;
    }

    // Rows of a table, or of a table and its Where.
    int Cuenta(const std::string& desde) const { return std::stoi(Valor("Select count(*) From " + desde)); }

    // Whether this connection can take the write lock at once: no other holds it.
    bool PuedeEscribir() {
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return true;
    }

    // The collation a column is declared with ("BINARY" when none is named).
    std::string Colacion(const std::string& tabla, const std::string& columna) const {
        const char* colacion = nullptr;
        if (sqlite3_table_column_metadata(db_, nullptr, tabla.c_str(), columna.c_str(), nullptr, &colacion,
                                          nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return colacion ? colacion : "";
    }

private:
    Sqlite(const std::string& ruta, bool escribir, std::string nulo, std::string ninguna)
        : nulo_(std::move(nulo)), ninguna_(std::move(ninguna)) {
        int modo = escribir ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(ruta.c_str(), &db_, modo, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + ruta);
        }
    }

    sqlite3* db_ = nullptr;
    std::string nulo_, ninguna_;
};
