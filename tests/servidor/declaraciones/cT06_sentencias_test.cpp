// The texts cT06 sends, its setters, and the guards that send nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cT06.h"
#include "comun/SentenciaPorColumna.h"
#include "comun/ValoresPorColumna.h"
#include "general.h"

namespace {

// A transferor with every field set. Some values probe conversions: an apostrophe in the name,
// empty texts, codes with leading zeros ("01", "01005"), and an empty municipality code.
svr::cT06 Transmitente() {
    svr::cT06 r;
    // The declaration key; the guard test shows that 0 and negative keys stop every statement.
    r.KeyT06_CSDE(15);
    r.keyT06_CLAVEST("T");
    r.keyT06_CST(2);
    r.datT06_CSCO(301);
    r.datT06_TIPODNI("O");
    r.datT06_DNIT("12345678Z");
    // The insert must write this apostrophe doubled inside the quotes.
    r.datT06_NOMBRET("D'ARTAGNAN, CARLOS");
    r.datT06_VIAT("CL");
    r.datT06_DOMICILIOT("MAYOR");
    r.datT06_NUMEROT(7);
    r.datT06_LETRAT("");
    r.datT06_ESCALERAT("B");
    r.datT06_PISOT("3");
    r.datT06_MANOT("IZQ");
    r.datT06_TIPODOMI("N");
    r.datT06_PAIS("");
    // "01" is expected in the insert as the number 1, and "01005" below as 1005.
    r.datT06_CODPROVT("01");
    r.datT06_NOMPROVT("");
    r.datT06_CODPOST("01005");
    // An empty municipality code is expected to be written as 0.
    r.datT06_CODMUN("");
    r.datT06_NOMMUN("VITORIA");
    r.datT06_PPARTI(33.5f);
    return r;
}

using svr::cT06;

// Each column of the transferor above with the value its insert writes for it: the three codes as
// the numbers they begin with, an empty text as its column stores it; a column it does not name
// holds its empty value.
std::map<std::string, std::string> ValoresDelTransmitente() {
    using sentencia::VacioDe;
    // The comparison covers every column of the insert: the named values plus the empty value of
    // each column not listed.
    return sentencia::Esperados<cT06>(
        {{"T06_CSDE", "15"}, {"T06_CLAVEST", "'T'"}, {"T06_CST", "2"}, {"T06_CSCO", "301"}, {"T06_TIPODNI", "'O'"},
         {"T06_DNIT", "'12345678Z'"}, {"T06_NOMBRET", "'D''ARTAGNAN, CARLOS'"}, {"T06_VIAT", "'CL'"},
         {"T06_DOMICILIOT", "'MAYOR'"}, {"T06_NUMEROT", "7"}, {"T06_LETRAT", VacioDe<cT06>("T06_LETRAT")},
         {"T06_ESCALERAT", "'B'"}, {"T06_PISOT", "'3'"}, {"T06_MANOT", "'IZQ'"}, {"T06_TIPODOMI", "'N'"},
         {"T06_PAIS", VacioDe<cT06>("T06_PAIS")}, {"T06_CODPROVT", "1"},
         {"T06_NOMPROVT", VacioDe<cT06>("T06_NOMPROVT")}, {"T06_CODPOST", "1005"}, {"T06_CODMUN", "0"},
         {"T06_NOMMUN", "'VITORIA'"}, {"T06_PPARTI", "33.5"}},
        true);
}

TEST(cT06Sentencias, Insertar) {
    const std::string sql = Transmitente().SentenciaInsertar();
    // The punctuation the table has always written.
    EXPECT_EQ(sql.rfind("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, ", 0), 0u) << sql;
    // The key and first data values appear in column order, with no blank after the commas.
    EXPECT_NE(sql.find(") Values (15,'T',2,301,'O',"), std::string::npos) << sql;
    // The statement ends at the closing parenthesis, with no terminator.
    EXPECT_EQ(sql.back(), ')');
    // The column list must match the names the column table gives for cT06.
    EXPECT_EQ(sentencia::ColumnasInsertar(sql), sentencia::NombresDeColumnas<cT06>(true));
    EXPECT_EQ(sentencia::ValoresInsertar(sql), ValoresDelTransmitente()) << sql;
}

TEST(cT06Sentencias, CuotaYCodigos) {
    struct Caso {
        float cuota;
        std::string provincia, postal, municipio;
        const char *cuotaSQL, *provinciaSQL, *postalSQL, *municipioSQL;
    };
    // Each case gives inputs and the text the insert must write for them. A blank province, an
    // empty postal code and "X1" all become 0. "31abc" keeps its leading number, 31. " 31001"
    // skips the leading blank. "007" becomes 7. 0.25 is written with a dot.
    const Caso casos[] = {
        {100, "20", "20001", "69", "100", "20", "20001", "69"},
        {-5, " ", "", "X1", "-5", "0", "0", "0"},
        {0.25f, "31abc", " 31001", "007", "0.25", "31", "31001", "7"},
    };
    for (const auto& c : casos) {
        svr::cT06 r = Transmitente();
        r.datT06_PPARTI(c.cuota);
        r.datT06_CODPROVT(c.provincia);
        r.datT06_CODPOST(c.postal);
        r.datT06_CODMUN(c.municipio);
        const std::string s = r.SentenciaInsertar();
        const auto valores = sentencia::ValoresInsertar(s);
        EXPECT_EQ(valores.at("T06_PPARTI"), c.cuotaSQL) << s;
        EXPECT_EQ(valores.at("T06_CODPROVT"), c.provinciaSQL) << s;
        EXPECT_EQ(valores.at("T06_CODPOST"), c.postalSQL) << s;
        EXPECT_EQ(valores.at("T06_CODMUN"), c.municipioSQL) << s;
        // The municipality name is unaffected by its code.
        EXPECT_EQ(valores.at("T06_NOMMUN"), "'VITORIA'") << s;
    }
}

TEST(cT06Sentencias, ConsultasYBorrados) {
    svr::cT06 r = Transmitente();
    // Existe matches on declaration key and DNI, not on role.
    EXPECT_EQ(r.SentenciaExiste(),
              "Select count(*) From T06_TERCEROS Where T06_CSDE = 15 AND T06_DNIT='12345678Z'");
    // The role given as an argument replaces the record's own "T".
    EXPECT_EQ(r.SentenciaNumeroTerceros("S"),
              "Select count(*) From T06_TERCEROS Where T06_CSDE = 15 AND T06_CLAVEST='S'");
    EXPECT_EQ(r.SentenciaBorrar(),
              "DELETE From T06_TERCEROS Where T06_CSDE = 15 AND T06_CLAVEST='T' AND T06_CST=2");
    // The delete covers the whole declaration, whatever role and number the record holds.
    EXPECT_EQ(r.SentenciaBorrarPorDeclaracion(), "DELETE From T06_TERCEROS Where T06_CSDE = 15");
    // Rows are ordered by CST, so the first row returned is the lowest-numbered party of the role.
    EXPECT_EQ(r.SentenciaMinimoCST(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_CLAVEST='T' ORDER BY T06_CST");
    EXPECT_EQ(r.SentenciaSeleccionarPorDNI(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_DNIT='12345678Z'");
    EXPECT_EQ(r.SentenciaSeleccionar(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_CLAVEST='T' AND T06_CST=2");
    EXPECT_EQ(r.SQLDeclaracion(),
              "Select * from T06_TERCEROS where T06_CSDE=15 AND T06_CLAVEST='T' ORDER BY T06_CST");
    // These two take no key and have no guard.
    EXPECT_EQ(r.SQLTodas(), "Select * From T06_TERCEROS");
    EXPECT_EQ(r.BorrarTodas(), "Delete From T06_TERCEROS");
}

TEST(cT06Sentencias, TextoVacioEsUnBlancoSalvoElMunicipio) {
    svr::cT06 r;
    // An empty text set through these setters reads back as a single blank.
    r.keyT06_CLAVEST("");
    r.datT06_NOMBRET("");
    r.datT06_TELEFONOT("");
    r.datT06_CODMUN("");
    EXPECT_EQ(r.keyT06_CLAVEST(), " ");
    EXPECT_EQ(r.datT06_NOMBRET(), " ");
    EXPECT_EQ(r.datT06_TELEFONOT(), " ");
    // The municipality code is the exception and keeps the empty text.
    EXPECT_EQ(r.datT06_CODMUN(), "");
    // A DNI never set reads as empty, not as a blank.
    EXPECT_EQ(svr::cT06().datT06_DNIT(), "");
}

// With no database open, any statement sent would raise: a guard that holds sends nothing.
TEST(cT06Sentencias, GuardasNoEnvianNada) {
    // Closes the shared connection, so any statement actually sent would raise. Every call below
    // returning false without an error shows the guard stopped it first.
    svr::Conexion().Cerrar();
    // Has a key and a number but no role.
    svr::cT06 sinRol;
    sinRol.KeyT06_CSDE(15);
    sinRol.keyT06_CST(1);
    // Has a role but no DNI.
    svr::cT06 sinDni;
    sinDni.KeyT06_CSDE(15);
    sinDni.keyT06_CLAVEST("T");
    sinDni.keyT06_CST(1);
    svr::cT06 claveCero = Transmitente();
    claveCero.KeyT06_CSDE(0);
    svr::cT06 claveNegativa = Transmitente();
    claveNegativa.KeyT06_CSDE(-1);
    svr::cT06 cstCero = Transmitente();
    cstCero.keyT06_CST(0);

    // Each record is copied into a non-const c because the calls may change it.
    for (auto& r : {sinRol, claveCero, claveNegativa, cstCero}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.Insertar());
        EXPECT_FALSE(c.Borrar());
        EXPECT_FALSE(c.Seleccionar());
    }
    // MinimoCST and SQLDeclaracion refuse a missing role or a key ≤ 0. cstCero is left out because
    // neither uses the party number.
    for (auto& r : {sinRol, claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.MinimoCST());
        EXPECT_EQ(c.SQLDeclaracion(), "");
    }
    // The DNI-based calls refuse an empty DNI or a key ≤ 0. An unchanged municipality code shows
    // nothing was loaded into the record.
    for (auto& r : {sinDni, claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.Existe());
        EXPECT_FALSE(c.SeleccionarPorDNI());
        EXPECT_EQ(c.datT06_CODMUN(), r.datT06_CODMUN());
    }
    // Only the key matters here: the count is 0, nothing is deleted, and CargaTemporal returns
    // without raising.
    for (auto& r : {claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_EQ(c.NumeroTerceros("T"), 0);
        EXPECT_FALSE(c.BorrarPorDeclaracion());
        EXPECT_FALSE(c.BorrarTemporal());
        EXPECT_NO_THROW(c.CargaTemporal());
    }
    svr::cT06 c = Transmitente();
    // Modificar returns false for a complete record.
    EXPECT_FALSE(c.Modificar());
    int32_t csde = 15;
    std::string dni;
    // With an empty DNI the answer is false. The checks after show that the call cleared the
    // record's DNI and left its name.
    EXPECT_FALSE(c.EsValorCorrecto(csde, dni));
    EXPECT_EQ(c.datT06_DNIT(), "");
    EXPECT_EQ(c.datT06_NOMBRET(), "D'ARTAGNAN, CARLOS");
}

}  // namespace
