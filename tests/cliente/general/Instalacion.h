#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <QString>

#include "comun/BasesPrueba.h"

// A program folder of its own, with copies of the built databases in its Tablas and the built
// program file, as the program finds them when it starts.
class Instalacion {
public:
    explicit Instalacion(bool conPrograma = true) : carpeta_(bases_.Ruta("App")) {
        std::filesystem::create_directories(carpeta_ / "Tablas");
        std::filesystem::copy_file(bases_.Lec(), carpeta_ / "Tablas" / "QuelvaLec.mdb");
        std::filesystem::copy_file(bases_.Mod(), carpeta_ / "Tablas" / "QuelvaMod.mdb");
        if (conPrograma) std::filesystem::create_symlink(BasesPrueba::TablasConstruidas().parent_path() / "Quelvar", carpeta_ / "Quelvar");
    }
    QString Carpeta() const { return QString::fromStdString(carpeta_.string()); }
    std::string Mod() const { return (carpeta_ / "Tablas" / "QuelvaMod.mdb").string(); }
    std::string Lec() const { return (carpeta_ / "Tablas" / "QuelvaLec.mdb").string(); }

private:
    BasesPrueba bases_;
    std::filesystem::path carpeta_;
};

class Sql {
public:
    explicit Sql(const std::string& fichero) { sqlite3_open(fichero.c_str(), &db_); }
    ~Sql() { sqlite3_close(db_); }
    void Ejecutar(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    }
    std::string Valor(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        std::string valor = "<none>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            valor = t ? reinterpret_cast<const char*>(t) : "<null>";
        }
        sqlite3_finalize(st);
        return valor;
    }

private:
    sqlite3* db_ = nullptr;
};

