// What went wrong is never lost: a later error carries the cause of an earlier one, and a failure
// while a failed member's work is undone is told on the standard error output.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cContribSvr.h"
#include "Filtro.h"
#include "comun/BasesPrueba.h"
#include "comun/Procesos.h"
#include "comun/Sqlite.h"
#include "dao/Database.h"
#include "general.h"

namespace {

// A register larger than what the engine sorts in memory by default (a few megabytes) is listed in
// name order even where no file may take a byte more: the sort never spills to a temporary file,
// so a full temporary folder (here, a limit on the size of every file of the process) cannot
// break the taxpayer list.
TEST(Causas, TheTaxpayerListOfALargeRegisterNeedsNoRoomForTemporaryFiles) {
    BasesPrueba bases;
    constexpr int32_t kContribuyentes = 30000;
    Sqlite(bases.Mod(), true)
        .Ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(kContribuyentes) +
                  ") INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC, T02_NOMBREC, T02_DOMICILIOC, T02_PAIS, "
                  "T02_NOMPROVC, T02_CODMUNC, T02_NOMMUNC) SELECT i, printf('%08dA', i), printf('APELLIDO%032d', "
                  "(i * 7919) % 30011), 'CALLE DE LA PRUEBA 1', 'ESPANA', 'PROVINCIA', 69, 'MUNICIPIO DE LA PRUEBA' "
                  "FROM n");
    const std::string dicho = prueba::ConDiscoLleno(4096, [&] {
        svr::cContribSvr s;
        s.mdbnameM(bases.Mod());
        s.mdbnameL(bases.Lec());
        vb::Variant filtro = FiltroNombreDni();
        vb::Variant lista;
        try {
            return std::to_string(s.dameResultadoBusqueda(filtro, lista, 1));
        } catch (const vb::Error& e) {
            return std::to_string(e.number()) + " " + e.description();
        }
    });
    EXPECT_EQ(dicho, std::to_string(kContribuyentes));
}

// A taxpayer list whose reference database cannot be opened: the name of a municipality is read
// from it at the first row, and that read's 91 says which file and why.
TEST(Causas, TheReadOfAReferenceDatabaseThatCouldNotBeOpenedSaysWhy) {
    BasesPrueba bases;
    Sqlite(bases.Mod(), true)
        .Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC, T02_NOMBREC, T02_CODMUNC, T02_NOMMUNC) "
                  "VALUES (5, '11111111H', 'A', 69, 'GUARDADO')");
    const std::string lec = bases.Ruta("NoEsta.mdb");
    svr::cContribSvr s;
    s.mdbnameM(bases.Mod());
    s.mdbnameL(lec);
    vb::Variant filtro = FiltroNombreDni();
    vb::Variant lista;
    try {
        s.dameResultadoBusqueda(filtro, lista, 1);
        ADD_FAILURE() << "the list was answered without its reference database";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ObjectVariableNotSet);
        EXPECT_NE(e.description().find("'" + lec + "'"), std::string::npos) << e.description();
        EXPECT_NE(e.description().find("Could not find file"), std::string::npos) << e.description();
    }
    EXPECT_FALSE(svr::Conexion().BaseDatos());
    EXPECT_FALSE(svr::Conexion().BaseDatosAux());
}

// The member's work cannot be rolled back (here its database was closed under it): the member's
// own error still rises, the file is free, and the failed rollback is told, with its error.
TEST(Causas, ARollbackThatFailsInTheMemberGuardIsToldOnStandardError) {
    BasesPrueba bases;
    testing::internal::CaptureStderr();
    try {
        svr::Ciclo ciclo(bases.Mod());
        svr::Conexion().execute("DELETE FROM T01_PRESENTADORES");
        svr::Conexion().BaseDatos()->Close();
        throw vb::Error(5, "miembro", "the member's own error");
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "the member's own error");
    }
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find("rolling back"), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("error 3420"), std::string::npos) << dicho;
    EXPECT_FALSE(svr::Conexion().BaseDatos());
    Sqlite otra(bases.Mod(), true);
    otra.Ejecutar("INSERT INTO T01_PRESENTADORES (T01_NOMBREP) VALUES ('OTRA')");

    // A member that fails in the ordinary way tells nothing there.
    testing::internal::CaptureStderr();
    try {
        svr::Ciclo ciclo(bases.Mod());
        svr::Conexion().execute("DELETE FROM T01_PRESENTADORES");
        throw vb::Error(5, "miembro", "the member's own error");
    } catch (const vb::Error&) {
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(otra.Valor("SELECT COUNT(*) FROM T01_PRESENTADORES"), "1");
}

}  // namespace
