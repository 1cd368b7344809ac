// The mark of the user's database in the program as it is built (the program file, which loads the
// data server's library, not this test program started again as the program): a database put in the place
// of the user's from outside while the program stands idle at its main window (a backup put back by
// hand, `cp otra.mdb QuelvaMod.mdb.new && mv QuelvaMod.mdb.new QuelvaMod.mdb`) is marked by the
// program, and every writer of another installation (this test's process) is refused, the bytes
// unchanged.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>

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
#include "vb/Causas.h"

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

    std::string Bytes() const {
        std::ifstream f(inst_.Mod(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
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
