#pragma once
// Plain reads of a built database file, to look at its content without the program's layers.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

class Sqlite {
public:
    using Fila = std::vector<std::string>;

    explicit Sqlite(const std::string& ruta) {
        if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + ruta);
    }
    ~Sqlite() { sqlite3_close(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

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

private:
    sqlite3* db_ = nullptr;
};
