// cT01 on a copy of the user database, held open as a service member holds it.
#include "Nuevo.h"
#include "cT01.h"
#include "comun/BaseUsuario.h"

namespace {

using TablaT01 = BaseUsuario;

// Takes the record by value, inserts it and reads back the key stored for its identity number. The
// insert's result is checked inside, so a refused insert fails the calling test.
int32_t Insertar(svr::cT01 p, bool traspaso = false) {
    EXPECT_TRUE(p.Insertar(traspaso));
    return p.ObtenerCodigoPresentador();
}

TEST_F(TablaT01, InsertarYSeleccionar) {
    const int32_t clave = Insertar(Nuevo("12345678Z", "D'ARTAGNAN"));
    ASSERT_GT(clave, 0);
    svr::cT01 leido;
    leido.KeyT01_CSPR(clave);
    ASSERT_TRUE(leido.Seleccionar());
    EXPECT_EQ(leido.KeyT01_CSPR(), clave);
    EXPECT_EQ(leido.datT01_DNIP(), "12345678Z");
    EXPECT_EQ(leido.datT01_NOMBREP(), "D'ARTAGNAN");
    EXPECT_EQ(leido.datT01_VIAP(), "CL");
    EXPECT_EQ(leido.datT01_DOMICILIOP(), "MAYOR");
    EXPECT_EQ(leido.datT01_NUMEROP(), 12);
    EXPECT_EQ(leido.datT01_LETRAP(), "B");
    EXPECT_EQ(leido.datT01_ESCALERAP(), "");
    EXPECT_EQ(leido.datT01_PISOP(), "3");
    EXPECT_EQ(leido.datT01_MANOP(), "IZD");
    // Codes come back as the stored numbers, without leading zeros...
    EXPECT_EQ(leido.datT01_CODPROVP(), "1");
    EXPECT_EQ(leido.datT01_CODPOSP(), "1001");
    EXPECT_EQ(leido.datT01_CODMUNP(), "0");
    EXPECT_EQ(leido.datT01_NOMMUNP(), "GASTEIZ");
    // ...but a telephone keeps its nine digits, so it passes its own check when saved again.
    EXPECT_EQ(leido.datT01_TELEFONOP(), "012345678");
    // The column holds the number 12345678. The leading zero seen above is restored on reading.
    EXPECT_EQ(Valor("Select T01_TELEFONOP From T01_PRESENTADORES"), vb::Variant(12345678));
    // The empty staircase is stored as an empty string, not as null.
    EXPECT_EQ(vb::CStr(Valor("Select T01_ESCALERAP From T01_PRESENTADORES")), "");
    EXPECT_FALSE(Valor("Select T01_ESCALERAP From T01_PRESENTADORES").isNull());
}

// Each case deletes its row, so the same identity number can be inserted again. An empty or
// all-letter telephone reads back "0", and digits with leading zeros come back as nine digits.
TEST_F(TablaT01, TelefonoLeido) {
    struct Caso {
        std::string guardado, leido;
    } casos[] = {{"", "0"}, {"943123456", "943123456"}, {"012345678", "012345678"},
                 {"000000001", "000000001"}, {"ABCDEFGHI", "0"}};
    for (const auto& c : casos) {
        svr::cT01 p = Nuevo("12345678Z", "X");
        p.datT01_TELEFONOP(c.guardado);
        svr::cT01 leido;
        leido.KeyT01_CSPR(Insertar(p));
        leido.Seleccionar();
        EXPECT_EQ(leido.datT01_TELEFONOP(), c.leido) << c.guardado;
        leido.Borrar();
    }
}

// A failed select also clears what Nuevo filled: key and street number become 0, and each text
// becomes empty.
TEST_F(TablaT01, SeleccionarSinFilaLimpia) {
    svr::cT01 p = Nuevo("12345678Z", "X");
    p.KeyT01_CSPR(99);
    EXPECT_FALSE(p.Seleccionar());
    EXPECT_EQ(p.KeyT01_CSPR(), 0);
    EXPECT_EQ(p.datT01_NUMEROP(), 0);
    // Goes through the addresses of the getters' results, one per text field.
    for (const auto* t : {&p.datT01_DNIP(), &p.datT01_NOMBREP(), &p.datT01_VIAP(),
                          &p.datT01_DOMICILIOP(), &p.datT01_LETRAP(), &p.datT01_ESCALERAP(),
                          &p.datT01_PISOP(), &p.datT01_MANOP(), &p.datT01_CODPROVP(),
                          &p.datT01_CODPOSP(), &p.datT01_CODMUNP(), &p.datT01_NOMMUNP(),
                          &p.datT01_TELEFONOP()})
        EXPECT_EQ(*t, "");
}

// Existe needs the key and the number on the same row. DniDuplicado counts rows with the number
// under any other key. Key 0 is no real key, so every such row counts. An empty number is never
// found or duplicated.
TEST_F(TablaT01, ExisteYDniDuplicado) {
    const int32_t a = Insertar(Nuevo("12345678Z", "A"));
    const int32_t b = Insertar(Nuevo("87654321X", "B"));
    svr::cT01 p;
    p.KeyT01_CSPR(a);
    p.datT01_DNIP("12345678Z");
    EXPECT_TRUE(p.Existe());
    EXPECT_FALSE(p.DniDuplicado()) << "its own row is not counted";
    p.datT01_DNIP("87654321X");
    EXPECT_FALSE(p.Existe());
    EXPECT_TRUE(p.DniDuplicado());
    p.KeyT01_CSPR(0);
    EXPECT_FALSE(p.Existe());
    EXPECT_TRUE(p.DniDuplicado()) << "key 0 counts every row with the number";
    EXPECT_TRUE(p.ExistePresenAlta());
    EXPECT_EQ(p.ObtenerCodigoPresentador(), b);
    p.datT01_DNIP("");
    EXPECT_FALSE(p.DniDuplicado());
    EXPECT_FALSE(p.ExistePresenAlta());
    EXPECT_EQ(p.ObtenerCodigoPresentador(), 0);
    p.datT01_DNIP("11111111H");
    EXPECT_FALSE(p.ExistePresenAlta());
    EXPECT_EQ(p.ObtenerCodigoPresentador(), 0);
}

// Key 500 has no row, yet Modificar and Borrar report true, so true does not mean a row changed.
// Keys 0 and -3 return false. The one stored row keeps its name "A".
TEST_F(TablaT01, BorrarYModificarSinFila) {
    Insertar(Nuevo("12345678Z", "A"));
    svr::cT01 p = Nuevo("12345678Z", "CAMBIADO");
    p.KeyT01_CSPR(500);
    EXPECT_TRUE(p.Modificar());
    EXPECT_TRUE(p.Borrar());
    p.KeyT01_CSPR(0);
    EXPECT_FALSE(p.Modificar());
    EXPECT_FALSE(p.Borrar());
    p.KeyT01_CSPR(-3);
    EXPECT_FALSE(p.Modificar());
    EXPECT_FALSE(p.Borrar());
    EXPECT_EQ(Cuenta("T01_PRESENTADORES"), 1);
    EXPECT_EQ(vb::CStr(Valor("Select T01_NOMBREP From T01_PRESENTADORES")), "A");
}

// The code "069" is stored and read back as 69, and the emptied telephone reads back as "0".
TEST_F(TablaT01, ModificarReescribeLaFila) {
    const int32_t clave = Insertar(Nuevo("12345678Z", "A"));
    svr::cT01 p = Nuevo("87654321X", "NUÑEZ");
    p.KeyT01_CSPR(clave);
    p.datT01_CODPROVP("20");
    p.datT01_CODPOSP("20069");
    p.datT01_CODMUNP("069");
    p.datT01_TELEFONOP("");
    EXPECT_TRUE(p.Modificar());
    svr::cT01 leido;
    leido.KeyT01_CSPR(clave);
    ASSERT_TRUE(leido.Seleccionar());
    EXPECT_EQ(leido.datT01_DNIP(), "87654321X");
    EXPECT_EQ(leido.datT01_NOMBREP(), "NUÑEZ");
    EXPECT_EQ(leido.datT01_CODPROVP(), "20");
    EXPECT_EQ(leido.datT01_CODPOSP(), "20069");
    EXPECT_EQ(leido.datT01_CODMUNP(), "69");
    EXPECT_EQ(leido.datT01_TELEFONOP(), "0");
}

// An ordinary insert without an identity number is refused and adds no row. The transfer insert
// stores the given key 41.
TEST_F(TablaT01, InsertarSinDniYTraspaso) {
    svr::cT01 sinDni = Nuevo("", "SIN DNI");
    bool normal = false;
    EXPECT_FALSE(sinDni.Insertar(normal));
    EXPECT_EQ(Cuenta("T01_PRESENTADORES"), 0);

    sinDni.KeyT01_CSPR(41);
    bool traspaso = true;
    EXPECT_TRUE(sinDni.Insertar(traspaso));
    EXPECT_EQ(vb::CLng(Valor("Select T01_CSPR From T01_PRESENTADORES Where T01_NOMBREP='SIN DNI'")), 41);
    // A key already stored is skipped at row level, without an error.
    EXPECT_TRUE(sinDni.Insertar(traspaso));
    EXPECT_EQ(Cuenta("T01_PRESENTADORES"), 1);
}

// The count takes every model, and key 0 is counted like any other key.
TEST_F(TablaT01, DeclaracionesDeTodosLosModelos) {
    svr::Conexion().execute(
        "Insert into T03_COMUNDECLA (T03_CSPR, T03_MODELO) Values (5, '60A'), (5, '620'), "
        "(5, '60T'), (6, '60S'), (0, '60A')");
    struct Caso {
        int32_t clave, cuenta;
    } casos[] = {{5, 3}, {6, 1}, {7, 0}, {0, 1}};
    for (const auto& c : casos) {
        svr::cT01 p;
        p.KeyT01_CSPR(c.clave);
        EXPECT_EQ(p.DeclaracionesPresentador(), c.cuenta) << c.clave;
    }
}

// With the shared connection closed, Seleccionar raises ObjectVariableNotSet instead of returning
// false.
TEST_F(TablaT01, ConsultaQueNoSeAbreEsUnError) {
    svr::Conexion().Cerrar();
    svr::cT01 p;
    p.KeyT01_CSPR(1);
    try {
        p.Seleccionar();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ObjectVariableNotSet);
    }
}

}  // namespace
