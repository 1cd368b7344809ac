#pragma once
#include <compare>
#include <concepts>
#include <cstdint>

#include <QString>

// Money. An amount (dinero::Importe) is a number of whole units of its currency, cents of a euro
// or pesetas (the "E" and "P" of a declaration), together with that currency. The peseta rate,
// the rounding of amounts and the way an amount is written for a box, a list or a printed page
// are written here once.
//
// It lives in a library of its own without widgets, beside the number formatting it writes with,
// so that the amount boxes (CajaNum) below the program and the program's records, lists and
// printed pages above it share one type.
//
// How a form uses it:
//  - its record holds each amount as an Importe in the record's currency. The type is closed: no
//    double becomes an amount, nor an amount a double, unseen. The system's arithmetic runs on
//    doubles, step by step, as the tax office's figures were computed: an amount goes out to that
//    arithmetic by Doble(), and each result comes back through the computation's rounding
//    (Importe::Redondeado) before the record's setter takes it. A record keeps an amount loaded
//    from the database in whole units, rounded as a result is. The data server holds the units as
//    a double (Doble()).
//  - amounts compare only with amounts of their currency, and with the literal 0: two currencies
//    are never equal, and neither is below the other.
//  - the model writes an amount into its box with Texto(Uso::Caja) and reads the box's text back
//    with Importe::Leer; the view makes the box an amount box of its currency (CajaNum), which
//    writes what the user typed through Texto(Uso::Caja) too. What each key means in the box is
//    the box's own rule (CajaNum).
//  - a list writes Texto(Uso::Lista), a printed page Texto(Uso::Pagina).
namespace dinero {

// Pesetas to the euro.
inline constexpr double kPesetasPorEuro = 166.386;

// Rounds to `decimales` decimals, halves away from zero, in double precision and in a fixed
// order so that a value held just below the half rounds down (1.005 to 2 decimals gives 1).
// 7 or more decimals leave the value unchanged.
double Redondear(double valor, int16_t decimales);
// Rounds a value that is not negative to a whole number, halves up.
double RedondearUnidad(double valor);

// The currency of a declaration by its letter: "E" euros, "P" pesetas; any other letter is a
// currency the program does not know, which boxes and lists show as euros and printed pages
// leave empty.
enum class Moneda { Euros, Pesetas, Otra };
Moneda MonedaDe(const QString& letra);
// The letter a declaration stores for its currency; any but pesetas is stored as euros.
QString LetraDe(Moneda moneda);
// The decimals of its amounts as the user types and sees them: none for pesetas, two otherwise.
int16_t Decimales(Moneda moneda);

// Where an amount is written: in its entry box (empty for 0), in a list (0 shows), or on a
// printed page (always in euros, converted from pesetas).
enum class Uso { Caja, Lista, Pagina };
// The display pattern of an amount of `enteros` whole digits in a use ("###,###,###,##0.00").
QString Patron(Uso uso, Moneda moneda, int enteros = 12);

// A sum in pesetas in the units of a currency, not rounded (the peseta scale of a tax): divided by
// the rate over 100 into euro cents, as it is into any other currency.
double UnidadesDePesetas(double pesetas, Moneda moneda);

class Importe {
    // The literal 0, the one amount every currency shares: `importe == 0`, `importe != 0`.
    struct Cero {
        consteval Cero(Cero*) {}
    };

public:
    Importe() = default;
    // Whole units of a currency.
    constexpr Importe(int64_t unidades, Moneda moneda) : unidades_(unidades), moneda_(moneda) {}
    // No double is read as units unseen: a result of the arithmetic comes back by Redondeado.
    template <std::floating_point T>
    Importe(T, Moneda) = delete;
    // A result of the system's arithmetic in units of a currency, rounded to whole units as the
    // computation rounds (Redondear to no decimals: halves away from zero).
    static Importe Redondeado(double unidades, Moneda moneda);
    // An amount as its box shows it: points group thousands, a comma comes before the decimals,
    // the empty text is 0. Text that is no number raises 13.
    static Importe Leer(const QString& texto, Moneda moneda);

    int64_t Unidades() const { return unidades_; }
    Moneda Divisa() const { return moneda_; }
    // The amount going out to the system's arithmetic, or to the data server: the double of its
    // units.
    double Doble() const { return static_cast<double>(unidades_); }

    // The euros it is worth: cents divided by 100, pesetas converted and rounded to the cent.
    double Euros() const;
    // The pesetas it is worth, not rounded: euro cents times the rate over 100; the units of any
    // other currency as they are.
    double Pesetas() const;
    // The same amount in euro cents, as a copy of a peseta declaration takes it: the euros to the
    // cent, as cents.
    Importe EnEuros() const;

    // The text of the amount in a use, with the Spanish separators whatever the locale.
    QString Texto(Uso uso) const;

    friend bool operator==(const Importe& a, const Importe& b) {
        return a.moneda_ == b.moneda_ && a.unidades_ == b.unidades_;
    }
    // Amounts of two currencies are unordered: neither is below, above or equal to the other.
    friend std::partial_ordering operator<=>(const Importe& a, const Importe& b) {
        if (a.moneda_ != b.moneda_) return std::partial_ordering::unordered;
        return a.unidades_ <=> b.unidades_;
    }
    friend bool operator==(const Importe& a, Cero) { return a.unidades_ == 0; }
    friend std::strong_ordering operator<=>(const Importe& a, Cero) { return a.unidades_ <=> 0; }

private:
    int64_t unidades_ = 0;
    Moneda moneda_ = Moneda::Otra;
};

}  // namespace dinero
