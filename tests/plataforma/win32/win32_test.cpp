/*
 * Tests a named mutex and a reader of a program file's version stamp. The Mutex fixture points
 * XDG_RUNTIME_DIR at a fresh folder for each test and puts back the old value afterwards. A name's
 * existence is checked through YaExistia across holders in this process and in a forked one. The
 * Version fixture writes byte strings to temporary files and removes them in TearDown. Program
 * files built by ProgramaConSecciones, some with damaged header fields, show when
 * LeerVersionFichero gives four numbers or nothing.
 */
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "comun/ProgramaElf.h"
#include "win32/Mutex.h"
#include "win32/Version.h"

namespace {

// The process id keeps names and files of runs going at once apart, e.g. "prueba-4242".
std::string NombreUnico(const std::string& base) { return base + "-" + std::to_string(getpid()); }

// The names live in a runtime folder of the test's own, which goes away with the lock files
// of its names when the test ends.
class Mutex : public testing::Test {
protected:
    void SetUp() override {
        const char* antes = std::getenv("XDG_RUNTIME_DIR");
        // Kept so that TearDown can give back exactly what was there, or nothing.
        if (antes) antes_ = antes;
        std::string plantilla = (std::filesystem::temp_directory_path() / "quelva-mutex-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the buffer in place, so plantilla holds the folder's real
        // name afterwards.
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        carpeta_ = plantilla;
        setenv("XDG_RUNTIME_DIR", carpeta_.c_str(), 1);
    }
    void TearDown() override {
        if (antes_) setenv("XDG_RUNTIME_DIR", antes_->c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        // Empty when SetUp failed before mkdtemp succeeded, so there is no folder to remove.
        if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_);
    }
    std::optional<std::string> antes_;
    std::string carpeta_;
};

TEST_F(Mutex, TheNameExistsWhileAHolderKeepsItOpen) {
    const std::string nombre = NombreUnico("prueba");
    {
        auto primero = win32::CreateMutex(nombre);
        EXPECT_FALSE(primero->YaExistia());
        auto segundo = win32::CreateMutex(nombre);
        EXPECT_TRUE(segundo->YaExistia());
        // The name outlives its creator while the second holder keeps it open.
        primero.reset();
        EXPECT_TRUE(win32::CreateMutex(nombre)->YaExistia());
    }
    // Both holders are gone at the close of the block, so a new one finds no name.
    EXPECT_FALSE(win32::CreateMutex(nombre)->YaExistia());
}

// A holder in another process counts as well, until that process ends.
TEST_F(Mutex, AHolderInAnotherProcess) {
    const std::string nombre = NombreUnico("proceso");
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        // The byte is written only after the child holds the name, so the parent's read orders the
        // check after the creation.
        auto m = win32::CreateMutex(nombre);
        char c = 'x';
        (void)!write(tubo[1], &c, 1);
        pause();
        // _exit skips the test framework's exit handling in the child.
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    EXPECT_TRUE(win32::CreateMutex(nombre)->YaExistia());
    // SIGKILL ends the child with no release, so the name must go with the process itself; waitpid
    // makes sure it has ended first.
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    EXPECT_FALSE(win32::CreateMutex(nombre)->YaExistia());
}

// This test program carries a stamp of its own, made as the program's is.
QUELVA_SELLO_VERSION("3.1.4.15");

class Version : public testing::Test {
protected:
    std::string Fichero(const std::string& contenido) {
        // The count of files so far is part of the name, so each call in one test gets a path of
        // its own.
        const auto ruta = std::filesystem::temp_directory_path() / NombreUnico("version" + std::to_string(ficheros_.size()));
        std::ofstream(ruta, std::ios::binary) << contenido;
        ficheros_.push_back(ruta);
        return ruta.string();
    }
    void TearDown() override {
        for (const auto& f : ficheros_) std::filesystem::remove(f);
    }
    std::vector<std::filesystem::path> ficheros_;
};

TEST_F(Version, TheStampOfTheProgramFileItself) {
    const auto v = win32::LeerVersionFichero(std::filesystem::read_symlink("/proc/self/exe").string());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->fichero, (std::array<uint16_t, 4>{3, 1, 4, 15}));
    EXPECT_EQ(v->producto, v->fichero);
}

// The stamp is the section of its name alone, holding four numbers below 65536 and nothing else.
TEST_F(Version, TheStampSection) {
    using Numeros = std::optional<std::array<uint16_t, 4>>;
    const Numeros ninguno;
    const std::string sello = ".quelva_version";
    // A trailing NUL inside the section is accepted, but forty NULs, a trailing blank, 70000,
    // three numbers or a longer section name are not.
    const struct Caso {
        std::vector<Seccion> secciones;
        Numeros esperado;
    } casos[] = {
        {{{".text", "1.1.1.1"}, {sello, std::string("1.27.0.1\0", 9)}}, Numeros{{1, 27, 0, 1}}},
        {{{sello, "65535.0.0.0"}}, Numeros{{65535, 0, 0, 0}}},
        {{}, ninguno},
        {{{".quelva_version2", "1.2.3.4"}}, ninguno},
        {{{sello, ""}}, ninguno},
        {{{sello, "1.27.1"}}, ninguno},
        {{{sello, "1.2.3.70000"}}, ninguno},
        {{{sello, "1.2.3.x"}}, ninguno},
        {{{sello, "1.2.3.4 "}}, ninguno},
        {{{sello, "1.2.3.4" + std::string(40, '\0')}}, ninguno},
    };
    for (const Caso& c : casos) {
        const auto v = win32::LeerVersionFichero(Fichero(ProgramaConSecciones(c.secciones)));
        // Labels a failing case with the last section's contents.
        const std::string ultima = c.secciones.empty() ? "(none)" : c.secciones.back().second;
        EXPECT_EQ(v.has_value(), c.esperado.has_value()) << ultima;
        if (v && c.esperado) {
            EXPECT_EQ(v->fichero, *c.esperado) << ultima;
        }
    }
}

// A file that is no program file, or a damaged one, gives no version and is not read past its end.
TEST_F(Version, NoVersionFromAFileThatIsNoSoundProgramFile) {
    const std::string bueno = ProgramaConSecciones({{".quelva_version", "1.2.3.4"}});
    ASSERT_TRUE(win32::LeerVersionFichero(Fichero(bueno)));
    auto cambiado = [&](size_t posicion, const std::string& bytes) {
        std::string f = bueno;
        f.replace(posicion, bytes.size(), bytes);
        return f;
    };
    // 2^62 lies far past the end of any file written here.
    const uint64_t lejos = uint64_t(1) << 62;
    ElfW(Ehdr) cabecera;
    std::memcpy(&cabecera, bueno.data(), sizeof cabecera);
    // The stamp's section is the first after the empty one.
    const size_t seccionSello = cabecera.e_shoff + sizeof(ElfW(Shdr));
    // Empty, plain text, cut headers, the other word size's class, headers or stamp placed beyond
    // the end, a name-table index of 9, an entry size of 1, and a stamp that begins three bytes
    // before the end.
    const std::string ficheros[] = {
        "",
        "sin sello",
        bueno.substr(0, 20),
        bueno.substr(0, bueno.size() - 1),
        cambiado(EI_CLASS, std::string(1, sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64)),
        cambiado(offsetof(ElfW(Ehdr), e_shoff), Bytes(ElfW(Off)(lejos))),
        cambiado(offsetof(ElfW(Ehdr), e_shstrndx), Bytes(uint16_t(9))),
        cambiado(offsetof(ElfW(Ehdr), e_shentsize), Bytes(uint16_t(1))),
        cambiado(seccionSello + offsetof(ElfW(Shdr), sh_offset), Bytes(ElfW(Off)(lejos))),
        cambiado(seccionSello + offsetof(ElfW(Shdr), sh_offset), Bytes(ElfW(Off)(bueno.size() - 3))),
    };
    for (size_t i = 0; i < std::size(ficheros); ++i) EXPECT_FALSE(win32::LeerVersionFichero(Fichero(ficheros[i]))) << i;
    EXPECT_FALSE(win32::LeerVersionFichero("/no/existe/Quelvar"));
}

}  // namespace
