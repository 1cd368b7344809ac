#pragma once
// Test fixture: fresh copies of the two databases that the build makes, in a temporary folder
// of their own that goes away with the object. Tests write on the copies, never on the files
// the build made.
//
//   BasesPrueba bases;
//   svr->mdbname(bases.Mod());   // full path of the copy of QuelvaMod.mdb
//
// The reference database is taken from the folder Tablas beside the test executable (the program
// folder of the build), the user database from the empty one the build keeps in its datos folder:
// the one in Tablas is the user database of whoever runs the program from the build.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class BasesPrueba {
public:
    BasesPrueba() : carpeta_(CrearCarpeta()) {
        Copiar(TablasConstruidas() / "QuelvaLec.mdb");
        Copiar(UsuarioVacia());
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

    // The folder Tablas of the build's program folder, where the reference database is made.
    static std::filesystem::path TablasConstruidas() { return CarpetaPrograma() / "Tablas"; }
    // The empty user database the build makes afresh at every build.
    static std::filesystem::path UsuarioVacia() { return CarpetaPrograma().parent_path() / "datos" / "QuelvaMod.mdb"; }

private:
    // The program folder of the build (bin), where the test executables are built too.
    static std::filesystem::path CarpetaPrograma() {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec && std::filesystem::exists(exe.parent_path() / "Tablas" / "QuelvaLec.mdb")) return exe.parent_path();
        return std::filesystem::current_path();
    }

    static std::filesystem::path CrearCarpeta() {
        auto plantilla = (std::filesystem::temp_directory_path() / "quelva-XXXXXX").string();
        if (!mkdtemp(plantilla.data())) throw std::runtime_error("BasesPrueba: cannot make a temporary folder");
        return plantilla;
    }

    void Copiar(const std::filesystem::path& origen) {
        if (!std::filesystem::exists(origen))
            throw std::runtime_error("BasesPrueba: " + origen.string() + " not built");
        std::filesystem::copy_file(origen, carpeta_ / origen.filename());
    }

    std::filesystem::path carpeta_;
};
