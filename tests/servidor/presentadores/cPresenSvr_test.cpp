// The presenter service on copies of both databases.
#include <type_traits>
#include <vector>

#include "BasePresentadores.h"
#include "comun/ListaGrande.h"

namespace {

namespace P = SvrQuelva::vBufferPresentador;
namespace L = SvrQuelva::vBufferListaPresentadores;

using Guardar = BasePresentadores;
using Cargar = BasePresentadores;
using Lista = BasePresentadores;
using Otros = BasePresentadores;

// Saves one record vector the ordinary way, with the flag false and row 0; Traspaso below passes
// true with a two-dimensional array and picks the record by its column index instead.
int16_t GuardarNormal(svr::cPresenSvr& s, const vb::Variant& v) { return s.GuardarPresentador(v, false, 0); }

// The cases run in order on the same database, so each one sees the rows the earlier ones left.
// Response 1 is a new record whose number another row holds, 2 an existing one changed to
// another's number, 3 a key with no row, a negative key or a new record without a number, and 0 a
// save that went through.
TEST_F(Guardar, CodigosDeRespuesta) {
    Presentador(3, "12345678Z", "ANTIGUO");
    Presentador(4, "87654321X", "OTRO");
    struct Caso {
        const char* que;
        int32_t clave;
        std::string dni;
        int16_t respuesta;
        // Row count after the case, which grows only when a new record is accepted.
        int presentadores;  // rows afterwards
        std::string nombreDe3;
    } casos[] = {
        {"new, identity number of another", 0, "87654321X", 1, 2, "ANTIGUO"},
        {"changed to the number of another", 3, "87654321X", 2, 2, "ANTIGUO"},
        {"same number, rewritten", 3, "12345678Z", 0, 2, "CAMBIO 3"},
        {"changed to a free number", 3, "11111111H", 0, 2, "CAMBIO 3"},
        {"key of a row gone", 9, "22222222J", 3, 2, "CAMBIO 3"},
        {"negative key", -2, "33333333P", 3, 2, "CAMBIO 3"},
        {"new without identity number", 0, "", 3, 2, "CAMBIO 3"},
        {"new, free number", 0, "44444444A", 0, 3, "CAMBIO 3"},
    };
    // Vector names each record "CAMBIO <key>", so row 3 reads "CAMBIO 3" from the first accepted
    // rewrite of key 3 onwards, and no refused case changes it back.
    for (const auto& c : casos) {
        EXPECT_EQ(GuardarNormal(svr_, Vector(c.clave, c.dni, "CAMBIO " + std::to_string(c.clave))),
                  c.respuesta)
            << c.que;
        EXPECT_EQ(Presentadores(), c.presentadores) << c.que;
        EXPECT_EQ(Valor("Select T01_NOMBREP From T01_PRESENTADORES Where T01_CSPR=3"), c.nombreDe3) << c.que;
    }
    // The fourth case, the last to touch key 3, leaves its free number on the row.
    EXPECT_EQ(Valor("Select T01_DNIP From T01_PRESENTADORES Where T01_CSPR=3"), "11111111H");
    // The new record was sent with key 0 and is stored above the highest key 4.
    EXPECT_GT(svr_.ObtenerCodigoPresentador("44444444A"), 4) << "the database numbers a new key";
}

// Two records go in as columns 0 and 1 of one array and are saved with the flag true. They keep
// the keys 17 and 23 they carry. The second is accepted with no identity number, which the
// ordinary save answers with 3.
TEST_F(Guardar, Traspaso) {
    vb::Variant filas = vb::Variant::Array(0, P::Ultimo, 0, 1);
    for (int32_t i = 0; i <= 1; ++i) {
        vb::Variant v = Vector(i == 0 ? 17 : 23, i == 0 ? "12345678Z" : "", "FILA");
        // Copies each position of the record vector into column i.
        for (int32_t k = 0; k <= P::Ultimo; ++k) filas(k, i) = v(k);
    }
    for (int32_t i = 0; i <= 1; ++i) EXPECT_EQ(svr_.GuardarPresentador(filas, true, i), 0);
    EXPECT_EQ(Valor("Select group_concat(T01_CSPR) From T01_PRESENTADORES"), "17,23");
}

// A record saved through the service and loaded back. Codes return as numbers without leading
// zeros: "01" becomes "1" and "01001" becomes "1001". The empty municipality code comes back "0",
// and the apostrophe in the name survives.
TEST_F(Cargar, VectorDelPresentador) {
    ASSERT_EQ(GuardarNormal(svr_, Vector(0, "12345678Z", "O'NEILL")), 0);
    const int32_t clave = svr_.ObtenerCodigoPresentador("12345678Z");
    vb::Variant v;
    svr_.CargarPresentador(clave, v);
    ASSERT_EQ(v.LBound(), 0);
    ASSERT_EQ(v.UBound(), P::Ultimo);
    const vb::Variant esperado[] = {clave, "12345678Z", "O'NEILL", "CL", "MAYOR", 12, "B", "", "3",
                                    "IZD", "1", "1001", "0", "GASTEIZ", "012345678"};
    // Checked at compile time, so a position added to the record breaks the build instead of going
    // unchecked.
    static_assert(std::extent_v<decltype(esperado)> == P::Ultimo + 1, "one value for each position of the record");
    for (int32_t k = 0; k <= P::Ultimo; ++k) EXPECT_EQ(v(k), esperado[k]) << k;

    // Preset to "x" so the checks show the call overwrites both strings.
    std::string dni = "x", nombre = "x";
    svr_.ObtenerDNINombrePresentador(clave, dni, nombre);
    EXPECT_EQ(dni, "12345678Z");
    EXPECT_EQ(nombre, "O'NEILL");
}

// With no row for key 8, the vector that held a string is replaced by a full record. It has 0 at
// the key and street-number positions, 0 and 5, which the index list skips, and an empty string at
// every other position.
TEST_F(Cargar, ClaveSinFila) {
    vb::Variant v = "previous";
    svr_.CargarPresentador(8, v);
    ASSERT_EQ(v.UBound(), P::Ultimo);
    EXPECT_EQ(v(P::CSPR), vb::Variant(0));
    EXPECT_EQ(v(P::NUMEROP), vb::Variant(0));
    for (int32_t k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(v(k), vb::Variant("")) << k;
    std::string dni = "x", nombre = "x";
    // A missing key also clears both strings that were passed in.
    svr_.ObtenerDNINombrePresentador(8, dni, nombre);
    EXPECT_EQ(dni, "");
    EXPECT_EQ(nombre, "");
}

// Search filter of three positions: 0 is set to 0, 1 is a name prefix and 2 an identity-number
// prefix. An empty string adds no condition.
vb::Variant Filtro(const std::string& nombre, const std::string& dni) {
    vb::Variant f = vb::Variant::Array(0, 2);
    f(0) = 0;
    f(1) = nombre;
    f(2) = dni;
    return f;
}

// A search with no match returns 0. The vector is still two-dimensional, with a single column
// (upper bound 0) whose cells are all empty.
TEST_F(Lista, SinResultado) {
    Presentador(1, "12345678Z", "GARCIA");
    vb::Variant v;
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("ZZ", ""), v, 1), 0);
    ASSERT_EQ(v.dims(), 2);
    EXPECT_EQ(v.UBound(1), L::Ultimo);
    EXPECT_EQ(v.UBound(2), 0);
    for (int32_t k = 0; k <= L::Ultimo; ++k) EXPECT_TRUE(v(k, 0).isEmpty()) << k;
}

// Municipality 69 is named from the reference table. Codes "0" and "998" keep the stored name. Key
// 4 stores no name and lists "". Key 1 has four declarations and key 3 one.
TEST_F(Lista, FilasColumnasYOrden) {
    // 69 is held by the reference table; 998 is not, so its row keeps the stored name.
    Presentador(1, "33333333P", "ÑANDU", "69", "NOMBRE GUARDADO");
    Presentador(2, "11111111H", "NUÑEZ", "0", "BILBAO");
    Presentador(3, "22222222J", "nuevo", "998", "DESAPARECIDO");
    Presentador(4, "44444444A", "OTRO");
    Declaracion(1, "60A");
    Declaracion(1, "620");
    Declaracion(1, "60S");
    Declaracion(1, "60T");
    Declaracion(3, "620");
    // The capital's name is read from the reference database instead of being written into the
    // test.
    const std::string capital = Sqlite(bases_.Lec()).Valor("Select T08_NOMMUN From T08_MUNICIPIOS Where T08_CODMUN=69");
    ASSERT_FALSE(capital.empty());

    // By name in the Spanish order, case aside: E before Ñ, Ñ after N.
    vb::Variant v;
    // Order 1 sorts by name, and the result holds one column per row.
    ASSERT_EQ(svr_.dameResultadoBusqueda(Filtro("", ""), v, 1), 4);
    ASSERT_EQ(v.UBound(2), 3);
    struct Fila {
        int32_t clave;
        std::string nombre, dni, domicilio, municipio;
        int32_t declaraciones;
    } esperadas[] = {
        {3, "nuevo", "22222222J", "CALLE nuevo", "DESAPARECIDO", 1},
        {2, "NUÑEZ", "11111111H", "CALLE NUÑEZ", "BILBAO", 0},
        {1, "ÑANDU", "33333333P", "CALLE ÑANDU", capital, 4},
        {4, "OTRO", "44444444A", "CALLE OTRO", "", 0},
    };
    for (int32_t i = 0; i <= 3; ++i) {
        const auto& e = esperadas[i];
        EXPECT_EQ(v(L::CSPR, i), vb::Variant(e.clave)) << i;
        EXPECT_EQ(v(L::NOMBREP, i), vb::Variant(e.nombre)) << i;
        EXPECT_EQ(v(L::DNIP, i), vb::Variant(e.dni)) << i;
        EXPECT_EQ(v(L::DOMICILIOP, i), vb::Variant(e.domicilio)) << i;
        EXPECT_EQ(v(L::NOMMUN, i), vb::Variant(e.municipio)) << i;
        EXPECT_EQ(v(L::NUMDECLA, i), vb::Variant(e.declaraciones)) << i;
    }

    // Order 2 sorts by identity number: 11111111H, 22222222J, 33333333P, 44444444A gives keys 2,
    // 3, 1, 4. The prefix "nu" matches "nuevo" and "NUÑEZ" whatever the case, but not "ÑANDU". Two
    // filters together must both match.
    struct Busqueda {
        std::string nombre, dni;
        int16_t orden;
        std::vector<int32_t> claves;
    } busquedas[] = {
        {"", "", 2, {2, 3, 1, 4}},
        {"nu", "", 1, {3, 2}},
        {"", "2", 1, {3}},
        {"NU", "1", 2, {2}},
    };
    for (const auto& b : busquedas) {
        const int32_t n = svr_.dameResultadoBusqueda(Filtro(b.nombre, b.dni), v, b.orden);
        std::vector<int32_t> claves;
        // Only the first n columns are read, the count the call returned.
        for (int32_t i = 0; i < n; ++i) claves.push_back(vb::CLng(v(L::CSPR, i)));
        EXPECT_EQ(claves, b.claves) << b.nombre << "/" << b.dni << "/" << b.orden;
    }
}

// In the name prefix, "#" matches only a digit, so "A#" finds "A1 GESTORES" alone. "?" matches any
// character and finds both.
TEST_F(Lista, ComodinesDelPrefijo) {
    Presentador(1, "12345678Z", "A1 GESTORES");
    Presentador(2, "87654321X", "AB GESTORES");
    vb::Variant v;
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("A#", ""), v, 1), 1);
    EXPECT_EQ(vb::CLng(v(L::CSPR, 0)), 1);
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("A?", ""), v, 1), 2);
}

// With the reference database pointed at a missing file, a list whose only row keeps its
// municipality by name still succeeds. Once a row with code 69 needs the reference table, the
// search raises vb::Error.
TEST_F(Lista, ReferenciaQueNoSeAbre) {
    Presentador(1, "12345678Z", "FUERA", "0", "BILBAO");
    svr_.mdbnameL(bases_.Ruta("no-existe.mdb"));
    vb::Variant v;
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("", ""), v, 1), 1) << "no row needs the reference";
    Presentador(2, "87654321X", "DENTRO", "69");
    EXPECT_THROW(svr_.dameResultadoBusqueda(Filtro("", ""), v, 1), vb::Error);
}

// Every one of the many rows must come back whole: its declaration count, and a stored name
// exactly when its code is "0" or "998".
TEST_F(Lista, MilesDePresentadoresEnteros) {
    lista_grande::Llenar(bases_.Mod());
    vb::Variant v;
    ASSERT_EQ(svr_.dameResultadoBusqueda(Filtro("", ""), v, 2), lista_grande::kPresentadores);
    ASSERT_EQ(v.UBound(2), lista_grande::kPresentadores - 1);
    int64_t declaraciones = 0;
    for (int32_t i = 0; i < lista_grande::kPresentadores; ++i) {
        EXPECT_EQ(v(L::NUMDECLA, i), vb::Variant(lista_grande::kDeclaracionesPorPresentador)) << i;
        declaraciones += vb::CLng(v(L::NUMDECLA, i));
        const int32_t clave = vb::CLng(v(L::CSPR, i));
        const std::string codigo = lista_grande::Codigo(clave);
        const bool guardado = codigo == "0" || codigo == "998";
        EXPECT_EQ(v(L::NOMMUN, i) == vb::Variant("GUARDADO " + std::to_string(clave)), guardado) << i;
    }
    // The sum cross-checks that no declaration was lost or counted twice across rows.
    EXPECT_EQ(declaraciones, lista_grande::kDeclaraciones);
}

// Keys 0 and negative return 0 and delete nothing. A key with no row returns -1, the same answer
// as a row actually deleted.
TEST_F(Otros, BorrarYContar) {
    Presentador(5, "12345678Z", "A");
    Declaracion(5, "60A");
    Declaracion(5, "620");
    EXPECT_EQ(svr_.NumDeclaPresentador(5), 2);
    EXPECT_EQ(svr_.NumDeclaPresentador(6), 0);
    EXPECT_EQ(svr_.BorrarPresentador(0), 0);
    EXPECT_EQ(svr_.BorrarPresentador(-1), 0);
    EXPECT_EQ(svr_.BorrarPresentador(6), -1);
    EXPECT_EQ(Presentadores(), 1);
    // Declarations name him: he stays, whatever a list read earlier counted.
    EXPECT_EQ(svr_.BorrarPresentador(5), svr::cPresenSvr::EnDeclaraciones);
    EXPECT_EQ(Presentadores(), 1);
    EXPECT_EQ(svr_.NumDeclaPresentador(5), 2) << "declarations keep their presenter";
    // With no declaration rows left, nothing blocks the deletion of key 5.
    Ejecutar("DELETE FROM T03_COMUNDECLA");
    EXPECT_EQ(svr_.BorrarPresentador(5), -1);
    EXPECT_EQ(Presentadores(), 0);
    // Returns 0 both for an empty number and for a number whose row is gone.
    EXPECT_EQ(svr_.ObtenerCodigoPresentador(""), 0);
    EXPECT_EQ(svr_.ObtenerCodigoPresentador("12345678Z"), 0);
}

}  // namespace
