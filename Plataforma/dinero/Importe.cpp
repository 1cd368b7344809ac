#include "Importe.h"

#include <array>
#include <cmath>

#include "FormatoNumero.h"

namespace dinero {

namespace {
// Pesetas in a euro cent.
constexpr double kPesetasPorCentimo = kPesetasPorEuro / 100;

size_t Indice(Uso uso, Moneda moneda) { return static_cast<size_t>(uso) * 3 + static_cast<size_t>(moneda); }
}  // namespace

double Redondear(double valor, int16_t decimales) {
    if (decimales >= 7) return valor;
    const double p = std::pow(10.0, decimales);
    const double s = valor < 0 ? -1.0 : 1.0;
    const double e = std::floor(std::fabs(valor)) * s;
    const double f = std::fabs(valor - e) * p;
    const double r = RedondearUnidad(f) * s;
    return r / p + e;
}

double RedondearUnidad(double valor) {
    const double i = std::floor(valor);
    return valor - i >= 0.5 ? i + 1 : i;
}

Moneda MonedaDe(const QString& letra) {
    if (letra == QLatin1String("E")) return Moneda::Euros;
    if (letra == QLatin1String("P")) return Moneda::Pesetas;
    return Moneda::Otra;
}

QString LetraDe(Moneda moneda) { return moneda == Moneda::Pesetas ? QStringLiteral("P") : QStringLiteral("E"); }

int16_t Decimales(Moneda moneda) { return moneda == Moneda::Pesetas ? 0 : 2; }

QString Patron(Uso uso, Moneda moneda, int enteros) {
    // A page is in euros whatever the currency.
    const bool pesetas = moneda == Moneda::Pesetas && uso != Uso::Pagina;
    // A box of pesetas shows no digit for 0; everywhere else the units digit always shows.
    const bool ceroVisible = !(pesetas && uso == Uso::Caja);
    QString patron;
    for (int i = enteros; i > 0; --i) {
        patron += i == 1 && ceroVisible ? u'0' : u'#';
        if (i > 1 && (i - 1) % 3 == 0) patron += u',';
    }
    if (!pesetas) patron += QStringLiteral(".00");
    return patron;
}

double UnidadesDePesetas(double pesetas, Moneda moneda) {
    return moneda == Moneda::Euros ? pesetas / kPesetasPorCentimo : pesetas;
}

// Redondear gives a whole number (negative zero becomes 0); llround only takes it as an integer.
Importe Importe::Redondeado(double unidades, Moneda moneda) {
    return Importe(std::llround(Redondear(unidades, 0)), moneda);
}

Importe Importe::Leer(const QString& texto, Moneda moneda) {
    return Importe(LeerUnidades(texto, Decimales(moneda)), moneda);
}

double Importe::Euros() const {
    return moneda_ == Moneda::Pesetas ? Redondear(Doble() / kPesetasPorEuro, 2) : Doble() / 100;
}

double Importe::Pesetas() const { return moneda_ == Moneda::Euros ? Doble() * kPesetasPorCentimo : Doble(); }

// The euros to the cent times 100 is a whole number of cents give or take the last bit of the
// double: taken to the nearest.
Importe Importe::EnEuros() const {
    return moneda_ == Moneda::Pesetas ? Importe(std::llround(Euros() * 100), Moneda::Euros) : *this;
}

QString Importe::Texto(Uso uso) const {
    if (uso == Uso::Caja && unidades_ == 0) return QString();
    if (uso == Uso::Pagina && moneda_ == Moneda::Otra) return QString();
    // The patterns of every use and currency, made once: lists write thousands of amounts.
    static const std::array<QString, 9> patrones = [] {
        std::array<QString, 9> p;
        for (Uso u : {Uso::Caja, Uso::Lista, Uso::Pagina})
            for (Moneda m : {Moneda::Euros, Moneda::Pesetas, Moneda::Otra}) p[Indice(u, m)] = Patron(u, m);
        return p;
    }();
    const double valor = uso == Uso::Pagina ? Euros() : moneda_ == Moneda::Pesetas ? Doble() : Doble() / 100;
    return FormatearNumero(valor, patrones[Indice(uso, moneda_)]);
}

}  // namespace dinero
