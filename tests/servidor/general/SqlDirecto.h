#pragma once
// Plain SQLite access to a test's own database files, to shape a fixture (drop a row, store an
// odd value, build a small reference table) and to look at what a member stored, without the
// server's layers.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class SqlDirecto {
public:
    using Fila = std::vector<std::string>;

    // Opens the file, creating it when it does not exist.
    explicit SqlDirecto(const std::string& ruta) {
        if (sqlite3_open(ruta.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + ruta);
    }
    ~SqlDirecto() { sqlite3_close(db_); }
    SqlDirecto(const SqlDirecto&) = delete;
    SqlDirecto& operator=(const SqlDirecto&) = delete;

    void Ejecutar(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string texto = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(texto + ": " + sql);
        }
    }

    // Every row of a query, each value as text; Null reads as "<null>".
    std::vector<Fila> Filas(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_) + std::string(": ") + sql);
        std::vector<Fila> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Fila f;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                auto t = sqlite3_column_text(st, i);
                f.emplace_back(t ? reinterpret_cast<const char*>(t) : "<null>");
            }
            filas.push_back(std::move(f));
        }
        sqlite3_finalize(st);
        return filas;
    }

private:
    sqlite3* db_ = nullptr;
};
