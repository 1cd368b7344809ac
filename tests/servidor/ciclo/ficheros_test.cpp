// A member whose file is missing, no database or held by another program: the user is told
// which file and what is wrong with it, the numbers stay the ones the program knows, and a lock
// is waited for once.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "general.h"

namespace {

// A member that reads first and one that writes first, on the user database.
int32_t Leer(const std::string& ruta) {
    svr::cDatosGeneral s;
    s.mdbname(ruta);
    return s.NumeroDeclaraciones();
}

void Escribir(const std::string& ruta) {
    svr::cDeclaSvr s;
    s.mdbname(ruta);
    s.BorrarDeclaracion(1);
}

vb::Error ErrorDe(const std::function<void()>& miembro) {
    try {
        miembro();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, "", "");
}

class Ficheros : public ::testing::Test {
protected:
    // The wait is shortened so that waiting twice cannot pass for waiting once.
    void SetUp() override { dao::DBEngine::EsperaBloqueoMs(kEspera); }
    void TearDown() override { dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs); }

    static constexpr int kEspera = 800;
    BasesPrueba bases_;
};

TEST_F(Ficheros, ElErrorNombraElFicheroYLaCausa) {
    struct Caso {
        const char* que;
        std::function<std::string(BasesPrueba&)> preparar;  // the file, laid out
        int32_t alEscribir;                                  // the error of the member that writes
        const char* causa;
    };
    const Caso casos[] = {
        {"missing", [](BasesPrueba& b) { return b.Ruta("NoEsta.mdb"); }, dao::err::FileNotFound,
         "Could not find file"},
        {"garbage",
         [](BasesPrueba& b) {
             std::ofstream(b.Ruta("Basura.mdb"), std::ios::binary) << std::string(4096, '\x5a');
             return b.Ruta("Basura.mdb");
         },
         dao::err::NotADatabase, "Unrecognized database format"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string ruta = c.preparar(bases_);
        const vb::Error lectura = ErrorDe([&] { Leer(ruta); });
        EXPECT_EQ(lectura.number(), vb::err::ObjectVariableNotSet);
        const vb::Error escritura = ErrorDe([&] { Escribir(ruta); });
        EXPECT_EQ(escritura.number(), c.alEscribir);
        for (const vb::Error& e : {lectura, escritura}) {
            EXPECT_NE(e.description().find("'" + ruta + "'"), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(c.causa), std::string::npos) << e.description();
        }
    }
}

// Another program holds the file with an exclusive lock: each member waits once, then raises,
// and says the file is locked.
TEST_F(Ficheros, FicheroBloqueadoSeEsperaUnaVez) {
    Sqlite otro(bases_.Mod(), true);
    otro.Ejecutar("BEGIN EXCLUSIVE");
    struct Caso {
        const char* que;
        std::function<void()> miembro;
        int32_t numero;
    };
    const std::string ruta = bases_.Mod();
    const Caso casos[] = {
        {"member that reads", [&] { Leer(ruta); }, vb::err::ObjectVariableNotSet},
        {"member that writes", [&] { Escribir(ruta); }, dao::err::Locked},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const auto antes = std::chrono::steady_clock::now();
        const vb::Error e = ErrorDe(c.miembro);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - antes).count();
        EXPECT_EQ(e.number(), c.numero);
        EXPECT_NE(e.description().find("'" + ruta + "'"), std::string::npos) << e.description();
        EXPECT_NE(e.description().find("locked"), std::string::npos) << e.description();
        EXPECT_GE(ms, kEspera * 9 / 10);
        EXPECT_LT(ms, kEspera + 500);
        EXPECT_FALSE(svr::Conexion().BaseDatos());
    }
    otro.Ejecutar("ROLLBACK");
    EXPECT_EQ(Leer(ruta), 0);
}

}  // namespace
