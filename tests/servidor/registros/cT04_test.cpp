// cT04 without a database: its statement texts and the check of a 60X declaration.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "cT04.h"
#include "comun/SentenciaPorColumna.h"

namespace {

// Same shape as the table test's record, but with a short identification and more empty texts,
// which exercises the one-blank rule in kValores.
svr::cT04 Declaracion() {
    svr::cT04 r;
    r.KeyT04_CSDE(42);
    r.datT04_CODCON("PG2");
    r.datT04_TIPODOC("1");
    r.datT04_NOTFED("NOTARIO UNO");
    r.datT04_NUMPRO("1234");
    r.datT04_IDENTIFICACION("FINCA");
    r.datT04_CODPROV("20");
    r.datT04_CODMUN(69);
    r.datT04_REFCAT1("R1");
    r.datT04_RECIBI1("C1");
    r.datT04_REFCAT2("");
    r.datT04_RECIBI2("");
    r.datT04_REFCAT3("");
    r.datT04_RECIBI3("");
    r.datT04_VALORD(1000000);
    r.datT04_EXENTO("");
    r.datT04_NOSUJETO("");
    r.datT04_BENEFICIO("");
    r.datT04_BASEI(1200000);
    r.datT04_PORRED(2.5f);
    r.datT04_IMPRED(0);
    r.datT04_BASEL(1200000);
    r.datT04_TIPOIMP(7);
    r.datT04_CUOTA(84000);
    r.datT04_PORBON(0.25f);
    r.datT04_IMPBON(-5);
    return r;
}

// Each column of the declaration above with the value its statements write for it: the place
// of the property as 0, an empty text as one blank.
const std::pair<const char*, const char*> kValores[] = {
    {"T04_CODCON", "'PG2'"},       {"T04_TIPODOC", "'1'"},   {"T04_NOTFED", "'NOTARIO UNO'"},
    {"T04_NUMPRO", "'1234'"},      {"T04_IDENTIFICACION", "'FINCA'"},
    {"T04_CODPROV", "0"},          {"T04_CODMUN", "0"},      {"T04_REFCAT1", "'R1'"},
    {"T04_RECIBI1", "'C1'"},       {"T04_REFCAT2", "' '"},   {"T04_RECIBI3", "' '"},
    {"T04_VALORD", "1000000"},     {"T04_EXENTO", "' '"},    {"T04_BENEFICIO", "' '"},
    {"T04_BASEI", "1200000"},      {"T04_PORRED", "2.5"},    {"T04_IMPRED", "0"},
    {"T04_TIPOIMP", "7"},          {"T04_CUOTA", "84000"},   {"T04_PORBON", "0.25"},
    {"T04_IMPBON", "-5"},
};

// Column names in the order cT04::Columnas lists them, with or without the key columns. The
// statements must follow that same order.
std::vector<std::string> NombresDeColumnas(bool conClave) {
    std::vector<std::string> n;
    for (const auto& c : svr::cT04::Columnas())
        if (conClave || !c.clave) n.emplace_back(c.columna.nombre);
    return n;
}

// No blank between "(" and T04_CSDE, and the key value leads the VALUES list. Every value in
// kValores must sit under its column. T04_RECIBI2, T04_NOSUJETO and T04_BASEL have no entry there,
// so their values go unchecked.
TEST(cT04Sentencias, Insertar) {
    const std::string sql = Declaracion().SentenciaInsertar();
    // The punctuation the table has always written.
    EXPECT_EQ(sql.rfind("INSERT INTO T04_60XDECLA (T04_CSDE,T04_CODCON,", 0), 0u) << sql;
    EXPECT_NE(sql.find(") VALUES ( 42,'PG2',"), std::string::npos) << sql;
    EXPECT_EQ(sql.back(), ')');
    EXPECT_EQ(sentencia::ColumnasInsertar(sql), NombresDeColumnas(true));
    const auto valores = sentencia::ValoresInsertar(sql);
    EXPECT_EQ(valores.count("(values)"), 0u) << sql;
    for (const auto& [columna, valor] : kValores) EXPECT_EQ(valores.at(columna), valor) << columna;
}

// The update is in lower case with no blanks around "=". Asignaciones splits the SET list into
// column and value pairs, in order, and hands back the where clause separately. Only non-key
// columns are assigned.
TEST(cT04Sentencias, Modificar) {
    const std::string sql = Declaracion().SentenciaModificar();
    EXPECT_EQ(sql.rfind("update T04_60XDECLA set T04_CODCON='PG2',T04_TIPODOC='1',", 0), 0u) << sql;
    std::string donde;
    const auto asignaciones = sentencia::Asignaciones(sql, donde);
    EXPECT_EQ(donde, "where T04_CSDE = 42");
    std::vector<std::string> columnas;
    std::map<std::string, std::string> valores;
    for (const auto& [c, v] : asignaciones) columnas.push_back(c), valores[c] = v;
    EXPECT_EQ(columnas, NombresDeColumnas(false));
    for (const auto& [columna, valor] : kValores) EXPECT_EQ(valores.at(columna), valor) << columna;
}

// The per-key texts embed key 42. The whole-table texts take no key.
TEST(cT04Sentencias, ConsultasPorClave) {
    svr::cT04 r = Declaracion();
    EXPECT_EQ(r.SentenciaExiste(), "Select count(*) From T04_60XDECLA Where T04_CSDE = 42");
    EXPECT_EQ(r.SentenciaBorrar(), "DELETE FROM T04_60XDECLA WHERE T04_CSDE = 42");
    EXPECT_EQ(r.SentenciaSeleccionar(), "SELECT * FROM T04_60XDECLA WHERE T04_CSDE = 42");
    EXPECT_EQ(r.SQLTodas(), "Select * From T04_60XDECLA");
    EXPECT_EQ(r.BorrarTodas(), "Delete From T04_60XDECLA");
}

// The doubled quote appears with no blanks around it in both statements, because this table joins
// values with bare commas.
TEST(cT04Sentencias, ComillaDoblada) {
    svr::cT04 r = Declaracion();
    r.datT04_NOTFED("D'ARTAGNAN");
    EXPECT_NE(r.SentenciaInsertar().find(",'D''ARTAGNAN',"), std::string::npos);
    EXPECT_NE(r.SentenciaModificar().find(",T04_NOTFED='D''ARTAGNAN',"), std::string::npos);
}

// An empty text becomes one blank, both for a T_ field and for a column. Other texts keep their
// blanks.
TEST(cT04Propiedades, TextoVacioGuardaUnBlanco) {
    svr::cT04 r;
    r.T_CAT("");
    r.datT04_IDENTIFICACION("");
    EXPECT_EQ(r.T_CAT(), " ");
    EXPECT_EQ(r.datT04_IDENTIFICACION(), " ");
    r.datT04_BENEFICIO(" ART 5 ");
    EXPECT_EQ(r.datT04_BENEFICIO(), " ART 5 ");
}

// A 60X record that passes every rule; each case changes it and names the answer.
svr::cT04 Valida() {
    // T_CAT "1" and T_VAL "1" switch on the reference and value rules. REFCAT1 satisfies the
    // first, and VALORD equal to BASEI at 1000 satisfies both the value and the base rules.
    svr::cT04 r;
    r.datT04_CODCON("PG2");
    r.datT04_TIPODOC("1");
    r.datT04_NOTFED("NOTARIO");
    r.datT04_NUMPRO("123");
    r.datT04_IDENTIFICACION("FINCA");
    r.datT04_REFCAT1("R1");
    r.datT04_RECIBI1("");
    r.datT04_REFCAT2("");
    r.datT04_RECIBI2("");
    r.datT04_REFCAT3("");
    r.datT04_RECIBI3("");
    r.datT04_EXENTO("");
    r.datT04_NOSUJETO("");
    r.datT04_BENEFICIO("");
    r.T_CAT("1");
    r.T_VAL("1");
    r.T_PRO("");
    r.datT04_VALORD(1000);
    r.datT04_BASEI(1000);
    return r;
}

// cambio edits a fresh copy of Valida. esperado is the code ValidarDatosDeclaracion must answer.
struct CasoRegla {
    const char* nombre;
    std::function<void(svr::cT04&)> cambio;
    int16_t esperado;
};

// A text of blanks counts as missing, whether "   ", " " or 100 blanks. Only upper-case "X" marks
// an exemption, and only upper-case PG0 or PG1 turn rule 10 into warning 12. T_VAL "0" drops the
// value rule. NOSUJETO "X", or an exemption with a benefit, lets a zero base pass. The rules are
// checked in order and the first broken one answers, so the missing-references warning 7 wins over
// 12.
TEST(cT04Validar, ReglasEnOrden) {
    using R = svr::cT04&;
    const CasoRegla casos[] = {
        {"valida", [](R) {}, 0},
        // 1: concept
        {"sin concepto", [](R r) { r.datT04_CODCON(""); }, 1},
        {"concepto de blancos", [](R r) { r.datT04_CODCON("   "); }, 1},
        {"concepto e identificacion en blanco",
         [](R r) { r.datT04_CODCON(""); r.datT04_IDENTIFICACION(""); }, 1},
        // 2 and 3: notary and protocol of a notarial document
        {"notarial sin notario", [](R r) { r.datT04_NOTFED(" "); }, 2},
        {"notarial sin notario ni protocolo",
         [](R r) { r.datT04_NOTFED(""); r.datT04_NUMPRO(""); }, 2},
        {"notarial sin protocolo", [](R r) { r.datT04_NUMPRO(""); }, 3},
        {"otro documento sin notario ni protocolo",
         [](R r) { r.datT04_TIPODOC("2"); r.datT04_NOTFED(""); r.datT04_NUMPRO(""); }, 0},
        // 4: identification
        {"sin identificacion", [](R r) { r.datT04_IDENTIFICACION(std::string(100, ' ')); }, 4},
        // 5 (answer 8): benefit of a reduction, a rebate or an exemption
        {"reduccion sin beneficio", [](R r) { r.datT04_IMPRED(10); }, 8},
        {"bonificacion sin beneficio", [](R r) { r.datT04_IMPBON(-1); }, 8},
        {"exento sin beneficio ni importes", [](R r) { r.datT04_EXENTO("X"); }, 8},
        {"exento en minuscula no pide beneficio", [](R r) { r.datT04_EXENTO("x"); }, 0},
        {"reduccion con beneficio",
         [](R r) { r.datT04_IMPRED(10); r.datT04_BENEFICIO("ART 5"); }, 0},
        // 6 (answer 9): declared value
        {"valor pedido y ausente", [](R r) { r.datT04_VALORD(0); }, 9},
        {"valor pedido 2 y ausente", [](R r) { r.T_VAL("2"); r.datT04_VALORD(0); }, 9},
        {"valor no pedido", [](R r) { r.T_VAL("0"); r.datT04_VALORD(0); }, 0},
        // 7 (answer 10): taxable base below the declared value
        {"base bajo el valor", [](R r) { r.datT04_BASEI(999); }, 10},
        {"base igual al valor", [](R r) { r.datT04_BASEI(1000); }, 0},
        {"no sujeto", [](R r) { r.datT04_NOSUJETO("X"); r.datT04_BASEI(0); }, 0},
        {"exento con beneficio",
         [](R r) { r.datT04_EXENTO("X"); r.datT04_BENEFICIO("B"); r.datT04_BASEI(0); }, 0},
        // 8 (answer 7, a warning): no cadastral reference and no receipt
        {"sin referencias", [](R r) { r.datT04_REFCAT1(" "); }, 7},
        {"solo un recibo", [](R r) { r.datT04_REFCAT1(""); r.datT04_RECIBI3("9"); }, 0},
        {"referencias no pedidas", [](R r) { r.T_CAT("2"); r.datT04_REFCAT1(""); }, 0},
        // 9 (answer 12, a warning): PG0 or PG1 with the base below the value
        {"PG0 base bajo el valor", [](R r) { r.datT04_CODCON("PG0"); r.datT04_BASEI(1); }, 12},
        {"PG1 base bajo el valor", [](R r) { r.datT04_CODCON("PG1"); r.datT04_BASEI(1); }, 12},
        {"pg0 en minuscula es otro concepto",
         [](R r) { r.datT04_CODCON("pg0"); r.datT04_BASEI(1); }, 10},
        {"PG0 base igual", [](R r) { r.datT04_CODCON("PG0"); }, 0},
        {"PG0 no sujeto base bajo el valor",
         [](R r) { r.datT04_CODCON("PG0"); r.datT04_NOSUJETO("X"); r.datT04_BASEI(1); }, 12},
        // Two rules broken at once: the earlier one answers.
        {"sin concepto ni notario", [](R r) { r.datT04_CODCON(""); r.datT04_NOTFED(""); }, 1},
        {"sin protocolo ni identificacion",
         [](R r) { r.datT04_NUMPRO(""); r.datT04_IDENTIFICACION(""); }, 3},
        {"sin identificacion y exento sin beneficio",
         [](R r) { r.datT04_IDENTIFICACION(""); r.datT04_EXENTO("X"); }, 4},
        {"reduccion sin beneficio y valor ausente",
         [](R r) { r.datT04_IMPRED(10); r.datT04_VALORD(0); }, 8},
        {"valor ausente sobre una base negativa",
         [](R r) { r.datT04_VALORD(0); r.datT04_BASEI(-1); }, 9},
        {"base bajo el valor y sin referencias",
         [](R r) { r.datT04_BASEI(999); r.datT04_REFCAT1(""); }, 10},
        {"regla 7 antes que la 12",
         [](R r) { r.datT04_CODCON("PG0"); r.datT04_REFCAT1(""); r.datT04_BASEI(1); }, 7},
    };
    // Each case starts from a fresh valid record, so a change never leaks into the next case.
    for (const auto& c : casos) {
        svr::cT04 r = Valida();
        c.cambio(r);
        EXPECT_EQ(r.ValidarDatosDeclaracion(), c.esperado) << c.nombre;
    }
}

}  // namespace
