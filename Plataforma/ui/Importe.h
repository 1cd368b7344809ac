#pragma once
#include <cstdint>

#include <QString>

// Money. An amount (dinero::Importe) is a number of whole units of its currency, cents of a euro
// or pesetas (the "E" and "P" of a declaration), together with that currency. The peseta rate,
// the rounding of amounts and the way an amount is written for a box, a list or a printed page
// are written here once.
//
// It lives in the widget-free part of Plataforma/ui, beside the number formatting it writes with,
// so that the amount boxes (CajaNum) below the program and the program's records, lists and
// printed pages above it share one type.
//
// How a form uses it:
//  - its record holds each amount as an Importe in the record's currency. The system's arithmetic
//    runs on doubles, step by step, as the tax office's figures were computed: an amount reads as
//    the double of its units wherever that arithmetic takes it, and each result is stored through
//    the record's setter, which rounds it to whole units (Importe::Redondeado). A record keeps an
//    amount loaded from the database as it was stored. Doubles cross to the data server as the
//    units of the amount (Unidades()).
//  - the model writes an amount into its box with Texto(Uso::Caja) and reads the box's text back
//    with Importe::Leer; the view gives the box the decimals and the display pattern of the
//    currency (Decimales, Patron). What each key means in the box is the box's own rule (CajaNum).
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
// The decimals of its amounts as the user types and sees them: none for pesetas, two otherwise.
int16_t Decimales(Moneda moneda);

// Where an amount is written: in its entry box (empty for 0), in a list (0 shows), or on a
// printed page (always in euros, converted from pesetas).
enum class Uso { Caja, Lista, Pagina };
// The display pattern of an amount of `enteros` whole digits in a use ("###,###,###,##0.00").
QString Patron(Uso uso, Moneda moneda, int enteros = 12);

class Importe {
public:
    Importe() = default;
    // The units as given, a fraction included.
    Importe(double unidades, Moneda moneda) : unidades_(unidades), moneda_(moneda) {}
    // Rounded to whole units, halves away from zero.
    static Importe Redondeado(double unidades, Moneda moneda);
    // An amount as its box shows it: points group thousands, a comma comes before the decimals,
    // the empty text is 0. Text that is no number raises 13.
    static Importe Leer(const QString& texto, Moneda moneda);
    // A sum in pesetas in the units of the currency, not rounded (the peseta scale of a tax):
    // divided by the rate over 100 into euro cents, as it is into any other currency.
    static Importe DePesetas(double pesetas, Moneda moneda);

    double Unidades() const { return unidades_; }
    // The amount in the system's arithmetic: the double of its units.
    operator double() const { return unidades_; }

    // The euros it is worth: cents divided by 100, pesetas converted and rounded to the cent.
    double Euros() const;
    // The pesetas it is worth, not rounded: euro cents times the rate over 100; the units of any
    // other currency as they are.
    double Pesetas() const;
    // The same amount in euro cents, as a copy of a peseta declaration takes it: the euros to the
    // cent, times 100 (not rounded again).
    Importe EnEuros() const;

    // The text of the amount in a use, with the Spanish separators whatever the locale.
    QString Texto(Uso uso) const;

private:
    double unidades_ = 0;
    Moneda moneda_ = Moneda::Otra;
};

}  // namespace dinero
