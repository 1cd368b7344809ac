#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "dinero/Importe.h"
#include "dinero/Porcentaje.h"
#include "vb/Error.h"

namespace {

using dinero::Importe;
using dinero::Moneda;
using dinero::Uso;

const char* Nombre(Moneda m) { return m == Moneda::Euros ? "E" : m == Moneda::Pesetas ? "P" : "other"; }
const char* Nombre(Uso u) { return u == Uso::Caja ? "box" : u == Uso::Lista ? "list" : "page"; }

TEST(Importe, TheLetterOfTheCurrency) {
    EXPECT_EQ(dinero::MonedaDe("E"), Moneda::Euros);
    EXPECT_EQ(dinero::MonedaDe("P"), Moneda::Pesetas);
    for (const char* otra : {"", " ", "X", "e"}) EXPECT_EQ(dinero::MonedaDe(otra), Moneda::Otra) << otra;
    EXPECT_EQ(dinero::Decimales(Moneda::Pesetas), 0);
    EXPECT_EQ(dinero::Decimales(Moneda::Euros), 2);
    EXPECT_EQ(dinero::Decimales(Moneda::Otra), 2);
}

TEST(Importe, RoundedToWholeUnitsHalvesAwayFromZero) {
    for (auto [unidades, esperado] : std::initializer_list<std::pair<double, double>>{
             {1234.5, 1235}, {-1234.5, -1235}, {0.49, 0}, {-0.5, -1}, {86419.69, 86420}, {100.49999999999999, 100}, {0, 0},
             // The largest amounts a box takes, at the half.
             {99999999999999.5, 100000000000000}, {-99999999999999.5, -100000000000000}}) {
        EXPECT_DOUBLE_EQ(Importe::Redondeado(unidades, Moneda::Euros).Unidades(), esperado) << unidades;
    }
    // A result just below zero is no amount: a list shows it as 0, never as "-0".
    for (double casiCero : {-0.4, -0.0}) {
        const Importe i = Importe::Redondeado(casiCero, Moneda::Euros);
        EXPECT_TRUE(i == 0) << casiCero;
        EXPECT_EQ(i.Texto(Uso::Lista), "0,00") << casiCero;
        EXPECT_EQ(i.Texto(Uso::Pagina), "0,00") << casiCero;
        EXPECT_EQ(i.Texto(Uso::Caja), "") << casiCero;
    }
}

template <class A, class B>
concept Comparables = requires(A a, B b) { a == b; } || requires(A a, B b) { a < b; };
template <class A, class B>
concept Multiplicables = requires(A a, B b) { a * b; };

// The type is closed: no double becomes an amount and no amount a double unseen; an amount
// compares with amounts and with the literal 0 only.
static_assert(!std::is_convertible_v<Importe, double>);
static_assert(!std::is_convertible_v<double, Importe>);
static_assert(!std::is_convertible_v<int64_t, Importe>);
static_assert(!std::is_constructible_v<Importe, double, Moneda>);
static_assert(!Comparables<Importe, double>);
static_assert(!Comparables<Importe, int64_t>);
static_assert(!Multiplicables<Importe, double>);
static_assert(Comparables<Importe, Importe>);

// The currency is the amount's: amounts of two currencies are never equal, and neither is below
// or above the other, whatever their units.
TEST(Importe, AmountsOfTwoCurrenciesNeverCompare) {
    const Importe euros(100, Moneda::Euros);
    for (const Importe& otra : {Importe(100, Moneda::Pesetas), Importe(99, Moneda::Pesetas), Importe(101, Moneda::Pesetas),
                                Importe(100, Moneda::Otra)}) {
        EXPECT_FALSE(euros == otra) << otra.Unidades();
        EXPECT_TRUE(euros != otra) << otra.Unidades();
        EXPECT_FALSE(euros < otra || euros > otra || euros <= otra || euros >= otra) << otra.Unidades();
    }
    // In one currency they compare by their units.
    EXPECT_EQ(euros, Importe(100, Moneda::Euros));
    EXPECT_LT(Importe(99, Moneda::Euros), euros);
    EXPECT_GT(Importe(-1, Moneda::Pesetas), Importe(-2, Moneda::Pesetas));
    // Nothing is nothing in every currency.
    EXPECT_TRUE(Importe(0, Moneda::Pesetas) == 0);
    EXPECT_TRUE(Importe(1, Moneda::Euros) != 0);
    EXPECT_TRUE(Importe(-1, Moneda::Euros) < 0);
}

// Each use writes the amount with the Spanish separators: a box leaves 0 empty, a list shows it,
// a page prints euros (pesetas converted and rounded to the cent) and nothing for a currency the
// program does not know.
TEST(Importe, WrittenForEachUse) {
    struct Caso {
        int64_t unidades;
        Moneda moneda;
        Uso uso;
        const char* texto;
    };
    const Caso casos[] = {
        {123456, Moneda::Euros, Uso::Caja, "1.234,56"},     {5, Moneda::Euros, Uso::Caja, "0,05"},
        {0, Moneda::Euros, Uso::Caja, ""},                   {1234, Moneda::Pesetas, Uso::Caja, "1.234"},
        {0, Moneda::Pesetas, Uso::Caja, ""},                 {123456, Moneda::Otra, Uso::Caja, "1.234,56"},
        {-350, Moneda::Euros, Uso::Caja, "-3,50"},          {99999999999999, Moneda::Euros, Uso::Caja, "999.999.999.999,99"},
        {0, Moneda::Euros, Uso::Lista, "0,00"},              {0, Moneda::Pesetas, Uso::Lista, "0"},
        {123456, Moneda::Euros, Uso::Lista, "1.234,56"},     {1234567, Moneda::Pesetas, Uso::Lista, "1.234.567"},
        {123456, Moneda::Otra, Uso::Lista, "1.234,56"},      {-350, Moneda::Euros, Uso::Lista, "-3,50"},
        {995, Moneda::Euros, Uso::Pagina, "9,95"},           {500, Moneda::Pesetas, Uso::Pagina, "3,01"},
        {1, Moneda::Pesetas, Uso::Pagina, "0,01"},           {0, Moneda::Euros, Uso::Pagina, "0,00"},
        {123456789, Moneda::Euros, Uso::Pagina, "1.234.567,89"}, {1000000, Moneda::Pesetas, Uso::Pagina, "6.010,12"},
        {1792500, Moneda::Pesetas, Uso::Pagina, "10.773,14"}, {995, Moneda::Otra, Uso::Pagina, ""},
        {-500, Moneda::Pesetas, Uso::Pagina, "-3,01"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Importe(c.unidades, c.moneda).Texto(c.uso).toStdString(), c.texto)
            << c.unidades << " " << Nombre(c.moneda) << " " << Nombre(c.uso);
    }
}

// The display patterns the amount boxes take by their whole digits.
TEST(Importe, ThePatternOfEachUse) {
    EXPECT_EQ(dinero::Patron(Uso::Caja, Moneda::Euros, 12), "###,###,###,##0.00");
    EXPECT_EQ(dinero::Patron(Uso::Caja, Moneda::Euros, 11), "##,###,###,##0.00");
    EXPECT_EQ(dinero::Patron(Uso::Caja, Moneda::Pesetas, 12), "###,###,###,###");
    EXPECT_EQ(dinero::Patron(Uso::Caja, Moneda::Pesetas, 11), "##,###,###,###");
    EXPECT_EQ(dinero::Patron(Uso::Lista, Moneda::Pesetas), "###,###,###,##0");
    EXPECT_EQ(dinero::Patron(Uso::Pagina, Moneda::Pesetas), "###,###,###,##0.00");
}

// A box's text read in the unit of its currency: points group thousands, the comma begins the
// decimals.
TEST(Importe, ReadFromTheTextOfItsBox) {
    struct Caso {
        const char* texto;
        Moneda moneda;
        int64_t unidades;
    };
    const Caso casos[] = {
        {"1.234,56", Moneda::Euros, 123456},  {"1234,56", Moneda::Euros, 123456},    {"1.234,5", Moneda::Euros, 123450},
        {"0,07", Moneda::Euros, 7},           {"", Moneda::Euros, 0},                {"1.234", Moneda::Pesetas, 1234},
        {"1.234.567", Moneda::Pesetas, 1234567}, {"12", Moneda::Euros, 1200},        {"-3,5", Moneda::Euros, -350},
        {"250.000,00", Moneda::Euros, 25000000}, {"999.999.999.999,99", Moneda::Euros, 99999999999999},
        {"1,234", Moneda::Euros, 123},        {"12", Moneda::Otra, 1200},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Importe::Leer(c.texto, c.moneda).Unidades(), c.unidades) << c.texto << " " << Nombre(c.moneda);
    }
    for (const char* malo : {"1,2,3", "abc", "12a"}) {
        EXPECT_THROW(Importe::Leer(malo, Moneda::Euros), vb::Error) << malo;
    }
}

// Between the currencies at 166,386 pesetas to the euro.
TEST(Importe, PesetasAndEuros) {
    // A copy of a peseta declaration: the euros to the cent, as cents.
    EXPECT_DOUBLE_EQ(Importe(100000, Moneda::Pesetas).EnEuros().Unidades(), 60101);
    EXPECT_DOUBLE_EQ(Importe(120000, Moneda::Pesetas).EnEuros().Unidades(), 72121);
    EXPECT_DOUBLE_EQ(Importe(-100000, Moneda::Pesetas).EnEuros().Unidades(), -60101);
    // Where the euros to the cent times 100 fall just below the whole cent (48 pesetas are 0,29 €,
    // and 0.29 × 100 is 28.999999999999996), the copy takes the nearest cent, never one less.
    for (auto [pesetas, centimos] : std::initializer_list<std::pair<int64_t, int64_t>>{
             {48, 29}, {49, 29}, {95, 57}, {96, 58}, {188, 113}, {335, 201}, {-48, -29}}) {
        EXPECT_EQ(Importe(pesetas, Moneda::Pesetas).EnEuros(), Importe(centimos, Moneda::Euros)) << pesetas;
    }
    // The largest peseta amounts keep every cent.
    EXPECT_EQ(Importe(999999999999, Moneda::Pesetas).EnEuros(), Importe(601012104383, Moneda::Euros));
    EXPECT_EQ(Importe(99999999999999, Moneda::Pesetas).EnEuros(), Importe(60101210438378, Moneda::Euros));
    EXPECT_EQ(Importe(99999999999999, Moneda::Pesetas).Texto(Uso::Pagina), "601.012.104.383,78");
    EXPECT_EQ(Importe(1200000, Moneda::Euros).EnEuros(), Importe(1200000, Moneda::Euros));
    EXPECT_EQ(Importe(100000, Moneda::Pesetas).EnEuros().Texto(Uso::Caja), "601,01");
    // The euros an amount is worth.
    EXPECT_DOUBLE_EQ(Importe(1792500, Moneda::Pesetas).Euros(), 10773.14);
    EXPECT_DOUBLE_EQ(Importe(995, Moneda::Euros).Euros(), 9.95);
    // The peseta scale of a tax: cents into pesetas and back, neither rounded.
    EXPECT_LT(Importe(3005, Moneda::Euros).Pesetas(), 5000);
    EXPECT_GT(Importe(3006, Moneda::Euros).Pesetas(), 5000);
    EXPECT_EQ(Importe(5000, Moneda::Pesetas).Pesetas(), 5000);
    EXPECT_NEAR(dinero::UnidadesDePesetas(15, Moneda::Euros), 15 / 1.66386, 1e-12);
    EXPECT_EQ(dinero::UnidadesDePesetas(15, Moneda::Pesetas), 15);
}

// A rate or a share shows two decimals and at least one whole digit, wherever it is written.
TEST(Porcentaje, WrittenWithTwoDecimals) {
    for (auto [valor, texto] : std::initializer_list<std::pair<double, const char*>>{
             {7, "7,00"}, {0, "0,00"}, {0.5, "0,50"}, {12.5, "12,50"}, {33.333, "33,33"}, {2.345, "2,35"}, {100, "100,00"}}) {
        EXPECT_EQ(dinero::Porcentaje(valor).Texto().toStdString(), texto) << valor;
    }
}

}  // namespace
