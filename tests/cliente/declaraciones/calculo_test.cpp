// The self-assessment of a 60X declaration and the rules of its currency, through the model of
// its entry form.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>

#include "DejarCaja.h"
#include "Declaraciones/Declaracion60X.h"
#include "Programa.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "ui/Mensajes.h"

namespace {

namespace D60 = SvrQuelva::vBufferDeclaracion60X;

using Calculo = Programa;

// The net base given in the currency, the rate by the fixed scale.
double CuotaPorEscala(const char* moneda, double base) {
    cDecDatos60x& d = oDecDatos60x();
    d.MONEDA(moneda);
    d.BASEI(d.Redondeado(base));
    d.PORRED(0);
    oConcepto().T_TIP(cConcepto::kTipoEscala);
    Declaracion60X m;
    m.CalcularValores();
    return d.CUOTA().Doble();
}

TEST_F(Calculo, FixedScaleInPesetasAndInEuros) {
    struct Caso {
        const char* moneda;
        double base;
        double cuota;
    };
    for (const Caso& c : {
             Caso{"P", 0, 0},          Caso{"P", 1, 15},         Caso{"P", 5000, 15},
             Caso{"P", 5001, 30},      Caso{"P", 20000, 65},     Caso{"P", 20001, 130},
             Caso{"P", 640001, 5120},  Caso{"P", 1280000, 5120}, Caso{"P", 1280001, 5124},
             Caso{"P", 2000000, 8000},
             // Cents become pesetas for the scale and the tax goes back to whole cents.
             Caso{"E", 0, 0},          Caso{"E", 3005, 9},       Caso{"E", 3006, 18},
             Caso{"E", 300000, 1442},  Caso{"E", 1000000, 4000},
         }) {
        EXPECT_EQ(CuotaPorEscala(c.moneda, c.base), c.cuota) << c.base << " " << c.moneda;
    }
}

// Every bracket at its upper limit and at the next peseta; from euro cents, at the last cent whose
// pesetas stay within the limit and at the next cent.
TEST_F(Calculo, EveryBracketOfTheFixedScaleEndsAtItsLimit) {
    struct Tramo {
        double hasta;           // pesetas
        double cuota;           // pesetas
        double centimos;        // the last cent within the limit
        double cuotaCentimos;   // the tax in cents
    };
    const Tramo tramos[] = {
        {5000, 15, 3005, 9},           {10000, 30, 6010, 18},         {20000, 65, 12020, 39},
        {40000, 130, 24040, 78},       {80000, 280, 48080, 168},      {160000, 560, 96161, 337},
        {320000, 1200, 192323, 721},   {640000, 2400, 384647, 1442},  {1280000, 5120, 769295, 3077},
        // Above the scale, 4 pesetas for every thousand begun.
        {1281000, 5124, 769896, 3080},
    };
    for (size_t i = 0; i < std::size(tramos); ++i) {
        const Tramo& t = tramos[i];
        SCOPED_TRACE(t.hasta);
        EXPECT_EQ(CuotaPorEscala("P", t.hasta), t.cuota);
        EXPECT_EQ(CuotaPorEscala("E", t.centimos), t.cuotaCentimos);
        if (i + 1 == std::size(tramos)) break;
        EXPECT_EQ(CuotaPorEscala("P", t.hasta + 1), tramos[i + 1].cuota);
        EXPECT_EQ(CuotaPorEscala("E", t.centimos + 1), tramos[i + 1].cuotaCentimos);
    }
}

TEST_F(Calculo, TheScaleTaxIsNotRoundedUntilItIsStored) {
    cDecDatos60x& d = oDecDatos60x();
    d.MONEDA("E");
    d.BASEL(d.Redondeado(3005));
    Declaracion60X m;
    EXPECT_NEAR(m.CalcularCuota(), 15 / 1.66386, 1e-9);
}

TEST_F(Calculo, RateReductionAndBonusStepByStep) {
    cDecDatos60x& d = oDecDatos60x();
    oConcepto().T_TIP(7);
    d.MONEDA("E");
    d.TIPOIMP(7);
    d.BASEI(d.Redondeado(1234567));
    d.PORBON(50);
    Declaracion60X m;
    m.CalcularValores();
    EXPECT_EQ(d.BASEL().Doble(), 1234567);
    EXPECT_EQ(d.CUOTA().Doble(), 86420);  // 86,419.69
    EXPECT_EQ(d.IMPBON().Doble(), 43210);
    EXPECT_EQ(d.TOTAL().Doble(), 43210);

    // A reduction is taken off the base before the rate.
    d.PORRED(12.5);
    m.CalcularValores();
    EXPECT_EQ(d.IMPRED().Doble(), 154321);  // 154,320.875
    EXPECT_EQ(d.BASEL().Doble(), 1080246);
    EXPECT_EQ(d.CUOTA().Doble(), 75617);  // 75,617.22
    EXPECT_EQ(d.IMPBON().Doble(), 37809);  // 37,808.5
    EXPECT_EQ(d.TOTAL().Doble(), 37808);
}

TEST_F(Calculo, NoBaseClearsTheReductionAndNoTaxClearsTheBonus) {
    cDecDatos60x& d = oDecDatos60x();
    oConcepto().T_TIP(0);
    d.TIPOIMP(0);
    d.BASEI(d.Cero());
    d.PORRED(20);
    d.PORBON(95);
    Declaracion60X m;
    m.CalcularValores();
    EXPECT_EQ(d.PORRED(), 0);
    EXPECT_EQ(d.PORBON(), 0);
    EXPECT_EQ(d.CUOTA().Doble() + d.IMPBON().Doble() + d.TOTAL().Doble() + d.IMPRED().Doble() + d.BASEL().Doble(), 0);

    // A base without a rate: the reduction stays, the bonus goes.
    d.BASEI(d.Redondeado(1000));
    d.PORRED(20);
    d.PORBON(95);
    m.CalcularValores();
    EXPECT_EQ(d.PORRED(), 20);
    EXPECT_EQ(d.BASEL().Doble(), 800);
    EXPECT_EQ(d.PORBON(), 0);
}

// ---- Currency ----

// The date box left with an accrual date of a stored (C), copied (D) or new (A) declaration
// held in the currency given, with amounts in it.
struct Moneda : Programa {
    std::optional<Declaracion60X> m;

    void Preparar(const char* modo, const char* moneda) {
        m.emplace();
        cDecDatos60x& d = oDecDatos60x();
        d.MODELO("60A");
        d.MODO(modo);
        d.MONEDA(moneda);
        d.FECHADEV(20010615);
        d.FECHACON(19980101);
        d.VALORD(d.Redondeado(100000));
        d.BASEI(d.Redondeado(120000));
        d.TIPOIMP(7);
        oConcepto().T_TIP(7);
        // Back from printing: the record as it is, not marked changed.
        d.ENTRADA("PI");
        m->Abrir();
        m->CalcularValores();
        m->PresentaDatosDeclaracion();
    }
    QString EnCaja(const char* caja) { return MostradoCaja(m->Cajas(), caja); }
};

TEST_F(Moneda, RulesByModeAndTheFirstOfJanuary2002) {
    struct Caso {
        const char* modo;
        const char* moneda;
        int32_t fecha;
        bool habilitada;     // the currency options enabled afterwards
        const char* despues;  // MONEDA afterwards
        bool borrados;        // base and declared value cleared
    };
    for (const Caso& c : {
             Caso{"A", "E", 20011231, false, "E", false},
             Caso{"A", "E", 20020101, false, "E", false},
             Caso{"D", "E", 20011231, true, "E", false},
             Caso{"D", "P", 20011231, true, "P", false},
             Caso{"D", "P", 20020101, false, "E", true},
             Caso{"D", "E", 20020101, false, "E", false},
             Caso{"C", "E", 20011231, false, "E", false},
             Caso{"C", "P", 20011231, false, "P", false},
             Caso{"C", "P", 20020101, false, "E", true},
             Caso{"C", "E", 20150101, false, "E", false},
         }) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.moneda + " " + std::to_string(c.fecha));
        Olvidar();
        Preparar(c.modo, c.moneda);
        oDecDatos60x().FECHADEV(c.fecha);
        m->PresentaDatosDeclaracion();
        const bool antes = m->Modificado();
        m->ComprobarMoneda();

        const cDecDatos60x& d = oDecDatos60x();
        EXPECT_EQ(m->Pantalla().monedaHabilitada, c.habilitada);
        EXPECT_EQ(d.MONEDA(), c.despues);
        EXPECT_EQ(m->Pantalla().pesetas, QString(c.despues) == "P");
        EXPECT_EQ(m->Pantalla().monedaFormatos, c.despues);
        EXPECT_EQ(d.BASEI().Doble() == 0 && d.VALORD().Doble() == 0, c.borrados);
        // A peseta declaration forced into euros keeps no amount typed in pesetas.
        if (c.borrados) {
            EXPECT_EQ(d.CUOTA().Doble() + d.TOTAL().Doble() + d.BASEL().Doble(), 0);
        }
        // Only a forced change of currency marks the declaration changed.
        EXPECT_EQ(m->Modificado(), antes || c.borrados);
    }
}

TEST_F(Moneda, NothingHappensWhileTheDateBoxIsEmpty) {
    Preparar("D", "P");
    oDecDatos60x().FECHADEV(0);
    m->PresentaDatosDeclaracion();
    m->ComprobarMoneda();
    EXPECT_FALSE(m->Pantalla().monedaHabilitada);
    EXPECT_EQ(oDecDatos60x().MONEDA(), "P");
}

TEST_F(Moneda, ChoosingTheOtherCurrencyClearsTheTypedAmounts) {
    Preparar("D", "E");
    m->ElegirMoneda(true);
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.MONEDA(), "P");
    EXPECT_EQ(d.BASEI().Doble() + d.VALORD().Doble() + d.CUOTA().Doble() + d.TOTAL().Doble(), 0);
    EXPECT_TRUE(m->Modificado());
    EXPECT_TRUE(m->Pantalla().pesetas);
    EXPECT_EQ(m->Pantalla().monedaFormatos, "P");
}

// The amount boxes by name: the total and the two tax boxes take 11 whole digits, the others 12;
// whole pesetas, or euros with their cents. Every box of the record's list has a format.
TEST(FormatosMoneda, EachAmountBoxByCurrency) {
    struct Caja {
        const char* caja;
        int16_t enteros;
    };
    const Caja cajas[] = {{"txttotal", 11}, {"txtcuota", 11}, {"txtimpbon", 11}, {"txtvalord", 12},
                          {"txtbasei", 12}, {"txtimpred", 12}, {"txtbasel", 12}};
    const auto p = Declaracion60X::FormatosMoneda("P");
    const auto e = Declaracion60X::FormatosMoneda("E");
    EXPECT_EQ(p.size(), cDecDatos60x::Importes().size());
    auto de = [](const std::vector<FormatoCaja>& formatos, const char* caja) -> const FormatoCaja* {
        for (const FormatoCaja& f : formatos)
            if (std::string(f.caja) == caja) return &f;
        return nullptr;
    };
    for (const Caja& c : cajas) {
        SCOPED_TRACE(c.caja);
        const FormatoCaja* fp = de(p, c.caja);
        const FormatoCaja* fe = de(e, c.caja);
        ASSERT_TRUE(fp && fe);
        const bool largo = c.enteros == 12;
        EXPECT_EQ(fp->enteros, c.enteros);
        EXPECT_EQ(fe->enteros, c.enteros);
        EXPECT_EQ(fp->decimales, 0);
        EXPECT_EQ(fe->decimales, 2);
        EXPECT_EQ(fp->formato, largo ? "###,###,###,###" : "##,###,###,###");
        EXPECT_EQ(fe->formato, largo ? "###,###,###,##0.00" : "##,###,###,##0.00");
    }
    // Any currency other than pesetas has the euro formats.
    EXPECT_EQ(Declaracion60X::FormatosMoneda("")[0].formato, e[0].formato);
}

// ---- Marks ----

TEST_F(Moneda, ExemptAndNotSubjectExcludeEachOtherAndClearTheBase) {
    Preparar("C", "E");
    const cDecDatos60x& d = oDecDatos60x();
    m->MarcarNoSujeto(true);
    m->MarcarExento(true);
    EXPECT_EQ(d.EXENTO(), "X");
    EXPECT_EQ(d.NOSUJETO(), "");
    EXPECT_EQ(d.BASEI().Doble() + d.CUOTA().Doble() + d.TOTAL().Doble(), 0);
    EXPECT_TRUE(m->Pantalla().exento);
    EXPECT_FALSE(m->Pantalla().nosujeto);
    EXPECT_TRUE(m->Pantalla().baseiBloqueada);
    EXPECT_TRUE(m->Pantalla().porredBloqueado);
    EXPECT_EQ(EnCaja(cajas60x::kBasei), "");
    // Unticked, the base stays at 0 and can be typed again.
    m->MarcarExento(false);
    EXPECT_EQ(d.EXENTO(), "");
    EXPECT_EQ(d.BASEI().Doble(), 0);
    EXPECT_FALSE(m->Pantalla().baseiBloqueada);
    m->MarcarNoSujeto(true);
    EXPECT_EQ(d.NOSUJETO(), "X");
    EXPECT_EQ(d.EXENTO(), "");
    EXPECT_TRUE(m->Modificado());
}

TEST_F(Moneda, UntickingThePresenterForgetsIt) {
    Preparar("C", "E");
    cDecDatos60x& d = oDecDatos60x();
    d.CSPR(4), d.NOMBREPR("GESTORIA"), d.DNIPR("33333333P");
    m->PresentaDatosDeclaracion();
    EXPECT_TRUE(m->Pantalla().conPresentador);
    m->MarcarConPresentador(false);
    EXPECT_EQ(d.CSPR(), 0);
    EXPECT_EQ(d.NOMBREPR() + d.DNIPR(), "");
    EXPECT_FALSE(m->Pantalla().conPresentador);
    EXPECT_TRUE(m->Modificado());
}

// ---- Opening a copy ----

TEST_F(Calculo, ACopyOfAPesetaDeclarationIsInEuroCents) {
    vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z", 20010615);
    b(D60::MONEDA) = "P";
    b(D60::CODCON) = "ONU";
    b(D60::VALORD) = 100000.0;
    b(D60::BASEI) = 120000.0;
    const int32_t csde = oDecDatos60x().GuardarDeclaracion(b);
    b(D60::MONEDA) = "E";
    const int32_t euros = oDecDatos60x().GuardarDeclaracion(b);

    for (auto [clave, valord, basei] : {std::tuple{csde, 60101.0, 72121.0}, std::tuple{euros, 100000.0, 120000.0}}) {
        SCOPED_TRACE(clave);
        Olvidar();
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("D");
        d.LISTA("D");
        d.MODELO("60A");
        d.CSDE(clave);
        Declaracion60X m;
        m.Abrir();
        EXPECT_EQ(d.MONEDA(), "E");
        EXPECT_EQ(d.VALORD().Doble(), valord);  // 100,000 pesetas are 601.01 euros
        EXPECT_EQ(d.BASEI().Doble(), basei);
        EXPECT_EQ(d.CSDE(), 0);
        EXPECT_TRUE(d.CAMBIADOCONCEPTO());
        EXPECT_TRUE(m.Modificado());
        // The rest is computed again from them by the concept (ONU: 0.5 %).
        EXPECT_EQ(d.TIPOIMP(), 0.5);
        EXPECT_EQ(d.CUOTA().Doble(), std::round(basei * 0.005));
        EXPECT_EQ(m.Pantalla().monedaFormatos, "E");
        EXPECT_FALSE(m.Pantalla().monedaHabilitada);
    }
}

}  // namespace
