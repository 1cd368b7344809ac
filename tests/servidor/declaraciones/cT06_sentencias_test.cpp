// The texts cT06 sends, its setters, and the guards that send nothing.
#include <gtest/gtest.h>

#include "cT06.h"
#include "general.h"

namespace {

svr::cT06 Transmitente() {
    svr::cT06 r;
    r.KeyT06_CSDE(15);
    r.keyT06_CLAVEST("T");
    r.keyT06_CST(2);
    r.datT06_CSCO(301);
    r.datT06_TIPODNI("O");
    r.datT06_DNIT("12345678Z");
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
    r.datT06_CODPROVT("01");
    r.datT06_NOMPROVT("");
    r.datT06_CODPOST("01005");
    r.datT06_CODMUN("");
    r.datT06_NOMMUN("VITORIA");
    r.datT06_PPARTI(33.5f);
    return r;
}

TEST(cT06Sentencias, Insertar) {
    EXPECT_EQ(Transmitente().SentenciaInsertar(),
              "Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, "
              "T06_DNIT, T06_NOMBRET, T06_VIAT, T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, "
              "T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, T06_PAIS, T06_CODPROVT, "
              "T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) Values (15,'T',2,301,"
              "'O','12345678Z','D''ARTAGNAN, CARLOS','CL','MAYOR',7,' ','B','3','IZQ','N',' ',1,"
              "' ',1005,0,'VITORIA',33.5)");
}

TEST(cT06Sentencias, CuotaYCodigos) {
    struct Caso {
        float cuota;
        std::string provincia, postal, municipio, esperado;
    };
    const Caso casos[] = {
        {100, "20", "20001", "69", ",20,' ',20001,69,'VITORIA',100)"},
        {-5, " ", "", "X1", ",0,' ',0,0,'VITORIA',-5)"},
        {0.25f, "31abc", " 31001", "007", ",31,' ',31001,7,'VITORIA',0.25)"},
    };
    for (const auto& c : casos) {
        svr::cT06 r = Transmitente();
        r.datT06_PPARTI(c.cuota);
        r.datT06_CODPROVT(c.provincia);
        r.datT06_CODPOST(c.postal);
        r.datT06_CODMUN(c.municipio);
        const std::string s = r.SentenciaInsertar();
        EXPECT_EQ(s.substr(s.size() - c.esperado.size()), c.esperado) << s;
    }
}

TEST(cT06Sentencias, ConsultasYBorrados) {
    svr::cT06 r = Transmitente();
    EXPECT_EQ(r.SentenciaExiste(),
              "Select count(*) From T06_TERCEROS Where T06_CSDE = 15 AND T06_DNIT='12345678Z'");
    EXPECT_EQ(r.SentenciaNumeroTerceros("S"),
              "Select count(*) From T06_TERCEROS Where T06_CSDE = 15 AND T06_CLAVEST='S'");
    EXPECT_EQ(r.SentenciaBorrar(),
              "DELETE From T06_TERCEROS Where T06_CSDE = 15 AND T06_CLAVEST='T' AND T06_CST=2");
    EXPECT_EQ(r.SentenciaBorrarPorDeclaracion(), "DELETE From T06_TERCEROS Where T06_CSDE = 15");
    EXPECT_EQ(r.SentenciaMinimoCST(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_CLAVEST='T' ORDER BY T06_CST");
    EXPECT_EQ(r.SentenciaSeleccionarPorDNI(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_DNIT='12345678Z'");
    EXPECT_EQ(r.SentenciaSeleccionar(),
              "SELECT * FROM T06_TERCEROS WHERE T06_CSDE = 15 AND T06_CLAVEST='T' AND T06_CST=2");
    EXPECT_EQ(r.SQLDeclaracion(),
              "Select * from T06_TERCEROS where T06_CSDE=15 AND T06_CLAVEST='T' ORDER BY T06_CST");
    EXPECT_EQ(r.SQLTodas(), "Select * From T06_TERCEROS");
    EXPECT_EQ(r.BorrarTodas(), "Delete From T06_TERCEROS");
}

TEST(cT06Sentencias, TextoVacioEsUnBlancoSalvoElMunicipio) {
    svr::cT06 r;
    r.keyT06_CLAVEST("");
    r.datT06_NOMBRET("");
    r.datT06_TELEFONOT("");
    r.datT06_CODMUN("");
    EXPECT_EQ(r.keyT06_CLAVEST(), " ");
    EXPECT_EQ(r.datT06_NOMBRET(), " ");
    EXPECT_EQ(r.datT06_TELEFONOT(), " ");
    EXPECT_EQ(r.datT06_CODMUN(), "");
    EXPECT_EQ(svr::cT06().datT06_DNIT(), "");
}

// With no database open, any statement sent would raise: a guard that holds sends nothing.
TEST(cT06Sentencias, GuardasNoEnvianNada) {
    svr::Conexion().Cerrar();
    svr::cT06 sinRol;
    sinRol.KeyT06_CSDE(15);
    sinRol.keyT06_CST(1);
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

    for (auto& r : {sinRol, claveCero, claveNegativa, cstCero}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.Insertar());
        EXPECT_FALSE(c.Borrar());
        EXPECT_FALSE(c.Seleccionar());
    }
    for (auto& r : {sinRol, claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.MinimoCST());
        EXPECT_EQ(c.SQLDeclaracion(), "");
    }
    for (auto& r : {sinDni, claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_FALSE(c.Existe());
        EXPECT_FALSE(c.SeleccionarPorDNI());
        EXPECT_EQ(c.datT06_CODMUN(), r.datT06_CODMUN());
    }
    for (auto& r : {claveCero, claveNegativa}) {
        svr::cT06 c = r;
        EXPECT_EQ(c.NumeroTerceros("T"), 0);
        EXPECT_FALSE(c.BorrarPorDeclaracion());
        EXPECT_FALSE(c.BorrarTemporal());
        EXPECT_NO_THROW(c.CargaTemporal());
    }
    svr::cT06 c = Transmitente();
    EXPECT_FALSE(c.Modificar());
    int32_t csde = 15;
    std::string dni;
    EXPECT_FALSE(c.EsValorCorrecto(csde, dni));
    EXPECT_EQ(c.datT06_DNIT(), "");
    EXPECT_EQ(c.datT06_NOMBRET(), "D'ARTAGNAN, CARLOS");
}

}  // namespace
