// The identity-number component as the taxpayer checks use it.
#include <gtest/gtest.h>

#include <memory>

#include "Registros.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "SvrOrbeLib/cMiscelaneos.h"
#include "cContribSvr.h"
#include "com/Objeto.h"

namespace {

namespace V = SvrQuelva::vBufferValidacionContribuyente;

// A component that answers what the test says and counts the objects made.
struct Falso : SvrOrbeLib::_cMiscelaneos {
    // respuesta is the answer every Falso gives. creados counts how many objects the factory has
    // made since the last UsarFalso. Both are static so the capture-less factory lambda can reach
    // them.
    static inline bool respuesta = true;
    static inline int creados = 0;
    bool ValidaNifCif(const std::string&) override { return respuesta; }
};

class Componente : public ::testing::Test {
protected:
    // Each test registers the library classes afresh.
    void SetUp() override { SvrOrbeLib::RegistrarClases(); }
    // Registers the real component again under the same name, so a Falso installed by one test
    // never answers in the next.
    void TearDown() override {
        com::Register("SvrOrbeLib.cMiscelaneos", [] { return std::make_shared<SvrOrbeLib::cMiscelaneos>(); });
    }
    // Sets the answer, resets the counter, and replaces the factory, so every component made after
    // this call is a Falso.
    static void UsarFalso(bool respuesta) {
        Falso::respuesta = respuesta;
        Falso::creados = 0;
        com::Register("SvrOrbeLib.cMiscelaneos", [] {
            ++Falso::creados;
            return std::make_shared<Falso>();
        });
    }
    // Every entry is set to "" first so none is left unset. Then the entries for a passing
    // home-province national line are filled in, with the given document kind and number.
    static vb::Variant Buffer(const std::string& tipodni, const std::string& dni) {
        vb::Variant v = vb::Variant::Array(0, V::Ultimo);
        for (int32_t k = 0; k <= V::Ultimo; ++k) v(k) = "";
        v(V::TIPODNI) = tipodni;
        v(V::DNIC) = dni;
        v(V::NOMBREC) = "GARCIA";
        v(V::DOMICILIOC) = "MAYOR";
        v(V::TIPODOMI) = "N";
        v(V::CODPROVC) = "20";
        v(V::CODPOSC) = "20001";
        v(V::CODMUNC) = "069";
        return v;
    }
    svr::cContribSvr svr;
};

TEST_F(Componente, NumeroOficialConElComponenteReal) {
    struct Caso {
        const char* dni;
        int16_t regla;
    };
    const Caso casos[] = {{"12345678Z", 0}, {"12345678A", 1}, {"B12345674", 0}, {"", 1}, {"000000", 1}};
    for (const auto& c : casos) EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer("O", c.dni)), c.regla) << c.dni;
    EXPECT_TRUE(svr.ValidarNifInterv("12345678Z"));
    EXPECT_FALSE(svr.ValidarNifInterv("12345678A"));
}

TEST_F(Componente, CerosRechazadosDigaLoQueDigaElComponente) {
    UsarFalso(true);
    // Six or seven zeros give rule 1 even when the component accepts them. Eight zeros are left to
    // the component's answer, so they pass.
    EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer("O", "000000")), 1);
    EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer("O", "0000000")), 1);
    EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer("O", "00000000")), 0);
    // Three checks made three objects, so no component is kept between calls.
    EXPECT_EQ(Falso::creados, 3) << "a fresh component for every check";
    // The check of a party's number before saving passes the component's answer on as it is.
    EXPECT_TRUE(svr.ValidarNifInterv("000000"));
    UsarFalso(false);
    EXPECT_FALSE(svr.ValidarNifInterv("12345678Z"));
}

TEST_F(Componente, SoloUnNumeroOficialLoPregunta) {
    // With a component that rejects everything, the answers are 0 and the counter stays at 0. So
    // the component is never consulted for these kinds, lower-case o included.
    UsarFalso(false);
    for (const char* tipo : {"N", "o", "", "X"}) EXPECT_EQ(svr.ValidarDatosContribuyentes(Buffer(tipo, "ABC")), 0) << tipo;
    EXPECT_EQ(Falso::creados, 0);
}

}  // namespace
