// The mark of the databases in the program as it is built (the program file, which loads the
// data server's library, not this test program started again as the program). Whatever becomes of
// the data folder while the program runs (a database put in the place of the user's from outside, as
// a backup put back by hand is, `cp otra.mdb QuelvaMod.mdb.new && mv QuelvaMod.mdb.new QuelvaMod.mdb`;
// the folder put back whole, a folder removed and made again), the file now at each name is marked by
// the program, from its first seconds on, and every writer of another installation (this test's
// process) is refused, the bytes unchanged. The same of the reference database beside the user's,
// the program's own. And the lock file beside a database shared to a group that may only read it
// gives that group no hold on the clerk's program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>

#include "Escritorio.h"
#include "ProgramaEnEscritorio.h"
#include "comun/BasesPrueba.h"
#include "comun/OtraInstalacion.h"
#include "comun/Plazo.h"
#include "comun/Procesos.h"
#include "comun/ServidorWeb.h"
#include "comun/Sqlite.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"

namespace {

namespace fs = std::filesystem;

// Where the program's files lie: as built (both databases in the one Tablas beside the program
// file), the same with Tablas a link to a folder elsewhere, or as installed (the program under the
// library folder, the reference data under the shared data folder, the user's data in the account's
// own folder: the two databases in two folders).
enum class Disposicion { Construida, PorEnlace, Instalada };

class ProgramaConstruido : public prueba::ProgramaEnEscritorio {
protected:
    // The built program file and the server library it loads from its own folder, copied into the
    // installation's folder: the program finds its data beside the file it runs from, links
    // followed. The platform's libraries they link are the built ones, found where they were built.
    void SetUp() override { Preparar(Disposicion::Construida); }

    void Preparar(Disposicion disposicion) {
        ProgramaEnEscritorio::SetUp();
        if (IsSkipped()) return;
        Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = 0");
        const fs::path construidos = BasesPrueba::TablasConstruidas().parent_path();
        fs::path programa = inst_.Carpeta().toStdString();
        mod_ = inst_.Mod();
        lec_ = inst_.Lec();
        if (disposicion == Disposicion::PorEnlace) {
            const fs::path lejos = fs::path(carpeta_.path().toStdString()) / "lejos";
            fs::create_directories(lejos);
            fs::rename(programa / "Tablas", lejos / "Tablas");
            fs::create_directory_symlink(lejos / "Tablas", programa / "Tablas");
        }
        if (disposicion == Disposicion::Instalada) {
            const fs::path raiz = fs::path(carpeta_.path().toStdString()) / "raiz";
            const fs::path recursos = raiz / QUELVA_DATOS_INSTALADOS;
            const fs::path datos = fs::path(carpeta_.path().toStdString()) / "datos";
            programa = raiz / QUELVA_CARPETA_INSTALADA;
            fs::create_directories(programa);
            fs::create_directories(recursos / "Tablas");
            fs::create_directories(datos / "quelvaro" / "Tablas");
            fs::copy_file(inst_.Lec(), recursos / "Tablas" / "QuelvaLec.mdb");
            fs::copy_file(BasesPrueba::UsuarioVacia(), recursos / "QuelvaMod.mdb");
            fs::copy_file(inst_.Mod(), datos / "quelvaro" / "Tablas" / "QuelvaMod.mdb");
            mod_ = (datos / "quelvaro" / "Tablas" / "QuelvaMod.mdb").string();
            lec_ = (recursos / "Tablas" / "QuelvaLec.mdb").string();
            entorno_.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(datos.string()));
        }
        fs::remove(programa / "Quelvar");
        for (const char* fichero : {"Quelvar", "libsvrQuelva.so", "libquelvaRed.so"}) fs::copy_file(construidos / fichero, programa / fichero);
        fichero_ = QString::fromStdString((programa / "Quelvar").string());
    }

    // The program started, the language stored and no look for a newer version, so the start asks
    // nothing.
    bool Lanzar() { return escritorio_.LanzarFichero(programa_, fichero_, {}, carpeta_.path(), entorno_); }

    // The program started to its main window, idle. Its main window, 0 when none came within the
    // tests' bound.
    unsigned long Arrancar() {
        if (!Lanzar()) return 0;
        unsigned long principal = 0;
        Hasta([&] { return (principal = VentanaQue([](const prueba::Escritorio::Ventana& v) { return v.ancho > 600; })) != 0; });
        // What the program shows instead, for the failure to tell a start that waits from one that
        // stopped.
        if (!principal) {
            std::fprintf(stderr, "the program %s; its windows:\n", programa_.state() == QProcess::Running ? "runs" : "has ended");
            for (const auto& v : escritorio_.DelPrograma(programa_))
                std::fprintf(stderr, "  %dx%d \"%s\"\n", v.ancho, v.alto, v.titulo.toUtf8().constData());
            if (programa_.state() == QProcess::Running) Hilos(static_cast<int>(programa_.processId()));
        }
        return principal;
    }

    // Where each thread of a program that does not come on stands: its stacks where a debugger is
    // at hand, else what the system tells of each thread (its state, where it waits, its call).
    static void Hilos(int pid) {
        std::fflush(stderr);
        const std::string depurar = "gdb -p " + std::to_string(pid) + " -batch -ex 'thread apply all bt 25' 1>&2 2>/dev/null";
        if (std::system("command -v gdb >/dev/null") == 0 && std::system(depurar.c_str()) == 0) return;
        std::error_code ec;
        for (const auto& hilo : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
            auto leer = [&](const char* que) {
                std::ifstream f(hilo.path() / que);
                std::string linea;
                std::getline(f, linea);
                return linea;
            };
            std::fprintf(stderr, "  thread %s \"%s\": %s; waits in %s; call %s\n", hilo.path().filename().c_str(), leer("comm").c_str(),
                         leer("stat").c_str(), leer("wchan").c_str(), leer("syscall").c_str());
        }
    }

    void Cerrar(unsigned long principal) {
        escritorio_.PedirCierre(principal);
        ASSERT_TRUE(Hasta([&] { return programa_.state() == QProcess::NotRunning; })) << "the program went on";
        EXPECT_EQ(programa_.exitCode(), 0);
    }

    // Waits, the test's own events served, until `condicion` holds; false once the tests' bound has passed.
    template <class Condicion>
    static bool Hasta(Condicion condicion) {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (reloj.elapsed() > prueba::kPlazoMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

    static std::string Bytes(const std::string& fichero) {
        std::ifstream f(fichero, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Whether a process holds the lock of the file at the name itself, which a writer of an earlier
    // version looks at alone (the lock file beside it goes with the name).
    static bool Marcada(const std::string& fichero) {
        return prueba::EnOtroProceso([&] {
                   const int fd = open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
                   return std::string(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 ? "1" : "0");
               }) == "1";
    }

    // The file at the user database's name marked, then refused to every writer of another
    // installation, the bytes unchanged; the reference database's marked too.
    void RechazadaAOtraInstalacion() {
        EXPECT_TRUE(Hasta([&] { return Marcada(mod_); })) << "the file at the user database's name carries no mark of its own";
        EXPECT_TRUE(Hasta([&] { return Marcada(lec_); })) << "the file at the reference database's name carries no mark of its own";
        const std::string antes = Bytes(mod_);
        for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
            SCOPED_TRACE(que);
            EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] { return escribir(mod_); }), std::to_string(vb::kBaseAbierta));
            EXPECT_TRUE(Bytes(mod_) == antes) << "the database was replaced";
        }
    }

    // A copy of the user database renamed into its place from outside.
    void RenombrarEnSuSitio() {
        const std::string nueva = mod_ + ".new";
        fs::copy_file(mod_, nueva);
        ASSERT_EQ(rename(nueva.c_str(), mod_.c_str()), 0);
    }

    std::string mod_;
    std::string lec_;
    QString fichero_;
    QProcessEnvironment entorno_;
};

TEST_F(ProgramaConstruido, ADatabaseRenamedIntoPlaceUnderTheIdleProgramIsRefusedToAnotherInstallation) {
    const unsigned long principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the main window";
    RenombrarEnSuSitio();
    RechazadaAOtraInstalacion();
    Cerrar(principal);
}

// A database renamed into place in the first seconds of a start: while the splash waits for the
// answer of the look for a newer version, which the test's server holds back, before the program
// reads or writes anything more in the file. It is marked then, not once the main window comes.
TEST_F(ProgramaConstruido, ADatabaseRenamedIntoPlaceWhileTheSplashWaitsIsMarkedThen) {
    prueba::ServidorWeb web;
    web.Responder(200, "[informacion]\r\ncurrentversion=0.0.0\r\n", prueba::ServidorWeb::Modo::Tarde);
    web.Retener();
    Sqlite(inst_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + web.Direccion().toStdString() + "'");
    Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = 1");
    ASSERT_TRUE(Lanzar());
    ASSERT_TRUE(Hasta([&] { return !web.Peticiones().isEmpty(); })) << "the look for a newer version";
    RenombrarEnSuSitio();
    EXPECT_TRUE(Hasta([&] { return Marcada(mod_); })) << "the file put in place carries no mark of its own";
    EXPECT_EQ(VentanaQue([](const prueba::Escritorio::Ventana& v) { return v.ancho != 498 || v.alto != 232; }), 0u)
        << "the mark came only once the splash had given up waiting";
    RechazadaAOtraInstalacion();
    web.Soltar();
}

// What becomes of the data folder, from outside, while the program stands idle at its main window:
// one change after another on the same running program, the marks looked at after each.
class CarpetaCambiada : public ProgramaConstruido, public testing::WithParamInterface<Disposicion> {
protected:
    void SetUp() override { Preparar(GetParam()); }

    // The folder that holds the user database, links followed.
    fs::path Carpeta() const { return fs::canonical(fs::path(mod_).parent_path()); }

    // A copy of the folder beside it, whole, as a folder restored from a backup drive is.
    fs::path Copia() const {
        const fs::path copia = Carpeta().string() + ".nueva";
        fs::copy(Carpeta(), copia, fs::copy_options::recursive);
        return copia;
    }
};

TEST_P(CarpetaCambiada, TheFileAtEachNameIsMarkedWhateverBecomesOfTheFolder) {
    const unsigned long principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the main window";
    struct Cambio {
        const char* que;
        std::function<void()> hacer;
    };
    const auto cambiarCarpeta = [&](bool pausa) {
        const fs::path carpeta = Carpeta(), nueva = Copia(), vieja = carpeta.string() + ".vieja";
        ASSERT_EQ(rename(carpeta.c_str(), vieja.c_str()), 0);
        // As a file manager's "replace" does, or a user at the command line.
        if (pausa) std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_EQ(rename(nueva.c_str(), carpeta.c_str()), 0);
        fs::remove_all(vieja);
    };
    const Cambio cambios[] = {
        {"a database renamed into place", [&] { RenombrarEnSuSitio(); }},
        {"a second one", [&] { RenombrarEnSuSitio(); }},
        {"a third one", [&] { RenombrarEnSuSitio(); }},
        {"the folder swapped in one go", [&] { cambiarCarpeta(false); }},
        {"the folder swapped, a pause between the renames", [&] { cambiarCarpeta(true); }},
        {"the folder removed and made again", [&] {
             const fs::path carpeta = Carpeta(), guardada = Copia();
             fs::remove_all(carpeta);
             fs::create_directory(carpeta);
             for (const auto& e : fs::directory_iterator(guardada))
                 if (e.path().extension() == ".mdb") fs::copy_file(e.path(), carpeta / e.path().filename());
             fs::remove_all(guardada);
         }},
        {"a database renamed into the folder made again", [&] { RenombrarEnSuSitio(); }},
    };
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.que);
        c.hacer();
        ASSERT_FALSE(HasFatalFailure());
        RechazadaAOtraInstalacion();
    }
    Cerrar(principal);
}

INSTANTIATE_TEST_SUITE_P(ProgramaConstruido, CarpetaCambiada,
                         testing::Values(Disposicion::Construida, Disposicion::PorEnlace, Disposicion::Instalada), [](const auto& info) {
                             switch (info.param) {
                             case Disposicion::Construida: return "Construida";
                             case Disposicion::PorEnlace: return "PorEnlace";
                             default: return "Instalada";
                             }
                         });

}  // namespace

namespace {

// A backup of another installation onto the file: "escrito" when it replaced it, or the error
// number of its cause (vb::kBaseAbierta when a running copy marks it).
std::string OtraInstalacionCopia(const std::string& origen, const std::string& destino) {
    try {
        SvrOrbeLib::NoRetenida(destino);
        SvrOrbeLib::CopiarEnFicheroNuevo(origen, destino);
        return std::string("escrito");
    } catch (const SvrOrbeLib::ErrorCopia& e) {
        return e.causa() == vb::CausaFallo::BaseAbierta ? std::to_string(vb::kBaseAbierta) : e.what();
    }
}

}  // namespace

// The built program's reference database lies in its Tablas beside the user's: the program never
// writes it, but another installation could replace it, so the idle program marks it for every
// other, on a local disk and on a share (where the lock file beside it is the whole mark): every
// writer of another installation and its backup are refused, the bytes unchanged.
TEST_F(ProgramaConstruido, TheReferenceDatabaseBesideTheDataIsRefusedToAnotherInstallation) {
    const unsigned long principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the main window";
    const std::string antes = Bytes(inst_.Lec());
    const std::string origen = (fs::path(carpeta_.path().toStdString()) / "otra.mdb").string();
    fs::copy_file(inst_.Mod(), origen);
    for (const bool enRed : {false, true}) {
        const auto comoEn = [enRed](const std::function<std::string()>& hacer) {
            return prueba::EnOtroProceso([&] {
                if (enRed) vb::FijarTipoSistemaFicheros([](const std::string&) { return int64_t{0x6969}; });
                return hacer();
            });
        };
        for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
            SCOPED_TRACE(std::string(que) + (enRed ? ", through a share" : ", on a local disk"));
            EXPECT_EQ(comoEn([&, escribir = escribir] { return escribir(inst_.Lec()); }), std::to_string(vb::kBaseAbierta));
            EXPECT_TRUE(Bytes(inst_.Lec()) == antes) << "the reference database was replaced";
        }
        SCOPED_TRACE(std::string("a backup") + (enRed ? ", through a share" : ", on a local disk"));
        EXPECT_EQ(comoEn([&] { return OtraInstalacionCopia(origen, inst_.Lec()); }), std::to_string(vb::kBaseAbierta));
        EXPECT_TRUE(Bytes(inst_.Lec()) == antes) << "the reference database was replaced";
    }
    Cerrar(principal);
}

// A clerk shares his Tablas with the office's group to read only (the folder 0750, the databases
// 0640, of that group). The lock files his program makes beside them take the databases' mode and
// group; a colleague of the group, another account, may not open them to write, and whatever lock
// he takes of them holds neither the clerk's next start, nor a save of his, nor a file his program
// writes.
TEST_F(ProgramaConstruido, AColleagueWhoMayOnlyReadTheDataHoldsNothingOfTheClerks) {
    if (geteuid() != 0) GTEST_SKIP() << "another account needs root here";
    constexpr unsigned kColega = 65534;
    const fs::path tablas = fs::path(inst_.Mod()).parent_path();
    for (const fs::path& p : {tablas.parent_path().parent_path(), tablas.parent_path()})
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    ASSERT_EQ(chmod(tablas.c_str(), 0750), 0);
    ASSERT_EQ(chown(tablas.c_str(), 0, kColega), 0);
    for (const std::string& base : {inst_.Mod(), inst_.Lec()}) {
        ASSERT_EQ(chmod(base.c_str(), 0640), 0);
        ASSERT_EQ(chown(base.c_str(), 0, kColega), 0);
    }
    unsigned long principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the main window";
    for (const char* junto : {".QuelvaMod.mdb.quelvaro-en-uso", ".QuelvaLec.mdb.quelvaro-en-uso"}) {
        SCOPED_TRACE(junto);
        struct stat s {};
        ASSERT_EQ(stat((tablas / junto).c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0640u);
        EXPECT_EQ(s.st_gid, kColega);
    }
    Cerrar(principal);

    // The colleague holds, of each lock file and of the user database, the strongest lock he can:
    // a writer's where he may open it to write, else a reader's.
    prueba::ProcesoMatable colega([&](int avisar) {
        if (setgid(kColega) != 0 || setuid(kColega) != 0) return;
        std::string dicho;
        for (const char* junto : {".QuelvaMod.mdb.quelvaro-en-uso", ".QuelvaLec.mdb.quelvaro-en-uso"}) {
            int fd = open((tablas / junto).c_str(), O_RDWR | O_CLOEXEC);
            struct flock cerrojo {};
            cerrojo.l_type = F_WRLCK;
            if (fd < 0) {
                fd = open((tablas / junto).c_str(), O_RDONLY | O_CLOEXEC);
                cerrojo.l_type = F_RDLCK;
            }
            dicho += fd >= 0 && fcntl(fd, F_OFD_SETLK, &cerrojo) == 0 && cerrojo.l_type == F_WRLCK ? "w" : "r";
        }
        (void)!write(avisar, dicho.data(), dicho.size());
        for (;;) pause();
    });
    char dicho[2] = {};
    ASSERT_EQ(read(colega.Aviso(), dicho, 2), 2) << "the colleague ended";
    EXPECT_EQ(std::string(dicho, 2), "rr") << "the colleague took a writer's lock of a lock file";

    principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the clerk's start is held";
    // The clerk's running program reads its data now and then: a save takes its turn behind it.
    Sqlite(inst_.Mod(), true).Esperar(prueba::kPlazoMs).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    EXPECT_EQ(Sqlite(inst_.Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), "E") << "the clerk's save";
    const std::string exportado = (tablas / "Contri.txt").string();
    EXPECT_NO_THROW(vb::EscribirEntero(exportado, "exportado")) << "a file the clerk writes beside his data";
    Cerrar(principal);
}
