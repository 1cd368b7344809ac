// The import of interchange lines through the service, on copies of the built databases: the
// check with the reference look-ups and the identity component, then the save of the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Linea.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "comun/Casos.h"
#include "comun/ServicioEnBases.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

namespace L = SvrQuelva::vBufferDatosImportar;
namespace C = SvrQuelva::vBufferContribuyente;

// Converts each code with CInt and checks that the last slot is Empty. It does not check the other
// parts of the answer's shape.
std::vector<int> Codigos(const vb::Variant& e) {
    std::vector<int> codigos;
    for (int32_t k = 0; k < e.UBound(2); ++k) codigos.push_back(vb::CInt(e(0, k)));
    EXPECT_TRUE(e(0, e.UBound(2)).isEmpty());
    return codigos;
}

// One object for every line, as the import keeps it.
class Importar : public ServicioEnBases<svr::cContribSvr> {
protected:
    std::vector<int> Comprobar(const Linea& l) { return Codigos(svr_.ValidarDatosImportar(l.Buffer())); }

    // What the import stores for a line: the known key of its identity number, or 0.
    int16_t Guardar(const Linea& l) {
        vb::Variant v = vb::Variant::Array(0, C::Ultimo);
        // The key found for the trimmed number goes into CSCO. A second save of the same number
        // therefore reaches the record the first one made.
        v(C::CSCO) = svr_.ExisteContribuyente(vb::Trim(l.dni));
        v(C::TIPODNI) = l.tipodni;
        v(C::DNIC) = vb::Trim(l.dni);
        v(C::NOMBREC) = l.nombre;
        v(C::VIAC) = l.siglas;
        v(C::DOMICILIOC) = l.domicilio;
        v(C::NUMEROC) = l.numero;
        // The interchange line has no letter, staircase, floor or hand, so these entries are saved
        // empty.
        for (int32_t k : {C::LETRAC, C::ESCALERAC, C::PISOC, C::MANOC}) v(k) = "";
        v(C::TIPODOMI) = l.tipodomi;
        v(C::PAIS) = l.pais;
        v(C::CODPROVC) = l.codprov;
        v(C::NOMPROVC) = l.nomprov;
        v(C::CODPOSC) = l.codpos;
        v(C::CODMUNC) = l.codmun;
        v(C::NOMMUNC) = l.nommun;
        v(C::NUMSP) = l.numsp;
        v(C::NUMTR) = l.numtr;
        return svr_.GuardarContribuyente(v);
    }
};

// Runs the checks against the real reference data. Quotes, Windows-1252 characters and NULs in the
// looked-up codes must give codes, not a failed statement.
TEST_F(Importar, ComprobacionConLaReferencia) {
    struct Caso {
        const char* que;
        Linea linea;
        std::vector<int> codigos;
    };
    const Caso casos[] = {
        {"national taxpayer of the home province", Linea{}, {}},
        {"foreign taxpayer", Extranjera(), {}},
        {"foreign taxpayer with province 20", Con(Extranjera(), [](Linea& l) { l.codprov = "20"; }), {25}},
        {"full-width blank line",
         Linea{"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         {20, 21, 14, 15, 16, 17, 18, 19, 27, 3, 4}},
        {"official number with a wrong letter", Con(Linea{}, [](Linea& l) { l.dni = "12345678A"; }), {1}},
        {"lower-case o is checked", Con(Linea{}, [](Linea& l) { l.tipodni = "o"; l.dni = "12345678A"; }), {1}},
        {"province 00", Con(Linea{}, [](Linea& l) { l.codprov = "00"; l.codpos = "00001"; }),
         {28, 12, 11, 24}},
        {"home province without municipality", Con(Linea{}, [](Linea& l) { l.codmun = "000"; }), {13, 29}},
        {"unknown municipality", Con(Linea{}, [](Linea& l) { l.codmun = "998"; }), {29}},
        {"outside the home province", FueraDeCasa(), {}},
        {"unknown street type", Con(Linea{}, [](Linea& l) { l.siglas = "ZZ"; }), {27}},
        // Text of any kind in the look-ups answers codes, never an error of the statement.
        {"street type with a quote", Con(Linea{}, [](Linea& l) { l.siglas = "'"; }), {27}},
        {"street type of two quotes", Con(Linea{}, [](Linea& l) { l.siglas = "''"; }), {27}},
        {"street type with Windows-1252 characters", Con(Linea{}, [](Linea& l) { l.siglas = "€'"; }), {27}},
        {"fields padded with NUL",
         Con(Linea{}, [](Linea& l) { l.nombre = std::string("GARCIA\0\0", 8); l.siglas = std::string("C\0", 2); }),
         {27}},
        {"province of characters", Con(Linea{}, [](Linea& l) { l.codprov = "'Ñ"; }), {15, 28, 6}},
        {"municipality with a quote", Con(Linea{}, [](Linea& l) { l.codmun = "0'9"; }), {17, 29}},
    };
    for (const auto& c : casos) EXPECT_EQ(Comprobar(c.linea), c.codigos) << c.que;
}

// A number too large for the runtime in any numeric entry is that entry's "not a number" code,
// never an overflow: the look-ups by province or municipality code are not asked with it.
TEST_F(Importar, NumeroDemasiadoGrandeEnCualquierEntradaNumerica) {
    struct Entrada {
        int32_t campo;
        int codigo;
    };
    const Entrada entradas[] = {{L::NUMERO, 14},       {L::CODPROVINCIA, 15}, {L::CODPOSTAL, 16},
                                {L::CODMUNICIPIO, 17}, {L::NUMSP, 18},        {L::NUMTR, 19}};
    // Three texts beyond the range of a double: 1E309, 400 nines and -1E309. Each is tried in
    // every numeric entry of a home, an outside and a foreign line.
    for (const std::string& texto : {std::string("1E309"), std::string(400, '9'), std::string("-1E309")}) {
        for (const Linea& linea : {Linea{}, FueraDeCasa(), Extranjera()}) {
            for (const auto& e : entradas) {
                vb::Variant v = linea.Buffer();
                v(e.campo) = texto;
                // Uses only the first eight characters, so the 400-digit text does not fill the
                // trace.
                SCOPED_TRACE(texto.substr(0, 8) + " in entry " + std::to_string(e.campo) + ", address " +
                             linea.tipodomi + linea.codprov);
                std::vector<int> codigos;
                ASSERT_NO_THROW(codigos = Codigos(svr_.ValidarDatosImportar(v)));
                // The entry's own code must be among the answer's codes. Other codes may come with
                // it.
                EXPECT_NE(std::find(codigos.begin(), codigos.end(), e.codigo), codigos.end());
            }
        }
    }
}

TEST_F(Importar, LineasValidasSeGuardanYSeCambianPorSuDni) {
    Linea l;
    // These numbers and texts pass the checks first, so the saves below are of lines the import
    // accepts.
    l.numsp = "0000001";
    l.numtr = "0000002";
    l.nombre = "D'ARTAGNAN, CHARLES";
    l.domicilio = "L'ESTANY «ÀÇÑ€»";
    ASSERT_EQ(Comprobar(l), std::vector<int>{});
    EXPECT_EQ(Guardar(l), svr::cContribSvr::Guardado);
    int32_t csco = svr_.ExisteContribuyente("12345678Z");
    ASSERT_GT(csco, 0);

    // Saving again with the same number changes the stored record, and the key stays the same.
    l.nombre = "D'ARTAGNAN, C.";
    EXPECT_EQ(Guardar(l), svr::cContribSvr::Guardado);
    vb::Variant v;
    // The stored texts keep their quotes and non-ASCII characters. The municipality "069" comes
    // back as "69", and the counters "0000001" and "0000002" come back as the numbers 1 and 2.
    svr_.CargarContribuyente(csco, v);
    EXPECT_EQ(v(C::NOMBREC), vb::Variant(l.nombre));
    EXPECT_EQ(v(C::DOMICILIOC), vb::Variant(l.domicilio));
    EXPECT_EQ(v(C::CODMUNC), vb::Variant("69"));
    EXPECT_EQ(v(C::NUMSP), vb::Variant(1.0));
    EXPECT_EQ(v(C::NUMTR), vb::Variant(2.0));
    EXPECT_EQ(svr_.ObtenerCodigoContribuyente("12345678Z"), csco);
}

}  // namespace
