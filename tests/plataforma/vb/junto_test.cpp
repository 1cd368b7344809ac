// A file written beside its final name under a locked temporary name: it reaches that name whole or
// not at all, and what killed writers leave is removed while what running ones hold stays. The full
// disk is a limit on the size of files in a child process; the writers are child processes too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "comun/OtraInstalacion.h"
#include "comun/OtroPrograma.h"
#include "comun/Plazo.h"
#include "comun/Procesos.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"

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

// The file written takes the place of the file the name stands for, with its permissions: a file
// only its owner may read stays so, a symbolic link keeps naming the file it named, which gets the
// new content. Each way a whole file is written: at once, added piece by piece, and a file written
// beside by another hand (the engine's copy of a database) and then put in place.
TEST_F(CarpetaJunto, ElFicheroNuevoTomaLosPermisosDelQueSustituyeYSigueLosEnlaces) {
    using Escribir = std::function<void(const std::string&, const std::string&)>;
    const std::pair<const char*, Escribir> formas[] = {
        {"at once", [](const std::string& d, const std::string& c) { vb::EscribirEntero(d, c); }},
        {"piece by piece",
         [](const std::string& d, const std::string& c) {
             vb::EscritorEntero e(d);
             e.Anadir(c.substr(0, 3));
             e.Anadir(c.substr(3));
             e.Terminar();
             e.Poner();
         }},
        {"written beside",
         [](const std::string& d, const std::string& c) {
             vb::FicheroJunto t(d);
             std::ofstream(t.Ruta()) << c;
             t.PonerEn(d);
         }},
    };
    struct Caso {
        const char* que;
        mode_t modo;
        const char* enlace;  // the name written, a link to the file; "" to write the file itself
    };
    const Caso casos[] = {
        {"a file only its owner reads", 0600, ""},
        {"a file its group reads", 0640, ""},
        {"a file any user reads", 0644, ""},
        {"a link to a file only its owner reads, in another folder", 0600, "enlace.txt"},
    };
    fs::create_directory(carpeta_ / "datos");
    for (const auto& [como, escribir] : formas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(como) + ": " + c.que);
            const std::string fichero = Ruta("datos/Contri.txt");
            Poner("datos/Contri.txt", "antes");
            ASSERT_EQ(chmod(fichero.c_str(), c.modo), 0);
            std::string nombre = fichero;
            if (*c.enlace) {
                nombre = Ruta(c.enlace);
                fs::remove(nombre);
                fs::create_symlink("datos/Contri.txt", nombre);
            }
            escribir(nombre, "contenido nuevo");
            EXPECT_EQ(Leer("datos/Contri.txt"), "contenido nuevo");
            struct stat s {};
            ASSERT_EQ(stat(fichero.c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & 07777, c.modo);
            EXPECT_EQ(s.st_uid, getuid());
            if (*c.enlace) {
                EXPECT_TRUE(fs::is_symlink(nombre));
                EXPECT_EQ(fs::read_symlink(nombre), "datos/Contri.txt");
            }
            std::vector<std::string> enDatos;
            for (const auto& e : fs::directory_iterator(carpeta_ / "datos")) enDatos.push_back(e.path().filename().string());
            EXPECT_EQ(enDatos, std::vector<std::string>{"Contri.txt"});
            fs::remove(nombre);
            fs::remove(fichero);
        }
        // A new file is its owner's alone, whatever an office's file creation mask lets others.
        const mode_t mascara = umask(022);
        escribir(Ruta("datos/nuevo.txt"), "nuevo");
        umask(mascara);
        struct stat s {};
        ASSERT_EQ(stat(Ruta("datos/nuevo.txt").c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0600u) << como;
        fs::remove(Ruta("datos/nuevo.txt"));
    }
}

// A whole-file writer killed while it writes leaves nothing behind: its file has no name until it
// is whole. A temporary file with a name (a copy of a database, which the engine opens by its name)
// is left by a writer killed, and the next whole file written in that folder, under any name,
// removes it first; so does the next start of the program, which remembers where such files were
// made (QuitarRestosRecordados), while one still being written stays.
TEST_F(CarpetaJunto, LoQueDejaUnEscritorMatadoSeQuita) {
    Poner("Contri.txt", "de ayer");
    // The writer tells when it is where it is killed.
    auto matar = [](const std::function<void(int)>& escribir) {
        prueba::ProcesoMatable matado(escribir);
        ASSERT_TRUE(matado.Listo());
    };
    auto esperar = [](int avisar) {
        (void)!write(avisar, "x", 1);
        for (;;) pause();
    };
    matar([&](int avisar) {
        vb::EscritorEntero escritor(Ruta("Contri.txt"));
        escritor.Anadir(std::string(64 * 1024, 'x'));
        escritor.Terminar();
        esperar(avisar);
    });
    EXPECT_EQ(Todo(), std::vector<std::string>{"Contri.txt"});
    EXPECT_EQ(Leer("Contri.txt"), "de ayer");

    matar([&](int avisar) {
        vb::FicheroJunto temporal(Ruta("QuelvaMod_bak.mdb"));
        std::ofstream(temporal.Ruta()) << std::string(64 * 1024, 'x');
        esperar(avisar);
    });
    ASSERT_EQ(Todo().size(), 2u);
    vb::EscribirEntero(Ruta("Errores.txt"), "otro");
    EXPECT_EQ(Todo(), (std::vector<std::string>{"Contri.txt", "Errores.txt"}));

    matar([&](int avisar) {
        vb::FicheroJunto temporal(Ruta("QuelvaMod_bak.mdb"));
        esperar(avisar);
    });
    prueba::ProcesoMatable vivo([this](int avisar) {
        vb::FicheroJunto temporal(Ruta("Contri.txt"));
        (void)!write(avisar, "x", 1);
        for (;;) pause();
    });
    ASSERT_TRUE(vivo.Listo());
    ASSERT_EQ(Todo().size(), 4u);
    EXPECT_EQ(vb::QuitarRestosRecordados().size(), 1u);
    ASSERT_EQ(Todo().size(), 3u);
    EXPECT_TRUE(Todo()[0].starts_with(".Contri.txt.quelvaro-")) << Todo()[0];
    vivo.Matar();
    // Where one was still written, the folder is looked at again the next time.
    EXPECT_EQ(vb::QuitarRestosRecordados().size(), 1u);
    EXPECT_EQ(Todo(), (std::vector<std::string>{"Contri.txt", "Errores.txt"}));
    EXPECT_TRUE(vb::QuitarRestosRecordados().empty());
}

// No one else may read the temporary file while it holds the user's data: it takes the
// permissions of the file it replaces only once it is in that file's place. A rename that fails
// (the place on another file system) leaves it its owner's only.
TEST_F(CarpetaJunto, ElTemporalEsSoloDeSuDuenoHastaQueOcupaSuSitio) {
    const fs::path otro = "/dev/shm";
    struct stat aqui {}, alli {};
    if (stat(carpeta_.c_str(), &aqui) != 0 || stat(otro.c_str(), &alli) != 0 || aqui.st_dev == alli.st_dev)
        GTEST_SKIP() << "no other file system to put the file on";
    const fs::path destino = otro / ("junto-" + std::to_string(getpid()) + ".txt");
    std::ofstream(destino) << "antes";
    fs::permissions(destino, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    {
        vb::FicheroJunto temporal(Ruta("Contri.txt"));
        std::ofstream(temporal.Ruta()) << "datos";
        EXPECT_THROW(temporal.PonerEn(destino.string()), vb::FalloFichero);
        struct stat s {};
        ASSERT_EQ(stat(temporal.Ruta().c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0600u);
    }
    fs::remove(destino);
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

// A file copied into a temporary one arrives whole, however many reads it takes; a failure names
// the file it met, so that the caller can tell the chosen file from the copy.
TEST_F(CarpetaJunto, CopiarEnLlevaElFicheroEnteroONombraDondeFallo) {
    std::string contenido(200 * 1024 + 7, 'a');
    for (size_t i = 0; i < contenido.size(); i += 4093) contenido[i] = static_cast<char>('b' + i % 20);
    Poner("elegida.db", contenido);
    {
        vb::FicheroJunto copia(Ruta("copia.db"));
        vb::CopiarEn(copia, Ruta("elegida.db"));
        std::ifstream f(copia.Ruta(), std::ios::binary);
        const std::string copiado(std::istreambuf_iterator<char>(f), {});
        EXPECT_EQ(copiado.size(), contenido.size());
        EXPECT_TRUE(copiado == contenido);
    }
    fs::create_directory(carpeta_ / "carpeta.db");

    struct Caso {
        const char* origen;
        uintmax_t limite;  // 0: the disk takes it all
        bool nombraCopia;
        int error;
    };
    const Caso casos[] = {
        {"falta.db", 0, false, ENOENT},
        {"carpeta.db", 0, false, EISDIR},
        {"elegida.db", 64 * 1024, true, EFBIG},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origen);
        const auto copiar = [&] {
            vb::FicheroJunto copia(Ruta("copia.db"));
            try {
                vb::CopiarEn(copia, Ruta(c.origen));
                return std::string("ok");
            } catch (const vb::FalloFichero& e) {
                const char* nombrado = e.Fichero() == copia.Ruta()        ? "copia "
                                       : e.Fichero() == Ruta(c.origen) ? "origen "
                                                                       : "otro ";
                return nombrado + std::to_string(e.code().value());
            }
        };
        const std::string dicho = c.limite ? prueba::ConDiscoLleno(c.limite, copiar) : copiar();
        EXPECT_EQ(dicho, std::string(c.nombraCopia ? "copia " : "origen ") + std::to_string(c.error));
    }
    EXPECT_EQ(Todo(), (std::vector<std::string>{"carpeta.db", "elegida.db"}));
}

}  // namespace

// Where a running copy of the program is, as it may be started: from the same session, from
// another one (its own runtime folder), with no session folder at all, or by another account.
struct Sesion {
    const char* que;
    const char* carpetaSesion;  // XDG_RUNTIME_DIR; nullptr: none
    bool otraCuenta = false;
};

// A running copy of the program at work on the file, in a process of its own, until it is killed.
class CopiaAbierta {
public:
    CopiaAbierta(const std::string& fichero, const Sesion& sesion)
        : proceso_([&](int avisar) {
              if (sesion.carpetaSesion) setenv("XDG_RUNTIME_DIR", sesion.carpetaSesion, 1);
              else unsetenv("XDG_RUNTIME_DIR");
              if (sesion.otraCuenta && (setgid(kNadie) != 0 || setuid(kNadie) != 0)) _exit(1);
              const auto marca = vb::MarcarEnUso(fichero);
              if (marca) (void)!write(avisar, "x", 1);
              for (;;) pause();
          }) {}
    bool Listo() { return proceso_.Listo(); }

private:
    static constexpr unsigned kNadie = 65534;
    prueba::ProcesoMatable proceso_;
};

// A database a running copy of the program works on is not replaced by any whole-file writer,
// whatever name reaches it (its own, a symbolic link, a second hard link, a path through "..") and
// wherever that copy was started: the writer raises before it writes, with the program's own
// number, and the file keeps its bytes and nothing is left beside it. This process's own mark
// counts as well. Once the copy ends, the same writer replaces the file.
TEST_F(CarpetaJunto, UnaBaseEnUsoPorUnaCopiaAbiertaNoLaSustituyeNingunEscritor) {
    fs::create_directories(carpeta_ / "Tablas");
    fs::create_directories(carpeta_ / "otra");
    const std::string base = Ruta("Tablas/QuelvaMod.mdb");
    // Any account may reach the folder and the file, as in a folder the office shares.
    fs::permissions(carpeta_, fs::perms::all);
    fs::permissions(carpeta_ / "Tablas", fs::perms::all);
    const std::string datos(64 * 1024, 'd');
    using Escritor = std::function<void(const std::string&)>;
    const std::pair<const char*, Escritor> escritores[] = {
        {"whole file", [](const std::string& d) { vb::EscribirEntero(d, "exportado"); }},
        {"a file written beside and put in place", [](const std::string& d) {
             vb::FicheroJunto copia(d);
             std::ofstream(copia.Ruta()) << "copia";
             copia.PonerEn(d);
         }},
        {"the check before any question", [](const std::string& d) { vb::NoEnUso(d); }},
    };
    const std::pair<const char*, std::string> nombres[] = {
        {"its own name", base},
        {"a symbolic link", Ruta("otra/enlace.mdb")},
        {"a second hard link", Ruta("otra/QuelvaMod.mdb")},
        {"a path through ..", Ruta("otra/../Tablas/QuelvaMod.mdb")},
    };
    const std::string otraSesion = Ruta("sesion");
    fs::create_directories(otraSesion);
    std::vector<Sesion> sesiones = {{"the same session", std::getenv("XDG_RUNTIME_DIR")},
                                    {"another session", otraSesion.c_str()},
                                    {"no session folder", nullptr}};
    if (geteuid() == 0) sesiones.push_back({"another account", otraSesion.c_str(), true});
    for (const Sesion& sesion : sesiones) {
        SCOPED_TRACE(sesion.que);
        fs::remove(Ruta("otra/enlace.mdb"));
        fs::remove(Ruta("otra/QuelvaMod.mdb"));
        Poner("Tablas/QuelvaMod.mdb", datos);
        fs::permissions(base, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        fs::create_symlink("../Tablas/QuelvaMod.mdb", Ruta("otra/enlace.mdb"));
        fs::create_hard_link(base, Ruta("otra/QuelvaMod.mdb"));
        struct stat antes {};
        ASSERT_EQ(stat(base.c_str(), &antes), 0);
        auto probar = [&](const char* quien) {
            for (const auto& [que, escribir] : escritores) {
                for (const auto& [como, nombre] : nombres) {
                    SCOPED_TRACE(std::string(quien) + ", " + que + ", " + como);
                    int codigo = 0;
                    try {
                        escribir(nombre);
                    } catch (const vb::FalloFichero& e) {
                        codigo = e.code().value();
                    }
                    EXPECT_EQ(codigo, vb::kBaseAbierta);
                    EXPECT_TRUE(vb::MarcadoEnUso(nombre));
                    struct stat ahora {};
                    ASSERT_EQ(stat(base.c_str(), &ahora), 0);
                    EXPECT_EQ(ahora.st_ino, antes.st_ino);
                    EXPECT_EQ(Leer("Tablas/QuelvaMod.mdb"), datos);
                    EXPECT_EQ(Todo(), (std::vector<std::string>{"Tablas", "otra", "sesion"}));
                    EXPECT_EQ(fs::directory_iterator(carpeta_ / "Tablas")->path().filename(), "QuelvaMod.mdb");
                }
            }
        };
        {
            CopiaAbierta otra(base, sesion);
            ASSERT_TRUE(otra.Listo());
            // A second copy on the same database marks it as well.
            CopiaAbierta segunda(Ruta("otra/enlace.mdb"), sesiones[0]);
            ASSERT_TRUE(segunda.Listo());
            probar("another running copy");
        }
        EXPECT_FALSE(vb::MarcadoEnUso(base));
        {
            const auto propia = vb::MarcarEnUso(Ruta("otra/QuelvaMod.mdb"));
            ASSERT_TRUE(propia);
            EXPECT_EQ(vb::MarcarEnUso(base), propia) << "one mark for each file";
            probar("this copy");
        }
        vb::EscribirEntero(Ruta("otra/enlace.mdb"), "exportado");
        EXPECT_EQ(Leer("Tablas/QuelvaMod.mdb"), "exportado");
    }
}

// A name that is no file, or no file yet, is no database a copy works on: it is written.
TEST_F(CarpetaJunto, LoQueNoEsUnFicheroNoEstaEnUso) {
    fs::create_directories(carpeta_ / "carpeta");
    EXPECT_FALSE(vb::MarcarEnUso(Ruta("carpeta")));
    EXPECT_FALSE(vb::MarcarEnUso(Ruta("nuevo.txt")));
    EXPECT_FALSE(vb::MarcadoEnUso(Ruta("carpeta")));
    EXPECT_FALSE(vb::MarcadoEnUso(Ruta("nuevo.txt")));
    vb::EscribirEntero(Ruta("nuevo.txt"), "nuevo");
    EXPECT_EQ(Leer("nuevo.txt"), "nuevo");
}

// What a restore runs to replace the data in place runs while this copy alone marks the file; with
// another running copy on the file it does not run. Either way this copy's mark stays on the file.
TEST_F(CarpetaJunto, SoloEstaCopiaNoCorreConOtraCopiaAbierta) {
    Poner("QuelvaMod.mdb", "datos");
    const std::string base = Ruta("QuelvaMod.mdb");
    const Sesion misma{"the same session", std::getenv("XDG_RUNTIME_DIR")};
    auto marcadaPorOtro = [&] { return prueba::EnOtroProceso([&] { return vb::MarcadoEnUso(base) ? "1" : "0"; }) == "1"; };
    bool corrio = false;
    EXPECT_TRUE(vb::SoloEstaCopia(base, [&] {
        corrio = true;
        EXPECT_TRUE(marcadaPorOtro());
    }));
    EXPECT_TRUE(corrio);
    EXPECT_FALSE(marcadaPorOtro());

    const auto propia = vb::MarcarEnUso(base);
    corrio = false;
    EXPECT_TRUE(vb::SoloEstaCopia(base, [&] {
        corrio = true;
        EXPECT_TRUE(marcadaPorOtro());
    }));
    EXPECT_TRUE(corrio);
    EXPECT_TRUE(marcadaPorOtro()) << "this copy's mark stays";
    {
        CopiaAbierta otra(base, misma);
        ASSERT_TRUE(otra.Listo());
        corrio = false;
        EXPECT_FALSE(vb::SoloEstaCopia(base, [&] { corrio = true; }));
        EXPECT_FALSE(corrio);
    }
    EXPECT_TRUE(marcadaPorOtro()) << "this copy's mark stays";
    EXPECT_THROW(vb::EscribirEntero(base, "x"), vb::FalloFichero);
    EXPECT_EQ(Leer("QuelvaMod.mdb"), "datos");
}

// A file put at the name of this copy's database while this copy holds it alone (a backup put back
// by hand in the middle of a restore): every look this copy takes at its marks meanwhile, as the
// writers and the database's opening take them, returns, and the mark is on the new file once the
// copy lets the old one go, at the next look or by the watch of the name alone. A look that waited
// for the lock file beside the name would wait on this copy's own hold of it, for ever.
TEST_F(CarpetaJunto, UnFicheroPuestoEnSuSitioMientrasEstaCopiaLoRetieneSeMarcaAlSoltarlo) {
    const struct {
        const char* mirada;
        std::function<void(const std::string&)> mirar;
    } miradas[] = {
        {"every mark looked at", [](const std::string&) { vb::SeguirMarcas(); }},
        {"the mark of the name looked at, as an opening does", [](const std::string& b) { vb::SeguirMarca(b); }},
        {"whether a copy marks the name, as a writer asks", [](const std::string& b) { (void)vb::MarcadoEnUso(b); }},
    };
    for (const auto& [mirada, mirar] : miradas) {
        for (const bool siguienteMirada : {true, false}) {
            SCOPED_TRACE(std::string(mirada) + (siguienteMirada ? ", then the next look" : ", then the watch alone"));
            Poner("QuelvaMod.mdb", "datos");
            Poner("nueva.mdb", "copia");
            const std::string base = Ruta("QuelvaMod.mdb");
            prueba::ProcesoMatable copia([&, mirar = mirar](int avisar) {
                const auto marca = vb::MarcarEnUso(base);
                const bool sola = vb::SoloEstaCopia(base, [&] {
                    if (rename(Ruta("nueva.mdb").c_str(), base.c_str()) == 0) mirar(base);
                    // A restore's copy takes a while: long enough for the watch to have met the
                    // file held alone, and to have to come back to it.
                    if (!siguienteMirada) std::this_thread::sleep_for(std::chrono::seconds(1));
                });
                if (siguienteMirada) vb::SeguirMarcas();
                (void)!write(avisar, sola ? "s" : "n", 1);
                // The copy stays open, its mark with it, until it is killed.
                for (;;) pause();
            });
            pollfd aviso{copia.Aviso(), POLLIN, 0};
            ASSERT_EQ(poll(&aviso, 1, prueba::kPlazoMs), 1) << "the copy went on waiting";
            char dicho = 0;
            ASSERT_EQ(read(copia.Aviso(), &dicho, 1), 1);
            EXPECT_EQ(dicho, 's');
            // The copy's shared lock of the file now at the name, which a writer's lock meets.
            const auto marcada = [&] {
                const int fd = open(base.c_str(), O_RDONLY | O_CLOEXEC);
                const bool r = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                if (fd >= 0) close(fd);
                return r;
            };
            EXPECT_TRUE(prueba::HastaQue(marcada)) << "the file put at the name carries no mark";
            EXPECT_EQ(Leer("QuelvaMod.mdb"), "copia");
        }
    }
}

// ---- The engine's own locks ----------------------------------------------------------------------

namespace {

using prueba::OtroProgramaPuede;
using prueba::OtroTomaElExclusivo;

// A connection of the test's own process, as the data server holds one.
class Conexion {
public:
    explicit Conexion(const std::string& base) {
        sqlite3_open_v2(base.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~Conexion() { sqlite3_close(db_); }
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;
    int Ejecutar(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    std::string Valor(const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string valor;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const auto* t = sqlite3_column_text(st, 0)) valor = reinterpret_cast<const char*>(t);
        sqlite3_finalize(st);
        return valor;
    }

private:
    sqlite3* db_ = nullptr;
};

// The file system type the mark sees, for as long as the object lives: a network one, or the
// system's.
class SistemaDeFicheros {
public:
    explicit SistemaDeFicheros(bool enRed) {
        if (enRed) vb::FijarTipoSistemaFicheros([](const std::string&) { return int64_t{0x6969}; });
    }
    ~SistemaDeFicheros() { vb::FijarTipoSistemaFicheros({}); }
    SistemaDeFicheros(const SistemaDeFicheros&) = delete;
    SistemaDeFicheros& operator=(const SistemaDeFicheros&) = delete;
};

}  // namespace

// Every call of the mark and of the whole-file writer, made while this process holds the engine's
// read, write or exclusive lock on the database: another program is refused the exclusive lock after
// the call as before it (closing any descriptor of the file would have ended this process's locks),
// whether this process marks the file or only the engine has it open, on a local file system or a
// network one.
TEST_F(CarpetaJunto, NingunaLlamadaQuitaLosCerrojosDelMotorDeEsteProceso) {
    const std::string base = Ruta("QuelvaMod.mdb");
    const std::string enlace = Ruta("enlace.mdb");
    Conexion(base).Ejecutar("CREATE TABLE T (A); INSERT INTO T VALUES (1);");
    fs::create_symlink(base, enlace);
    auto refusal = [](const std::function<void()>& hacer) {
        try {
            hacer();
        } catch (const vb::FalloFichero&) {
        }
    };
    struct Llamada {
        const char* que;
        bool sinMarca;  // it may be made on a file this process does not mark (it replaces nothing)
        std::function<void()> hacer;
    };
    const Llamada llamadas[] = {
        {"MarcarEnUso again", false, [&] { (void)vb::MarcarEnUso(base); }},
        {"MarcarEnUso through a link", false, [&] { (void)vb::MarcarEnUso(enlace); }},
        {"MarcadoEnUso", true, [&] { (void)vb::MarcadoEnUso(base); }},
        {"MarcadoEnUso through a link", true, [&] { (void)vb::MarcadoEnUso(enlace); }},
        {"NoEnUso", true, [&] { refusal([&] { vb::NoEnUso(base); }); }},
        {"SoloEstaCopia", true, [&] { (void)vb::SoloEstaCopia(base, [] {}); }},
        {"EscribirEntero onto it", false, [&] { refusal([&] { vb::EscribirEntero(base, "exportado"); }); }},
        {"a file written beside and put in its place", false, [&] {
             refusal([&] {
                 vb::FicheroJunto copia(base);
                 copia.PonerEn(enlace);
             });
         }},
        {"CopiarEn from it", true, [&] {
             vb::FicheroJunto copia(Ruta("copia.mdb"));
             vb::CopiarEn(copia, base);
         }},
    };
    const std::pair<const char*, const char*> cerrojos[] = {
        {"read", "BEGIN; SELECT count(*) FROM T;"},
        {"write", "BEGIN IMMEDIATE;"},
        {"exclusive", "BEGIN EXCLUSIVE;"},
    };
    for (const bool enRed : {false, true}) {
        const SistemaDeFicheros sistema(enRed);
        for (const bool marcada : {true, false}) {
            for (const Llamada& l : llamadas) {
                if (!marcada && !l.sinMarca) continue;
                for (const auto& [cerrojo, sql] : cerrojos) {
                    SCOPED_TRACE(std::string(l.que) + ", " + cerrojo + " lock" + (marcada ? ", marked" : ", not marked") +
                                 (enRed ? ", network file system" : ""));
                    const auto marca = marcada ? vb::MarcarEnUso(base) : nullptr;
                    ASSERT_EQ(marca != nullptr, marcada);
                    Conexion conexion(base);
                    ASSERT_EQ(conexion.Ejecutar(sql), SQLITE_OK);
                    ASSERT_FALSE(OtroTomaElExclusivo(base)) << "the lock is not held";
                    l.hacer();
                    EXPECT_FALSE(OtroTomaElExclusivo(base)) << "the lock was ended";
                    conexion.Ejecutar("ROLLBACK");
                }
            }
        }
    }
    EXPECT_TRUE(OtroTomaElExclusivo(base));
}

// A check in the middle of this process's write: another program's write is refused, and what this
// process commits is all there, the other's nowhere.
TEST_F(CarpetaJunto, UnaComprobacionEnMedioDeUnGuardadoNoDejaEntrarOtraEscritura) {
    const std::string base = Ruta("QuelvaMod.mdb");
    Conexion(base).Ejecutar("CREATE TABLE T (A)");
    const auto marca = vb::MarcarEnUso(base);
    Conexion conexion(base);
    ASSERT_EQ(conexion.Ejecutar("BEGIN IMMEDIATE; CREATE TABLE NUESTRA (A); INSERT INTO NUESTRA VALUES ('guardado');"), SQLITE_OK);
    EXPECT_TRUE(vb::MarcadoEnUso(base));
    EXPECT_FALSE(OtroProgramaPuede(base, "CREATE TABLE OTRA (A);")) << "another copy's write was let in";
    ASSERT_EQ(conexion.Ejecutar("COMMIT"), SQLITE_OK);
    EXPECT_EQ(conexion.Valor("SELECT A FROM NUESTRA"), "guardado");
    EXPECT_EQ(conexion.Valor("SELECT count(*) FROM sqlite_master WHERE name = 'OTRA'"), "0");
    EXPECT_EQ(conexion.Valor("PRAGMA integrity_check"), "ok");
}

// A lock wait broken by a signal whose handler was installed without SA_RESTART: the wait goes on,
// and the mark is taken once the writer that held the file alone lets it go.
TEST_F(CarpetaJunto, UnaSenalEnLaEsperaNoDejaLaCopiaSinMarca) {
    const std::string base = Ruta("QuelvaMod.mdb");
    Poner("QuelvaMod.mdb", "datos");
    // A writer that holds the file alone, as a restore does.
    const int solo = open(base.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(solo, LOCK_EX), 0);
    prueba::ProcesoMatable copia([&](int avisar) {
        // The writer's lock is its parent's to let go.
        close(solo);
        struct sigaction accion {};
        accion.sa_handler = [](int) {};
        sigaction(SIGUSR1, &accion, nullptr);
        const auto marca = vb::MarcarEnUso(base);
        (void)!write(avisar, marca ? "m" : "-", 1);
        for (;;) pause();
    });
    // The copy waits in the lock, and is given the signal there, more than once; it says nothing
    // while the writer holds the file.
    const std::string llamada = "/proc/" + std::to_string(copia.Pid()) + "/syscall";
    auto esperando = [&] {
        std::ifstream f(llamada);
        long numero = -1;
        f >> numero;
        return numero == SYS_flock;
    };
    auto callada = [&] {
        pollfd p{copia.Aviso(), POLLIN, 0};
        return poll(&p, 1, 0) == 0;
    };
    if (!std::ifstream(llamada)) GTEST_SKIP() << "the system does not tell where a process waits";
    for (int i = 0; i < 3; ++i) {
        for (int n = 0; !esperando(); ++n) {
            ASSERT_TRUE(callada()) << "the copy went on while the writer held the file";
            ASSERT_LT(n, prueba::kPlazoMs) << "the copy does not wait for the lock";
            usleep(1000);
        }
        copia.Senal(SIGUSR1);
        usleep(1000);
    }
    ASSERT_TRUE(callada()) << "the copy went on while the writer held the file";
    close(solo);
    char dicho = 0;
    ASSERT_EQ(read(copia.Aviso(), &dicho, 1), 1);
    EXPECT_EQ(dicho, 'm');
    EXPECT_EQ(prueba::EnOtroProceso([&] { return vb::MarcadoEnUso(base) ? "1" : "0"; }), "1") << "the copy holds no mark";
}

// A file put in the place of a running copy's database from outside (a rename, as `mv` does) is
// marked by that copy before it is worked on again: a writer of another installation is refused.
// The next look of this process's own writers marks it too.
TEST_F(CarpetaJunto, LaMarcaSigueAlNombre) {
    const std::string base = Ruta("QuelvaMod.mdb");
    Poner("QuelvaMod.mdb", "datos");
    auto ponerDesdeFuera = [&](const char* contenido) {
        Poner("nueva.mdb", contenido);
        ASSERT_EQ(rename(Ruta("nueva.mdb").c_str(), base.c_str()), 0);
    };
    for (const bool enRed : {false, true}) {
        SCOPED_TRACE(enRed ? "network file system" : "local file system");
        const SistemaDeFicheros sistema(enRed);
        Poner("QuelvaMod.mdb", "datos");
        const auto marca = vb::MarcarEnUso(base);
        ponerDesdeFuera("restaurada");
        // What the database layer asks before it opens the file for the copy's next work.
        vb::SeguirMarca(base);
        EXPECT_EQ(prueba::OtraInstalacionEscribe(base), std::to_string(vb::kBaseAbierta));
        EXPECT_EQ(Leer("QuelvaMod.mdb"), "restaurada");

        ponerDesdeFuera("otra vez");
        EXPECT_THROW(vb::NoEnUso(base), vb::FalloFichero);
        EXPECT_EQ(prueba::OtraInstalacionEscribe(base), std::to_string(vb::kBaseAbierta));
        EXPECT_EQ(Leer("QuelvaMod.mdb"), "otra vez");
    }
}

// On a network file system the mark is a lock file of its own beside the database, which the engine
// never opens: the database itself carries no lock of the mark, and copies told so on either side
// see each other's marks. A writer there waits for no one and writes once the copy has ended.
TEST_F(CarpetaJunto, EnUnaUnidadDeRedLaMarcaEsUnFicheroJunto) {
    const std::string base = Ruta("QuelvaMod.mdb");
    Poner("QuelvaMod.mdb", "datos");
    const SistemaDeFicheros sistema(true);
    {
        CopiaAbierta otra(base, {"the same session", std::getenv("XDG_RUNTIME_DIR")});
        ASSERT_TRUE(otra.Listo());
        EXPECT_TRUE(fs::exists(Ruta(".QuelvaMod.mdb.quelvaro-en-uso")));
        const int fd = open(base.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "the database itself is locked";
        close(fd);
        EXPECT_TRUE(vb::MarcadoEnUso(base));
        EXPECT_THROW(vb::EscribirEntero(base, "exportado"), vb::FalloFichero);
        EXPECT_EQ(Leer("QuelvaMod.mdb"), "datos");
    }
    EXPECT_FALSE(vb::MarcadoEnUso(base));
    vb::EscribirEntero(base, "exportado");
    EXPECT_EQ(Leer("QuelvaMod.mdb"), "exportado");
}

// A folder shared from one clerk's desk: the copy started there sees a local disk, a copy started
// through the share sees a network file system. Whichever side holds the database, every writer of
// the other side is refused, and the bytes stay.
TEST_F(CarpetaJunto, UnaCopiaPorLaRedYOtraEnElEquipoQueSirveLaCarpetaSeVen) {
    const std::string base = Ruta("QuelvaMod.mdb");
    Poner("QuelvaMod.mdb", "datos");
    for (const bool titularEnRed : {true, false}) {
        prueba::ProcesoMatable titular([&](int avisar) {
            const SistemaDeFicheros sistema(titularEnRed);
            const auto marca = vb::MarcarEnUso(base);
            if (marca) (void)!write(avisar, "x", 1);
            for (;;) pause();
        });
        ASSERT_TRUE(titular.Listo());
        for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
            SCOPED_TRACE(std::string(que) + (titularEnRed ? ": holder through the share, writer on the serving machine"
                                                          : ": holder on the serving machine, writer through the share"));
            EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] {
                          const SistemaDeFicheros sistema(!titularEnRed);
                          return escribir(base);
                      }),
                      std::to_string(vb::kBaseAbierta));
            EXPECT_EQ(Leer("QuelvaMod.mdb"), "datos");
        }
    }
}

// A copy that starts while a writer of another copy holds the database alone and puts another file
// in its place (a restore's) waits for it, and then marks the file now at the name, not the one
// replaced: a writer of another installation is refused afterwards, and on a local disk the file
// itself is locked.
TEST_F(CarpetaJunto, UnaCopiaQueArrancaDuranteUnaRestauracionMarcaElFicheroPuesto) {
    const std::string base = Ruta("QuelvaMod.mdb");
    for (const bool enRed : {false, true}) {
        SCOPED_TRACE(enRed ? "network file system" : "local file system");
        const SistemaDeFicheros sistema(enRed);
        Poner("QuelvaMod.mdb", "datos");
        Poner("restaurada.mdb", "restaurada");
        // The lock file a copy made beside the database, which the restore holds on a share.
        Poner(".QuelvaMod.mdb.quelvaro-en-uso", "");
        int seguir[2];
        ASSERT_EQ(pipe(seguir), 0);
        prueba::ProcesoMatable restauracion([&](int avisar) {
            close(seguir[1]);
            {
                const vb::marcas::Retenido sola(base);
                if (sola.Que() != vb::marcas::Estado::Libre) return;
                (void)!write(avisar, "x", 1);
                char c;
                (void)!read(seguir[0], &c, 1);
                if (rename(Ruta("restaurada.mdb").c_str(), base.c_str()) != 0) return;
            }
            (void)!write(avisar, "r", 1);
        });
        close(seguir[0]);
        ASSERT_TRUE(restauracion.Listo());
        prueba::ProcesoMatable copia([&](int avisar) {
            close(seguir[1]);
            const auto marca = vb::MarcarEnUso(base);
            if (marca) (void)!write(avisar, "x", 1);
            for (;;) pause();
        });
        // The restore lets go only once the copy waits for it, in the lock of the file or of the
        // lock file beside it.
        const std::string llamada = "/proc/" + std::to_string(copia.Pid()) + "/syscall";
        if (!std::ifstream(llamada)) GTEST_SKIP() << "the system does not tell where a process waits";
        auto esperando = [&] {
            std::ifstream f(llamada);
            long numero = -1;
            f >> numero;
            return numero == SYS_flock || numero == SYS_fcntl;
        };
        for (int n = 0; !esperando(); ++n) {
            ASSERT_LT(n, prueba::kPlazoMs) << "the copy does not wait for the restore";
            usleep(1000);
        }
        close(seguir[1]);
        char c = 0;
        ASSERT_EQ(read(restauracion.Aviso(), &c, 1), 1);
        ASSERT_EQ(c, 'r');
        ASSERT_TRUE(copia.Listo());
        for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
            SCOPED_TRACE(que);
            EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] { return escribir(base); }), std::to_string(vb::kBaseAbierta));
            EXPECT_EQ(Leer("QuelvaMod.mdb"), "restaurada");
        }
        if (!enRed) {
            // The file itself carries the mark too, which a writer of an earlier version looks at alone.
            const int fd = open(base.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0) << "the file at the name is unmarked";
            close(fd);
        }
    }
}

// A target the writer may not replace is refused by the check that comes before any question, and
// by every writer, its bytes unchanged, whatever name reaches it: the installed reference database
// for another account, whose folder it may not write, and for any account, root too, once the program
// counts that tree as its own, which is then the cause told.
TEST_F(CarpetaJunto, UnDestinoQueNoPuedeSustituirSeRechazaAntesDePreguntar) {
    if (geteuid() != 0) GTEST_SKIP() << "another account is only taken by root";
    constexpr unsigned kNadie = 65534;
    fs::create_directories(carpeta_ / "instalado" / "Tablas");
    const std::string referencia = Ruta("instalado/Tablas/QuelvaLec.mdb");
    Poner("instalado/Tablas/QuelvaLec.mdb", "referencia");
    // An installed tree: any account reads it, its owner alone writes it.
    for (const fs::path& p : {carpeta_, carpeta_ / "instalado", carpeta_ / "instalado" / "Tablas"})
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    fs::create_symlink(referencia, Ruta("enlace.mdb"));
    const std::pair<const char*, std::function<void(const std::string&)>> escritores[] = {
        {"the check before any question", [](const std::string& d) { vb::NoEnUso(d); }},
        {"whole file", [](const std::string& d) { vb::EscribirEntero(d, "exportado"); }},
        {"a file written beside and put in place", [](const std::string& d) {
             vb::FicheroJunto copia(d);
             copia.Escribir("copia");
             copia.PonerEn(d);
         }},
    };
    struct Cuenta {
        const char* quien;
        bool otraCuenta;  // the writer runs as an account without privileges
        bool propio;      // the program counts the installed tree as its own
        int error;        // the cause it is refused for
    };
    const Cuenta cuentas[] = {{"another account", true, false, EACCES}, {"root, the program's own file", false, true, vb::kFicheroPropio}};
    for (const Cuenta& c : cuentas) {
        for (const auto& [que, escribir] : escritores) {
            for (const std::string& destino : {referencia, Ruta("enlace.mdb")}) {
                SCOPED_TRACE(std::string(c.quien) + ", " + que + ", " + destino);
                EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] {
                              if (c.propio) vb::ReservarAlPrograma(Ruta("instalado"));
                              if (c.otraCuenta && (setgid(kNadie) != 0 || setuid(kNadie) != 0)) return std::string("no account");
                              try {
                                  escribir(destino);
                                  return std::string("written");
                              } catch (const vb::FalloFichero& e) {
                                  return std::to_string(e.code().value());
                              }
                          }),
                          std::to_string(c.error));
                EXPECT_EQ(Leer("instalado/Tablas/QuelvaLec.mdb"), "referencia");
            }
        }
    }
}

namespace {

constexpr unsigned kOtraCuenta = 65534;

// Runs `hacer` in a child process as another account without privileges (its group too): "no
// account" when it cannot be taken.
std::string ComoOtraCuenta(const std::function<std::string()>& hacer) {
    return prueba::EnOtroProceso([&] {
        if (setgid(kOtraCuenta) != 0 || setuid(kOtraCuenta) != 0) return std::string("no account");
        return hacer();
    });
}

std::string Escribe(const std::string& destino) {
    try {
        vb::EscribirEntero(destino, "exportado");
        return std::string("escrito");
    } catch (const vb::FalloFichero& e) {
        return std::to_string(e.code().value());
    }
}

// What may stand at the name of a lock file, put there by hand or left by another account.
struct Plantado {
    const char* que;
    std::function<void(const fs::path& junto)> poner;
};

const Plantado kPlantados[] = {
    {"a symbolic link", [](const fs::path& j) { fs::create_symlink("/dev/null", j); }},
    {"a folder", [](const fs::path& j) { fs::create_directory(j); }},
    {"root's file that any account may only read (0444)",
     [](const fs::path& j) {
         std::ofstream(j).flush();
         fs::permissions(j, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     }},
    {"root's file that others may only read (0644)",
     [](const fs::path& j) {
         std::ofstream(j).flush();
         fs::permissions(j, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
     }},
};

// A database of another account's, in a folder any account may write, and at the name of its lock
// file what a case puts there.
class JuntoPlantado : public CarpetaJunto {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "another account is only taken by root";
        CarpetaJunto::SetUp();
        fs::permissions(carpeta_, fs::perms::all);
        base_ = Ruta("QuelvaMod.mdb");
        junto_ = carpeta_ / ".QuelvaMod.mdb.quelvaro-en-uso";
    }
    void Plantar(const std::function<void(const fs::path&)>& poner) const {
        fs::remove_all(junto_);
        Poner("QuelvaMod.mdb", "datos");
        ASSERT_EQ(chown(base_.c_str(), kOtraCuenta, kOtraCuenta), 0);
        poner(junto_);
    }

    std::string base_;
    fs::path junto_;
};

}  // namespace

// Whatever stands at the name of the lock file with no running copy of the program on the database
// (a link, a folder, another account's file it may only read) is no mark: the writer of an account
// that may write the database and its folder replaces it, on a local disk and on a share.
TEST_F(JuntoPlantado, UnFicheroJuntoQueNadieSostieneNoEsUnaMarca) {
    for (const bool enRed : {false, true}) {
        for (const Plantado& p : kPlantados) {
            SCOPED_TRACE(std::string(p.que) + (enRed ? ", network file system" : ", local file system"));
            Plantar(p.poner);
            EXPECT_EQ(ComoOtraCuenta([&] {
                          const SistemaDeFicheros sistema(enRed);
                          return Escribe(base_);
                      }),
                      "escrito");
            EXPECT_EQ(Leer("QuelvaMod.mdb"), "exportado");
        }
    }
}

// A lock file of another account's that this one may only read (left by a copy of root's, or made
// so by a share's file mode) still takes the mark of the account that may write the database: the
// mark is a shared lock, which reading allows. Writers of both accounts are refused, on a local disk
// and on a share, and the copy's own restore is not refused for it.
TEST_F(JuntoPlantado, UnaCopiaTomaSuMarcaEnUnFicheroJuntoQueSoloPuedeLeer) {
    const std::string& base = base_;
    for (const bool enRed : {false, true}) {
        for (const Plantado& p : kPlantados) {
            if (p.que[0] != 'r') continue;
            SCOPED_TRACE(std::string(p.que) + (enRed ? ", network file system" : ", local file system"));
            Plantar(p.poner);
            // The copy says whether it marked the file, and then whether its restore would run.
            prueba::ProcesoMatable copia([&](int avisar) {
                if (setgid(kOtraCuenta) != 0 || setuid(kOtraCuenta) != 0) return;
                const SistemaDeFicheros sistema(enRed);
                const auto marca = vb::MarcarParaTrabajar(base, std::chrono::milliseconds(prueba::kPlazoMs));
                (void)!write(avisar, !marca ? "-" : vb::SoloEstaCopia(base, [] {}) ? "r" : "n", 1);
                for (;;) pause();
            });
            char restaurada = 0;
            ASSERT_EQ(read(copia.Aviso(), &restaurada, 1), 1) << "the copy ended";
            ASSERT_NE(restaurada, '-') << "the copy took no mark";
            EXPECT_EQ(restaurada, 'r') << "its own restore was refused";
            const auto escribir = [&] {
                const SistemaDeFicheros sistema(enRed);
                return Escribe(base);
            };
            EXPECT_EQ(prueba::EnOtroProceso(escribir), std::to_string(vb::kBaseAbierta)) << "root's writer";
            EXPECT_EQ(ComoOtraCuenta(escribir), std::to_string(vb::kBaseAbierta)) << "the copy's own account's writer";
            EXPECT_EQ(Leer("QuelvaMod.mdb"), "datos");
        }
    }
}

// A copy that cannot take its mark is told why, naming the file it met: the lock file beside the
// database when something it cannot open stands at that name (a link, a folder, another account's
// file it may not even read), on a local disk and on a share; the database when another process
// holds it alone past the wait.
TEST_F(JuntoPlantado, UnaCopiaQueNoPuedeTomarSuMarcaDiceQueFicheroYPorQue) {
    const std::string& base = base_;
    const fs::path& junto = junto_;
    struct Caso {
        const char* que;
        std::function<void(const fs::path&)> poner;
        int error;
    };
    const Caso casos[] = {
        {kPlantados[0].que, kPlantados[0].poner, ELOOP},
        {kPlantados[1].que, kPlantados[1].poner, EISDIR},
        {"root's file that no other account may read (0600)",
         [](const fs::path& j) {
             std::ofstream(j).flush();
             fs::permissions(j, fs::perms::owner_read | fs::perms::owner_write);
         },
         EACCES},
    };
    for (const bool enRed : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + (enRed ? ", network file system" : ", local file system"));
            Plantar(c.poner);
            EXPECT_EQ(ComoOtraCuenta([&] {
                          const SistemaDeFicheros sistema(enRed);
                          try {
                              return vb::MarcarParaTrabajar(base, std::chrono::milliseconds(prueba::kPlazoMs)) ? std::string("marked")
                                                                                                              : std::string("none");
                          } catch (const vb::FalloFichero& e) {
                              return e.Fichero() + ": " + std::to_string(e.code().value());
                          }
                      }),
                      junto.string() + ": " + std::to_string(c.error));
        }
    }
    fs::remove_all(junto_);
    prueba::ProcesoMatable sola([&](int avisar) {
        const vb::marcas::Retenido retenido(base);
        if (retenido.Que() == vb::marcas::Estado::Libre) (void)!write(avisar, "x", 1);
        for (;;) pause();
    });
    ASSERT_TRUE(sola.Listo());
    EXPECT_EQ(prueba::EnOtroProceso([&] {
                  try {
                      (void)vb::MarcarParaTrabajar(base, std::chrono::milliseconds(50));
                      return std::string("marked");
                  } catch (const vb::FalloFichero& e) {
                      return e.Fichero() + ": " + std::to_string(e.code().value());
                  }
              }),
              base + ": " + std::to_string(EBUSY));
}

// The lock file a copy makes beside a database takes the database's mode and group, as the engine's
// journal does, and so does one the copy made earlier for any account: an account that may only
// read the database may only read it, one that may not read it may not open it.
TEST_F(CarpetaJunto, ElFicheroJuntoTieneElModoYElGrupoDeLaBase) {
    const std::string base = Ruta("QuelvaMod.mdb");
    const fs::path junto = carpeta_ / ".QuelvaMod.mdb.quelvaro-en-uso";
    const gid_t grupo = geteuid() == 0 ? kOtraCuenta : getegid();
    for (const bool antes : {false, true}) {
        for (const mode_t modo : {0600, 0640, 0660, 0644, 0666}) {
            SCOPED_TRACE(std::to_string(modo) + (antes ? ", a lock file made for any account before" : ""));
            fs::remove_all(junto);
            Poner("QuelvaMod.mdb", "datos");
            ASSERT_EQ(chmod(base.c_str(), modo), 0);
            ASSERT_EQ(chown(base.c_str(), static_cast<uid_t>(-1), grupo), 0);
            if (antes) {
                std::ofstream(junto).flush();
                ASSERT_EQ(chmod(junto.c_str(), 0666), 0);
            }
            const auto marca = vb::MarcarEnUso(base);
            ASSERT_TRUE(marca);
            struct stat s {};
            ASSERT_EQ(stat(junto.c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & 07777, modo);
            EXPECT_EQ(s.st_gid, grupo);
        }
    }
}
