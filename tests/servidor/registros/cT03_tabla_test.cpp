// cT03 on a copy of the user database.
#include "cT03.h"
#include "comun/BaseUsuario.h"

namespace {

using Tabla = BaseUsuario;

// A complete record with no key set. The key comes from Insertar or is set by the test.
svr::cT03 Nueva(const std::string& modelo, const std::string& nombre, int32_t fecha = 20240115,
                double total = 150025) {
    svr::cT03 r;
    r.datT03_REFERENCIA("REF1");
    r.datT03_CSPR(7);
    r.datT03_MODELO(modelo);
    r.datT03_DNISP("12345678Z");
    r.datT03_NOMBRESP(nombre);
    r.datT03_FECHADT(fecha);
    r.datT03_TOTAL(total);
    r.datT03_MONEDA("E");
    return r;
}

// Passes on whatever cT03::Insertar answers. The tests show a new key for a normal insert and 0
// for a transfer.
int32_t Insertar(svr::cT03& r, bool traspaso = false) { return r.Insertar(traspaso); }

// Insertar returns the new key but leaves the record's own key at 0. The empty reference is stored
// as one blank, as the raw query shows.
TEST_F(Tabla, T03InsertarCargarModificarBorrar) {
    svr::cT03 r = Nueva("60A", "D'ARTAGNAN");
    r.datT03_REFERENCIA("");
    const int32_t clave = Insertar(r);
    ASSERT_GT(clave, 0);
    EXPECT_EQ(r.KeyT03_CSDE(), 0) << "the caller stores the new key";
    EXPECT_EQ(vb::CStr(Valor("Select T03_REFERENCIA From T03_COMUNDECLA")), " ");

    svr::cT03 leida;
    leida.KeyT03_CSDE(clave);
    EXPECT_TRUE(leida.Existe());
    ASSERT_TRUE(leida.Seleccionar());
    EXPECT_EQ(leida.KeyT03_CSDE(), clave);
    // Stored as one blank, it loads as the empty text the box shows.
    EXPECT_EQ(leida.datT03_REFERENCIA(), "");
    EXPECT_EQ(leida.datT03_CSPR(), 7);
    EXPECT_EQ(leida.datT03_MODELO(), "60A");
    EXPECT_EQ(leida.datT03_DNISP(), "12345678Z");
    EXPECT_EQ(leida.datT03_NOMBRESP(), "D'ARTAGNAN");
    EXPECT_EQ(leida.datT03_FECHADT(), 20240115);
    EXPECT_EQ(leida.datT03_TOTAL(), 150025);
    EXPECT_EQ(leida.datT03_MONEDA(), "E");

    // A full change, including a zero CSPR, a negative total and accented text. The test expects
    // Modificar to answer false, yet the reload shows every column changed.
    svr::cT03 cambio = Nueva("620", "NUÑEZ, JOSÉ", 20231231, -40);
    cambio.KeyT03_CSDE(clave);
    cambio.datT03_CSPR(0);
    cambio.datT03_MONEDA("P");
    EXPECT_FALSE(cambio.Modificar());
    ASSERT_TRUE(leida.Seleccionar());
    EXPECT_EQ(leida.datT03_CSPR(), 0);
    EXPECT_EQ(leida.datT03_MODELO(), "620");
    EXPECT_EQ(leida.datT03_NOMBRESP(), "NUÑEZ, JOSÉ");
    EXPECT_EQ(leida.datT03_FECHADT(), 20231231);
    EXPECT_EQ(leida.datT03_TOTAL(), -40);
    EXPECT_EQ(leida.datT03_MONEDA(), "P");
    // The update changed the row in place rather than adding one.
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);

    EXPECT_TRUE(leida.Borrar());
    EXPECT_FALSE(leida.Existe());
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);
}

// Keys grow with each normal insert. A transfer under key 500 answers 0, keeps its key and stores
// the row. The next normal key is then above 500, which shows new keys are taken above the highest
// stored key.
TEST_F(Tabla, T03ClaveNuevaSobreTodasLasAnteriores) {
    svr::cT03 r = Nueva("60A", "UNO");
    const int32_t primera = Insertar(r);
    const int32_t segunda = Insertar(r);
    EXPECT_GT(segunda, primera);

    svr::cT03 traspasada = Nueva("60S", "TRASPASADA");
    traspasada.KeyT03_CSDE(500);
    EXPECT_EQ(Insertar(traspasada, true), 0);
    EXPECT_EQ(vb::CStr(Valor("Select T03_NOMBRESP From T03_COMUNDECLA Where T03_CSDE = 500")),
              "TRASPASADA");
    EXPECT_EQ(traspasada.KeyT03_CSDE(), 500);

    const int32_t tercera = Insertar(r);
    EXPECT_GT(tercera, 500);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 4);

    // A transferred row under a key below the highest keeps its key and moves nothing.
    traspasada.KeyT03_CSDE(3);
    Insertar(traspasada, true);
    // The next normal key still goes above the third one.
    EXPECT_GT(Insertar(r), tercera);
}

// A transfer onto an occupied key answers 0, adds no row and leaves the existing row's data as it
// was.
TEST_F(Tabla, T03TraspasoBajoClaveOcupadaSeOmite) {
    svr::cT03 r = Nueva("60A", "PRIMERA");
    r.KeyT03_CSDE(Insertar(r));
    svr::cT03 otra = Nueva("60S", "OTRA");
    otra.KeyT03_CSDE(r.KeyT03_CSDE());
    EXPECT_EQ(Insertar(otra, true), 0);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    ASSERT_TRUE(r.Seleccionar());
    EXPECT_EQ(r.datT03_NOMBRESP(), "PRIMERA");
}

// When Seleccionar finds no row it answers false and keeps key 77. Every other property filled by
// Nueva is cleared back to "" or 0.
TEST_F(Tabla, T03ClaveSinFila) {
    svr::cT03 r = Nueva("60A", "LLENO");
    r.KeyT03_CSDE(77);
    EXPECT_FALSE(r.Existe());
    EXPECT_FALSE(r.Seleccionar());
    EXPECT_EQ(r.KeyT03_CSDE(), 77);
    EXPECT_EQ(r.datT03_REFERENCIA(), "");
    EXPECT_EQ(r.datT03_MODELO(), "");
    EXPECT_EQ(r.datT03_DNISP(), "");
    EXPECT_EQ(r.datT03_NOMBRESP(), "");
    EXPECT_EQ(r.datT03_MONEDA(), "");
    EXPECT_EQ(r.datT03_CSPR(), 0);
    EXPECT_EQ(r.datT03_FECHADT(), 0);
    EXPECT_EQ(r.datT03_TOTAL(), 0);
    int32_t clave = 77;
    // With no row under 77, EsValorCorrecto answers false. After the insert it answers true for
    // the new key, and the record then holds that key.
    EXPECT_FALSE(r.EsValorCorrecto(clave));
    clave = Insertar(r);
    EXPECT_TRUE(r.EsValorCorrecto(clave));
    EXPECT_EQ(r.KeyT03_CSDE(), clave);
}

// With no database open any statement or query would fail: these send none.
TEST(cT03SinBase, ClaveCeroONegativaNoEnviaNada) {
    // Closes the shared connection. For keys 0 and -1, each call must answer false and leave the
    // properties as set; any call that sent a query would fail instead.
    svr::Conexion().Cerrar();
    for (int32_t clave : {0, -1}) {
        svr::cT03 r;
        r.KeyT03_CSDE(clave);
        r.datT03_NOMBRESP("QUEDA");
        EXPECT_FALSE(r.Existe()) << clave;
        EXPECT_FALSE(r.Borrar()) << clave;
        EXPECT_FALSE(r.Modificar()) << clave;
        EXPECT_FALSE(r.Seleccionar()) << clave;
        EXPECT_EQ(r.datT03_NOMBRESP(), "QUEDA");
    }
}

// On an empty table UltimoCSDE throws vb::Error rather than returning a number.
TEST_F(Tabla, T03UltimoCSDEEnTablaVaciaFalla) {
    svr::cT03 r;
    EXPECT_THROW(r.UltimoCSDE(), vb::Error);
}

// Four rows with different models, names, dates, currencies, totals and presenters. The lambda
// fills the name (slot 4) and currency (slot 6) and leaves reference and DNI empty. A cspr of 0 or
// more switches to the presenter search. Column 4 of each result row is T03_NOMBRESP, following
// kInicio's select list.
TEST_F(Tabla, T03BusquedasSobreSQLite) {
    struct Fila {
        const char* modelo;
        const char* nombre;
        int32_t fecha;
        const char* moneda;
        double total;
        int32_t cspr;
    };
    const Fila filas[] = {
        {"60A", "GARCÍA LÓPEZ", 20240110, "E", 300, 7},
        {"60S", "garcia ruiz", 20230105, "E", 100, 0},
        {"620", "D'ARTAGNAN", 20240301, "P", 50000, 7},
        {"60T", "NUÑEZ", 20240201, "E", 200, 3},
    };
    std::vector<int32_t> claves;
    for (const auto& f : filas) {
        svr::cT03 r = Nueva(f.modelo, f.nombre, f.fecha, f.total);
        r.datT03_MONEDA(f.moneda);
        r.datT03_CSPR(f.cspr);
        claves.push_back(Insertar(r));
    }
    auto buscar = [&](vb::Variant e0, std::string e1, vb::Variant e2, std::string e4,
                      std::string e6, int16_t orden, std::string tipo, int32_t cspr = -1) {
        vb::Variant a = vb::Variant::Array(0, 6);
        a(0) = e0;
        a(1) = e1;
        a(2) = e2;
        a(3) = "";
        a(4) = e4;
        a(5) = "";
        a(6) = e6;
        svr::cT03 r;
        std::string sql;
        if (cspr < 0) {
            sql = r.SQLBusqueda(a, orden, tipo);
        } else {
            r.datT03_CSPR(cspr);
            sql = r.SQLDeclaracionesPresentador(a, orden, tipo);
        }
        std::vector<std::string> nombres;
        for (const auto& fila : Filas(sql)) nombres.push_back(vb::CStr(fila[4]));
        return nombres;
    };
    using V = std::vector<std::string>;
    // Order 1 ascending returns the rows in insert order, because keys grow.
    EXPECT_EQ(buscar(0, "", 0, "", "", 1, "ASC"),
              (V{"GARCÍA LÓPEZ", "garcia ruiz", "D'ARTAGNAN", "NUÑEZ"}));
    // The prefix "60" matches 60A, 60S and 60T but not 620. Descending key order puts the last
    // insert first.
    EXPECT_EQ(buscar(0, "60", 0, "", "", 1, "DESC"), (V{"NUÑEZ", "garcia ruiz", "GARCÍA LÓPEZ"}));
    // Key filter ">= third key": the third and fourth rows.
    EXPECT_EQ(buscar(std::to_string(claves[2]), "", 0, "", "", 1, "ASC"), (V{"D'ARTAGNAN", "NUÑEZ"}));
    // Date 20240201 and later: 20240201 then 20240301, in date order.
    EXPECT_EQ(buscar(0, "", "20240201", "", "", 3, "ASC"), (V{"NUÑEZ", "D'ARTAGNAN"}));
    // "garc" matches both the upper- and lower-case names. In ascending name order "GARCÍA LÓPEZ"
    // comes before "garcia ruiz".
    EXPECT_EQ(buscar(0, "", 0, "garc", "", 5, "ASC"), (V{"GARCÍA LÓPEZ", "garcia ruiz"}));
    EXPECT_EQ(buscar(0, "", 0, "D'A", "", 5, "ASC"), (V{"D'ARTAGNAN"}));
    // Order 7 descending: currency P (50000) first, then the E rows by total 300, 200, 100.
    EXPECT_EQ(buscar(0, "", 0, "", "", 7, "DESC"),
              (V{"D'ARTAGNAN", "GARCÍA LÓPEZ", "NUÑEZ", "garcia ruiz"}));
    // Currency "e" matches the E rows, ascending by total: 100, 200, 300.
    EXPECT_EQ(buscar(0, "", 0, "", "e", 7, "ASC"), (V{"garcia ruiz", "NUÑEZ", "GARCÍA LÓPEZ"}));
    // Presenter 7 has two rows; ascending by name, "D'" sorts before "G".
    EXPECT_EQ(buscar(0, "", 0, "", "", 5, "ASC", 7), (V{"D'ARTAGNAN", "GARCÍA LÓPEZ"}));
    // Presenter 3 together with model prefix "6" leaves only the 60T row.
    EXPECT_EQ(buscar(0, "6", 0, "", "", 1, "ASC", 3), (V{"NUÑEZ"}));
}

// Order 9 has no column, leaving "Order by  ASC". The connection answers nullptr for it rather
// than throwing.
TEST_F(Tabla, T03OrdenFueraDeRangoNoAbre) {
    svr::cT03 r;
    vb::Variant a = vb::Variant::Array(0, 6);
    int16_t orden = 9;
    std::string tipo = "ASC";
    EXPECT_EQ(svr::Conexion().openRecordset(r.SQLBusqueda(a, orden, tipo), 8), nullptr);
}

}  // namespace
