// The import of interchange lines through the service, on copies of the built databases: the
// check with the reference look-ups and the identity component, then the save of the line.
#include <gtest/gtest.h>

#include <vector>

#include "Registros.h"
#include "cContribSvr.h"
#include "comun/BasesPrueba.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

namespace L = SvrQuelva::vBufferDatosImportar;
namespace C = SvrQuelva::vBufferContribuyente;

struct Linea {
    std::string tipodni = "O", dni = "12345678Z", nombre = "GARCIA LOPEZ, ANA",
                domicilio = "MAYOR", tipodomi = "N", pais = "", codprov = "20", codpos = "20001",
                nomprov = "", nommun = "", codmun = "069", numero = "00007", numsp = "0000001",
                numtr = "0000002", siglas = "CL";

    vb::Variant Buffer() const {
        auto ancho = [](const std::string& t, int32_t n) { return t + vb::Space(n - vb::Len(t)); };
        vb::Variant v = vb::Variant::Array(0, L::Ultimo);
        v(L::TIPODNI) = ancho(tipodni, 1);
        v(L::DNI) = ancho(dni, 9);
        v(L::NOMBRE) = ancho(nombre, 40);
        v(L::DOMICILIO) = ancho(domicilio, 20);
        v(L::TIPODOMICILIO) = ancho(tipodomi, 1);
        v(L::PAIS) = ancho(pais, 20);
        v(L::CODPROVINCIA) = ancho(codprov, 2);
        v(L::CODPOSTAL) = ancho(codpos, 5);
        v(L::NOMPROVINCIA) = ancho(nomprov, 20);
        v(L::NOMMUNICIPIO) = ancho(nommun, 25);
        v(L::CODMUNICIPIO) = ancho(codmun, 3);
        v(L::NUMERO) = ancho(numero, 5);
        v(L::NUMSP) = ancho(numsp, 7);
        v(L::NUMTR) = ancho(numtr, 7);
        v(L::SIGLAS) = ancho(siglas, 2);
        return v;
    }
};

std::vector<int> Codigos(const vb::Variant& e) {
    std::vector<int> codigos;
    for (int32_t k = 0; k < e.UBound(2); ++k) codigos.push_back(vb::CInt(e(0, k)));
    EXPECT_TRUE(e(0, e.UBound(2)).isEmpty());
    return codigos;
}

class Importar : public ::testing::Test {
protected:
    void SetUp() override {
        svr.mdbnameL(bases.Lec());
        svr.mdbnameM(bases.Mod());
    }
    std::vector<int> Comprobar(const Linea& l) { return Codigos(svr.ValidarDatosImportar(l.Buffer())); }

    // What the import stores for a line: the known key of its identity number, or 0.
    int16_t Guardar(const Linea& l) {
        vb::Variant v = vb::Variant::Array(0, C::Ultimo);
        v(C::CSCO) = svr.ExisteContribuyente(vb::Trim(l.dni));
        v(C::TIPODNI) = l.tipodni;
        v(C::DNIC) = vb::Trim(l.dni);
        v(C::NOMBREC) = l.nombre;
        v(C::VIAC) = l.siglas;
        v(C::DOMICILIOC) = l.domicilio;
        v(C::NUMEROC) = l.numero;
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
        return svr.GuardarContribuyente(v);
    }

    BasesPrueba bases;
    svr::cContribSvr svr;  // one object for every line, as the import keeps it
};

TEST_F(Importar, ComprobacionConLaReferencia) {
    struct Caso {
        const char* que;
        Linea linea;
        std::vector<int> codigos;
    };
    Linea extranjera;
    extranjera.tipodomi = "E";
    extranjera.pais = "FRANCIA";
    extranjera.codprov = "00";
    extranjera.codpos = "33000";
    extranjera.nomprov = "GIRONDE";
    extranjera.nommun = "BURDEOS";
    extranjera.codmun = "000";
    auto con = [](Linea l, auto cambio) {
        cambio(l);
        return l;
    };
    const Caso casos[] = {
        {"national taxpayer of the home province", Linea{}, {}},
        {"foreign taxpayer", extranjera, {}},
        {"foreign taxpayer with province 20", con(extranjera, [](Linea& l) { l.codprov = "20"; }), {25}},
        {"full-width blank line",
         Linea{"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         {20, 21, 14, 15, 16, 17, 18, 19, 27, 3, 4}},
        {"official number with a wrong letter", con(Linea{}, [](Linea& l) { l.dni = "12345678A"; }), {1}},
        {"lower-case o is checked", con(Linea{}, [](Linea& l) { l.tipodni = "o"; l.dni = "12345678A"; }), {1}},
        {"province 00", con(Linea{}, [](Linea& l) { l.codprov = "00"; l.codpos = "00001"; }),
         {28, 12, 11, 24}},
        {"home province without municipality", con(Linea{}, [](Linea& l) { l.codmun = "000"; }), {13, 29}},
        {"unknown municipality", con(Linea{}, [](Linea& l) { l.codmun = "998"; }), {29}},
        {"outside the home province",
         con(Linea{}, [](Linea& l) { l.codprov = "01"; l.codpos = "01001"; l.codmun = "000"; l.nommun = "VITORIA"; }),
         {}},
        {"unknown street type", con(Linea{}, [](Linea& l) { l.siglas = "ZZ"; }), {27}},
        // Text of any kind in the look-ups answers codes, never an error of the statement.
        {"street type with a quote", con(Linea{}, [](Linea& l) { l.siglas = "'"; }), {27}},
        {"street type of two quotes", con(Linea{}, [](Linea& l) { l.siglas = "''"; }), {27}},
        {"street type with Windows-1252 characters", con(Linea{}, [](Linea& l) { l.siglas = "€'"; }), {27}},
        {"fields padded with NUL",
         con(Linea{}, [](Linea& l) { l.nombre = std::string("GARCIA\0\0", 8); l.siglas = std::string("C\0", 2); }),
         {27}},
        {"province of characters", con(Linea{}, [](Linea& l) { l.codprov = "'Ñ"; }), {15, 28, 6}},
        {"municipality with a quote", con(Linea{}, [](Linea& l) { l.codmun = "0'9"; }), {17, 29}},
    };
    for (const auto& c : casos) EXPECT_EQ(Comprobar(c.linea), c.codigos) << c.que;
}

TEST_F(Importar, LineasValidasSeGuardanYSeCambianPorSuDni) {
    Linea l;
    l.nombre = "D'ARTAGNAN, CHARLES";
    l.domicilio = "L'ESTANY «ÀÇÑ€»";
    ASSERT_EQ(Comprobar(l), std::vector<int>{});
    EXPECT_EQ(Guardar(l), svr::cContribSvr::Guardado);
    int32_t csco = svr.ExisteContribuyente("12345678Z");
    ASSERT_GT(csco, 0);

    l.nombre = "D'ARTAGNAN, C.";
    EXPECT_EQ(Guardar(l), svr::cContribSvr::Guardado);
    vb::Variant v;
    svr.CargarContribuyente(csco, v);
    EXPECT_EQ(v(C::NOMBREC), vb::Variant(l.nombre));
    EXPECT_EQ(v(C::DOMICILIOC), vb::Variant(l.domicilio));
    EXPECT_EQ(v(C::CODMUNC), vb::Variant("69"));
    EXPECT_EQ(v(C::NUMSP), vb::Variant(1.0));
    EXPECT_EQ(v(C::NUMTR), vb::Variant(2.0));
    EXPECT_EQ(svr.ObtenerCodigoContribuyente("12345678Z"), csco);
}

}  // namespace
