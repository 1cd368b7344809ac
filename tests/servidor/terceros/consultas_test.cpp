// The texts of the party list and of a taxpayer's declaration list, and the rules of a party.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "Reglas.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "SvrOrbeLib/cMiscelaneos.h"
#include "cT06.h"
#include "com/Objeto.h"
#include "vb/Cadenas.h"

namespace {

// The party filter is read by place: 0 role, 1 identity number, 2 name, 3 share.
vb::Variant Filtro(const vb::Variant& rol, const vb::Variant& dni, const vb::Variant& nombre,
                   const vb::Variant& parte) {
    vb::Variant f = vb::Variant::Array(0, 3);
    f(0) = rol;
    f(1) = dni;
    f(2) = nombre;
    f(3) = parte;
    return f;
}

// What follows the fixed head of the party list's select.
std::string Cola(const std::string& sql) {
    // The fixed head already carries the record's key, 15. Cola checks it and returns what
    // follows.
    const std::string inicio =
        "Select T06_CLAVEST,T06_DNIT,T06_NOMBRET,T06_PPARTI From T06_TERCEROS Where T06_CSDE = 15";
    EXPECT_EQ(sql.substr(0, inicio.size()), inicio);
    return sql.substr(inicio.size());
}

TEST(BusquedaTerceros, FiltrosYOrden) {
    struct Caso {
        vb::Variant filtro;
        std::optional<int16_t> orden;
        const char* cola;
    };
    // Each non-empty filter adds an And … Like 'prefix*' condition, with the role trimmed (" S "
    // gives 'S*'). The share is added only when above zero, so 0.0 and "-5" add nothing. With no
    // order given, the last filter set picks it: role orders by role, number by name, name by
    // number, share by share. With no filter, the order is role then T06_CST.
    const Caso casos[] = {
        {Filtro("", "", "", 0), std::nullopt, " Order by T06_CLAVEST, T06_CST"},
        {Filtro("", "12", "", 0), std::nullopt, " And T06_DNIT Like '12*' Order by T06_NOMBRET"},
        {Filtro("", "", "GAR", 0), std::nullopt, " And T06_NOMBRET Like 'GAR*' Order by T06_DNIT"},
        {Filtro(" S ", "", "", 0), std::nullopt, " And T06_CLAVEST Like 'S*' Order by T06_CLAVEST"},
        // The later filter chooses the order.
        {Filtro("T", "12", "GAR", 0), std::nullopt,
         " And T06_CLAVEST Like 'T*' And T06_DNIT Like '12*' And T06_NOMBRET Like 'GAR*' "
         "Order by T06_DNIT"},
        {Filtro("", "", "", "33.5"), std::nullopt, " And T06_PPARTI = 33.5 Order by T06_PPARTI"},
        {Filtro("", "", "", 0.0), std::nullopt, " Order by T06_CLAVEST, T06_CST"},
        {Filtro("", "", "", "-5"), std::nullopt, " Order by T06_CLAVEST, T06_CST"},
        // An order given wins over the filters, compared by value.
        {Filtro("", "12", "", 0), int16_t{0}, " And T06_DNIT Like '12*' Order by T06_CLAVEST DESC"},
        {Filtro("", "", "", 0), int16_t{1}, " Order by T06_DNIT"},
        {Filtro("", "", "GAR", 0), int16_t{2}, " And T06_NOMBRET Like 'GAR*' Order by T06_NOMBRET"},
        {Filtro("", "", "", 0), int16_t{3}, " Order by T06_PPARTI"},
        {Filtro("", "12", "", 0), int16_t{7}, " And T06_DNIT Like '12*' Order by T06_CLAVEST, T06_CST"},
    };
    // The explicit orders map as 0 role DESC, 1 number, 2 name, 3 share; any other value, such as
    // 7, falls back to role then T06_CST.
    for (const auto& c : casos) {
        svr::cT06 t;
        t.KeyT06_CSDE(15);
        EXPECT_EQ(Cola(t.SQLBusqueda(c.filtro, c.orden)), c.cola);
    }
}

// What a user types never changes what the statement does: a quote is doubled inside its
// literal, and the share goes in as the number its text begins with.
TEST(BusquedaTerceros, LoEscritoNoSaleDeSuValor) {
    svr::cT06 t;
    t.KeyT06_CSDE(15);
    // The name's quote is doubled ('D''AR*'), and "10 Or 1=1" gives the number 10 its text begins
    // with.
    EXPECT_EQ(Cola(t.SQLBusqueda(Filtro("", "", "D'AR", "10 Or 1=1"))),
              " And T06_NOMBRET Like 'D''AR*' And T06_PPARTI = 10 Order by T06_PPARTI");
}

// The declaration filter has seven entries, 0 to 6. Entries 0 and 2 hold the number 0 and the rest
// empty texts, and none of them adds a condition.
vb::Variant FiltroDeclaraciones() {
    vb::Variant f = vb::Variant::Array(0, 6);
    f(0) = 0;
    f(1) = "";
    f(2) = 0;
    f(3) = "";
    f(4) = "";
    f(5) = "";
    f(6) = "";
    return f;
}

// The head joins each declaration with its parties on T03_CSDE = T06_CSDE. It limits them to the
// key list passed as text, written as given with its repeated 15, and to the taxpayer set by
// datT06_CSCO.
TEST(DeclaracionesContribuyente, TextoConFiltrosYOrden) {
    const std::string inicio =
        "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
        "T03_TOTAL,T06_CLAVEST From T03_COMUNDECLA,T06_TERCEROS Where T03_CSDE in (12,15,15) And "
        "T03_CSDE = T06_CSDE And T06_CSCO = 7";
    struct Caso {
        int32_t entrada;
        vb::Variant valor;
        int16_t orden;
        const char* tipo;
        const char* cola;
    };
    // Entry 0 adds T03_CSDE >= n, but "0" adds nothing. Entry 2 adds a date lower bound from the
    // number its text begins with. Entries 1 and 3–6 add prefix Likes with quotes doubled. Orders
    // 1–6 pick one column each; order 7 sorts by currency then total. The direction text follows
    // each column.
    const Caso casos[] = {
        {-1, 0, 1, "ASC", " Order by T03_CSDE ASC"},
        {0, "12", 2, "DESC", " And T03_CSDE >= 12 Order by T03_MODELO DESC"},
        {0, "0", 3, "ASC", " Order by T03_FECHADT ASC"},
        {1, "60", 4, "ASC", " And T03_MODELO Like '60*' Order by T03_REFERENCIA ASC"},
        {2, 20240101, 5, "ASC", " And T03_FECHADT >= 20240101 Order by T03_NOMBRESP ASC"},
        {2, "20240101) Or (1=1", 6, "ASC", " And T03_FECHADT >= 20240101 Order by T03_DNISP ASC"},
        {3, "R'1", 1, "ASC", " And T03_REFERENCIA Like 'R''1*' Order by T03_CSDE ASC"},
        // A prefix goes in as typed, blanks and all.
        {4, " GAR", 1, "ASC", " And T03_NOMBRESP Like ' GAR*' Order by T03_CSDE ASC"},
        {5, "123", 1, "ASC", " And T03_DNISP Like '123*' Order by T03_CSDE ASC"},
        {6, "E", 7, "DESC", " And T03_MONEDA Like 'E*' Order by T03_MONEDA DESC,T03_TOTAL DESC"},
    };
    for (const auto& c : casos) {
        vb::Variant filtro = FiltroDeclaraciones();
        // An entry of -1 leaves every filter at its empty value.
        if (c.entrada >= 0) filtro(c.entrada) = c.valor;
        svr::cT06 t;
        t.datT06_CSCO(7);
        EXPECT_EQ(t.SQLDeclaracionesContribuyente(filtro, "(12,15,15)", c.orden, c.tipo),
                  inicio + c.cola);
    }
}

// The In list holds the number with each letter in upper and lower case (two letters give four
// forms), with the quote doubled in every form. The list is compared with COLLATE BINARY, and the
// rows come sorted by T02_CSCO.
TEST(SeleccionarContribuyente, ElDeClaveMenor) {
    svr::cT06 t;
    t.datT06_DNIT("D'A");
    EXPECT_EQ(t.SentenciaSeleccionarContribuyente(),
              "Select * From T02_CONTRIBUYENTES WHERE T02_DNIC COLLATE BINARY In ('D''A','d''A','D''a','d''a') "
              "And T02_DNIC='D''A' Order by T02_CSCO");
    t.datT06_CSCO(7);
    // Lists the declaration keys holding a party whose taxpayer key is the one set.
    EXPECT_EQ(t.SentenciaConjuntoDeclaraciones(),
              "Select T06_CSDE From T06_TERCEROS Where T06_CSCO=7");
}

// A component that answers what the test says and counts the checks it was asked.
struct Componente : SvrOrbeLib::_cMiscelaneos {
    // Static so the test can steer and read every instance the factory creates. preguntas counts
    // the ValidaNifCif calls.
    static inline bool respuesta = true;
    static inline int preguntas = 0;
    bool ValidaNifCif(const std::string&) override {
        ++preguntas;
        return respuesta;
    }
};

class ReglasTercero : public ::testing::Test {
protected:
    void SetUp() override {
        SvrOrbeLib::RegistrarClases();
        Componente::respuesta = true;
        Componente::preguntas = 0;
        com::Register("SvrOrbeLib.cMiscelaneos", [] { return std::make_shared<Componente>(); });
    }
    // Puts the real class back so later tests, such as ReglasTerceroReal, get it.
    void TearDown() override {
        com::Register("SvrOrbeLib.cMiscelaneos",
                      [] { return std::make_shared<SvrOrbeLib::cMiscelaneos>(); });
    }

    // A valid transferor with a national address in the home province.
    static svr::cT06 Valido() {
        // An official document (O) and a national address (N): province 20, postal code 20001,
        // municipality 69, a share of 50, and no country or names of province and municipality.
        svr::cT06 t;
        t.keyT06_CLAVEST("T");
        t.datT06_TIPODNI("O");
        t.datT06_DNIT("12345678Z");
        t.datT06_NOMBRET("GARCIA");
        t.datT06_DOMICILIOT("MAYOR");
        t.datT06_TIPODOMI("N");
        t.datT06_PAIS("");
        t.datT06_CODPROVT("20");
        t.datT06_CODPOST("20001");
        t.datT06_NOMPROVT("");
        t.datT06_NOMMUN("");
        t.datT06_CODMUN("69");
        t.datT06_PPARTI(50);
        return t;
    }
};

TEST_F(ReglasTercero, PrimeraReglaQueFalla) {
    using Cambio = void (*)(svr::cT06&);
    struct Caso {
        const char* que;
        Cambio cambio;
        int16_t regla;
    };
    // For a subject liable, a lower-case o fails rule 14 like N does. For a transferor with a
    // foreign document, 0000 or blank fails rule 2, but X1234 goes on to the name. Province 31
    // needs a municipality name. Postal code 2000 fails rule 7 and 20000 rule 8. Province 1 with
    // 01001 fails rule 6. A share of 0 fails rule 16, but -5 passes.
    const Caso casos[] = {
        {"valid", [](svr::cT06&) {}, 0},
        {"subject liable, foreign document, no number",
         [](svr::cT06& t) { t.keyT06_CLAVEST("S"); t.datT06_TIPODNI("N"); t.datT06_DNIT(""); }, 14},
        {"subject liable, foreign address",
         [](svr::cT06& t) { t.keyT06_CLAVEST("S"); t.datT06_TIPODOMI("E"); }, 15},
        {"subject liable, lower-case o", [](svr::cT06& t) { t.keyT06_CLAVEST("S"); t.datT06_TIPODNI("o"); }, 14},
        {"transferor, foreign document 0000", [](svr::cT06& t) { t.datT06_TIPODNI("N"); t.datT06_DNIT("0000"); }, 2},
        {"transferor, foreign document blank", [](svr::cT06& t) { t.datT06_TIPODNI("N"); t.datT06_DNIT(""); }, 2},
        {"transferor, X1234 goes on to the name",
         [](svr::cT06& t) { t.datT06_TIPODNI("N"); t.datT06_DNIT("X1234"); t.datT06_NOMBRET(""); }, 3},
        {"official 000000", [](svr::cT06& t) { t.datT06_DNIT("000000"); }, 1},
        {"official 0000000", [](svr::cT06& t) { t.datT06_DNIT("0000000"); }, 1},
        {"no street", [](svr::cT06& t) { t.datT06_DOMICILIOT(""); }, 4},
        {"home province, no municipality code", [](svr::cT06& t) { t.datT06_CODMUN(""); }, 13},
        {"province 31 without municipality name",
         [](svr::cT06& t) { t.datT06_CODPROVT("31"); t.datT06_CODPOST("31001"); }, 11},
        {"province 31 with municipality name",
         [](svr::cT06& t) { t.datT06_CODPROVT("31"); t.datT06_CODPOST("31001"); t.datT06_NOMMUN("IRUÑA"); }, 0},
        {"no province", [](svr::cT06& t) { t.datT06_CODPROVT(""); t.datT06_CODPOST(""); }, 12},
        {"no postal code", [](svr::cT06& t) { t.datT06_CODPOST(""); }, 9},
        {"postal code of another province", [](svr::cT06& t) { t.datT06_CODPOST("21001"); }, 6},
        {"postal code 2000", [](svr::cT06& t) { t.datT06_CODPOST("2000"); }, 7},
        {"postal code 20000", [](svr::cT06& t) { t.datT06_CODPOST("20000"); }, 8},
        {"province 1 and postal code 01001",
         [](svr::cT06& t) { t.datT06_CODPROVT("1"); t.datT06_CODPOST("01001"); t.datT06_NOMMUN("A"); }, 6},
        {"foreign address without province name or country",
         [](svr::cT06& t) { t.datT06_TIPODOMI("E"); }, 10},
        {"foreign address without municipality name",
         [](svr::cT06& t) { t.datT06_TIPODOMI("E"); t.datT06_NOMPROVT("LANDES"); }, 11},
        {"foreign address without country",
         [](svr::cT06& t) { t.datT06_TIPODOMI("E"); t.datT06_NOMPROVT("LANDES"); t.datT06_NOMMUN("DAX"); }, 5},
        {"foreign address complete",
         [](svr::cT06& t) {
             t.datT06_TIPODOMI("E"); t.datT06_NOMPROVT("LANDES"); t.datT06_NOMMUN("DAX"); t.datT06_PAIS("FRANCIA"); t.datT06_CODPROVT(""); t.datT06_CODPOST("");
         },
         0},
        {"share 0", [](svr::cT06& t) { t.datT06_PPARTI(0); }, 16},
        {"share -5", [](svr::cT06& t) { t.datT06_PPARTI(-5); }, 0},
    };
    // Each case starts from a fresh valid party, so only its own change is in play.
    for (const auto& c : casos) {
        svr::cT06 t = Valido();
        c.cambio(t);
        EXPECT_EQ(t.ValidarDatosTercero(), c.regla) << c.que;
    }
    // Every rule the check can answer is reached by a case.
    for (const int16_t regla : SvrQuelva::ReglaTercero::Todas)
        EXPECT_TRUE(std::ranges::any_of(casos, [&](const auto& c) { return c.regla == regla; })) << regla;
}

TEST_F(ReglasTercero, ElComponenteDecideUnNumeroOficial) {
    // The official number is decided by the component, so a false answer fails rule 1 on an
    // otherwise valid party.
    Componente::respuesta = false;
    EXPECT_EQ(Valido().ValidarDatosTercero(), 1);
    // "000000" fails whatever the component answers, and the component is asked all the same.
    Componente::respuesta = true;
    // The count is reset so that exactly the one call made for "000000" is measured.
    Componente::preguntas = 0;
    svr::cT06 t = Valido();
    t.datT06_DNIT("000000");
    EXPECT_EQ(t.ValidarDatosTercero(), 1);
    EXPECT_EQ(Componente::preguntas, 1);
    // Another document never asks it.
    t.datT06_TIPODNI("N");
    t.datT06_DNIT("ABC");
    // A foreign document with "ABC" passes, and the count stays at 1.
    EXPECT_EQ(t.ValidarDatosTercero(), 0);
    EXPECT_EQ(Componente::preguntas, 1);
}

// Only RegistrarClases is called, so the real component answers. It rejects 12345678A, and the
// check answers rule 1.
TEST(ReglasTerceroReal, ConElComponenteReal) {
    SvrOrbeLib::RegistrarClases();
    svr::cT06 t;
    t.keyT06_CLAVEST("S");
    t.datT06_TIPODNI("O");
    t.datT06_TIPODOMI("N");
    t.datT06_DNIT("12345678A");
    EXPECT_EQ(t.ValidarDatosTercero(), 1);
}

}  // namespace
