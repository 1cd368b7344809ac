// The screens that show a few rows of the large tables reach them through the indexes of their
// number keys: a taxpayer's parties (and so his declarations), a presenter's declarations and
// their counts. A file of an earlier version, without those indexes, gets them from the
// start-up's structure check.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cT01.h"
#include "cT03.h"
#include "cT06.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/Dialecto.h"

namespace {

namespace F = SvrQuelva::arrayValoresDeclaracion;

// The engine's plan of a statement of the server, as the database layer hands it to the engine.
std::string Plan(const std::string& ruta, const std::string& jet) {
    std::string plan;
    for (const auto& fila : Sqlite(ruta).Filas("EXPLAIN QUERY PLAN " + dao::detail::Traducir(jet).sql)) plan += fila.back() + "\n";
    return plan;
}

vb::Variant SinCriterios() {
    vb::Variant f = vb::Variant::Array(0, F::Ultimo);
    for (int32_t i = 0; i <= F::Ultimo; ++i) f(i) = "";
    f(F::CSDE) = 0;
    f(F::FECHADT) = 0;
    return f;
}

TEST(Indices, LasPantallasDePocasFilasUsanElIndiceDeSuClave) {
    BasesPrueba bases;
    Sqlite(bases.Mod(), true).Ejecutar("DROP INDEX IX_T03_CSPR; DROP INDEX IX_T06_CSCO");
    svr::cTraspaso traspaso;
    traspaso.mdbmod(bases.Mod());
    traspaso.Traspaso();

    svr::cT06 partes;
    partes.datT06_CSCO(7);
    svr::cT01 presentador;
    presentador.KeyT01_CSPR(3);
    svr::cT03 declaraciones;
    declaraciones.datT03_CSPR(3);
    vb::Variant criterios = SinCriterios();
    int16_t orden = SvrQuelva::OrdenDeclaraciones::CSDE;
    std::string direccion = "DESC";
    const struct {
        const char* pantalla;
        std::string sentencia;
        const char* indice;  // "": any way but a scan
    } casos[] = {
        {"a taxpayer's declarations: his parties", partes.SentenciaConjuntoDeclaraciones(), "IX_T06_CSCO (T06_CSCO=?)"},
        {"a taxpayer's declarations: the list", partes.SQLDeclaracionesContribuyente(criterios, "(1,2)", orden, direccion), ""},
        {"the presenter list's counts", svr::cT03::SQLDeclaracionesPorPresentador(), "COVERING INDEX IX_T03_CSPR"},
        {"a presenter's count", presentador.SentenciaDeclaracionesPresentador(), "COVERING INDEX IX_T03_CSPR (T03_CSPR=?)"},
        {"a presenter's declarations", declaraciones.SQLDeclaracionesPresentador(criterios, orden, direccion),
         "INDEX IX_T03_CSPR (T03_CSPR=?"},
    };
    for (const auto& c : casos) {
        const std::string plan = Plan(bases.Mod(), c.sentencia);
        EXPECT_NE(plan.find(c.indice), std::string::npos) << c.pantalla << "\n" << plan;
        EXPECT_EQ(plan.find("SCAN"), std::string::npos) << c.pantalla << "\n" << plan;
    }
}

}  // namespace
