// The 60X entry form without its window: the checks of Aceptar and Imprimir and the save of the
// declaration with its parties.
#include "Declaracion60X.h"

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/general.h"
#include "Registros.h"
#include "ui/Mensajes.h"

namespace {

namespace V = SvrQuelva::vBufferValidacion60X;
namespace D = SvrQuelva::vBufferDeclaracion60X;

vb::Variant T(const QString& texto) { return vb::Variant(texto.toStdString()); }

// The rules of the data server, with the message each shows and the box that takes the focus.
constexpr reglas::Regla kReglas[] = {
    {1, 156, false, "cmbconcepto"}, {2, 157, false, "txtnotfed"},  {3, 158, false, "txtnumpro"},
    {4, 159, false, "txtidentificacion(0)"}, {8, 164, false, "txtbeneficio"}, {9, 165, false, "txtvalord"},
    {10, 166, false, "txtbasei"},   {7, 162, true, "txtrefcat(0)"}, {12, 168, true, "txtvalord"},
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

// ---- The two vectors ----

vb::Variant Declaracion60X::VectorValidacion() const {
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::CODCON) = T(d_.CODCON());
    v(V::NOTFED) = T(d_.NOTFED());
    v(V::NUMPRO) = T(d_.NUMPRO());
    v(V::IDENTIFICACION) = T(d_.IDENTIFICACION(0) + d_.IDENTIFICACION(1));
    v(V::CODPROV) = T(d_.CODPROV());
    v(V::CODMUN) = T(d_.CODMUN());
    v(V::REFCAT1) = T(d_.REFCAT(0));
    v(V::REFCAT2) = T(d_.REFCAT(1));
    v(V::REFCAT3) = T(d_.REFCAT(2));
    v(V::RECIBI1) = T(d_.RECIBI(0));
    v(V::RECIBI2) = T(d_.RECIBI(1));
    v(V::RECIBI3) = T(d_.RECIBI(2));
    v(V::BENEFICIO) = T(d_.BENEFICIO());
    v(V::EXENTO) = T(d_.EXENTO());
    v(V::IMPRED) = d_.IMPRED();
    v(V::IMPBON) = d_.IMPBON();
    v(V::T_CAT) = T(c_.T_CAT());
    v(V::TIPODOC) = T(d_.TIPODOC());
    v(V::VALORD) = d_.VALORD();
    v(V::T_VAL) = T(c_.T_VAL());
    v(V::BASEI) = d_.BASEI();
    v(V::NOSUJETO) = T(d_.NOSUJETO());
    v(V::T_PRO) = T(c_.T_PRO());
    return v;
}

vb::Variant Declaracion60X::VectorDeclaracion() const {
    constexpr qsizetype kLinea = 50;
    vb::Variant v = vb::Variant::Array(0, D::Ultimo);
    v(D::CSDE) = d_.CSDE();
    v(D::REFERENCIA) = T(d_.Referencia());
    v(D::CSPR) = d_.CSPR();
    v(D::MODELO) = T(d_.MODELO());
    v(D::DNISP) = T(d_.DNISP());
    v(D::NOMBRESP) = T(d_.NOMBRESP());
    v(D::FECHADT) = d_.FECHADEV();
    v(D::TOTAL) = d_.TOTAL();
    v(D::MONEDA) = T(d_.MONEDA());
    v(D::CODCON) = T(d_.CODCON());
    v(D::TIPODOC) = T(d_.TIPODOC());
    v(D::NOTFED) = T(d_.NOTFED());
    v(D::NUMPRO) = T(d_.NUMPRO());
    v(D::IDENTIFICACION) =
        T(d_.IDENTIFICACION(0).leftJustified(kLinea, QLatin1Char(' ')) + d_.IDENTIFICACION(1).leftJustified(kLinea, QLatin1Char(' ')));
    v(D::CODPROV) = T(d_.CODPROV());
    v(D::CODMUN) = T(d_.CODMUN());
    v(D::REFCAT1) = T(d_.REFCAT(0));
    v(D::RECIBI1) = T(d_.RECIBI(0));
    v(D::REFCAT2) = T(d_.REFCAT(1));
    v(D::RECIBI2) = T(d_.RECIBI(1));
    v(D::REFCAT3) = T(d_.REFCAT(2));
    v(D::RECIBI3) = T(d_.RECIBI(2));
    v(D::VALORD) = d_.VALORD();
    v(D::EXENTO) = T(d_.EXENTO());
    v(D::NOSUJETO) = T(d_.NOSUJETO());
    v(D::BENEFICIO) = T(d_.BENEFICIO());
    v(D::BASEI) = d_.BASEI();
    v(D::PORRED) = d_.PORRED();
    v(D::IMPRED) = d_.IMPRED();
    v(D::BASEL) = d_.BASEL();
    v(D::TIPOIMP) = d_.TIPOIMP();
    v(D::CUOTA) = d_.CUOTA();
    v(D::PORBON) = d_.PORBON();
    v(D::IMPBON) = d_.IMPBON();
    return v;
}

// ---- Checks ----

bool Declaracion60X::ValidarCampos() {
    return reglas::AtenderRegla(d_.ValidarDatosDeclaracion(VectorValidacion()), kReglas, foco_);
}

bool Declaracion60X::ValidarTerceros() {
    int mensaje = ReglaSujetos(c_.T_SUJ(), d_.P_SUJ());
    if (mensaje == 0) mensaje = ReglaTransmitentes(c_.T_TRA(), d_.P_TRA());
    if (mensaje == 0) mensaje = reglas::MensajeSumas(d_.P_SUJ(), d_.P_TRA());
    if (mensaje == 0) return true;
    ui::MsgBox(Texto(mensaje), ui::mb::Information, Texto(98));
    return false;
}

int32_t Declaracion60X::GuardarDeclaracion() { return d_.GuardarDeclaracion(VectorDeclaracion()); }
