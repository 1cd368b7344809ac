#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "win32/Mutex.h"
#include "win32/Version.h"

namespace {

std::string NombreUnico(const char* base) { return std::string(base) + "-" + std::to_string(getpid()); }

TEST(Mutex, TheNameExistsWhileAHolderKeepsItOpen) {
    const std::string nombre = NombreUnico("prueba");
    {
        auto primero = win32::CreateMutex(nombre);
        EXPECT_FALSE(primero->YaExistia());
        auto segundo = win32::CreateMutex(nombre);
        EXPECT_TRUE(segundo->YaExistia());
        primero.reset();
        EXPECT_TRUE(win32::CreateMutex(nombre)->YaExistia());
    }
    EXPECT_FALSE(win32::CreateMutex(nombre)->YaExistia());
}

// A holder in another process counts as well, until that process ends.
TEST(Mutex, AHolderInAnotherProcess) {
    const std::string nombre = NombreUnico("proceso");
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        auto m = win32::CreateMutex(nombre);
        char c = 'x';
        (void)!write(tubo[1], &c, 1);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    EXPECT_TRUE(win32::CreateMutex(nombre)->YaExistia());
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    EXPECT_FALSE(win32::CreateMutex(nombre)->YaExistia());
}

class Version : public testing::Test {
protected:
    std::filesystem::path Fichero(const std::string& contenido) {
        const auto ruta = std::filesystem::temp_directory_path() / NombreUnico("version.bin");
        std::ofstream(ruta, std::ios::binary) << contenido;
        ficheros_.push_back(ruta);
        return ruta;
    }
    void TearDown() override {
        for (const auto& f : ficheros_) std::filesystem::remove(f);
    }
    std::vector<std::filesystem::path> ficheros_;
};

TEST_F(Version, TheStampOfAFileIsFoundByItsMark) {
    const auto v = win32::LeerVersionFichero(Fichero(std::string("\x7f" "ELF\0\0", 6) + "\n@@VERSION-FICHERO=1.27.0.1@@\n" + "resto").string());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fichero, (std::array<uint16_t, 4>{1, 27, 0, 1}));
    EXPECT_EQ(v->producto, v->fichero);
}

TEST_F(Version, NoReadableStampIsNoVersion) {
    for (const char* contenido : {"", "sin sello", "\n@@VERSION-FICHERO=1.27.1@@\n", "\n@@VERSION-FICHERO=1.2.3.70000@@\n",
                                  "\n@@VERSION-FICHERO=1.2.3.x@@\n", "\n@@VERSION-FICHERO=1.2.3.4"}) {
        EXPECT_FALSE(win32::LeerVersionFichero(Fichero(contenido).string())) << contenido;
    }
    EXPECT_FALSE(win32::LeerVersionFichero("/no/existe/Quelvar"));
}

TEST_F(Version, AFalseMarkBeforeTheStampIsSkipped) {
    const auto v = win32::LeerVersionFichero(Fichero("\n@@VERSION-FICHERO=x\n@@VERSION-FICHERO=2.0.0.3@@\n").string());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fichero, (std::array<uint16_t, 4>{2, 0, 0, 3}));
}

}  // namespace
