// The mark of the user's database in the program as it is built (the program file, which loads the
// data server's library, not this test program started again as the program): a database put in the place
// of the user's from outside while the program stands idle at its main window (a backup put back by
// hand, `cp otra.mdb QuelvaMod.mdb.new && mv QuelvaMod.mdb.new QuelvaMod.mdb`) is marked by the
// program, and every writer of another installation (this test's process) is refused, the bytes
// unchanged. The same of the reference database beside the user's, the program's own. And the lock
// file beside a database shared to a group that may only read it gives that group no hold on the
// clerk's program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "Escritorio.h"
#include "ProgramaEnEscritorio.h"
#include "comun/BasesPrueba.h"
#include "comun/OtraInstalacion.h"
#include "comun/Plazo.h"
#include "comun/Procesos.h"
#include "comun/Sqlite.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"

namespace {

namespace fs = std::filesystem;

class ProgramaConstruido : public prueba::ProgramaEnEscritorio {
protected:
    // The built program file and the server library it loads from its own folder, copied into the
    // installation's folder: the program finds its data beside the file it runs from, links
    // followed. The platform's libraries they link are the built ones, found where they were built.
    void SetUp() override {
        ProgramaEnEscritorio::SetUp();
        if (IsSkipped()) return;
        const fs::path construidos = BasesPrueba::TablasConstruidas().parent_path();
        const fs::path carpeta = inst_.Carpeta().toStdString();
        fs::remove(carpeta / "Quelvar");
        for (const char* fichero : {"Quelvar", "libsvrQuelva.so"}) fs::copy_file(construidos / fichero, carpeta / fichero);
    }

    // The program started to its main window, idle: the language stored and no look for a newer
    // version, so the start asks nothing. Its main window, 0 when none came within the tests' bound.
    unsigned long Arrancar() {
        Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = 0");
        const QString fichero = inst_.Carpeta() + QStringLiteral("/Quelvar");
        if (!escritorio_.LanzarFichero(programa_, fichero, {}, carpeta_.path())) return 0;
        unsigned long principal = 0;
        Hasta([&] { return (principal = VentanaQue([](const prueba::Escritorio::Ventana& v) { return v.ancho > 600; })) != 0; });
        return principal;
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

    std::string Bytes() const { return Bytes(inst_.Mod()); }
    static std::string Bytes(const std::string& fichero) {
        std::ifstream f(fichero, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // The program closed as the user closes it: true when it ended by itself.
    bool Cerrar(unsigned long principal) {
        escritorio_.PedirCierre(principal);
        return Hasta([&] { return programa_.state() == QProcess::NotRunning; }) && programa_.exitCode() == 0;
    }
    // Whether a process holds the lock of the file itself, which a writer of an earlier version looks
    // at alone (the lock file beside it goes with the name).
    bool Marcada() const {
        return prueba::EnOtroProceso([&] {
                   const int fd = open(inst_.Mod().c_str(), O_RDONLY | O_CLOEXEC);
                   return std::string(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 ? "1" : "0");
               }) == "1";
    }
};

TEST_F(ProgramaConstruido, ADatabaseRenamedIntoPlaceUnderTheIdleProgramIsRefusedToAnotherInstallation) {
    const unsigned long principal = Arrancar();
    ASSERT_NE(principal, 0u) << "the main window";
    const std::string nueva = inst_.Mod() + ".new";
    fs::copy_file(inst_.Mod(), nueva);
    ASSERT_EQ(rename(nueva.c_str(), inst_.Mod().c_str()), 0);
    const std::string antes = Bytes();
    EXPECT_TRUE(Hasta([&] { return Marcada(); })) << "the file put in place carries no mark of its own";
    for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
        SCOPED_TRACE(que);
        EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] { return escribir(inst_.Mod()); }), std::to_string(vb::kBaseAbierta));
        EXPECT_TRUE(Bytes() == antes) << "the database was replaced";
    }
    escritorio_.PedirCierre(principal);
    ASSERT_TRUE(Hasta([&] { return programa_.state() == QProcess::NotRunning; })) << "the program went on";
    EXPECT_EQ(programa_.exitCode(), 0);
}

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
    EXPECT_TRUE(Cerrar(principal));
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
    ASSERT_TRUE(Cerrar(principal));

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
    Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    EXPECT_EQ(Sqlite(inst_.Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), "E") << "the clerk's save";
    const std::string exportado = (tablas / "Contri.txt").string();
    EXPECT_NO_THROW(vb::EscribirEntero(exportado, "exportado")) << "a file the clerk writes beside his data";
    EXPECT_TRUE(Cerrar(principal));
}
