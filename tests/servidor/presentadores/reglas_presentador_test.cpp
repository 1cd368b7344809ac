// The presenter check, through the service member the program calls with its eight fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "Reglas.h"
#include "Registros.h"
#include "cPresenSvr.h"
#include "comun/Casos.h"

namespace {

namespace V = SvrQuelva::vBufferValidacionPresentador;

// Defaults form a valid presenter of the home province, 20. Each case changes only the fields it
// tests.
struct Campos {
    std::string dni = "12345678Z";
    std::string nombre = "GESTORIA ARVENZA";
    std::string domicilio = "MAYOR";
    std::string provincia = "20";
    std::string municipio = "69";
    std::string nombreMunicipio = "";
    std::string postal = "20069";
    std::string telefono = "";
};

// Fills only the eight checked positions of a vector bounded 0 to Ultimo.
vb::Variant Vector(const Campos& c) {
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::DNIP) = c.dni;
    v(V::NOMBREP) = c.nombre;
    v(V::DOMICILIOP) = c.domicilio;
    v(V::CODPROVP) = c.provincia;
    v(V::CODMUNP) = c.municipio;
    v(V::NOMMUNP) = c.nombreMunicipio;
    v(V::CODPOSP) = c.postal;
    v(V::TELEFONOP) = c.telefono;
    return v;
}

// A fresh service for each check, so no case depends on another.
int16_t Validar(const Campos& c) { return svr::cPresenSvr().ValidarDatosPresentador(Vector(c)); }

// The answer is the number of the first failing rule. A case that breaks two rules, such as an
// empty name and street, expects the lower number. The home province needs a municipality code
// other than "000" and ignores the name. Another province needs the name and ignores the code.
// Province "1" fails against "01001", so the postal code must begin with the province as written.
// The telephone may be empty.
TEST(ReglasPresentador, PrimeraReglaQueFalla) {
    struct Caso {
        const char* que;
        Campos campos;
        int16_t regla;
    } casos[] = {
        {"valid, home province", Campos{}, 0},
        {"valid, other province", Con(Campos{}, [](Campos& c) { c.provincia = "01"; c.municipio = ""; c.nombreMunicipio = "GASTEIZ"; c.postal = "01001"; }), 0},
        {"valid telephone", Con(Campos{}, [](Campos& c) { c.telefono = "943123456"; }), 0},
        {"wrong check letter", Con(Campos{}, [](Campos& c) { c.dni = "12345678A"; }), 1},
        {"empty identity number", Con(Campos{}, [](Campos& c) { c.dni = ""; }), 1},
        {"six zeros", Con(Campos{}, [](Campos& c) { c.dni = "000000"; }), 1},
        {"seven zeros", Con(Campos{}, [](Campos& c) { c.dni = "0000000"; }), 1},
        {"identity number before everything", Con(Campos{}, [](Campos& c) { c = Campos{"X", "", "", "", "", "", "", "1"}; }), 1},
        {"empty name", Con(Campos{}, [](Campos& c) { c.nombre = ""; c.domicilio = ""; }), 2},
        {"empty street", Con(Campos{}, [](Campos& c) { c.domicilio = ""; c.postal = ""; }), 3},
        {"home province without municipality", Con(Campos{}, [](Campos& c) { c.municipio = ""; c.postal = ""; }), 4},
        {"home province, municipality 000", Con(Campos{}, [](Campos& c) { c.municipio = "000"; }), 4},
        {"home province ignores the name", Con(Campos{}, [](Campos& c) { c.nombreMunicipio = ""; }), 0},
        {"other province without name", Con(Campos{}, [](Campos& c) { c.provincia = "01"; c.postal = "01001"; }), 5},
        {"other province ignores the code", Con(Campos{}, [](Campos& c) { c.provincia = "01"; c.municipio = "0"; c.nombreMunicipio = "GASTEIZ"; c.postal = "01001"; }), 0},
        {"empty postal code", Con(Campos{}, [](Campos& c) { c.postal = ""; }), 6},
        {"postal code 00000", Con(Campos{}, [](Campos& c) { c.postal = "00000"; }), 6},
        {"province 1 against 01001", Con(Campos{}, [](Campos& c) { c.provincia = "1"; c.nombreMunicipio = "GASTEIZ"; c.postal = "01001"; }), 7},
        {"postal code of another province", Con(Campos{}, [](Campos& c) { c.postal = "48001"; }), 7},
        {"postal code 20000", Con(Campos{}, [](Campos& c) { c.postal = "20000"; }), 8},
        {"eight-digit telephone", Con(Campos{}, [](Campos& c) { c.telefono = "94312345"; }), 9},
        {"ten-digit telephone", Con(Campos{}, [](Campos& c) { c.telefono = "9431234567"; }), 9},
        {"nine zeros", Con(Campos{}, [](Campos& c) { c.telefono = "000000000"; }), 10},
        {"nine letters", Con(Campos{}, [](Campos& c) { c.telefono = "ABCDEFGHI"; }), 10},
        {"telephone beginning with 0", Con(Campos{}, [](Campos& c) { c.telefono = "012345678"; }), 0},
    };
    for (const auto& c : casos) EXPECT_EQ(Validar(c.campos), c.regla) << c.que;
    // Every rule the check can answer is reached by a case.
    for (const int16_t regla : SvrQuelva::ReglaPresentador::Todas)
        EXPECT_TRUE(std::ranges::any_of(casos, [&](const auto& c) { return c.regla == regla; })) << regla;
}

// A vector of four positions raises SubscriptOutOfRange instead of returning a rule number.
TEST(ReglasPresentador, VectorCortoEsUnError) {
    vb::Variant corto = vb::Variant::Array(0, 3);
    try {
        svr::cPresenSvr().ValidarDatosPresentador(corto);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::SubscriptOutOfRange);
    }
}

}  // namespace
