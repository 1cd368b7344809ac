#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <iostream>
#include <string>
#include <vector>

#include "Clases.h"
#include "Compartido.h"
#include "Instalacion.h"
#include "_cTraspaso.h"
#include "cTraspaso.h"
#include "com/Objeto.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "Arranque/generalInicio.h"

namespace {

TEST(RutaDeTablas, BesideTheFirstFolderWhoseNameBeginsWithCliente) {
    struct Caso {
        const char* carpeta;
        const char* tablas;
    };
    for (const Caso& c : {Caso{"/opt/Programas/App", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Programas/App/Cliente", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Programas/App/CLIENTE/Bin", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Clientes/App", "/opt/Tablas/"},
                          Caso{"/opt/App/cliente/x/Cliente2", "/opt/App/Tablas/"},
                          Caso{"/clientes", "/Tablas/"},
                          // Only a folder name that begins with the word counts.
                          Caso{"/opt/MisClientes/App", "/opt/MisClientes/App/Tablas/"},
                          Caso{"/opt/App/Bin.cliente", "/opt/App/Bin.cliente/Tablas/"},
                          Caso{"/opt/App/", "/opt/App/Tablas/"}}) {
        EXPECT_EQ(RutaDeTablas(c.carpeta), c.tablas) << c.carpeta;
    }
}

TEST(InicializarTodo, TheTwoDatabasesInTheDataFolder) {
    InicializarTodo("/opt/App/Cliente");
    EXPECT_EQ(RutaTablas(), "/opt/App/Tablas/");
    EXPECT_EQ(RutaBDLec(), "/opt/App/Tablas/QuelvaLec.mdb");
    EXPECT_EQ(RutaBDMod(), "/opt/App/Tablas/QuelvaMod.mdb");
}

// The server may answer that the program must not go on: it ends at once, before the settings.
class TraspasoQueTermina : public SvrQuelva::_cTraspaso {
public:
    void mdblec(const std::string&) override {}
    void mdbmod(const std::string&) override {}
    void mdbPath(const std::string&) override {}
    bool Traspaso() override { return true; }
};

TEST(ComprobarBDVersionDeathTest, AnUpgradeAnsweringTrueEndsTheProgram) {
    Instalacion inst;
    auto arrancar = [&] {
        com::Register(SvrQuelva::clsid::cTraspaso, [] { return std::make_shared<TraspasoQueTermina>(); });
        Arranque a;
        a.carpetaPrograma = inst.Carpeta();
        a.MostrarInicio = [] { std::cerr << "inicio" << std::endl; };
        Main(a);
    };
    EXPECT_EXIT(arrancar(), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("inicio")));
}

// Another copy of the program holds the user database through the whole wait of the start-up
// check (an import that outlasts it): the start-up's refusal says first, in Spanish and in Basque,
// that another copy is saving, as a save says it. The check is the data server's own, served in
// the process that starts so that the test can shorten its wait.
TEST(ComprobarBDVersionDeathTest, ADatabaseAnotherCopyHoldsPastTheWaitIsToldInWords) {
    Instalacion inst;
    Sqlite otraCopia(inst.Mod(), true);
    otraCopia.Ejecutar("BEGIN EXCLUSIVE");
    auto arrancar = [&] {
        com::Register(SvrQuelva::clsid::cTraspaso, [] { return std::make_shared<svr::cTraspaso>(); });
        dao::DBEngine::EsperaBloqueoMs(50);
        Arranque a;
        a.carpetaPrograma = inst.Carpeta();
        try {
            Main(a);
        } catch (const BaseInutilizable& e) {
            std::cerr << MensajeArranqueFallido(e).toStdString() << std::flush;
            std::_Exit(1);
        }
        std::_Exit(0);
    };
    const std::string ruta = inst.Mod();
    EXPECT_EXIT(arrancar(), testing::ExitedWithCode(1),
                testing::AllOf(testing::HasSubstr("No se puede iniciar el programa: otra copia del programa está guardando "
                                                  "datos en el fichero de sus datos (" + ruta +
                                                  "). Espere a que termine y vuelva a intentarlo.\n\n"),
                               testing::EndsWith("\n\nEzin da programa abiarazi: programaren beste kopia bat datuak gordetzen "
                                                 "ari da zure datuen fitxategian (" + ruta +
                                                 "). Itxaron amaitu arte eta saiatu berriro.")));
    otraCopia.Ejecutar("ROLLBACK");
}

}  // namespace
