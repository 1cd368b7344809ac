#pragma once
// Plain SQLite access to a database file, below the program's layers: to look at a built
// file's content, or to write a fixture file the way an older installation left it.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class Sqlite {
public:
    using Fila = std::vector<std::string>;

    // Opens the file for reading, or for writing (created when missing) with escribir.
    explicit Sqlite(const std::string& ruta, bool escribir = false) {
        int modo = escribir ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(ruta.c_str(), &db_, modo, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + ruta);
        }
    }
    ~Sqlite() { sqlite3_close(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    // Runs statements separated by semicolons.
    void Ejecutar(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string texto = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(texto + ": " + sql);
        }
    }

    // Every row of a query, each value as text ("" for Null).
    std::vector<Fila> Filas(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_) + std::string(": ") + sql);
        std::vector<Fila> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Fila f;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                auto t = sqlite3_column_text(st, i);
                f.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            filas.push_back(std::move(f));
        }
        sqlite3_finalize(st);
        return filas;
    }

    // The first value of a query, "" when it has no row.
    std::string Valor(const std::string& sql) const {
        auto f = Filas(sql);
        return f.empty() || f[0].empty() ? "" : f[0][0];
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
    sqlite3* db_ = nullptr;
};
