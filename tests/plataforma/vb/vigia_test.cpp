// A running copy's mark follows the name of its database on a share too, whatever becomes of the
// folder there while the copy stands idle: the file system a copy through the share sees is a
// network one (its type given to the mark, the way a copy finds it), where the mark is the lock file
// beside the name alone, which leaves with a folder renamed away or removed. The copy holding the
// mark is a process of its own, on the shipped library, and does nothing once it has marked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "comun/OtraInstalacion.h"
#include "comun/Plazo.h"
#include "comun/Procesos.h"
#include "vb/Causas.h"
#include "vb/Marcas.h"

namespace {

namespace fs = std::filesystem;

// The file system type the mark sees in this process: a network one, or the system's.
void EnRed(bool enRed) {
    if (enRed) vb::FijarTipoSistemaFicheros([](const std::string&) { return int64_t{0x6969}; });
}

class NombreEnRed : public ::testing::Test {
protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() / ("vigia-" + std::to_string(getpid()));
        fs::remove_all(raiz_);
        fs::create_directories(Carpeta());
        Poner(Base(), "datos");
    }
    void TearDown() override { fs::remove_all(raiz_); }

    fs::path Carpeta() const { return raiz_ / "Tablas"; }
    std::string Base() const { return (Carpeta() / "QuelvaMod.mdb").string(); }
    static void Poner(const fs::path& fichero, const std::string& contenido) { std::ofstream(fichero) << contenido; }
    std::string Bytes() const {
        std::ifstream f(Base(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path raiz_;
};

TEST_F(NombreEnRed, TheFileAtTheNameIsMarkedWhateverBecomesOfTheFolder) {
    struct Lado {
        const char* que;
        bool titularEnRed;
        bool escritorEnRed;
    };
    const Lado lados[] = {
        {"a share both copies reach", true, true},
        {"holder through the share, writer on the serving machine", true, false},
        {"holder on the serving machine, writer through the share", false, true},
    };
    const auto nueva = [&] {
        const fs::path carpeta = raiz_ / "Tablas.nueva";
        fs::create_directory(carpeta);
        Poner(carpeta / "QuelvaMod.mdb", "puesta");
        return carpeta;
    };
    struct Cambio {
        const char* que;
        std::function<void()> hacer;
    };
    const Cambio cambios[] = {
        {"a database renamed into place", [&] {
             Poner(Base() + ".new", "renombrada");
             fs::rename(Base() + ".new", Base());
         }},
        {"the folder swapped", [&] {
             const fs::path otra = nueva();
             fs::rename(Carpeta(), raiz_ / "Tablas.vieja");
             fs::rename(otra, Carpeta());
             fs::remove_all(raiz_ / "Tablas.vieja");
         }},
        {"the folder removed and made again", [&] {
             fs::remove_all(Carpeta());
             fs::create_directory(Carpeta());
             Poner(Base(), "hecha de nuevo");
         }},
        {"a database renamed into the folder made again", [&] {
             Poner(Base() + ".new", "renombrada otra vez");
             fs::rename(Base() + ".new", Base());
         }},
    };
    for (const Lado& lado : lados) {
        SCOPED_TRACE(lado.que);
        prueba::ProcesoMatable titular([&](int avisar) {
            EnRed(lado.titularEnRed);
            const auto marca = vb::MarcarEnUso(Base());
            if (marca) (void)!write(avisar, "x", 1);
            for (;;) pause();
        });
        ASSERT_TRUE(titular.Listo());
        const auto escribir = [&](const prueba::EscritorDeOtra& escritor) {
            return prueba::EnOtroProceso([&] {
                EnRed(lado.escritorEnRed);
                return escritor(Base());
            });
        };
        for (const Cambio& c : cambios) {
            SCOPED_TRACE(c.que);
            c.hacer();
            // The copy marks the file at the name within the tests' bound.
            const auto comprobar = prueba::kEscritoresDeOtra[0].second;
            (void)prueba::HastaQue([&] { return escribir(comprobar) == std::to_string(vb::kBaseAbierta); });
            const std::string antes = Bytes();
            for (const auto& [que, escritor] : prueba::kEscritoresDeOtra) {
                SCOPED_TRACE(que);
                EXPECT_EQ(escribir(escritor), std::to_string(vb::kBaseAbierta));
                EXPECT_EQ(Bytes(), antes) << "the database was replaced";
            }
        }
        titular.Matar();
        fs::remove_all(Carpeta());
        fs::create_directory(Carpeta());
        Poner(Base(), "datos");
    }
}

}  // namespace
