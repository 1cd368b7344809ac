// The screens that show a few rows of the large tables reach them through the indexes of their
// number keys: a taxpayer's parties (and so his declarations), a presenter's declarations and
// their counts. A file of an earlier version, without those indexes, gets them from the
// start-up's structure check.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT06.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "dao/Dialecto.h"
#include "general.h"
#include "vb/Conversion.h"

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

// The search by the beginning of the identity number asks the index for the pattern's plain
// beginning, in every spelling of its letters: it finds exactly the taxpayers the Like alone found,
// whatever the pattern holds.
TEST(Indices, LaBusquedaPorDniUsaElIndiceYHallaLoQueHallabaLike) {
    BasesPrueba bases;
    Sqlite(bases.Mod(), true)
        .Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC) VALUES (1, '12345678Z'), (2, '12345678z'), "
                  "(3, 'X1234567L'), (4, 'x1234567l'), (5, '1234'), (6, 'ÑA12'), (7, 'ña12'), (8, '123_5'), (9, '12%45'), "
                  "(10, NULL), (11, ''), (12, 'Y0000000Z'), (13, '1X'), (14, '1x'), (15, ' 123'), (16, '1[2]')");
    auto db = dao::DBEngine::OpenDatabase(bases.Mod());
    auto claves = [&](const std::string& condicion) {
        std::vector<int32_t> r;
        auto rs = db->OpenRecordset("Select T02_CSCO From T02_CONTRIBUYENTES Where T02_CSCO >= 1" + condicion + " Order by T02_CSCO");
        for (; !rs->Eof(); rs->MoveNext()) r.push_back(vb::CLng(rs->Fields(0).Value()));
        rs->Close();
        return r;
    };
    for (const char* patron : {"1", "123", "X1", "x1", "1x", "1?3", "1*8", "#2", "[XY]", "1[", "Ñ", "ñA", "123_", "12%", "*", "Z", " 1"}) {
        const vb::Variant p(patron);
        EXPECT_EQ(claves(svr::FiltroPrefijoIndexado(p, "T02_DNIC")), claves(svr::FiltroPrefijo(p, " And T02_DNIC Like "))) << patron;
    }
    db->Close();

    namespace F = SvrQuelva::arrayValoresNombreDni;
    vb::Variant criterios = vb::Variant::Array(0, F::Ultimo);
    criterios(0) = 0;
    criterios(F::NOMBRE) = "";
    criterios(F::DNI) = "X12";
    const std::string plan = Plan(bases.Mod(), svr::cT02().SQLBusqueda(criterios, SvrQuelva::OrdenNombreDni::DNI));
    EXPECT_NE(plan.find("INDEX IX_T02_DNIC (T02_DNIC>? AND T02_DNIC<?)"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
}

}  // namespace
