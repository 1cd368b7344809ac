// A file written beside its final name under a locked temporary name: it reaches that name whole or
// not at all, and what killed writers leave is removed while what running ones hold stays. The full
// disk is a limit on the size of files in a child process; the writers are child processes too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/Procesos.h"
#include "vb/FicheroJunto.h"

namespace {

namespace fs = std::filesystem;

class CarpetaJunto : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() / ("junto-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    std::string Ruta(const std::string& nombre) const { return (carpeta_ / nombre).string(); }
    void Poner(const std::string& nombre, const std::string& contenido) const { std::ofstream(Ruta(nombre)) << contenido; }
    std::string Leer(const std::string& nombre) const {
        std::ifstream f(Ruta(nombre));
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::vector<std::string> Todo() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta_)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }

    fs::path carpeta_;
};

// A write that fits replaces the earlier file; one the disk cannot take raises with the system's
// number and leaves the earlier file as it was, and nothing else.
TEST_F(CarpetaJunto, EscribirEnteroReemplazaSoloConElFicheroEntero) {
    Poner("copia.pdf", "la de ayer");
    const std::string grande(256 * 1024, 'x');
    const std::string dicho = prueba::ConDiscoLleno(64 * 1024, [&] {
        try {
            vb::EscribirEntero(Ruta("copia.pdf"), grande);
            return std::string("ok");
        } catch (const vb::FalloFichero& e) {
            return std::to_string(e.code().value());
        }
    });
    EXPECT_EQ(dicho, std::to_string(EFBIG));
    EXPECT_EQ(Leer("copia.pdf"), "la de ayer");
    EXPECT_EQ(Todo(), std::vector<std::string>{"copia.pdf"});

    vb::EscribirEntero(Ruta("copia.pdf"), grande);
    EXPECT_EQ(Leer("copia.pdf"), grande);
    EXPECT_EQ(Todo(), std::vector<std::string>{"copia.pdf"});
}

// The temporary file of a writer that was killed goes; that of one still writing stays, and so do
// the final files and the files that only look like temporary ones.
TEST_F(CarpetaJunto, QuitarRestosQuitaSoloLosTemporalesQueNadieTiene) {
    const std::vector<std::string> ajenos = {".copia.pdf.quelvaro-abc12", "copia.pdf.quelvaro-abc123",
                                             ".copia.pdf.quelvaro-abc123.bak", ".quelvaro-abc123",
                                             ".copia.pdf.quelvaro-abc-12", ".copia.pdf.quelvaro_abc123", "copia.pdf"};
    for (const std::string& nombre : ajenos) Poner(nombre, "del usuario");
    auto escritor = [this](int avisar) {
        vb::FicheroJunto temporal(Ruta("copia.pdf"));
        (void)!write(avisar, "x", 1);
        for (;;) pause();
    };
    const std::vector<std::string> antes = Todo();
    {
        prueba::ProcesoMatable muerto(escritor);
        ASSERT_TRUE(muerto.Listo());
    }
    std::vector<std::string> restos;
    for (const std::string& nombre : Todo())
        if (!std::count(antes.begin(), antes.end(), nombre)) restos.push_back(nombre);
    ASSERT_EQ(restos.size(), 1u);
    prueba::ProcesoMatable vivo(escritor);
    ASSERT_TRUE(vivo.Listo());
    const std::vector<std::string> conElVivo = Todo();

    EXPECT_EQ(vb::QuitarRestos(carpeta_.string()), std::vector<std::string>{Ruta(restos[0])});
    std::vector<std::string> quedan = conElVivo;
    quedan.erase(std::find(quedan.begin(), quedan.end(), restos[0]));
    EXPECT_EQ(Todo(), quedan);
    EXPECT_EQ(quedan.size(), ajenos.size() + 1) << "the file still being written";

    vivo.Matar();
    vb::QuitarRestos(carpeta_.string());
    std::vector<std::string> soloAjenos = ajenos;
    std::sort(soloAjenos.begin(), soloAjenos.end());
    EXPECT_EQ(Todo(), soloAjenos);
}

}  // namespace
