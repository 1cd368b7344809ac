// The declaration lists, the four most recent declarations and the deletion of a declaration,
// on a copy of the user database.
#include <gtest/gtest.h>

#include <functional>

#include "Registros.h"
#include "cDeclaSvr.h"
#include "cT06.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "general.h"
#include "vb/Conversion.h"

namespace {

using partes::Contadores;
using partes::ContribuyenteDirecto;
using partes::Declaracion60A;
using partes::Tercero;
namespace F = SvrQuelva::arrayValoresDeclaracion;
namespace L = SvrQuelva::vBufferListaDeclaraciones;
namespace LC = SvrQuelva::vBufferDeclaracionesContribuyente;
namespace U = SvrQuelva::vBufferUltimasDeclaraciones;
namespace O = SvrQuelva::OrdenDeclaraciones;

// The criteria as the lists start them: 0, "", 0, "", "", "", "".
vb::Variant Criterios() {
    // 0 in CSDE and FECHADT and "" in the text entries put no limit on that field. With these
    // criteria, every stored declaration is listed.
    vb::Variant f = vb::Variant::Array(0, F::Ultimo);
    f(F::CSDE) = 0;
    f(F::MODELO) = "";
    f(F::FECHADT) = 0;
    f(F::REFERENCIA) = "";
    f(F::NOMBRESP) = "";
    f(F::DNISP) = "";
    f(F::MONEDA) = "";
    return f;
}

class Listas : public ::testing::Test {
protected:
    // archivo_ is built from bases_, which works only because bases_ is declared before it. Both
    // server objects point at the same user file, so rows written through them and through
    // archivo_ land in one database.
    Listas() : archivo_(bases_.Mod(), true) {
        decla_.mdbname(bases_.Mod());
        terceros_.mdbname(bases_.Mod());
    }

    // Stores a 60A declaration through the server and returns its new CSDE. cspr is the presenter
    // key the presenter list filters on, and 0 is passed where none is needed.
    int32_t Guardar(int32_t cspr, const std::string& referencia, const std::string& nombre = "GARCIA",
                    int32_t fecha = 20240115) {
        return decla_.GuardarDeclaracion60X(Declaracion60A(cspr, referencia, nombre, "12345678Z", fecha));
    }
    // Copies the common entries 0..MONEDA from a 60A buffer and sets MODELO to "620". It sets
    // MARCA through Ultimo to 0, then makes the six listed text fields "". That second loop must
    // come after the first, or the zeros would overwrite the text.
    int32_t Guardar620(const std::string& referencia) {
        vb::Variant b = Declaracion60A(0, referencia, "PEREZ", "11111111H");
        namespace D620 = SvrQuelva::vBufferDeclaracion620;
        vb::Variant v = vb::Variant::Array(0, D620::Ultimo);
        for (int32_t k = 0; k <= D620::MONEDA; ++k) v(k) = b(k);
        v(D620::MODELO) = "620";
        for (int32_t k = D620::MARCA; k <= D620::Ultimo; ++k) v(k) = 0;
        for (int32_t k : {D620::MARCA, D620::GASOLINA, D620::DIESEL, D620::NBASTIDOR,
                          D620::NMATRICULA, D620::EXENTO})
            v(k) = "";
        return decla_.GuardarDeclaracion620(v);
    }
    // Joins one column over every row of a list (the second index) as "v;v;", so a whole order
    // compares as one string.
    static std::string Columna(const vb::Variant& lista, int32_t columna) {
        std::string r;
        for (int32_t f = 0; f <= lista.UBound(2); ++f) r += vb::CStr(lista(columna, f)) + ";";
        return r;
    }

    BasesPrueba bases_;
    Sqlite archivo_;
    svr::cDeclaSvr decla_;
    svr::cTerceroSvr terceros_;
};

// With no declarations each list returns 0 and still replaces the passed text with an array of one
// row of Empty: 9 columns for the taxpayer list, 8 for the others.
TEST_F(Listas, SinDeclaracionesUnaFilaVacia) {
    struct Caso {
        const char* lista;
        std::function<int32_t(vb::Variant&)> llamar;
        int32_t columnas;
    };
    const Caso casos[] = {
        {"all", [&](vb::Variant& v) { return decla_.dameResultadoBusqueda(Criterios(), v, O::CSDE, "ASC"); }, 8},
        {"presenter", [&](vb::Variant& v) { return decla_.dameDeclaracionesPresentador(Criterios(), v, 3, O::CSDE, "ASC"); }, 8},
        {"taxpayer", [&](vb::Variant& v) { return decla_.dameDeclaracionesContribuyente(Criterios(), v, 9, O::CSDE, "ASC"); }, 9},
    };
    for (const auto& c : casos) {
        vb::Variant v = "as passed";
        EXPECT_EQ(c.llamar(v), 0) << c.lista;
        ASSERT_TRUE(v.isArray()) << c.lista;
        EXPECT_EQ(v.UBound(1), c.columnas - 1) << c.lista;
        EXPECT_EQ(v.UBound(2), 0) << c.lista;
        for (int32_t k = 0; k < c.columnas; ++k) EXPECT_TRUE(v(k, 0).isEmpty()) << c.lista << " " << k;
    }
}

TEST_F(Listas, UnaFilaConSusValores) {
    // The quotes in the reference and the name must pass through storing and listing unchanged.
    const int32_t csde = Guardar(3, "REF'1", "D'ARTAGNAN");
    vb::Variant v;
    ASSERT_EQ(decla_.dameResultadoBusqueda(Criterios(), v, O::CSDE, "ASC"), 1);
    EXPECT_EQ(v.UBound(1), L::Ultimo);
    EXPECT_EQ(v.UBound(2), 0);
    EXPECT_EQ(vb::CLng(v(L::CSDE, 0)), csde);
    EXPECT_EQ(vb::CStr(v(L::MODELO, 0)), "60A");
    EXPECT_EQ(vb::CLng(v(L::FECHADT, 0)), 20240115);
    EXPECT_EQ(vb::CStr(v(L::REFERENCIA, 0)), "REF'1");
    EXPECT_EQ(vb::CStr(v(L::NOMBRESP, 0)), "D'ARTAGNAN");
    EXPECT_EQ(vb::CStr(v(L::DNISP, 0)), "12345678Z");
    EXPECT_EQ(vb::CStr(v(L::MONEDA, 0)), "E");
    EXPECT_EQ(vb::CDbl(v(L::TOTAL, 0)), 150025);
}

TEST_F(Listas, CriteriosYOrden) {
    // Three 60A declarations with their own dates, and a 620 declaration that keeps Guardar's
    // default date of 20240115.
    const int32_t a = Guardar(3, "ALFA", "GARCIA", 20230101);
    const int32_t b = Guardar(4, "BETA", "LOPEZ", 20240101);
    const int32_t c = Guardar(3, "ALBA", "NUÑEZ", 20250101);
    const int32_t d = Guardar620("ZETA");
    auto claves = [&](const vb::Variant& criterios, int16_t orden, const char* tipo) {
        vb::Variant v;
        decla_.dameResultadoBusqueda(criterios, v, orden, tipo);
        return Columna(v, L::CSDE);
    };
    auto con = [](int32_t entrada, const vb::Variant& valor) {
        vb::Variant f = Criterios();
        f(entrada) = valor;
        return f;
    };
    auto lista = [](std::initializer_list<int32_t> ks) {
        std::string r;
        for (int32_t k : ks) r += std::to_string(k) + ";";
        return r;
    };
    EXPECT_EQ(claves(Criterios(), O::CSDE, "ASC"), lista({a, b, c, d}));
    EXPECT_EQ(claves(Criterios(), O::CSDE, "DESC"), lista({d, c, b, a}));
    // "al" finds ALFA and ALBA, listed by reference: ALBA (c), then ALFA (a). "60" finds only the
    // 60A declarations, listed by name descending: NUÑEZ, LOPEZ, GARCIA. A date of 20240101 keeps
    // the declarations dated on or after it: b (20240101), d (20240115), c (20250101).
    EXPECT_EQ(claves(con(F::REFERENCIA, "al"), O::REFERENCIA, "ASC"), lista({c, a}));
    EXPECT_EQ(claves(con(F::MODELO, "60"), O::NOMBRESP, "DESC"), lista({c, b, a}));
    EXPECT_EQ(claves(con(F::FECHADT, "20240101"), O::FECHADT, "ASC"), lista({b, d, c}));
    // A key of b keeps b and every later key, and "62" keeps only the 620 declaration.
    EXPECT_EQ(claves(con(F::CSDE, std::to_string(b)), O::CSDE, "ASC"), lista({b, c, d}));
    EXPECT_EQ(claves(con(F::MODELO, "62"), O::MONEDA, "ASC"), lista({d}));

    vb::Variant v;
    EXPECT_EQ(decla_.dameDeclaracionesPresentador(Criterios(), v, 3, O::CSDE, "ASC"), 2);
    EXPECT_EQ(Columna(v, L::CSDE), lista({a, c}));
    // "Nu" finds NUÑEZ whatever the case, and only among presenter 3's two declarations.
    EXPECT_EQ(decla_.dameDeclaracionesPresentador(con(F::NOMBRESP, "Nu"), v, 3, O::CSDE, "ASC"), 1);
    EXPECT_EQ(Columna(v, L::CSDE), lista({c}));
}

TEST_F(Listas, DeclaracionesDeUnContribuyente) {
    // Taxpayer 9 is a party to otra once (T) and to quince twice (S and T). Taxpayer 10 is a party
    // to quince once.
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 0, 0);
    const int32_t otra = Guardar(3, "OTRA");
    const int32_t quince = Guardar(3, "QUINCE");
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(otra, "T", 1, 9, "12345678Z")));
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(quince, "S", 1, 9, "12345678Z")));
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(quince, "T", 1, 9, "12345678Z")));
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(quince, "T", 2, 10, "11111111H")));

    // ConjuntoDeclaraciones goes through the shared connection, so it is opened on the test file
    // first and closed after both calls.
    svr::Conexion().InicializaBD(bases_.Mod());
    svr::cT06 t;
    t.datT06_CSCO(9);
    const std::string conjunto = t.ConjuntoDeclaraciones();
    t.datT06_CSCO(44);
    const std::string ninguno = t.ConjuntoDeclaraciones();
    svr::Conexion().Cerrar();
    // The set holds one key per party row, so quince appears twice. A taxpayer with no party rows
    // gives "(0)".
    EXPECT_EQ(conjunto, "(" + std::to_string(otra) + "," + std::to_string(quince) + "," +
                            std::to_string(quince) + ")");
    EXPECT_EQ(ninguno, "(0)");

    vb::Variant v;
    // The list also gives one row per party: quince twice, with S and T in either order because
    // the keys are equal, then otra.
    ASSERT_EQ(decla_.dameDeclaracionesContribuyente(Criterios(), v, 9, O::CSDE, "DESC"), 3);
    EXPECT_EQ(v.UBound(1), LC::Ultimo);
    EXPECT_EQ(vb::CLng(v(LC::CSDE, 0)), quince);
    EXPECT_EQ(vb::CLng(v(LC::CSDE, 1)), quince);
    EXPECT_EQ(vb::CStr(v(LC::CLAVEST, 0)) + vb::CStr(v(LC::CLAVEST, 1)) == "ST" ||
                  vb::CStr(v(LC::CLAVEST, 0)) + vb::CStr(v(LC::CLAVEST, 1)) == "TS",
              true);
    EXPECT_EQ(vb::CLng(v(LC::CSDE, 2)), otra);
    EXPECT_EQ(vb::CStr(v(LC::CLAVEST, 2)), "T");
    EXPECT_EQ(vb::CStr(v(LC::REFERENCIA, 2)), "OTRA");

    vb::Variant f = Criterios();
    f(F::REFERENCIA) = "QUI";
    // The reference filter keeps both rows of quince. Taxpayer 10 has one row, and taxpayer 44 has
    // none.
    EXPECT_EQ(decla_.dameDeclaracionesContribuyente(f, v, 9, O::CSDE, "ASC"), 2);
    EXPECT_EQ(decla_.dameDeclaracionesContribuyente(Criterios(), v, 10, O::CSDE, "ASC"), 1);
    EXPECT_EQ(decla_.dameDeclaracionesContribuyente(Criterios(), v, 44, O::CSDE, "ASC"), 0);
}

TEST_F(Listas, UltimasDeclaraciones) {
    vb::Variant v = "as passed";
    decla_.ObtenerUltimasDeclaraciones(v);
    // Unlike the lists, this array is indexed by row first and by field second, and it has a fixed
    // number of rows even when nothing is stored.
    EXPECT_EQ(v.UBound(1), U::UltimaFila);
    EXPECT_EQ(v.UBound(2), U::Ultimo);
    for (int32_t i = 0; i <= U::UltimaFila; ++i) EXPECT_TRUE(v(i, U::CSDE).isEmpty());

    const int32_t primera = Guardar(0, "UNO", "PRIMERA");
    const int32_t segunda = Guardar620("DOS");
    decla_.ObtenerUltimasDeclaraciones(v);
    // Newest first: the 620 stored last fills row 0, and the rows with nothing left to show stay
    // Empty in every field.
    EXPECT_EQ(vb::CLng(v(0, U::CSDE)), segunda);
    EXPECT_EQ(vb::CStr(v(0, U::MODELO)), "620");
    EXPECT_EQ(vb::CLng(v(1, U::CSDE)), primera);
    EXPECT_EQ(vb::CStr(v(1, U::NOMBRESP)), "PRIMERA");
    for (int32_t j = 0; j <= U::Ultimo; ++j) {
        EXPECT_TRUE(v(2, j).isEmpty());
        EXPECT_TRUE(v(3, j).isEmpty());
    }

    int32_t ultima = 0;
    for (int i = 0; i < 4; ++i) ultima = Guardar(0, "MAS", "N" + std::to_string(i));
    decla_.ObtenerUltimasDeclaraciones(v);
    // After six saves the rows hold the four highest keys in descending order. Each save's key is
    // expected to be one above the one before.
    for (int32_t i = 0; i <= U::UltimaFila; ++i) EXPECT_EQ(vb::CLng(v(i, U::CSDE)), ultima - i);
    EXPECT_EQ(vb::CStr(v(0, U::NOMBRESP)), "N3");
}

// A subject liable and two transferors: 1 off each counter of its role, then the rows go.
TEST_F(Listas, BorrarTercerosBajaLosContadores) {
    // Trace: taxpayer 1 is S and goes from 2/5 to 1/5. Taxpayer 2 is T and goes from 4/1 to 4/0.
    // Taxpayer 3 is already at 0 and stays there. The row for 77 has no taxpayer, and the row of
    // the other declaration stays.
    ContribuyenteDirecto(archivo_, 1, "12345678Z", 2, 5);
    ContribuyenteDirecto(archivo_, 2, "11111111H", 4, 1);
    ContribuyenteDirecto(archivo_, 3, "22222222J", 0, 0);  // already 0: stays 0
    const int32_t csde = Guardar(0, "BORRAR");
    const int32_t otra = Guardar(0, "QUEDA");
    archivo_.Ejecutar(
        "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO) VALUES (" +
        std::to_string(csde) + ", 'S', 1, 1), (" + std::to_string(csde) + ", 'T', 1, 2), (" +
        std::to_string(csde) + ", 'T', 2, 3), (" + std::to_string(csde) + ", 'T', 3, 77), (" +
        std::to_string(otra) + ", 'T', 1, 1)");
    decla_.BorrarTerceros(csde);
    EXPECT_EQ(Contadores(archivo_, 1), "1/5");
    EXPECT_EQ(Contadores(archivo_, 2), "4/0");
    EXPECT_EQ(Contadores(archivo_, 3), "0/0");
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS Where T06_CSDE = " + std::to_string(csde)), 0);
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS"), 1);
    EXPECT_EQ(archivo_.Cuenta("T03_COMUNDECLA"), 2);
    // The rest of the taxpayer's row is rewritten as it was.
    EXPECT_EQ(archivo_.Valor("Select T02_LETRAC || T02_ESCALERAC || T02_NOMMUNC From "
                             "T02_CONTRIBUYENTES Where T02_CSCO = 1"),
              "B PUEBLO");
}

TEST_F(Listas, ContribuyenteDosVecesEnLaDeclaracion) {
    // The three inserts raise 3/3 to 4/5, adding one S and two T. Deleting takes off one for each
    // party row, even though all three are the same taxpayer.
    ContribuyenteDirecto(archivo_, 1, "12345678Z", 3, 3);
    const int32_t csde = Guardar(0, "DOBLE");
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(csde, "S", 1, 1, "12345678Z")));
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(csde, "T", 1, 1, "12345678Z")));
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(csde, "T", 2, 1, "12345678Z")));
    EXPECT_EQ(Contadores(archivo_, 1), "4/5");
    decla_.BorrarTerceros(csde);
    EXPECT_EQ(Contadores(archivo_, 1), "3/3");
}

// Each deletion member takes effect whole or not at all, and leaves the file free.
TEST_F(Listas, BorrarTercerosEnteroONada) {
    ContribuyenteDirecto(archivo_, 1, "12345678Z", 2, 5);
    const int32_t csde = Guardar(0, "BORRAR");
    ASSERT_TRUE(terceros_.InsertarTercero(Tercero(csde, "S", 1, 1, "12345678Z")));
    archivo_.Ejecutar("CREATE TRIGGER no_borrar BEFORE DELETE ON T06_TERCEROS "
                      "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // The trigger makes the row delete fail. The counter is still 3/5, the 2/5 plus the one
    // insert, so the decrement was undone along with it. PuedeEscribir shows that no lock was left
    // behind.
    EXPECT_NE(ErrorDe([&] { decla_.BorrarTerceros(csde); }), 0);
    EXPECT_TRUE(archivo_.PuedeEscribir());
    EXPECT_EQ(Contadores(archivo_, 1), "3/5");
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS"), 1);
}

TEST_F(Listas, BorrarPartesDeLaDeclaracion) {
    const int32_t a = Guardar(0, "A");
    const int32_t b = Guardar620("B");
    struct Caso {
        const char* modelo;
        int32_t csde;
        int32_t quedan60x;
        int32_t quedan620;
    };
    // The model must match exactly, case included, and must be the one stored for that key. "60a",
    // "", a 620 model on a 60A key and "60S" on a 620 key delete nothing. Only "620" on b and
    // "60A" on a remove their part rows.
    const Caso casos[] = {
        {"60a", a, 1, 1}, {"", a, 1, 1}, {"620", a, 1, 1}, {"60S", b, 1, 1},
        {"620", b, 1, 0}, {"60A", a, 0, 0},
    };
    for (const auto& c : casos) {
        decla_.BorrarDatosNoComunes(c.csde, c.modelo);
        EXPECT_EQ(archivo_.Cuenta("T04_60XDECLA"), c.quedan60x) << c.modelo;
        EXPECT_EQ(archivo_.Cuenta("T05_620DECLA"), c.quedan620) << c.modelo;
    }
    // A key of 0 matches no declaration and removes nothing.
    decla_.BorrarDeclaracion(0);
    EXPECT_EQ(archivo_.Cuenta("T03_COMUNDECLA"), 2);
    decla_.BorrarDeclaracion(a);
    EXPECT_EQ(archivo_.Cuenta("T03_COMUNDECLA Where T03_CSDE = " + std::to_string(a)), 0);
    EXPECT_EQ(archivo_.Cuenta("T03_COMUNDECLA"), 1);

    archivo_.Ejecutar("CREATE TRIGGER no_borrar BEFORE DELETE ON T03_COMUNDECLA "
                      "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // When the trigger refuses the delete, the call raises, the row stays, and the file can still
    // be written.
    EXPECT_NE(ErrorDe([&] { decla_.BorrarDeclaracion(b); }), 0);
    EXPECT_TRUE(archivo_.PuedeEscribir());
    EXPECT_EQ(archivo_.Cuenta("T03_COMUNDECLA"), 1);
}

TEST_F(Listas, ListaQueNoSePuedeAbrirEsUnError) {
    // With the parties table gone, the taxpayer list raises error 91. The failed list must not
    // leave the file locked.
    archivo_.Ejecutar("DROP TABLE T06_TERCEROS");
    vb::Variant v;
    EXPECT_EQ(ErrorDe([&] { decla_.dameDeclaracionesContribuyente(Criterios(), v, 9, O::CSDE, "ASC"); }), 91);
    EXPECT_TRUE(archivo_.PuedeEscribir());
}

}  // namespace
