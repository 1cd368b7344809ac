// What went wrong is never lost: a later error carries the cause of an earlier one, and a failure
// while a failed member's work is undone is told on the standard error output.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cContribSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/Database.h"
#include "general.h"

namespace {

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
    namespace F = SvrQuelva::arrayValoresNombreDni;
    vb::Variant filtro = vb::Variant::Array(0, F::Ultimo);
    filtro(F::NoLeido) = 0;
    filtro(F::NOMBRE) = "";
    filtro(F::DNI) = "";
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
