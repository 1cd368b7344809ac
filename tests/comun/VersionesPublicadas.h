#pragma once
// The empty user databases that earlier versions of the program shipped, as SQL by version of the
// tables (tests/datos/versiones): files of each shape are on users' machines. A test target that
// reads them defines QUELVA_VERSIONES as that folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

inline std::map<int32_t, std::string> VersionesPublicadas() {
    std::map<int32_t, std::string> versiones;
    for (const auto& f : std::filesystem::directory_iterator(QUELVA_VERSIONES)) {
        const std::string nombre = f.path().stem().string();  // QuelvaMod-<version>
        std::ifstream in(f.path());
        std::ostringstream sql;
        sql << in.rdbuf();
        versiones[std::stoi(nombre.substr(nombre.find('-') + 1))] = sql.str();
    }
    return versiones;
}
