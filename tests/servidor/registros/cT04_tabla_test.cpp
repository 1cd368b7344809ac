// cT04 on a copy of the user database.
#include "cT04.h"
#include "comun/BaseUsuario.h"
#include "comun/ValoresPorColumna.h"

namespace {

using Tabla = BaseUsuario;

// Every column set under the given key. The identification is 100 characters, "FINCA" followed by
// blanks. REFCAT2, RECIBI2 and RECIBI3 are empty, so they test the one-blank rule.
svr::cT04 Declaracion(int32_t clave) {
    svr::cT04 r;
    r.KeyT04_CSDE(clave);
    r.datT04_CODCON("PG2");
    r.datT04_TIPODOC("1");
    r.datT04_NOTFED("D'ORS NOTARIO");
    r.datT04_NUMPRO("1234");
    r.datT04_IDENTIFICACION(std::string("FINCA") + std::string(95, ' '));
    r.datT04_CODPROV("20");
    r.datT04_CODMUN(69);
    r.datT04_REFCAT1("R1");
    r.datT04_RECIBI1("C1");
    r.datT04_REFCAT2("");
    r.datT04_RECIBI2("");
    r.datT04_REFCAT3("R3");
    r.datT04_RECIBI3("");
    r.datT04_VALORD(1000000);
    r.datT04_EXENTO("");
    r.datT04_NOSUJETO("X");
    r.datT04_BENEFICIO("ART. 5");
    r.T_CAT("1");
    r.T_VAL("2");
    r.T_PRO("S");
    r.datT04_BASEI(1200000);
    r.datT04_PORRED(2.5f);
    r.datT04_IMPRED(30000);
    r.datT04_BASEL(1170000);
    r.datT04_TIPOIMP(7);
    r.datT04_CUOTA(81900);
    r.datT04_PORBON(0.25f);
    r.datT04_IMPBON(-5);
    return r;
}

// Compares a loaded record with the one it came from. Texts go through sentencia::Cargado;
// numbers, floats included, must match exactly. Key, CODPROV, CODMUN and the T_ fields are left to
// the callers.
void ComoDeclaracion(const svr::cT04& r, const svr::cT04& e) {
    EXPECT_EQ(r.datT04_CODCON(), sentencia::Cargado(e.datT04_CODCON()));
    EXPECT_EQ(r.datT04_TIPODOC(), sentencia::Cargado(e.datT04_TIPODOC()));
    EXPECT_EQ(r.datT04_NOTFED(), sentencia::Cargado(e.datT04_NOTFED()));
    EXPECT_EQ(r.datT04_NUMPRO(), sentencia::Cargado(e.datT04_NUMPRO()));
    EXPECT_EQ(r.datT04_IDENTIFICACION(), sentencia::Cargado(e.datT04_IDENTIFICACION()));
    EXPECT_EQ(r.datT04_REFCAT1(), sentencia::Cargado(e.datT04_REFCAT1()));
    EXPECT_EQ(r.datT04_RECIBI1(), sentencia::Cargado(e.datT04_RECIBI1()));
    EXPECT_EQ(r.datT04_REFCAT2(), sentencia::Cargado(e.datT04_REFCAT2()));
    EXPECT_EQ(r.datT04_RECIBI2(), sentencia::Cargado(e.datT04_RECIBI2()));
    EXPECT_EQ(r.datT04_REFCAT3(), sentencia::Cargado(e.datT04_REFCAT3()));
    EXPECT_EQ(r.datT04_RECIBI3(), sentencia::Cargado(e.datT04_RECIBI3()));
    EXPECT_EQ(r.datT04_VALORD(), e.datT04_VALORD());
    EXPECT_EQ(r.datT04_EXENTO(), sentencia::Cargado(e.datT04_EXENTO()));
    EXPECT_EQ(r.datT04_NOSUJETO(), sentencia::Cargado(e.datT04_NOSUJETO()));
    EXPECT_EQ(r.datT04_BENEFICIO(), sentencia::Cargado(e.datT04_BENEFICIO()));
    EXPECT_EQ(r.datT04_BASEI(), e.datT04_BASEI());
    EXPECT_EQ(r.datT04_PORRED(), e.datT04_PORRED());
    EXPECT_EQ(r.datT04_IMPRED(), e.datT04_IMPRED());
    EXPECT_EQ(r.datT04_BASEL(), e.datT04_BASEL());
    EXPECT_EQ(r.datT04_TIPOIMP(), e.datT04_TIPOIMP());
    EXPECT_EQ(r.datT04_CUOTA(), e.datT04_CUOTA());
    EXPECT_EQ(r.datT04_PORBON(), e.datT04_PORBON());
    EXPECT_EQ(r.datT04_IMPBON(), e.datT04_IMPBON());
}

// The insert writes 0 for CODPROV and CODMUN even though 20 and 69 were set, and one blank for the
// empty REFCAT2.
TEST_F(Tabla, T04InsertarCargarModificarBorrar) {
    svr::cT04 r = Declaracion(42);
    EXPECT_TRUE(r.Insertar());
    const auto fila = Filas("Select T04_CODPROV, T04_CODMUN, T04_REFCAT2 From T04_60XDECLA")[0];
    EXPECT_EQ(vb::CLng(fila[0]), 0);
    EXPECT_EQ(vb::CLng(fila[1]), 0);
    EXPECT_EQ(vb::CStr(fila[2]), " ");

    // The preset values show what Seleccionar does with them. CODPROV and CODMUN come back as ""
    // and 0 from the stored zeros. The T_ fields keep the values set before loading.
    svr::cT04 leida;
    leida.KeyT04_CSDE(42);
    leida.T_CAT("C");
    leida.T_VAL("V");
    leida.T_PRO("P");
    leida.datT04_CODPROV("20");
    leida.datT04_CODMUN(69);
    EXPECT_TRUE(leida.Existe());
    ASSERT_TRUE(leida.Seleccionar());
    ComoDeclaracion(leida, r);
    EXPECT_EQ(leida.KeyT04_CSDE(), 42);
    EXPECT_EQ(leida.datT04_CODPROV(), "");
    EXPECT_EQ(leida.datT04_CODMUN(), 0);
    EXPECT_EQ(leida.T_CAT(), "C");
    EXPECT_EQ(leida.T_VAL(), "V");
    EXPECT_EQ(leida.T_PRO(), "P");

    // Changes texts, an empty notary, and floats such as 12.75 and 99.99. The floats must read
    // back equal to the set values.
    svr::cT04 cambio = Declaracion(42);
    cambio.datT04_CODCON("PG0");
    cambio.datT04_TIPODOC("2");
    cambio.datT04_NOTFED("");
    cambio.datT04_REFCAT2("R2");
    cambio.datT04_VALORD(5);
    cambio.datT04_EXENTO("X");
    cambio.datT04_PORRED(12.75f);
    cambio.datT04_TIPOIMP(6.5f);
    cambio.datT04_PORBON(99.99f);
    cambio.datT04_IMPBON(0);
    EXPECT_TRUE(cambio.Modificar());
    ASSERT_TRUE(leida.Seleccionar());
    ComoDeclaracion(leida, cambio);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);

    EXPECT_TRUE(leida.Borrar());
    EXPECT_FALSE(leida.Existe());
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 0);
}

// With no row under key 7, Existe answers false but Modificar and Borrar still answer true, and no
// row appears. A failed Seleccionar keeps the key and clears the stored columns as for a fresh
// record; the T_ fields keep their values.
TEST_F(Tabla, T04ClaveSinFila) {
    svr::cT04 r = Declaracion(7);
    EXPECT_FALSE(r.Existe());
    EXPECT_TRUE(r.Modificar());
    EXPECT_TRUE(r.Borrar());
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 0);

    EXPECT_FALSE(r.Seleccionar());
    EXPECT_EQ(r.KeyT04_CSDE(), 7);
    svr::cT04 vacia;
    vacia.KeyT04_CSDE(7);
    ComoDeclaracion(r, vacia);
    EXPECT_EQ(r.datT04_CODPROV(), "");
    EXPECT_EQ(r.datT04_CODMUN(), 0);
    EXPECT_EQ(r.T_CAT(), "1");
    EXPECT_EQ(r.T_VAL(), "2");
    EXPECT_EQ(r.T_PRO(), "S");

    int32_t clave = 7;
    // EsValorCorrecto answers false until a row exists under 7.
    EXPECT_FALSE(r.EsValorCorrecto(clave));
    Declaracion(7).Insertar();
    EXPECT_TRUE(r.EsValorCorrecto(clave));
}

// A second insert under a used key answers true but adds nothing. The first row's PG2 stays.
TEST_F(Tabla, T04SegundaFilaBajoLaMismaClaveSeOmite) {
    EXPECT_TRUE(Declaracion(9).Insertar());
    svr::cT04 otra = Declaracion(9);
    otra.datT04_CODCON("PG1");
    EXPECT_TRUE(otra.Insertar());
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);
    EXPECT_EQ(vb::CStr(Valor("Select T04_CODCON From T04_60XDECLA")), "PG2");
}

// No connection. For keys 0 and -5, every call, Insertar included, answers false and leaves the
// properties untouched.
TEST(cT04SinBase, ClaveCeroONegativaNoEnviaNada) {
    svr::Conexion().Cerrar();
    for (int32_t clave : {0, -5}) {
        svr::cT04 r = Declaracion(clave);
        EXPECT_FALSE(r.Existe()) << clave;
        EXPECT_FALSE(r.Insertar()) << clave;
        EXPECT_FALSE(r.Borrar()) << clave;
        EXPECT_FALSE(r.Modificar()) << clave;
        EXPECT_FALSE(r.Seleccionar()) << clave;
        EXPECT_EQ(r.datT04_CODCON(), "PG2");
    }
}

}  // namespace
