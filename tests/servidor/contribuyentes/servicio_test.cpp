// The taxpayer service on copies of the built databases.
#include <gtest/gtest.h>

#include <vector>

#include "Registros.h"
#include "cContribSvr.h"
#include "cT02.h"
#include "comun/Sqlite.h"
#include "general.h"
#include "comun/Padron.h"
#include "comun/ServicioEnBases.h"
#include "vb/Conversion.h"

namespace {

namespace C = SvrQuelva::vBufferContribuyente;
namespace R = SvrQuelva::vBufferListaContribuyentes;
namespace T = SvrQuelva::vBufferListaContribuyentesTodo;
using Svr = svr::cContribSvr;

// Default field values for one taxpayer. The province and postal codes carry leading zeros so that
// reading back shows them stripped. A municipality code of "0" keeps the stored municipality name,
// as ListaConNombresDeMunicipio shows.
struct Datos {
    int32_t csco = 0;
    std::string dni = "12345678Z", nombre = "GARCIA LOPEZ, ANA", codprov = "01",
                codpos = "01001", codmun = "0", nommun = "VITORIA", numero = "7", numsp = "2",
                numtr = "3", domicilio = "MAYOR", pais = "", nomprov = "";
};

// Builds the one-dimensional record that GuardarContribuyente takes, indexed 0..C::Ultimo. Fields
// that Datos does not carry get fixed values, so every test saves the same street type, letter,
// floor, side and address type.
vb::Variant Buffer(const Datos& d) {
    vb::Variant v = vb::Variant::Array(0, C::Ultimo);
    v(C::CSCO) = d.csco;
    v(C::TIPODNI) = "O";
    v(C::DNIC) = d.dni;
    v(C::NOMBREC) = d.nombre;
    v(C::VIAC) = "CL";
    v(C::DOMICILIOC) = d.domicilio;
    v(C::NUMEROC) = d.numero;
    v(C::LETRAC) = "B";
    v(C::ESCALERAC) = "";
    v(C::PISOC) = "3";
    v(C::MANOC) = "IZD";
    v(C::TIPODOMI) = "N";
    v(C::PAIS) = d.pais;
    v(C::CODPROVC) = d.codprov;
    v(C::NOMPROVC) = d.nomprov;
    v(C::CODPOSC) = d.codpos;
    v(C::CODMUNC) = d.codmun;
    v(C::NOMMUNC) = d.nommun;
    v(C::NUMSP) = d.numsp;
    v(C::NUMTR) = d.numtr;
    return v;
}

// An empty name and an empty number leave that filter open, so Filtro() selects every taxpayer.
// NoLeido is always 0 here.
vb::Variant Filtro(const std::string& nombre = "", const std::string& dni = "") {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    a(SvrQuelva::arrayValoresNombreDni::NoLeido) = 0;
    a(SvrQuelva::arrayValoresNombreDni::NOMBRE) = nombre;
    a(SvrQuelva::arrayValoresNombreDni::DNI) = dni;
    return a;
}

// The base class supplies svr_, bases_, Ejecutar and Cuenta to every test below.
class ContribSvr : public ServicioEnBases<Svr> {
protected:
    // Zeroes csco so that the save always takes the new-taxpayer path. It then finds the key again
    // by identity number, which gives 0 if the save wrote no row.
    int32_t Alta(Datos d) {
        d.csco = 0;
        EXPECT_EQ(svr_.GuardarContribuyente(Buffer(d)), Svr::Guardado) << d.dni;
        return svr_.ObtenerCodigoContribuyente(d.dni);
    }

    // A key with no row fills v with the empty record checked in ClaveSinFilaDaElRegistroVacio.
    vb::Variant Cargar(int32_t csco) {
        vb::Variant v;
        svr_.CargarContribuyente(csco, v);
        return v;
    }

    // The count is the return value of the full list with an open filter; the list itself is
    // thrown away.
    int32_t Cuantos() {
        vb::Variant lista;
        return svr_.dameResultadoBusquedaTodo(Filtro(), lista, SvrQuelva::OrdenNombreDni::NOMBRE);
    }
};

// Stored codes come back as numbers made text. For example, "01" is saved and "1" is read, and
// "01001" comes back as "1001". The street number comes back as an integer and both counters come
// back as doubles.
TEST_F(ContribSvr, AltaYCargaConLosCodigosSinCerosDelante) {
    int32_t csco = Alta(Datos{});
    ASSERT_GT(csco, 0);
    EXPECT_EQ(svr_.ExisteContribuyente("12345678Z"), csco);
    vb::Variant v = Cargar(csco);
    ASSERT_EQ(v.UBound(), C::Ultimo);
    EXPECT_EQ(v(C::CSCO), vb::Variant(csco));
    EXPECT_EQ(v(C::TIPODNI), vb::Variant("O"));
    EXPECT_EQ(v(C::DNIC), vb::Variant("12345678Z"));
    EXPECT_EQ(v(C::NOMBREC), vb::Variant("GARCIA LOPEZ, ANA"));
    EXPECT_EQ(v(C::NUMEROC), vb::Variant(int32_t{7}));
    EXPECT_EQ(v(C::ESCALERAC), vb::Variant(""));
    EXPECT_EQ(v(C::MANOC), vb::Variant("IZD"));
    EXPECT_EQ(v(C::CODPROVC), vb::Variant("1"));
    EXPECT_EQ(v(C::CODPOSC), vb::Variant("1001"));
    EXPECT_EQ(v(C::CODMUNC), vb::Variant("0"));
    EXPECT_EQ(v(C::NOMMUNC), vb::Variant("VITORIA"));
    EXPECT_EQ(v(C::NUMSP), vb::Variant(2.0));
    EXPECT_EQ(v(C::NUMTR), vb::Variant(3.0));
    vb::Variant contadores = svr_.ObtenerNumspNumtr(csco);
    EXPECT_EQ(contadores(SvrQuelva::vNumspNumtr::NUMSP), vb::Variant(2.0));
    EXPECT_EQ(contadores(SvrQuelva::vNumspNumtr::NUMTR), vb::Variant(3.0));
}

// No taxpayer is added here, so key 777 has no row.
TEST_F(ContribSvr, ClaveSinFilaDaElRegistroVacio) {
    vb::Variant v = Cargar(777);
    ASSERT_EQ(v.UBound(), C::Ultimo);
    // Only the four numeric fields differ from "". CSCO and NUMEROC read as integer 0, and the
    // counters read as 0.0.
    for (int32_t k = 0; k <= C::Ultimo; ++k) {
        if (k == C::CSCO || k == C::NUMEROC) EXPECT_EQ(v(k), vb::Variant(int32_t{0})) << k;
        else if (k == C::NUMSP || k == C::NUMTR) EXPECT_EQ(v(k), vb::Variant(0.0)) << k;
        else EXPECT_EQ(v(k), vb::Variant("")) << k;
    }
    vb::Variant contadores = svr_.ObtenerNumspNumtr(777);
    EXPECT_EQ(contadores(0), vb::Variant(0.0));
    EXPECT_EQ(contadores(1), vb::Variant(0.0));
    // An unknown number and an empty one both give key 0 rather than an error.
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente("NADIE"), 0);
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente(""), 0);
    EXPECT_EQ(svr_.ExisteContribuyente(""), 0);
}

// Three taxpayers are added and the third is deleted, leaving ana and luis. Deletion answers -1,
// as Borrar shows for any positive key.
TEST_F(ContribSvr, CodigosDeGuardar) {
    int32_t ana = Alta(Datos{});
    Datos luis;
    luis.dni = "87654321X";
    luis.nombre = "PEREZ, LUIS";
    int32_t luisCsco = Alta(luis);
    Datos borrado;
    borrado.dni = "11111111H";
    int32_t borradoCsco = Alta(borrado);
    ASSERT_EQ(svr_.BorrarContribuyente(borradoCsco), -1);

    struct Caso {
        const char* que;
        int32_t csco;
        std::string dni;
        int16_t respuesta;
        std::string dniGuardado;  // identity number of the row of csco afterwards ("" no row)
    };
    // Every case saves the name "CAMBIADO" under the given key and number. A key of 0 means a new
    // taxpayer. borradoCsco is a key whose row is gone.
    const Caso casos[] = {
        {"new with the number of another", 0, "12345678Z", Svr::DniExistente, ""},
        {"new without a number writes nothing", 0, "", Svr::NoGuardado, ""},
        {"changed, number unchanged", ana, "12345678Z", Svr::Guardado, "12345678Z"},
        {"changed to the number of another", luisCsco, "12345678Z", Svr::DniDeOtro, "87654321X"},
        {"changed to a free number", luisCsco, "22222222J", Svr::Guardado, "22222222J"},
        {"row gone, free number", borradoCsco, "33333333P", Svr::NoGuardado, ""},
        {"row gone, number of another", borradoCsco, "12345678Z", Svr::DniDeOtro, ""},
    };
    for (const auto& c : casos) {
        Datos d;
        d.csco = c.csco;
        d.dni = c.dni;
        d.nombre = "CAMBIADO";
        EXPECT_EQ(svr_.GuardarContribuyente(Buffer(d)), c.respuesta) << c.que;
        // The count stays at 2 after every case. A refused new taxpayer, a new one without a
        // number, and a save under a gone key all add no row.
        EXPECT_EQ(Cuantos(), 2) << c.que;
        if (c.csco != 0) {
            // Loading a gone key gives the empty record, so its expected number is "".
            EXPECT_EQ(Cargar(c.csco)(C::DNIC), vb::Variant(c.dniGuardado)) << c.que;
        }
    }
    // Only the third case rewrites ana's row, with her own number, and its name change is kept.
    EXPECT_EQ(Cargar(ana)(C::NOMBREC), vb::Variant("CAMBIADO"));
}

// A taxpayer is found by his identity number written in any case, as the program compares texts,
// whether the number can be answered by the index in exact order or only by reading the table.
TEST_F(ContribSvr, ElDniSeEncuentraEnCualquierGrafia) {
    // The stored number is written by SQL straight into the table, bypassing the service's own
    // save checks.
    struct Caso {
        const char* guardado;
        const char* buscado;
        bool encontrado;
    };
    const Caso casos[] = {
        {"12345678z", "12345678Z", true},
        {"x1234567l", "X1234567L", true},
        {"P77", "p77", true},
        {"D'ARTAGNAN", "d'artagnan", true},    // more letters than spellings listed
        {"MUÑOZ1", "muñoz1", true},            // not plain ASCII
        {"ÑANDU", "ñandu", true},
        {"JOSÉ1", "JOSE1", false},             // an accent tells two texts apart
        {"12345678Z", "12345678Z ", false},
        {"B1234567", "B12345678", false},
    };
    // Keys run 101, 102, and so on, one per case. The table is emptied at the end of each case, so
    // each look-up sees a single inserted row.
    int32_t clave = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.guardado) + " / " + c.buscado);
        ++clave;
        Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC, T02_NOMBREC) VALUES (" + std::to_string(clave) +
                 ", " + svr::TextoSQL(c.guardado) + ", 'GUARDADO')");
        // A found number answers with the inserted key, and a missing one answers 0.
        EXPECT_EQ(svr_.ExisteContribuyente(c.buscado), c.encontrado ? clave : 0);
        Datos otro;
        otro.dni = c.buscado;
        // A new taxpayer under the searched number is refused when the stored spelling matches.
        // Otherwise it is saved, and the DELETE below removes that row too.
        EXPECT_EQ(svr_.GuardarContribuyente(Buffer(otro)), c.encontrado ? Svr::DniExistente : Svr::Guardado);
        Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    }
}

// Several rows may carry one number in different spellings: the lowest key answers, whichever
// spelling it has.
TEST_F(ContribSvr, VariasFilasConUnDniDanLaClaveMenor) {
    // Keys 9, 4 and 6 share the number. Key 4 answers both look-ups even though its row stores a
    // lowercase z.
    Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC, T02_NOMBREC) VALUES "
             "(9, '12345678Z', 'A'), (4, '12345678z', 'B'), (6, '12345678Z', 'C')");
    EXPECT_EQ(svr_.ExisteContribuyente("12345678Z"), 4);
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente("12345678z"), 4);
}

// Every save and import looks the number up: in the exact-order index, never over the whole table,
// and the look-up of every line of an import builds no temporary table either.
TEST_F(ContribSvr, LaBusquedaPorDniUsaElIndice) {
    // Key 42 and the number fill the table object from which the two statements are built. Each
    // statement's plan is read from the modifiable database.
    svr::cT02 t;
    t.KeyT02_CSCO(42);
    t.datT02_DNIC("X1234567L");
    for (const std::string& sql : {t.SentenciaExisteContribAlta(), t.SentenciaDniDuplicado()}) {
        std::string plan;
        // The last column of each plan row is its detail text. The rows are joined with newlines
        // so that a whole plan can be searched and printed.
        for (const auto& fila : Sqlite(bases_.Mod()).Filas("EXPLAIN QUERY PLAN " + sql)) plan += fila.back() + "\n";
        EXPECT_NE(plan.find("USING COVERING INDEX IX_T02_DNIC"), std::string::npos) << sql << "\n" << plan;
        if (sql == t.SentenciaExisteContribAlta()) {
            EXPECT_EQ(plan.find("TEMP"), std::string::npos) << plan;
        }
    }
}

// A transfer saves whole rows with the key and counters they bring. Row 0 repeats the number of
// the taxpayer Alta added, yet both saves succeed and the count reaches 3.
TEST_F(ContribSvr, TraspasoConservaClaveYContadores) {
    Alta(Datos{});
    // The first index is the field and the second is the row. GuardarContribuyente(filas, true, n)
    // saves row n.
    vb::Variant filas = vb::Variant::Array(0, C::Ultimo, 0, 1);
    for (int32_t fila = 0; fila <= 1; ++fila) {
        Datos d;
        d.csco = fila == 0 ? 40000 : 40001;
        d.dni = fila == 0 ? "12345678Z" : "44444444A";
        d.numsp = "5";
        d.numtr = "6";
        vb::Variant b = Buffer(d);
        for (int32_t k = 0; k <= C::Ultimo; ++k) filas(k, fila) = b(k);
    }
    EXPECT_EQ(svr_.GuardarContribuyente(filas, true, 0), Svr::Guardado);
    EXPECT_EQ(svr_.GuardarContribuyente(filas, true, 1), Svr::Guardado);
    EXPECT_EQ(Cuantos(), 3);
    EXPECT_EQ(Cargar(40000)(C::DNIC), vb::Variant("12345678Z"));
    // The counters are kept as given (5 read back as 5.0) instead of the defaults.
    EXPECT_EQ(Cargar(40000)(C::NUMSP), vb::Variant(5.0));
    // A key beyond the 16-bit range comes back whole.
    EXPECT_EQ(svr_.ExisteContribuyente("44444444A"), 40001);
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente("44444444A"), 40001);
}

// Zero and negative keys answer 0 and delete nothing. Any positive key answers -1, whether or not
// its row existed.
TEST_F(ContribSvr, Borrar) {
    int32_t csco = Alta(Datos{});
    EXPECT_EQ(svr_.BorrarContribuyente(0), 0);
    EXPECT_EQ(svr_.BorrarContribuyente(-3), 0);
    EXPECT_EQ(Cuantos(), 1);
    EXPECT_EQ(svr_.BorrarContribuyente(csco + 100), -1);
    EXPECT_EQ(svr_.BorrarContribuyente(csco), -1);
    EXPECT_EQ(Cuantos(), 0);
}

// A taxpayer whom a party of some declaration names stays, whatever his counters say: they may be
// those another copy read before it stored the party, or those an earlier installation brought.
TEST_F(ContribSvr, BorrarNoQuitaAQuienNombraUnaDeclaracion) {
    struct Caso {
        const char* que;
        const char* clave;  // the party's role, "" for no party
        const char* numsp;  // the counters stored with him
        const char* numtr;
        int16_t respuesta;
    };
    // Each case adds one taxpayer with the given counters. When the role is not empty, declaration
    // 9 and a party naming that taxpayer in that role are added as well.
    const Caso casos[] = {
        {"subject liable, counted", "S", "1", "0", Svr::EnDeclaraciones},
        {"transferor, counted", "T", "0", "1", Svr::EnDeclaraciones},
        {"subject liable, counters still 0", "S", "0", "0", Svr::EnDeclaraciones},
        {"transferor, counters still 0", "T", "0", "0", Svr::EnDeclaraciones},
        {"in no declaration although counted", "", "2", "3", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Parties and declarations are cleared first, so a case sees only its own party.
        Ejecutar("DELETE FROM T06_TERCEROS");
        Ejecutar("DELETE FROM T03_COMUNDECLA");
        Datos d;
        d.numsp = c.numsp;
        d.numtr = c.numtr;
        const int32_t csco = Alta(d);
        if (*c.clave) {
            Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO) VALUES (9, '60A')");
            Ejecutar("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO) VALUES (9, '" + std::string(c.clave) +
                     "', 1, " + std::to_string(csco) + ")");
        }
        EXPECT_EQ(svr_.BorrarContribuyente(csco), c.respuesta);
        // A refused deletion leaves the taxpayer in place, and no case touches the parties table.
        EXPECT_EQ(Cuantos(), c.respuesta == -1 ? 0 : 1);
        EXPECT_EQ(Cuenta("T06_TERCEROS"), *c.clave ? 1 : 0);
        // Emptying the table lets the next case's count start from zero again.
        Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    }
}

// Quotes and every character of the interchange file's code page are stored and read back.
TEST_F(ContribSvr, TextosConComillasYCualquierCaracter) {
    // The test characters are packed into texts of 20 characters each, so every taxpayer below
    // stores one such text.
    std::vector<std::string> trozos;
    std::string trozo;
    int32_t largo = 0;
    // Appends one character, however many bytes it takes, and closes the text once it holds 20.
    auto anadir = [&](const std::string& caracter) {
        trozo += caracter;
        if (++largo == 20) {
            trozos.push_back(trozo);
            trozo.clear();
            largo = 0;
        }
    };
    // Covers code points 0x20 to 0xFF but skips 0x7F to 0x9F, encoding each as UTF-8 by hand. For
    // example, 0xF1 becomes 0xC3 (0xC0 | 3) followed by 0xB1 (0x80 | 0x31).
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        std::string u;
        if (c < 0x80) u = std::string(1, static_cast<char>(c));
        else u = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        anadir(u);
    }
    // Further characters of the code page follow as UTF-8 literals, then a single and a doubled
    // quote.
    for (const char* c : {"€", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "Ž", "‘", "’",
                          "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "ž", "Ÿ", "'", "''"})
        anadir(c);
    // Whatever the last unfinished text holds goes in as one more text.
    trozos.push_back(trozo);

    int32_t numero = 0;
    for (const auto& t : trozos) {
        Datos d;
        // Each number starts with "X'", so a quote reaches every statement that uses the number,
        // and the running suffix keeps numbers unique.
        d.dni = "X'" + std::to_string(++numero);
        d.nombre = d.domicilio = d.pais = d.nomprov = d.nommun = t;
        int32_t csco = Alta(d);
        ASSERT_GT(csco, 0) << t;
        vb::Variant v = Cargar(csco);
        EXPECT_EQ(v(C::DNIC), vb::Variant(d.dni));
        for (int32_t k : {C::NOMBREC, C::DOMICILIOC, C::PAIS, C::NOMPROVC, C::NOMMUNC})
            EXPECT_EQ(v(k), vb::Variant(t)) << k;
        d.csco = csco;
        EXPECT_EQ(svr_.GuardarContribuyente(Buffer(d)), Svr::Guardado) << t;
        vb::Variant lista;
        // The number filter matches by prefix. The search runs before later numbers exist, so
        // "X'1" cannot also match "X'10" at that point.
        EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("", d.dni), lista, 1), 1) << t;
    }
    vb::Variant lista;
    // The shared prefix "X'" matches every taxpayer added in the loop.
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("", "X'"), lista, 1),
              static_cast<int32_t>(trozos.size()));
}

// A file padded with NUL characters instead of blanks reaches the statements too.
TEST_F(ContribSvr, NulEnUnTexto) {
    Datos d;
    // Both the name and the number hold an embedded NUL, which the explicit lengths keep in the
    // strings.
    d.nombre = std::string("A\0B", 3);
    d.dni = std::string("1\0", 2);
    int32_t csco = Alta(d);
    ASSERT_GT(csco, 0);
    EXPECT_EQ(Cargar(csco)(C::NOMBREC), vb::Variant(d.nombre));
    EXPECT_EQ(Cargar(csco)(C::DNIC), vb::Variant(d.dni));
    vb::Variant lista;
    // The name filter "A\0" matches the stored "A\0B" by prefix, so the NUL reaches the search as
    // well.
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro(std::string("A\0", 2)), lista, 1), 1);
}

TEST_F(ContribSvr, ListaConNombresDeMunicipio) {
    Datos fuera;  // municipality code 0: the stored name
    fuera.dni = "1A";
    fuera.nombre = "ARANA";
    fuera.nommun = "VITORIA";
    Datos capital;  // a code of the reference table: its name
    capital.dni = "2B";
    capital.nombre = "BELTRAN";
    capital.codprov = "20";
    capital.codpos = "20001";
    capital.codmun = "069";
    capital.nommun = "OTRO NOMBRE";
    Datos perdido = capital;  // a code the reference table lacks: the stored name
    perdido.dni = "3C";
    perdido.nombre = "CASTRO";
    perdido.codmun = "999";
    perdido.nommun = "PERDIDO";
    // The three taxpayers are added out of name order, so the list's order comes from the sort
    // rather than from the keys.
    for (const Datos& d : {perdido, capital, fuera}) Alta(d);

    vb::Variant v;
    // The list sorts by name, giving ARANA, BELTRAN and CASTRO as rows 0 to 2.
    ASSERT_EQ(svr_.dameResultadoBusqueda(Filtro(), v, SvrQuelva::OrdenNombreDni::NOMBRE), 3);
    ASSERT_EQ(v.UBound(1), R::Ultimo);
    ASSERT_EQ(v.UBound(2), 2);
    const char* nombres[] = {"ARANA", "BELTRAN", "CASTRO"};
    const char* municipios[] = {"VITORIA", "Arvenza", "PERDIDO"};
    for (int32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(v(R::NOMBREC, n), vb::Variant(nombres[n]));
        EXPECT_EQ(v(R::NOMMUN, n), vb::Variant(municipios[n])) << nombres[n];
        EXPECT_EQ(v(R::NUMSP, n), vb::Variant(2.0));
        EXPECT_EQ(v(R::NUMTR, n), vb::Variant(3.0));
        EXPECT_EQ(v(R::DOMICILIOC, n), vb::Variant("MAYOR"));
    }
    EXPECT_EQ(v(R::DNIC, 0), vb::Variant("1A"));
    // The list's key column matches the key found by number for BELTRAN.
    EXPECT_EQ(vb::CLng(v(R::CSCO, 1)), svr_.ObtenerCodigoContribuyente("2B"));

    // The full list has no look-up and the postal code last.
    vb::Variant todo;
    ASSERT_EQ(svr_.dameResultadoBusquedaTodo(Filtro(), todo, SvrQuelva::OrdenNombreDni::NOMBRE), 3);
    ASSERT_EQ(todo.UBound(1), T::Ultimo);
    // The full list gives the stored municipality name even where the short list used the
    // reference table's name. It also gives the code without its leading zero ("069" becomes
    // "69").
    EXPECT_EQ(todo(T::NOMMUNC, 1), vb::Variant("OTRO NOMBRE"));
    EXPECT_EQ(vb::CStr(todo(T::CODPOSC, 1)), "20001");
    EXPECT_EQ(vb::CStr(todo(T::CODMUNC, 1)), "69");
    EXPECT_EQ(todo(T::TIPODNI, 1), vb::Variant("O"));
}

TEST_F(ContribSvr, FiltrosYOrden) {
    const char* nombres[] = {"GARCIA, ANA", "garcía, luis", "GARZON, EVA", "NUÑEZ, PIA", "NUNEZ, JON",
                             "OCHOA, ANE"};
    const char* dnis[] = {"30000001A", "10000002B", "20000003C", "40000004D", "50000005E", "10000006F"};
    for (int i = 0; i < 6; ++i) {
        Datos d;
        d.nombre = nombres[i];
        d.dni = dnis[i];
        Alta(d);
    }
    // Returns the name column of the short list, or the number column when sorting by number
    // (order 2). It also checks that the full list counts the same rows.
    auto lista = [&](const std::string& nombre, const std::string& dni, int16_t orden) {
        vb::Variant v;
        int32_t n = svr_.dameResultadoBusqueda(Filtro(nombre, dni), v, orden);
        std::vector<std::string> filas;
        for (int32_t k = 0; k < n; ++k)
            filas.push_back(vb::CStr(v(orden == 2 ? R::DNIC : R::NOMBREC, k)));
        vb::Variant todo;
        EXPECT_EQ(svr_.dameResultadoBusquedaTodo(Filtro(nombre, dni), todo, orden), n);
        return filas;
    };
    using V = std::vector<std::string>;
    // The name filter is a case-insensitive prefix, so "garc" matches both GARCIA and garcía.
    // Filters combine, so "GAR" with number prefix "1" leaves only 10000002B. In the expected
    // order, NUNEZ comes before NUÑEZ.
    EXPECT_EQ(lista("garc", "", 1), (V{"GARCIA, ANA", "garcía, luis"}));
    EXPECT_EQ(lista("GAR", "1", 1), (V{"garcía, luis"}));
    EXPECT_EQ(lista("N", "", 1), (V{"NUNEZ, JON", "NUÑEZ, PIA"}));
    EXPECT_EQ(lista("", "1", 2), (V{"10000002B", "10000006F"}));
    // "?" stands for exactly one character, while "%" matches no name at all.
    EXPECT_EQ(lista("GAR?ON", "", 1), (V{"GARZON, EVA"}));
    EXPECT_EQ(lista("%", "", 1), V{});
}

TEST_F(ContribSvr, ListaVaciaDejaUnaFilaVacia) {
    // The text placed in v beforehand must be replaced by the result.
    vb::Variant v = vb::Variant("se sustituye");
    // With no match, both lists answer 0 but still hold one row, index 0, whose fields are all
    // Empty.
    EXPECT_EQ(svr_.dameResultadoBusqueda(Filtro("NADIE"), v, 1), 0);
    ASSERT_EQ(v.dims(), 2);
    EXPECT_EQ(v.UBound(1), R::Ultimo);
    EXPECT_EQ(v.UBound(2), 0);
    for (int32_t k = 0; k <= R::Ultimo; ++k) EXPECT_TRUE(v(k, 0).isEmpty());
    vb::Variant todo;
    EXPECT_EQ(svr_.dameResultadoBusquedaTodo(Filtro("NADIE"), todo, 1), 0);
    EXPECT_EQ(todo.UBound(1), T::Ultimo);
    EXPECT_EQ(todo.UBound(2), 0);
}

TEST_F(ContribSvr, CuarentaMilContribuyentesEnteros) {
    const int32_t n = 40000;
    // padron::Llenar adds 40000 taxpayers to the modifiable database, more than a 16-bit index can
    // count.
    padron::Llenar(bases_.Mod(), n);
    vb::Variant v;
    ASSERT_EQ(svr_.dameResultadoBusqueda(Filtro(), v, SvrQuelva::OrdenNombreDni::DNI), n);
    ASSERT_EQ(v.UBound(2), n - 1);
    // Ordered by identity number, row k holds taxpayer k + 1.
    for (int32_t k : {0, 32766, 32767, 32768, n - 1}) {
        int32_t i = k + 1;
        EXPECT_EQ(vb::CLng(v(R::CSCO, k)), i);
        EXPECT_EQ(v(R::DNIC, k), vb::Variant(padron::Dni(i)));
        // The municipality code is chosen by the key modulo the size of kMunicipios. Codes 0 and
        // 999 are expected to keep their stored "GUARDADO" name, and every other code is expected
        // to take a reference name.
        int municipio = padron::kMunicipios[i % (sizeof padron::kMunicipios / sizeof padron::kMunicipios[0])];
        if (municipio == 0 || municipio == 999)
            EXPECT_EQ(v(R::NOMMUN, k), vb::Variant("GUARDADO " + std::to_string(municipio)));
        else
            EXPECT_NE(vb::CStr(v(R::NOMMUN, k)).rfind("GUARDADO", 0), 0u);
    }
    vb::Variant todo;
    EXPECT_EQ(svr_.dameResultadoBusquedaTodo(Filtro(), todo, SvrQuelva::OrdenNombreDni::NOMBRE), n);
    EXPECT_EQ(todo.UBound(2), n - 1);
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente(padron::Dni(n)), n);
}

TEST_F(ContribSvr, SinRutaFallaConError) {
    // A service with no database path set fails with vb::Error on its first look-up.
    svr::cContribSvr sinRuta;
    EXPECT_THROW(sinRuta.ObtenerCodigoContribuyente("12345678Z"), vb::Error);
    Datos d;
    d.codprov = "20";
    d.codpos = "20001";
    d.codmun = "069";
    // This taxpayer's code is listed in the reference table. Listing through a service that has
    // only the modifiable path therefore needs a reference database it lacks.
    Alta(d);
    svr::cContribSvr sinReferencia;
    sinReferencia.mdbnameM(bases_.Mod());
    vb::Variant v;
    EXPECT_THROW(sinReferencia.dameResultadoBusqueda(Filtro(), v, 1), vb::Error);
    // The service is usable again at once.
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente("12345678Z"), 1);
}

}  // namespace
