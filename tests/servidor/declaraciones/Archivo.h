#pragma once
// A plain connection to a database file beside the server's own, as a second program would
// open it: to prepare rows, break a table on purpose and look at what a member left.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class Archivo {
public:
    explicit Archivo(const std::string& ruta) {
        if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + ruta);
    }
    ~Archivo() { sqlite3_close(db_); }
    Archivo(const Archivo&) = delete;
    Archivo& operator=(const Archivo&) = delete;

    void Ejecutar(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string texto = error ? error : "";
            sqlite3_free(error);
            throw std::runtime_error(texto + ": " + sql);
        }
    }

    // Every row of a query, each value as text ("" for Null).
    std::vector<std::vector<std::string>> Filas(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_) + std::string(": ") + sql);
        std::vector<std::vector<std::string>> filas;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> f;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                auto t = sqlite3_column_text(st, i);
                f.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            filas.push_back(std::move(f));
        }
        sqlite3_finalize(st);
        return filas;
    }
    std::string Valor(const std::string& sql) {
        auto f = Filas(sql);
        return f.empty() || f[0].empty() ? "" : f[0][0];
    }
    int Cuenta(const std::string& tabla) { return std::stoi(Valor("Select count(*) From " + tabla)); }

    // Whether this connection can take the write lock at once: no other holds it.
    bool PuedeEscribir() {
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return true;
    }

private:
    sqlite3* db_ = nullptr;
};
