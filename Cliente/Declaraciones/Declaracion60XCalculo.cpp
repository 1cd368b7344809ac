// The 60X entry form without its window: the self-assessment, the currency, the marks and the
// boxes that are left.
#include "Declaracion60X.h"

#include <algorithm>
#include <cmath>

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "General/general.h"
#include "dinero/FormatoNumero.h"
#include "ui/Mensajes.h"

namespace {

// The fixed scale: up to each net base in pesetas, the tax in pesetas.
struct Tramo {
    double hasta;
    double cuota;
};
constexpr Tramo kEscala[] = {{5000, 15},     {10000, 30},    {20000, 65},     {40000, 130},   {80000, 280},
                             {160000, 560},  {320000, 1200}, {640000, 2400},  {1280000, 5120}};
// Above the scale, the tax for every started thousand pesetas.
constexpr double kPorMil = 4;

}  // namespace

// ---- Self-assessment ----

void Declaracion60X::CalcularValores() {
    if (d_.BASEI() == 0) d_.PORRED(0);
    d_.IMPRED(d_.Redondeado(d_.PORRED() * d_.BASEI().Doble() / 100));
    d_.BASEL(d_.Redondeado(d_.BASEI().Doble() - d_.IMPRED().Doble()));
    if (c_.T_TIP() == cConcepto::kTipoEscala) {
        d_.CUOTA(d_.Redondeado(CalcularCuota()));
    } else {
        d_.CUOTA(d_.Redondeado(d_.TIPOIMP() * d_.BASEL().Doble() / 100));
    }
    if (d_.CUOTA() == 0) d_.PORBON(0);
    d_.IMPBON(d_.Redondeado(d_.PORBON() * d_.CUOTA().Doble() / 100));
    d_.TOTAL(d_.Redondeado(d_.CUOTA().Doble() - d_.IMPBON().Doble()));
}

double Declaracion60X::CalcularCuota() const {
    // The scale is in pesetas: the net base in pesetas, the tax back into the currency.
    const double c = d_.BASEL().Pesetas();
    if (c == 0) return 0;
    double t = 0;
    const Tramo* tramo = std::find_if(std::begin(kEscala), std::end(kEscala), [c](const Tramo& x) { return c <= x.hasta; });
    if (tramo != std::end(kEscala)) {
        t = tramo->cuota;
    } else {
        double e = c / 1000;
        if (e != std::floor(e)) e = std::floor(e) + 1;
        t = e * kPorMil;
    }
    return dinero::UnidadesDePesetas(t, d_.Moneda());
}

// ---- Options and marks the user changes ----

void Declaracion60X::ElegirTipoDoc(bool privado) {
    modificado_ = true;
    d_.TIPODOC(privado ? QStringLiteral("2") : QStringLiteral("1"));
    if (privado) {
        // A private document has no notary and no protocol number.
        d_.NOTFED(QString());
        d_.NUMPRO(QString());
    }
    PresentaDatosDeclaracion();
}

void Declaracion60X::MarcarExento(bool marcado) { Marcar(marcado, true); }

void Declaracion60X::MarcarNoSujeto(bool marcado) { Marcar(marcado, false); }

// Exempt and not subject exclude each other, and either leaves no taxable base.
void Declaracion60X::Marcar(bool marcado, bool exento) {
    modificado_ = true;
    const QString marca = marcado ? QStringLiteral("X") : QString();
    if (exento) {
        d_.EXENTO(marca);
    } else {
        d_.NOSUJETO(marca);
    }
    if (marcado) {
        if (exento) {
            d_.NOSUJETO(QString());
        } else {
            d_.EXENTO(QString());
        }
        d_.BASEI(d_.Cero());
        CalcularValores();
    }
    PresentaDatosDeclaracion();
}

// ---- Boxes left by the user ----

bool Declaracion60X::TomarTexto(Caja caja, int16_t indice, const QString& texto) {
    const Pantalla60X& p = pantalla_;
    QString actual;
    switch (caja) {
    case Caja::Referencia: actual = d_.Referencia(); break;
    case Caja::Notfed: if (p.notfedBloqueado) return false; actual = d_.NOTFED(); break;
    case Caja::Numpro: if (p.notfedBloqueado) return false; actual = d_.NUMPRO(); break;
    case Caja::Identificacion: actual = d_.IDENTIFICACION(indice); break;
    case Caja::Refcat: if (p.catastroBloqueado) return false; actual = d_.REFCAT(indice); break;
    case Caja::Recibi: if (p.catastroBloqueado) return false; actual = d_.RECIBI(indice); break;
    case Caja::Beneficio: actual = d_.BENEFICIO(); break;
    }
    if (texto == actual) return false;
    switch (caja) {
    case Caja::Referencia: d_.Referencia(texto); break;
    case Caja::Notfed: d_.NOTFED(texto); break;
    case Caja::Numpro: d_.NUMPRO(texto); break;
    case Caja::Identificacion: d_.EscribirIDENTIFICACION(texto, indice); break;
    case Caja::Refcat: d_.EscribirREFCAT(texto, indice); break;
    case Caja::Recibi: d_.EscribirRECIBI(texto, indice); break;
    case Caja::Beneficio: d_.BENEFICIO(texto); break;
    }
    modificado_ = true;
    return true;
}

bool Declaracion60X::EsPrestamo60A() const {
    return d_.MODELO() == QLatin1String("60A") &&
           (d_.CODCON() == QLatin1String("PG0") || d_.CODCON() == QLatin1String("PG1"));
}

// The base may not be below the declared value, but in a loan of the 60A.
int Declaracion60X::RechazoBase(const dinero::Importe& base) const {
    return !pantalla_.valordBloqueado && base != 0 && base < d_.VALORD() && !EsPrestamo60A() ? 166 : 0;
}

int Declaracion60X::RechazoValorDeclarado(const dinero::Importe& valor) const {
    if (pantalla_.baseiBloqueada) return 0;
    const dinero::Importe& base = d_.BASEI();
    return valor != 0 && base != 0 && base < valor && !EsPrestamo60A() ? 171 : 0;
}

void Declaracion60X::SeguirBase() {
    if (!pantalla_.tipoEnLista && !pantalla_.porredBloqueado) foco_ = QLatin1String(cajas60x::kPorred);
}

bool Declaracion60X::TomarPorcentaje(bool bonificacion, const QString& texto) {
    if (bonificacion ? pantalla_.porbonBloqueado : pantalla_.porredBloqueado) return false;
    const double valor = dinero::LeerNumero(texto);
    if (valor == (bonificacion ? d_.PORBON() : d_.PORRED())) return false;
    if (bonificacion) {
        d_.PORBON(valor);
    } else {
        d_.PORRED(valor);
    }
    modificado_ = true;
    CalcularValores();
    PresentaDatosDeclaracion();
    return true;
}

CajasRegistro Declaracion60X::Cajas() {
    const Pantalla60X& p = pantalla_;
    // A box the declaration's layout may close to the user, by the layout's flag.
    const auto abierta = [](const bool& bloqueada) { return [&bloqueada] { return !bloqueada; }; };
    const auto texto = [this](const char* caja, const QString& mostrado, Caja cual, int16_t indice = 0,
                              std::function<bool()> abierta = {}) {
        return CajaRegistro{caja, [this, cual, indice](const QString& t) { return TomarTexto(cual, indice, t); }, {},
                            Mostrar(mostrado), std::move(abierta)};
    };
    const auto porcentaje = [this](const char* caja, const QString& mostrado, bool bonificacion, const bool& bloqueado) {
        return CajaRegistro{caja, [this, bonificacion](const QString& t) { return TomarPorcentaje(bonificacion, t); }, {},
                            Mostrar(mostrado), [&bloqueado] { return !bloqueado; }};
    };
    CajasRegistro cajas = {
        // The date as the box displays it, its mask included.
        {cajas60x::kFecha, [this](const QString& t) { return TomarFecha(t); }, [this](bool) { ComprobarFechaDejada(); },
         Mostrar(p.fecha)},
        texto(cajas60x::kReferencia, p.referencia, Caja::Referencia),
        texto(cajas60x::kNotario, p.notfed, Caja::Notfed, 0, abierta(p.notfedBloqueado)),
        texto(cajas60x::kProtocolo, p.numpro, Caja::Numpro, 0, abierta(p.notfedBloqueado)),
        texto(cajas60x::kIdentificacion[0], p.identificacion[0], Caja::Identificacion, 0),
        texto(cajas60x::kIdentificacion[1], p.identificacion[1], Caja::Identificacion, 1),
        texto(cajas60x::kRefcat[0], p.refcat[0], Caja::Refcat, 0, abierta(p.catastroBloqueado)),
        texto(cajas60x::kRefcat[1], p.refcat[1], Caja::Refcat, 1, abierta(p.catastroBloqueado)),
        texto(cajas60x::kRefcat[2], p.refcat[2], Caja::Refcat, 2, abierta(p.catastroBloqueado)),
        texto(cajas60x::kRecibi[0], p.recibi[0], Caja::Recibi, 0, abierta(p.catastroBloqueado)),
        texto(cajas60x::kRecibi[1], p.recibi[1], Caja::Recibi, 1, abierta(p.catastroBloqueado)),
        texto(cajas60x::kRecibi[2], p.recibi[2], Caja::Recibi, 2, abierta(p.catastroBloqueado)),
        texto(cajas60x::kBeneficio, p.beneficio, Caja::Beneficio),
    };
    // The amounts, as the amounts list gives them: the declared value and the base typed, the
    // self-assessment the form works out shown.
    for (CajaRegistro& fila : FilasImportes()) cajas.push_back(std::move(fila));
    cajas.insert(cajas.end(), {
        porcentaje(cajas60x::kPorred, p.porred, false, p.porredBloqueado),
        porcentaje(cajas60x::kPorbon, p.porbon, true, p.porbonBloqueado),
        // The other boxes that only show: the model, the concept's code, the presenter and the
        // subject liable.
        CajaMostrada(cajas60x::kModelo, p.modelo),
        CajaMostrada(cajas60x::kCodcon, p.codcon),
        CajaMostrada(cajas60x::kNombrePresentador, p.nombrepr),
        CajaMostrada(cajas60x::kDniPresentador, p.dnipr),
        CajaMostrada(cajas60x::kNombreSujeto, p.nombresp),
        CajaMostrada(cajas60x::kDniSujeto, p.dnisp),
    });
    return cajas;
}
