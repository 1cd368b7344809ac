// The two declaration checks of cDeclaSvr: each entry reaches the rule that reads it.
#include <gtest/gtest.h>

#include <map>

#include "Registros.h"
#include "cDeclaSvr.h"

namespace {

namespace V60 = SvrQuelva::vBufferValidacion60X;
namespace V620 = SvrQuelva::vBufferValidacion620;

using Cambios = std::map<int32_t, vb::Variant>;

// A 60X check that passes every rule.
vb::Variant Valida60X() {
    vb::Variant b = vb::Variant::Array(0, V60::Ultimo);
    b(V60::CODCON) = "PG2";
    b(V60::NOTFED) = "NOTARIO";
    b(V60::NUMPRO) = "123";
    b(V60::IDENTIFICACION) = "FINCA";
    b(V60::CODPROV) = "20";
    b(V60::CODMUN) = "7";
    b(V60::REFCAT1) = "R1";
    b(V60::REFCAT2) = "";
    b(V60::REFCAT3) = "";
    b(V60::RECIBI1) = "";
    b(V60::RECIBI2) = "";
    b(V60::RECIBI3) = "";
    b(V60::BENEFICIO) = "";
    b(V60::EXENTO) = "";
    b(V60::IMPRED) = 0.0;
    b(V60::IMPBON) = 0.0;
    b(V60::T_CAT) = "1";
    b(V60::TIPODOC) = "1";
    b(V60::VALORD) = 100.0;
    b(V60::T_VAL) = "1";
    b(V60::BASEI) = 200.0;
    b(V60::NOSUJETO) = "";
    b(V60::T_PRO) = "S";
    return b;
}

vb::Variant Valida620() {
    vb::Variant b = vb::Variant::Array(0, V620::Ultimo);
    b(V620::MARCA) = "SEAT";
    b(V620::POTENCIA) = 12.5;
    b(V620::CILINDRADA) = int16_t{1390};
    b(V620::NBASTIDOR) = "VSS123";
    b(V620::NMATRICULA) = "1234ABC";
    b(V620::FECHAM) = 20150610;
    b(V620::FECHAT) = 20240301;
    b(V620::ANOS) = int16_t{8};
    b(V620::PRECIOCV) = 5000.0;
    b(V620::EXENTO) = "";
    b(V620::BASEI) = 6000.0;
    return b;
}

vb::Variant Con(vb::Variant b, const Cambios& cambios) {
    for (const auto& [i, v] : cambios) b(i) = v;
    return b;
}

std::string Texto(const Cambios& cambios) {
    std::string t;
    for (const auto& [i, v] : cambios) t += " " + std::to_string(i);
    return t;
}

TEST(ValidarDeclaraciones, Modelo60X) {
    struct Caso {
        Cambios cambios;
        int16_t regla;
    };
    const Caso casos[] = {
        {{}, 0},
        {{{V60::CODCON, ""}}, 1},
        {{{V60::CODCON, vb::Variant()}}, 1},  // never assigned
        {{{V60::NOTFED, " "}}, 2},
        {{{V60::NOTFED, ""}, {V60::TIPODOC, "2"}}, 0},
        {{{V60::NUMPRO, ""}}, 3},
        {{{V60::IDENTIFICACION, ""}}, 4},
        {{{V60::IMPRED, 5.0}}, 8},
        {{{V60::IMPBON, "1"}}, 8},
        {{{V60::EXENTO, "X"}}, 8},
        {{{V60::EXENTO, "X"}, {V60::BENEFICIO, "ART"}}, 0},
        {{{V60::VALORD, 0.0}}, 9},
        {{{V60::VALORD, 0.0}, {V60::T_VAL, "3"}}, 0},
        {{{V60::VALORD, 300.0}}, 10},
        {{{V60::VALORD, 300.0}, {V60::NOSUJETO, "X"}}, 0},
        {{{V60::VALORD, 300.0}, {V60::CODCON, "PG0"}}, 12},
        {{{V60::REFCAT1, ""}}, 7},
        {{{V60::REFCAT1, ""}, {V60::T_CAT, "0"}}, 0},
        {{{V60::REFCAT1, ""}, {V60::REFCAT2, "R2"}}, 0},
        {{{V60::REFCAT1, ""}, {V60::REFCAT3, "R3"}}, 0},
        {{{V60::REFCAT1, ""}, {V60::RECIBI1, "C1"}}, 0},
        {{{V60::REFCAT1, ""}, {V60::RECIBI2, "C2"}}, 0},
        {{{V60::REFCAT1, ""}, {V60::RECIBI3, "C3"}}, 0},
        {{{V60::CODPROV, "ABC"}, {V60::T_PRO, ""}}, 0},  // read by no rule, not converted
        {{{V60::CODMUN, ""}}, 0},
    };
    svr::cDeclaSvr svr;
    for (const auto& c : casos)
        EXPECT_EQ(svr.ValidarDatosDeclaraciones60X(Con(Valida60X(), c.cambios)), c.regla)
            << "entries" << Texto(c.cambios);
}

TEST(ValidarDeclaraciones, Modelo620) {
    struct Caso {
        Cambios cambios;
        int16_t regla;
    };
    const Caso casos[] = {
        {{}, 0},
        {{{V620::MARCA, " "}}, 1},
        {{{V620::POTENCIA, 0.0}}, 2},
        {{{V620::CILINDRADA, "0"}}, 3},
        {{{V620::NBASTIDOR, ""}}, 4},
        {{{V620::NMATRICULA, ""}}, 5},
        {{{V620::FECHAM, 0}}, 6},
        {{{V620::FECHAM, 20250101}}, 7},
        {{{V620::FECHAT, 20100101}}, 7},
        {{{V620::PRECIOCV, 0.0}}, 9},
        {{{V620::BASEI, 0.0}}, 11},
        {{{V620::PRECIOCV, 7000.0}}, 10},
        {{{V620::PRECIOCV, 7000.0}, {V620::EXENTO, "X"}}, 0},
        {{{V620::ANOS, "40"}}, 0},
    };
    svr::cDeclaSvr svr;
    for (const auto& c : casos)
        EXPECT_EQ(svr.ValidarDatosDeclaraciones620(Con(Valida620(), c.cambios)), c.regla)
            << "entries" << Texto(c.cambios);
}

// The checks open no database; an entry that cannot be converted raises.
TEST(ValidarDeclaraciones, EntradasQueNoSeConvierten) {
    struct Caso {
        bool es620;
        int32_t entrada;
        vb::Variant valor;
        int32_t error;
    };
    const Caso casos[] = {
        {false, V60::CODMUN, "300", vb::err::Overflow},
        {false, V60::IMPRED, "ABC", vb::err::TypeMismatch},
        {false, V60::CODCON, vb::Null, vb::err::InvalidUseOfNull},
        {false, V60::CODPROV, vb::Null, vb::err::InvalidUseOfNull},
        {true, V620::CILINDRADA, 40000, vb::err::Overflow},
        {true, V620::ANOS, "40000", vb::err::Overflow},
        {true, V620::FECHAT, vb::Null, vb::err::InvalidUseOfNull},
    };
    svr::cDeclaSvr svr;
    for (const auto& c : casos) {
        vb::Variant b = c.es620 ? Valida620() : Valida60X();
        b(c.entrada) = c.valor;
        try {
            c.es620 ? svr.ValidarDatosDeclaraciones620(b) : svr.ValidarDatosDeclaraciones60X(b);
            ADD_FAILURE() << "entry " << c.entrada << " raised nothing";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.error) << "entry " << c.entrada;
        }
    }
    vb::Variant corta = Valida60X();
    corta.ReDimPreserve(0, V60::NOSUJETO);
    EXPECT_THROW(svr.ValidarDatosDeclaraciones60X(corta), vb::Error);
}

}  // namespace
