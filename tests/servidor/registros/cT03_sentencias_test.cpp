// The texts cT03 sends and hands out, character for character.
#include <gtest/gtest.h>

#include "cT03.h"
#include "comun/ValoresPorColumna.h"

namespace {

// Start of every search text. It ends in a blank, so each filter tail begins with " And" and the
// presenter search continues with "And" directly. It already limits the rows to keys of 1 and
// above.
const std::string kInicio =
    "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
    "T03_TOTAL From T03_COMUNDECLA Where T03_CSDE >= 1 ";

// A declaration with every column set and key 42. The statement tests expect these exact values,
// in this column order.
svr::cT03 Declaracion() {
    svr::cT03 r;
    r.KeyT03_CSDE(42);
    r.datT03_REFERENCIA("REF1");
    r.datT03_CSPR(7);
    r.datT03_MODELO("60A");
    r.datT03_DNISP("12345678Z");
    r.datT03_NOMBRESP("GARCIA LOPEZ, ANA");
    r.datT03_FECHADT(20240115);
    r.datT03_TOTAL(150025);
    r.datT03_MONEDA("E");
    return r;
}

vb::Variant Filtros(vb::Variant e0, std::string e1, vb::Variant e2, std::string e3,
                    std::string e4, std::string e5, std::string e6) {
    vb::Variant a = vb::Variant::Array(0, 6);
    a(0) = e0;
    a(1) = e1;
    a(2) = e2;
    a(3) = e3;
    a(4) = e4;
    a(5) = e5;
    a(6) = e6;
    return a;
}

// The expected texts keep the table's own spacing (", 7,'60A', " with no blank before the model),
// so any change to the separators breaks these comparisons.
TEST(cT03Sentencias, InsertarNormalYTraspaso) {
    svr::cT03 r = Declaracion();
    EXPECT_EQ(r.SentenciaInsertar(false),
              "INSERT INTO T03_COMUNDECLA ( T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, "
              "T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ( 'REF1', 7,'60A', "
              "'12345678Z', 'GARCIA LOPEZ, ANA', 20240115, 150025, 'E' )");
    // The key is only written by the transfer form (true): it then leads the column list and the
    // values, as "( 500,'REF1'". The normal form leaves T03_CSDE out, so key 42 was never written.
    r.KeyT03_CSDE(500);
    EXPECT_EQ(r.SentenciaInsertar(true),
              "INSERT INTO T03_COMUNDECLA ( T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, "
              "T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ( 500,'REF1', "
              "7,'60A', '12345678Z', 'GARCIA LOPEZ, ANA', 20240115, 150025, 'E' )");
}

// Every non-key column is assigned, separated by bare commas. The key is used only in the WHERE
// clause.
TEST(cT03Sentencias, Modificar) {
    EXPECT_EQ(Declaracion().SentenciaModificar(),
              "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'REF1',T03_CSPR = 7,T03_MODELO = "
              "'60A',T03_DNISP = '12345678Z',T03_NOMBRESP = 'GARCIA LOPEZ, ANA',T03_FECHADT = "
              "20240115,T03_TOTAL = 150025,T03_MONEDA = 'E' WHERE T03_CSDE = 42");
}

// The per-key statements embed key 42. SQLTodas and BorrarTodas take no key and cover the whole
// table.
TEST(cT03Sentencias, ConsultasPorClave) {
    svr::cT03 r = Declaracion();
    EXPECT_EQ(r.SentenciaExiste(), "Select count(*) From T03_COMUNDECLA Where T03_CSDE = 42");
    EXPECT_EQ(r.SentenciaBorrar(), "DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = 42");
    EXPECT_EQ(r.SentenciaSeleccionar(), "SELECT * FROM T03_COMUNDECLA WHERE T03_CSDE = 42");
    EXPECT_EQ(r.SQLTodas(), "Select * From T03_COMUNDECLA");
    EXPECT_EQ(r.BorrarTodas(), "Delete From T03_COMUNDECLA");
}

// A fresh record with only numbers set. Negative numbers keep their sign and the zero date is
// written as 0.
TEST(cT03Sentencias, NegativosYBlancos) {
    svr::cT03 r;
    r.datT03_CSPR(-3);
    r.datT03_TOTAL(-250);
    r.datT03_FECHADT(0);
    // A text never set is written as its column stores an empty text.
    const std::string vacio = sentencia::VacioDe<svr::cT03>("T03_REFERENCIA");
    // Each of the five never-set texts appears as VacioDe gives it for its column. The separators
    // still follow the table's spacing: "-3," has no blank before the next value.
    EXPECT_EQ(r.SentenciaInsertar(false),
              "INSERT INTO T03_COMUNDECLA ( T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, "
              "T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ( " + vacio + ", -3," + vacio + ", " + vacio +
                  ", " + vacio + ", 0, -250, " + vacio + " )");
}

// A single quote inside a text is doubled in both the insert and the update, so the quoted literal
// stays closed.
TEST(cT03Sentencias, ComillaDoblada) {
    svr::cT03 r = Declaracion();
    r.datT03_NOMBRESP("D'ARTAGNAN");
    EXPECT_NE(r.SentenciaInsertar(false).find(", 'D''ARTAGNAN', "), std::string::npos);
    EXPECT_NE(r.SentenciaModificar().find("T03_NOMBRESP = 'D''ARTAGNAN',"), std::string::npos);
}

// An unset text reads back as "". Setting "" stores one blank instead. Any other text, leading and
// trailing blanks included, is kept exactly as given.
TEST(cT03Propiedades, TextoVacioGuardaUnBlanco) {
    svr::cT03 r;
    EXPECT_EQ(r.datT03_REFERENCIA(), "");
    r.datT03_REFERENCIA("");
    r.datT03_MODELO("");
    r.datT03_DNISP("");
    r.datT03_NOMBRESP("");
    r.datT03_MONEDA("");
    EXPECT_EQ(r.datT03_REFERENCIA(), " ");
    EXPECT_EQ(r.datT03_MODELO(), " ");
    EXPECT_EQ(r.datT03_DNISP(), " ");
    EXPECT_EQ(r.datT03_NOMBRESP(), " ");
    EXPECT_EQ(r.datT03_MONEDA(), " ");
    r.datT03_NOMBRESP("  ANA ");
    EXPECT_EQ(r.datT03_NOMBRESP(), "  ANA ");
}

// One search case: the filter array, the order column number, the direction word, and the tail
// expected after kInicio.
struct CasoBusqueda {
    const char* nombre;
    vb::Variant filtros;
    int16_t orden;
    const char* tipo;
    std::string esperado;  // what follows the start text
};

// Empty or zero filters add nothing. An array whose slots were never assigned ("nunca asignados")
// gives the same result. Orders 1 to 7 pick the column, with 7 ordering by currency and then
// total, each with the direction. Order 8 has no column and leaves "Order by  ASC". The key filter
// takes only a leading number: "25", 25 and " 25 Or 1=1" all give ">= 25", while "0", "" and "A25"
// add nothing. The date filter works the same way: "20240101)--" keeps 20240101.
TEST(cT03Busqueda, Casos) {
    const vb::Variant vacios = Filtros(0, "", 0, "", "", "", "");
    const CasoBusqueda casos[] = {
        {"sin filtros", vacios, 1, "DESC", " Order by T03_CSDE DESC"},
        {"nunca asignados", vb::Variant::Array(0, 6), 2, "ASC", " Order by T03_MODELO ASC"},
        {"orden 3", vacios, 3, "ASC", " Order by T03_FECHADT ASC"},
        {"orden 4", vacios, 4, "ASC", " Order by T03_REFERENCIA ASC"},
        {"orden 5", vacios, 5, "DESC", " Order by T03_NOMBRESP DESC"},
        {"orden 6", vacios, 6, "ASC", " Order by T03_DNISP ASC"},
        {"orden 7", vacios, 7, "ASC", " Order by T03_MONEDA ASC,T03_TOTAL ASC"},
        {"orden 7 desc", vacios, 7, "DESC", " Order by T03_MONEDA DESC,T03_TOTAL DESC"},
        {"orden fuera", vacios, 8, "ASC", " Order by  ASC"},
        {"clave 0", Filtros("0", "", 0, "", "", "", ""), 1, "ASC", " Order by T03_CSDE ASC"},
        {"clave vacia", Filtros("", "", 0, "", "", "", ""), 1, "ASC", " Order by T03_CSDE ASC"},
        {"clave letra", Filtros("A25", "", 0, "", "", "", ""), 1, "ASC",
         " Order by T03_CSDE ASC"},
        {"clave 25", Filtros("25", "", 0, "", "", "", ""), 1, "ASC",
         " And T03_CSDE >= 25 Order by T03_CSDE ASC"},
        {"clave numero", Filtros(25, "", 0, "", "", "", ""), 1, "ASC",
         " And T03_CSDE >= 25 Order by T03_CSDE ASC"},
        {"clave con resto", Filtros(" 25 Or 1=1", "", 0, "", "", "", ""), 1, "ASC",
         " And T03_CSDE >= 25 Order by T03_CSDE ASC"},
        {"modelo", Filtros(0, "60", 0, "", "", "", ""), 1, "ASC",
         " And T03_MODELO Like '60*' Order by T03_CSDE ASC"},
        {"fecha", Filtros(0, "", "20240101", "", "", "", ""), 3, "ASC",
         " And T03_FECHADT >= 20240101 Order by T03_FECHADT ASC"},
        {"fecha con resto", Filtros(0, "", "20240101)--", "", "", "", ""), 3, "ASC",
         " And T03_FECHADT >= 20240101 Order by T03_FECHADT ASC"},
        {"todos", Filtros("3", "620", 20230601, "R", "GAR", "1234", "E"), 5, "ASC",
         " And T03_CSDE >= 3 And T03_MODELO Like '620*' And T03_FECHADT >= 20230601"
         " And T03_REFERENCIA Like 'R*' And T03_NOMBRESP Like 'GAR*' And T03_DNISP Like "
         "'1234*' And T03_MONEDA Like 'E*' Order by T03_NOMBRESP ASC"},
        {"comilla", Filtros(0, "", 0, "", "D'AR", "", ""), 5, "ASC",
         " And T03_NOMBRESP Like 'D''AR*' Order by T03_NOMBRESP ASC"},
    };
    // Each case gets a fresh record and its own copies of the arguments, so nothing carries from
    // one case to the next.
    for (const auto& c : casos) {
        svr::cT03 r;
        vb::Variant filtros = c.filtros;
        int16_t orden = c.orden;
        std::string tipo = c.tipo;
        EXPECT_EQ(r.SQLBusqueda(filtros, orden, tipo), kInicio + c.esperado) << c.nombre;
    }
}

// The presenter search puts "And T03_CSPR =" plus the record's CSPR (7 here) right after kInicio.
// The same filters and order as SQLBusqueda follow.
TEST(cT03Busqueda, DeUnPresentador) {
    svr::cT03 r;
    r.datT03_CSPR(7);
    vb::Variant filtros = Filtros(0, "", 0, "", "", "", "");
    int16_t orden = 1;
    std::string tipo = "DESC";
    EXPECT_EQ(r.SQLDeclaracionesPresentador(filtros, orden, tipo),
              kInicio + "And T03_CSPR =7 Order by T03_CSDE DESC");
    filtros = Filtros("10", "60", 0, "", "", "", "");
    EXPECT_EQ(r.SQLDeclaracionesPresentador(filtros, orden, tipo),
              kInicio +
                  "And T03_CSPR =7 And T03_CSDE >= 10 And T03_MODELO Like '60*' Order by "
                  "T03_CSDE DESC");
}

}  // namespace
