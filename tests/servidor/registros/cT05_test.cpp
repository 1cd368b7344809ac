// cT05 without a database: its statement texts and the check of a model 620 declaration.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Vehiculo.h"
#include "cT05.h"
#include "comun/SentenciaPorColumna.h"
#include "comun/ValoresPorColumna.h"

namespace {

using svr::cT05;

// Each column of the vehicle above with the value its statements write for it, an empty text as
// its column stores it; a column it does not name holds its empty value.
std::map<std::string, std::string> ValoresDelVehiculo(bool conClave) {
    using sentencia::VacioDe;
    // conClave says whether the key column is included. The insert lists T05_CSDE among its
    // values, while the update sets only the data columns and names the key in its where clause.
    // Diesel and exempt are empty in Vehiculo, so they expect the empty value of their column.
    return sentencia::Esperados<cT05>(
        {{"T05_CSDE", "42"}, {"T05_MARCA", "'SEAT IBIZA'"}, {"T05_POTENCIA", "10.5"}, {"T05_GASOLINA", "'X'"},
         {"T05_DIESEL", VacioDe<cT05>("T05_DIESEL")}, {"T05_CILINDRADA", "1390"},
         {"T05_NBASTIDOR", "'VSSZZZ6JZ9R123456'"}, {"T05_NMATRICULA", "'1234BCD'"}, {"T05_FECHAM", "20100615"},
         {"T05_ANOS", "13"}, {"T05_PRECIOCV", "300000"}, {"T05_EXENTO", VacioDe<cT05>("T05_EXENTO")},
         {"T05_BASEI", "350000"}, {"T05_TIPOIMP", "4.5"}},
        conClave);
}

TEST(cT05Sentencias, Insertar) {
    // The insert is checked four ways: its exact start, the values text with its blank after the
    // parenthesis, the closing parenthesis, and then each column in the order
    // NombresDeColumnas<cT05>(true) gives, with its value.
    const std::string sql = Vehiculo().SentenciaInsertar();
    // The punctuation the table has always written.
    EXPECT_EQ(sql.rfind("INSERT INTO T05_620DECLA (T05_CSDE,T05_MARCA,", 0), 0u) << sql;
    EXPECT_NE(sql.find(") VALUES ( 42,'SEAT IBIZA',"), std::string::npos) << sql;
    EXPECT_EQ(sql.back(), ')');
    EXPECT_EQ(sentencia::ColumnasInsertar(sql), sentencia::NombresDeColumnas<cT05>(true));
    EXPECT_EQ(sentencia::ValoresInsertar(sql), ValoresDelVehiculo(true)) << sql;
}

TEST(cT05Sentencias, Modificar) {
    const std::string sql = Vehiculo().SentenciaModificar();
    // The update is written in lower case, with no blanks around each '='.
    EXPECT_EQ(sql.rfind("update T05_620DECLA set T05_MARCA='SEAT IBIZA',T05_POTENCIA=10.5,", 0), 0u) << sql;
    std::string donde;
    std::vector<std::string> columnas;
    std::map<std::string, std::string> valores;
    // Asignaciones splits the set list into ordered column/value pairs and puts the rest of the
    // statement into donde. The order is kept so it can be compared with
    // NombresDeColumnas<cT05>(false), which leaves out the key.
    for (const auto& [c, v] : sentencia::Asignaciones(sql, donde)) columnas.push_back(c), valores[c] = v;
    EXPECT_EQ(donde, "where T05_CSDE = 42");
    EXPECT_EQ(columnas, sentencia::NombresDeColumnas<cT05>(false));
    EXPECT_EQ(valores, ValoresDelVehiculo(false)) << sql;
}

TEST(cT05Sentencias, ConsultasPorClave) {
    svr::cT05 r = Vehiculo();
    // Each keyed statement has its own letter case and is matched exactly.
    EXPECT_EQ(r.SentenciaExiste(), "Select count(*) From T05_620DECLA Where T05_CSDE = 42");
    EXPECT_EQ(r.SentenciaBorrar(), "DELETE FROM T05_620DECLA WHERE T05_CSDE = 42");
    EXPECT_EQ(r.SentenciaSeleccionar(), "SELECT * FROM T05_620DECLA WHERE T05_CSDE = 42");
    EXPECT_EQ(r.SQLTodas(), "Select * From T05_620DECLA");
    EXPECT_EQ(r.BorrarTodas(), "Delete From T05_620DECLA");
}

// Negative numbers are written with a plain minus sign, and a quote is doubled, so L'AUTO becomes
// 'L''AUTO'.
TEST(cT05Sentencias, NegativosYComilla) {
    svr::cT05 r = Vehiculo();
    r.datT05_CILINDRADA(-1);
    r.datT05_ANOS(-2);
    r.datT05_PRECIOCV(-7);
    r.datT05_MARCA("L'AUTO");
    const std::string s = r.SentenciaInsertar();
    const auto valores = sentencia::ValoresInsertar(s);
    EXPECT_EQ(valores.at("T05_MARCA"), "'L''AUTO'") << s;
    EXPECT_EQ(valores.at("T05_CILINDRADA"), "-1") << s;
    EXPECT_EQ(valores.at("T05_ANOS"), "-2") << s;
    EXPECT_EQ(valores.at("T05_PRECIOCV"), "-7") << s;
}

// Setting an empty text stores one blank, while a text with content keeps its own blanks
// untrimmed.
TEST(cT05Propiedades, TextoVacioGuardaUnBlanco) {
    svr::cT05 r;
    r.datT05_MARCA("");
    r.datT05_EXENTO("");
    EXPECT_EQ(r.datT05_MARCA(), " ");
    EXPECT_EQ(r.datT05_EXENTO(), " ");
    r.datT05_NMATRICULA(" 1234 ");
    EXPECT_EQ(r.datT05_NMATRICULA(), " 1234 ");
}

// One rule case: its name, the change made to a valid Vehiculo, and the number
// ValidarDatosDeclaracion must return.
struct CasoRegla {
    const char* nombre;
    std::function<void(svr::cT05&)> cambio;
    int16_t esperado;
};

// The check returns 0 for a valid vehicle, else the number of the first rule broken. A blank-only
// make counts as empty. A registration on the transfer date passes, and a FECHAT of 0 gives rule 7
// because 20100615 is later. An exempt flag of X or S skips rules 10 and 11 but not rule 9. The
// age, petrol flag, rate and key are never read.
TEST(cT05Validar, ReglasEnOrden) {
    using R = svr::cT05&;
    const CasoRegla casos[] = {
        {"valida", [](R) {}, 0},
        {"sin marca", [](R r) { r.datT05_MARCA(""); }, 1},
        {"sin marca ni potencia", [](R r) { r.datT05_MARCA("  "); r.datT05_POTENCIA(0); }, 1},
        {"sin potencia", [](R r) { r.datT05_POTENCIA(0); }, 2},
        {"sin cilindrada", [](R r) { r.datT05_CILINDRADA(0); }, 3},
        {"sin bastidor", [](R r) { r.datT05_NBASTIDOR(" "); }, 4},
        {"sin matricula", [](R r) { r.datT05_NMATRICULA(""); }, 5},
        {"sin fecha de matriculacion", [](R r) { r.datT05_FECHAM(0); }, 6},
        {"matriculado tras la transmision", [](R r) { r.datT05_FECHAM(20240302); }, 7},
        {"matriculado el dia de la transmision", [](R r) { r.datT05_FECHAM(20240301); }, 0},
        {"sin fecha de transmision", [](R r) { r.FECHAT(0); }, 7},
        {"sin precio", [](R r) { r.datT05_PRECIOCV(0); }, 9},
        {"exento sin base", [](R r) { r.datT05_EXENTO("X"); r.datT05_BASEI(0); }, 0},
        {"exento con precio sobre la base",
         [](R r) { r.datT05_EXENTO("S"); r.datT05_BASEI(1); }, 0},
        {"exento sin precio", [](R r) { r.datT05_EXENTO("X"); r.datT05_PRECIOCV(0); }, 9},
        {"sin base", [](R r) { r.datT05_BASEI(0); }, 11},
        {"base bajo el precio", [](R r) { r.datT05_BASEI(299999); }, 10},
        {"base igual al precio", [](R r) { r.datT05_BASEI(300000); }, 0},
        // Two rules broken at once: the earlier one answers.
        {"sin potencia ni cilindrada", [](R r) { r.datT05_POTENCIA(0); r.datT05_CILINDRADA(0); }, 2},
        {"sin cilindrada ni bastidor", [](R r) { r.datT05_CILINDRADA(0); r.datT05_NBASTIDOR(""); }, 3},
        {"sin bastidor ni matricula", [](R r) { r.datT05_NBASTIDOR(""); r.datT05_NMATRICULA(""); }, 4},
        {"sin matricula ni fecha de matriculacion", [](R r) { r.datT05_NMATRICULA(""); r.datT05_FECHAM(0); }, 5},
        {"matriculado tras la transmision y sin precio",
         [](R r) { r.datT05_FECHAM(20240302); r.datT05_PRECIOCV(0); }, 7},
        {"sin precio ni base", [](R r) { r.datT05_PRECIOCV(0); r.datT05_BASEI(0); }, 9},
        {"lo que la regla no lee",
         [](R r) { r.datT05_ANOS(0); r.datT05_GASOLINA(""); r.datT05_TIPOIMP(0); r.KeyT05_CSDE(0); },
         0},
    };
    for (const auto& c : casos) {
        svr::cT05 r = Vehiculo();
        c.cambio(r);
        // Each case starts from a fresh Vehiculo, so only its own change is in play.
        EXPECT_EQ(r.ValidarDatosDeclaracion(), c.esperado) << c.nombre;
    }
}

}  // namespace
