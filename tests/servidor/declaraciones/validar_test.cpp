// The two declaration checks of cDeclaSvr: each entry reaches the rule that reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Registros.h"
#include "Reglas.h"
#include "cDeclaSvr.h"

namespace {

namespace V60 = SvrQuelva::vBufferValidacion60X;
namespace V620 = SvrQuelva::vBufferValidacion620;
namespace R60 = SvrQuelva::Regla60X;
namespace R620 = SvrQuelva::Regla620;

using Cambios = std::map<int32_t, vb::Variant>;

// A 60X check that passes every rule.
vb::Variant Valida60X() {
    // Valida60X builds a buffer indexed 0 to V60::Ultimo whose entries all pass the 60X check.
    // Each case in Modelo60X changes only one or two entries of it, so every value here must stay
    // passing. For example, VALORD 100 with BASEI 200 passes, while the case that raises VALORD to
    // 300 against the same BASEI expects ValorSobreBase.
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
    // IMPRED and IMPBON are zero and BENEFICIO is empty. The cases show that a non-zero IMPRED
    // (5.0), an IMPBON of "1" or an EXENTO of "X" each give SinBeneficio unless BENEFICIO is
    // filled.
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

// Valida620 is the passing 620 buffer. FECHAM 20150610 comes before FECHAT 20240301, and PRECIOCV
// 5000 is below BASEI 6000. The cases reverse those dates (FECHAM 20250101, or FECHAT 20100101) to
// expect MatriculadoTrasVenta, and raise the price to 7000 to expect PrecioSobreBase.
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

// The buffer is taken by value, so each case starts again from a fresh passing buffer. The pairs
// are written in ascending index order, since they come from a std::map, and entries not named
// keep their passing value.
vb::Variant Con(vb::Variant b, const Cambios& cambios) {
    for (const auto& [i, v] : cambios) b(i) = v;
    return b;
}

// Texto gives only the indices of the changed entries, each preceded by a blank, to name the
// failing case in the message.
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
    // The case with no changes proves the baseline gives Ninguna. Other cases pair a failing entry
    // with the entry that excuses it. For example, an empty NOTFED passes with TIPODOC "2", and an
    // empty REFCAT1 passes with T_CAT "0", with any other REFCAT or with any RECIBI entry.
    const Caso casos[] = {
        {{}, R60::Ninguna},
        {{{V60::CODCON, ""}}, R60::SinConcepto},
        {{{V60::CODCON, vb::Variant()}}, R60::SinConcepto},  // never assigned
        {{{V60::NOTFED, " "}}, R60::SinNotario},
        {{{V60::NOTFED, ""}, {V60::TIPODOC, "2"}}, R60::Ninguna},
        {{{V60::NUMPRO, ""}}, R60::SinProtocolo},
        {{{V60::IDENTIFICACION, ""}}, R60::SinIdentificacion},
        {{{V60::IMPRED, 5.0}}, R60::SinBeneficio},
        {{{V60::IMPBON, "1"}}, R60::SinBeneficio},
        {{{V60::EXENTO, "X"}}, R60::SinBeneficio},
        {{{V60::EXENTO, "X"}, {V60::BENEFICIO, "ART"}}, R60::Ninguna},
        {{{V60::VALORD, 0.0}}, R60::SinValorDeclarado},
        {{{V60::VALORD, 0.0}, {V60::T_VAL, "3"}}, R60::Ninguna},
        {{{V60::VALORD, 300.0}}, R60::ValorSobreBase},
        {{{V60::VALORD, 300.0}, {V60::NOSUJETO, "X"}}, R60::Ninguna},
        {{{V60::VALORD, 300.0}, {V60::CODCON, "PG0"}}, R60::ValorSobreBaseGeneral},
        {{{V60::REFCAT1, ""}}, R60::SinReferencia},
        {{{V60::REFCAT1, ""}, {V60::T_CAT, "0"}}, R60::Ninguna},
        {{{V60::REFCAT1, ""}, {V60::REFCAT2, "R2"}}, R60::Ninguna},
        {{{V60::REFCAT1, ""}, {V60::REFCAT3, "R3"}}, R60::Ninguna},
        {{{V60::REFCAT1, ""}, {V60::RECIBI1, "C1"}}, R60::Ninguna},
        {{{V60::REFCAT1, ""}, {V60::RECIBI2, "C2"}}, R60::Ninguna},
        {{{V60::REFCAT1, ""}, {V60::RECIBI3, "C3"}}, R60::Ninguna},
        {{{V60::CODPROV, "ABC"}, {V60::T_PRO, ""}}, R60::Ninguna},  // read by no rule, not converted
        {{{V60::CODMUN, ""}}, R60::Ninguna},
    };
    // One object serves every case, so each expected result must depend only on the buffer passed
    // in.
    svr::cDeclaSvr svr;
    for (const auto& c : casos)
        EXPECT_EQ(svr.ValidarDatosDeclaraciones60X(Con(Valida60X(), c.cambios)), c.regla)
            << "entries" << Texto(c.cambios);
    // Each rule listed in R60::Todas must be the expected result of at least one case. A rule
    // added to Todas without a case fails here, reported by its number.
    for (const int16_t regla : R60::Todas)
        EXPECT_TRUE(std::ranges::any_of(casos, [&](const Caso& c) { return c.regla == regla; })) << regla;
}

TEST(ValidarDeclaraciones, Modelo620) {
    struct Caso {
        Cambios cambios;
        int16_t regla;
    };
    // MARCA " " counts as missing, as an empty one would. CILINDRADA given as the text "0" is
    // converted and read as zero. ANOS "40" converts without raising and changes no result.
    const Caso casos[] = {
        {{}, R620::Ninguna},
        {{{V620::MARCA, " "}}, R620::SinMarca},
        {{{V620::POTENCIA, 0.0}}, R620::SinPotencia},
        {{{V620::CILINDRADA, "0"}}, R620::SinCilindrada},
        {{{V620::NBASTIDOR, ""}}, R620::SinBastidor},
        {{{V620::NMATRICULA, ""}}, R620::SinMatricula},
        {{{V620::FECHAM, 0}}, R620::SinFechaMatricula},
        {{{V620::FECHAM, 20250101}}, R620::MatriculadoTrasVenta},
        {{{V620::FECHAT, 20100101}}, R620::MatriculadoTrasVenta},
        {{{V620::PRECIOCV, 0.0}}, R620::SinPrecio},
        {{{V620::BASEI, 0.0}}, R620::SinBase},
        {{{V620::PRECIOCV, 7000.0}}, R620::PrecioSobreBase},
        {{{V620::PRECIOCV, 7000.0}, {V620::EXENTO, "X"}}, R620::Ninguna},
        {{{V620::ANOS, "40"}}, R620::Ninguna},
    };
    svr::cDeclaSvr svr;
    for (const auto& c : casos)
        EXPECT_EQ(svr.ValidarDatosDeclaraciones620(Con(Valida620(), c.cambios)), c.regla)
            << "entries" << Texto(c.cambios);
    // This is the same coverage check as for 60X: every rule in R620::Todas needs a case.
    for (const int16_t regla : R620::Todas)
        EXPECT_TRUE(std::ranges::any_of(casos, [&](const Caso& c) { return c.regla == regla; })) << regla;
}

// The checks open no database; an entry that cannot be converted raises.
TEST(ValidarDeclaraciones, EntradasQueNoSeConvierten) {
    // es620 picks both the builder and the check, entrada is the index overwritten, and error is
    // the vb::err number the raised vb::Error must carry.
    struct Caso {
        bool es620;
        int32_t entrada;
        vb::Variant valor;
        int32_t error;
    };
    // "300" overflows the conversion of CODMUN, and "ABC" cannot be read as a number for IMPRED.
    // The 620 cases show that ANOS "40000" overflows while "40" passes in Modelo620, so the limit
    // comes from the conversion, not from a rule.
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
        // Returning any rule counts as a failure, so ADD_FAILURE follows the call. The catch
        // compares only the error number.
        try {
            c.es620 ? svr.ValidarDatosDeclaraciones620(b) : svr.ValidarDatosDeclaraciones60X(b);
            ADD_FAILURE() << "entry " << c.entrada << " raised nothing";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.error) << "entry " << c.entrada;
        }
    }
    // ReDimPreserve keeps entries 0 to NOSUJETO and drops any higher index. The check must then
    // raise vb::Error instead of returning a rule.
    vb::Variant corta = Valida60X();
    corta.ReDimPreserve(0, V60::NOSUJETO);
    EXPECT_THROW(svr.ValidarDatosDeclaraciones60X(corta), vb::Error);
}

}  // namespace
