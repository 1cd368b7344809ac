#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <iostream>
#include <string>
#include <vector>

#include "Clases.h"
#include "Compartido.h"
#include "Instalacion.h"
#include "_cTraspaso.h"
#include "com/Objeto.h"
#include "generalInicio.h"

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

}  // namespace
