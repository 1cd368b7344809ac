#pragma once

#include <filesystem>
#include <string>

#include <QString>

#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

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
