// The rules of a taxpayer, first failed rule first.
#include <gtest/gtest.h>

#include <algorithm>
#include "Reglas.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "comun/Casos.h"

namespace {

namespace V = SvrQuelva::vBufferValidacionContribuyente;

// The default is kind N with a number that is not official, so the component is never asked, and a
// home-province address. Every rule passes.
struct Campos {
    std::string tipodni = "N", dni = "PASAPORTE1", nombre = "GARCIA LOPEZ, ANA",
                domicilio = "MAYOR", tipodomi = "N", pais = "", codprov = "20",
                codpos = "20001", nomprov = "", nommun = "", codmun = "069";
};

// Only these eleven entries are set. The rest keep whatever the array starts with.
vb::Variant Buffer(const Campos& c) {
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::TIPODNI) = c.tipodni;
    v(V::DNIC) = c.dni;
    v(V::NOMBREC) = c.nombre;
    v(V::DOMICILIOC) = c.domicilio;
    v(V::TIPODOMI) = c.tipodomi;
    v(V::PAIS) = c.pais;
    v(V::CODPROVC) = c.codprov;
    v(V::CODPOSC) = c.codpos;
    v(V::NOMPROVC) = c.nomprov;
    v(V::NOMMUNC) = c.nommun;
    v(V::CODMUNC) = c.codmun;
    return v;
}

// A foreign address has no codes, only the names of its country, province and municipality.
Campos Extranjero() {
    Campos c;
    c.tipodomi = "E";
    c.pais = "FRANCIA";
    c.codprov = "";
    c.codpos = "";
    c.nomprov = "GIRONDE";
    c.nommun = "BURDEOS";
    c.codmun = "";
    return c;
}

Campos FueraDeCasa() {
    Campos c;
    c.codprov = "01";
    c.codpos = "01001";
    c.codmun = "0";
    // Outside the home province, municipality code "0" counts as no code. The name "VITORIA" is
    // what identifies the municipality.
    c.nommun = "VITORIA";
    return c;
}

struct Caso {
    const char* que;
    Campos campos;
    int16_t regla;
};

// Each case breaks one rule on a passing base. Where two rules are broken, the case shows which
// one is reported first: name before street, and province before postal code.
const Caso kCasos[] = {
    {"national taxpayer of the home province", Campos{}, 0},
    {"foreign taxpayer", Extranjero(), 0},
    {"national outside the home province", FueraDeCasa(), 0},
    {"lower-case o is another document", Con(Campos{}, [](Campos& c) { c.tipodni = "o"; }), 0},
    {"official number with a wrong check letter",
     Con(Campos{}, [](Campos& c) { c.tipodni = "O"; c.dni = "12345678A"; }), 1},
    {"other document, empty number", Con(Campos{}, [](Campos& c) { c.dni = ""; }), 2},
    {"other document, numerically 0", Con(Campos{}, [](Campos& c) { c.dni = "0000"; }), 2},
    {"other document, a blank is not empty", Con(Campos{}, [](Campos& c) { c.dni = " "; }), 0},
    {"empty name", Con(Campos{}, [](Campos& c) { c.nombre = ""; }), 3},
    {"empty street", Con(Campos{}, [](Campos& c) { c.domicilio = ""; }), 4},
    {"name before street", Con(Campos{}, [](Campos& c) { c.nombre = c.domicilio = ""; }), 3},
    {"foreign, everything empty",
     Con(Extranjero(), [](Campos& c) { c.nomprov = c.nommun = c.pais = ""; }), 10},
    {"foreign, municipality and country empty",
     Con(Extranjero(), [](Campos& c) { c.nommun = c.pais = ""; }), 11},
    {"foreign, only the country empty", Con(Extranjero(), [](Campos& c) { c.pais = ""; }), 5},
    {"national, province empty before postal code",
     Con(Campos{}, [](Campos& c) { c.codprov = c.codpos = ""; }), 12},
    {"national, postal code empty before its prefix",
     Con(Campos{}, [](Campos& c) { c.codpos = ""; }), 9},
    {"province 1 against 01001", Con(FueraDeCasa(), [](Campos& c) { c.codprov = "1"; }), 6},
    {"postal code of another province", Con(Campos{}, [](Campos& c) { c.codpos = "48001"; }), 6},
    {"postal code of four digits", Con(Campos{}, [](Campos& c) { c.codpos = "2000"; }), 7},
    {"postal code ending in 000", Con(Campos{}, [](Campos& c) { c.codpos = "20000"; }), 8},
    {"home province without municipality code",
     Con(Campos{}, [](Campos& c) { c.codmun = "0"; }), 13},
    {"home province, empty municipality code", Con(Campos{}, [](Campos& c) { c.codmun = ""; }), 13},
    {"outside, empty municipality name", Con(FueraDeCasa(), [](Campos& c) { c.nommun = ""; }), 11},
    {"address kind other than E is national",
     Con(Campos{}, [](Campos& c) { c.tipodomi = "e"; c.codprov = ""; }), 12},
};

// The second loop checks that every rule listed in ReglaPersona::Todas is the expected answer of
// at least one case.
TEST(ValidarDatosContribuyentes, PrimeraReglaQueFalla) {
    svr::cContribSvr svr;
    for (const auto& c : kCasos) {
        EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer(c.campos)), c.regla) << c.que;
    }
    // Every rule the check can answer is reached by a case.
    for (const int16_t regla : SvrQuelva::ReglaPersona::Todas)
        EXPECT_TRUE(std::ranges::any_of(kCasos, [&](const auto& c) { return c.regla == regla; })) << regla;
}

// A Null entry does not become a rule number. It raises vb::Error with the number
// InvalidUseOfNull.
TEST(ValidarDatosContribuyentes, EntradaNulaEsError) {
    svr::cContribSvr svr;
    vb::Variant v = Buffer(Campos{});
    v(V::NOMBREC) = vb::Null;
    try {
        svr.ValidarDatosContribuyentes(v);
        FAIL() << "a Null entry must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::InvalidUseOfNull);
    }
}

}  // namespace
