// cT05 on a copy of the user database.
#include "Vehiculo.h"
#include "cT05.h"
#include "comun/BaseUsuario.h"
#include "comun/ValoresPorColumna.h"

namespace {

using Tabla = BaseUsuario;

// A vehicle whose make holds a quote, on diesel.
svr::cT05 Diesel(int32_t clave) {
    // Starts from the Vehiculo.h record under the given key, then replaces the make with one
    // holding a quote (the insert must double it inside its literal) and swaps the fuel flags.
    svr::cT05 r = Vehiculo(clave);
    r.datT05_MARCA("L'AUTO 2000");
    r.datT05_GASOLINA("");
    r.datT05_DIESEL("X");
    return r;
}

// Compares every data field of r with e, but neither the key nor FECHAT. Texts are compared with
// sentencia::Cargado of the expected text, the form a text takes once it has been stored and
// loaded again. Numbers and dates are compared as set.
void ComoVehiculo(const svr::cT05& r, const svr::cT05& e) {
    EXPECT_EQ(r.datT05_MARCA(), sentencia::Cargado(e.datT05_MARCA()));
    EXPECT_EQ(r.datT05_POTENCIA(), e.datT05_POTENCIA());
    EXPECT_EQ(r.datT05_GASOLINA(), sentencia::Cargado(e.datT05_GASOLINA()));
    EXPECT_EQ(r.datT05_DIESEL(), sentencia::Cargado(e.datT05_DIESEL()));
    EXPECT_EQ(r.datT05_CILINDRADA(), e.datT05_CILINDRADA());
    EXPECT_EQ(r.datT05_NBASTIDOR(), sentencia::Cargado(e.datT05_NBASTIDOR()));
    EXPECT_EQ(r.datT05_NMATRICULA(), sentencia::Cargado(e.datT05_NMATRICULA()));
    EXPECT_EQ(r.datT05_FECHAM(), e.datT05_FECHAM());
    EXPECT_EQ(r.datT05_ANOS(), e.datT05_ANOS());
    EXPECT_EQ(r.datT05_PRECIOCV(), e.datT05_PRECIOCV());
    EXPECT_EQ(r.datT05_EXENTO(), sentencia::Cargado(e.datT05_EXENTO()));
    EXPECT_EQ(r.datT05_BASEI(), e.datT05_BASEI());
    EXPECT_EQ(r.datT05_TIPOIMP(), e.datT05_TIPOIMP());
}

// One row under key 42 through its whole life: insert, load, update, delete.
TEST_F(Tabla, T05InsertarCargarModificarBorrar) {
    svr::cT05 r = Diesel(42);
    EXPECT_TRUE(r.Insertar());
    EXPECT_EQ(vb::CStr(Valor("Select T05_GASOLINA From T05_620DECLA")), " ");

    svr::cT05 leida;
    leida.KeyT05_CSDE(42);
    leida.FECHAT(19990101);
    EXPECT_TRUE(leida.Existe());
    ASSERT_TRUE(leida.Seleccionar());
    ComoVehiculo(leida, r);
    EXPECT_EQ(leida.KeyT05_CSDE(), 42);
    EXPECT_EQ(leida.FECHAT(), 19990101);

    // Modificar finds its row by the key alone, so a fresh record with new values updates the row
    // that leida then reloads.
    svr::cT05 cambio = Diesel(42);
    cambio.datT05_MARCA("OTRA");
    cambio.datT05_POTENCIA(123.45);
    cambio.datT05_GASOLINA("X");
    cambio.datT05_DIESEL("");
    cambio.datT05_CILINDRADA(9999);
    cambio.datT05_FECHAM(20000101);
    cambio.datT05_ANOS(24);
    cambio.datT05_PRECIOCV(-1);
    cambio.datT05_EXENTO("X");
    cambio.datT05_BASEI(0);
    cambio.datT05_TIPOIMP(0);
    EXPECT_TRUE(cambio.Modificar());
    ASSERT_TRUE(leida.Seleccionar());
    ComoVehiculo(leida, cambio);
    // Still one row, so Modificar updated the row under key 42 and did not add one.
    EXPECT_EQ(Cuenta("T05_620DECLA"), 1);

    EXPECT_TRUE(leida.Borrar());
    EXPECT_FALSE(leida.Existe());
    EXPECT_EQ(Cuenta("T05_620DECLA"), 0);
}

// Key 7 has no row at first.
TEST_F(Tabla, T05ClaveSinFila) {
    svr::cT05 r = Diesel(7);
    EXPECT_FALSE(r.Existe());
    // On a key without a row, Modificar and Borrar still return true, and no row appears.
    EXPECT_TRUE(r.Modificar());
    EXPECT_TRUE(r.Borrar());
    EXPECT_EQ(Cuenta("T05_620DECLA"), 0);

    // A failed load keeps the key and FECHAT (20240301, the one Vehiculo gives) and leaves the
    // data fields as a default record holds them once loaded.
    EXPECT_FALSE(r.Seleccionar());
    EXPECT_EQ(r.KeyT05_CSDE(), 7);
    EXPECT_EQ(r.FECHAT(), 20240301);
    svr::cT05 vacia;
    ComoVehiculo(r, vacia);

    int32_t clave = 7;
    // EsValorCorrecto takes the key by reference. It is false while no row has that key and true
    // once one is inserted.
    EXPECT_FALSE(r.EsValorCorrecto(clave));
    Diesel(7).Insertar();
    EXPECT_TRUE(r.EsValorCorrecto(clave));
}

// A second insert under an existing key returns true but adds nothing, and the first row's make
// stays.
TEST_F(Tabla, T05SegundaFilaBajoLaMismaClaveSeOmite) {
    EXPECT_TRUE(Diesel(9).Insertar());
    svr::cT05 otra = Diesel(9);
    otra.datT05_MARCA("OTRA");
    EXPECT_TRUE(otra.Insertar());
    EXPECT_EQ(Cuenta("T05_620DECLA"), 1);
    EXPECT_EQ(vb::CStr(Valor("Select T05_MARCA From T05_620DECLA")), "L'AUTO 2000");
}

// With the connection closed, keys 0 and -5 make every operation return false without touching the
// database, and the record keeps its data.
TEST(cT05SinBase, ClaveCeroONegativaNoEnviaNada) {
    svr::Conexion().Cerrar();
    for (int32_t clave : {0, -5}) {
        svr::cT05 r = Diesel(clave);
        EXPECT_FALSE(r.Existe()) << clave;
        EXPECT_FALSE(r.Insertar()) << clave;
        EXPECT_FALSE(r.Borrar()) << clave;
        EXPECT_FALSE(r.Modificar()) << clave;
        EXPECT_FALSE(r.Seleccionar()) << clave;
        EXPECT_EQ(r.datT05_MARCA(), "L'AUTO 2000");
    }
}

}  // namespace
