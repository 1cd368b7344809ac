// A new declaration opened right after a stored one whose every amount and rate was filled: the
// shared record must not hand any of them on. Each amount of the record's list shows an empty
// box, and the save vector, which carries every amount the record has, holds no figure but 0.
#include <gtest/gtest.h>

#include "Formulario60X.h"
#include "Formulario620.h"
#include "vb/Conversion.h"

namespace {

// Every amount of the record's list is filled (`lleno`) or empty on the record and in its box.
template <class Registro>
void Importes(const Registro& d, const CajasRegistro& cajas, bool lleno) {
    for (const ImporteRegistro<Registro>& i : Registro::Importes()) {
        SCOPED_TRACE(i.caja);
        EXPECT_EQ(i.De(d) != 0, lleno);
        EXPECT_EQ(MostradoCaja(cajas, i.caja).isEmpty(), !lleno);
    }
}

// Every number of a save vector is 0: no amount, rate, key or date of the declaration before.
void SinCifras(const vb::Variant& v) {
    for (int32_t k = v.LBound(); k <= v.UBound(); ++k) {
        if (v(k).isString() || v(k).isEmpty()) continue;
        EXPECT_EQ(vb::CDbl(v(k)), 0) << "entry " << k;
    }
}

// The main window opens a new declaration on the record as the last form left it.
template <class Registro>
void AbrirNueva(Registro& d, const char* modelo) {
    d.ENTRADA("A");
    d.MODO("A");
    d.MODELO(modelo);
    d.LISTA("");
}

}  // namespace

class Nueva60X : public Formulario60X {};

TEST_F(Nueva60X, ANewDeclarationAfterAFilledOneStartsWithEveryAmountEmpty) {
    namespace D60 = SvrQuelva::vBufferDeclaracion60X;
    // A concept of each model whose tax and reductions apply.
    const std::pair<const char*, const char*> modelos[] = {{"60A", "ONU"}, {"60S", "CON"}, {"60T", "TP0"}};
    for (const auto& [modelo, concepto] : modelos) {
        SCOPED_TRACE(modelo);
        vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z", 20100615);
        b(D60::MODELO) = modelo;
        b(D60::CODCON) = concepto;
        b(D60::PORRED) = 10.0f;
        b(D60::IMPRED) = 120000.0;
        b(D60::PORBON) = 5.0f;
        b(D60::IMPBON) = 4200.0;
        const int32_t csde = oDecDatos60x().GuardarDeclaracion(b);
        ASSERT_GT(csde, 0);
        Abierta(csde);
        cDecDatos60x& d = oDecDatos60x();
        Importes(d, m->Cajas(), true);
        ASSERT_NE(d.PORRED() * d.TIPOIMP() * d.PORBON(), 0);

        AbrirNueva(d, modelo);
        m.emplace();
        m->Abrir();
        Importes(d, m->Cajas(), false);
        SinCifras(m->VectorDeclaracion());
    }
}

class Nueva620 : public Formulario620 {};

TEST_F(Nueva620, ANewDeclarationAfterAFilledOneStartsWithEveryAmountEmpty) {
    const int32_t csde = Guardada("E", 500000, 600000, 20050315);
    ASSERT_GT(csde, 0);
    Abierta(csde);
    cDecDatos620& d = oDecDatos620();
    Importes(d, m->Cajas(), true);
    ASSERT_NE(d.TIPOIMP(), 0);

    AbrirNueva(d, "620");
    m.emplace();
    m->Abrir();
    Importes(d, m->Cajas(), false);
    SinCifras(m->VectorDeclaracion());
}
