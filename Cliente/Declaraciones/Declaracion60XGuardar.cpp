// The 60X entry form without its window: the checks of Aceptar and Imprimir and the save of the
// declaration with its parties.
#include "Declaracion60X.h"

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/general.h"
#include "Registros.h"
#include "Reglas.h"

namespace {

namespace V = SvrQuelva::vBufferValidacion60X;
namespace R = SvrQuelva::Regla60X;

// The rules of the data server, with the message each shows and the box that takes the focus.
constexpr reglas::Regla kReglas[] = {
    {R::SinConcepto, 156, false, cajas60x::kConcepto},
    {R::SinNotario, 157, false, cajas60x::kNotario},
    {R::SinProtocolo, 158, false, cajas60x::kProtocolo},
    {R::SinIdentificacion, 159, false, cajas60x::kIdentificacion[0]},
    {R::SinBeneficio, 164, false, cajas60x::kBeneficio},
    {R::SinValorDeclarado, 165, false, cajas60x::kValord},
    {R::ValorSobreBase, 166, false, cajas60x::kBasei},
    {R::SinReferencia, 162, true, cajas60x::kRefcat[0]},
    {R::ValorSobreBaseGeneral, 168, true, cajas60x::kValord},
};

// The number of parties of a role against the concept's rule: the message when it fails, 0
// when it passes.
int ReglaSujetos(const QString& t, int32_t n) {
    if (t == QLatin1String("1")) return n == 1 ? 0 : 146;
    if (t == QLatin1String("2")) return n >= 2 ? 0 : 147;
    if (t == QLatin1String("3")) return n >= 1 ? 0 : 148;
    return 0;
}

int ReglaTransmitentes(const QString& t, int32_t n) {
    if (t == QLatin1String("0")) return n == 0 ? 0 : 149;
    if (t == QLatin1String("1")) return n == 1 ? 0 : 150;
    if (t == QLatin1String("2")) return n >= 2 ? 0 : 151;
    if (t == QLatin1String("3")) return n >= 1 ? 0 : 152;
    return 0;
}

}  // namespace

std::span<const reglas::Regla> Declaracion60X::ReglasServidor() { return kReglas; }

// ---- The two vectors ----

vb::Variant Declaracion60X::VectorValidacion() const {
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::CODCON) = Variante(d_.CODCON());
    v(V::NOTFED) = Variante(d_.NOTFED());
    v(V::NUMPRO) = Variante(d_.NUMPRO());
    v(V::IDENTIFICACION) = Variante(d_.IDENTIFICACION(0) + d_.IDENTIFICACION(1));
    v(V::CODPROV) = Variante(d_.CODPROV());
    v(V::CODMUN) = Variante(d_.CODMUN());
    v(V::REFCAT1) = Variante(d_.REFCAT(0));
    v(V::REFCAT2) = Variante(d_.REFCAT(1));
    v(V::REFCAT3) = Variante(d_.REFCAT(2));
    v(V::RECIBI1) = Variante(d_.RECIBI(0));
    v(V::RECIBI2) = Variante(d_.RECIBI(1));
    v(V::RECIBI3) = Variante(d_.RECIBI(2));
    v(V::BENEFICIO) = Variante(d_.BENEFICIO());
    v(V::EXENTO) = Variante(d_.EXENTO());
    v(V::IMPRED) = d_.IMPRED().Doble();
    v(V::IMPBON) = d_.IMPBON().Doble();
    v(V::T_CAT) = Variante(c_.T_CAT());
    v(V::TIPODOC) = Variante(d_.TIPODOC());
    v(V::VALORD) = d_.VALORD().Doble();
    v(V::T_VAL) = Variante(c_.T_VAL());
    v(V::BASEI) = d_.BASEI().Doble();
    v(V::NOSUJETO) = Variante(d_.NOSUJETO());
    v(V::T_PRO) = Variante(c_.T_PRO());
    return v;
}

vb::Variant Declaracion60X::VectorDeclaracion() const { return d_.VectorDeclaracion(); }

// ---- Checks ----

bool Declaracion60X::ValidarCampos() {
    return reglas::AtenderRegla(d_.ValidarDatosDeclaracion(VectorValidacion()), kReglas, foco_);
}

bool Declaracion60X::ValidarTerceros() {
    int mensaje = ReglaSujetos(c_.T_SUJ(), d_.P_SUJ());
    if (mensaje == 0) mensaje = ReglaTransmitentes(c_.T_TRA(), d_.P_TRA());
    return reglas::TercerosAceptados(mensaje, d_.P_SUJ(), d_.P_TRA());
}

int32_t Declaracion60X::GuardarDeclaracion() { return d_.GuardarDeclaracion(VectorDeclaracion()); }
