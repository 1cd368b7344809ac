#pragma once
// Test fixture: fresh copies of the two databases that the build makes, in a temporary folder
// of their own that goes away with the object. Tests write on the copies, never on the files
// beside the program.
//
//   BasesPrueba bases;
//   svr->mdbname(bases.Mod());   // full path of the copy of QuelvaMod.mdb
//
// The built files are looked for in the folder Tablas beside the test executable (the
// program folder of the build).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class BasesPrueba {
public:
    BasesPrueba() : carpeta_(CrearCarpeta()) {
        Copiar("QuelvaLec.mdb");
        Copiar("QuelvaMod.mdb");
    }
    ~BasesPrueba() {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    BasesPrueba(const BasesPrueba&) = delete;
    BasesPrueba& operator=(const BasesPrueba&) = delete;

    // Full paths of the copies.
    std::string Lec() const { return (carpeta_ / "QuelvaLec.mdb").string(); }
    std::string Mod() const { return (carpeta_ / "QuelvaMod.mdb").string(); }
    // The temporary folder (no trailing separator), for further files of a test.
    std::string Carpeta() const { return carpeta_.string(); }
    // A path in the temporary folder.
    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }

    // The folder Tablas of the build, where the originals are.
    static std::filesystem::path TablasConstruidas() {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            auto junto = exe.parent_path() / "Tablas";
            if (std::filesystem::exists(junto / "QuelvaMod.mdb")) return junto;
        }
        return std::filesystem::current_path() / "Tablas";
    }

private:
    static std::filesystem::path CrearCarpeta() {
        auto plantilla = (std::filesystem::temp_directory_path() / "quelva-XXXXXX").string();
        if (!mkdtemp(plantilla.data())) throw std::runtime_error("BasesPrueba: cannot make a temporary folder");
        return plantilla;
    }

    void Copiar(const std::string& nombre) {
        auto origen = TablasConstruidas() / nombre;
        if (!std::filesystem::exists(origen))
            throw std::runtime_error("BasesPrueba: " + origen.string() + " not built");
        std::filesystem::copy_file(origen, carpeta_ / nombre);
    }

    std::filesystem::path carpeta_;
};
