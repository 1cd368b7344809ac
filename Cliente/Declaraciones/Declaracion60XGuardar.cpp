// The 60X entry form without its window: the checks of Aceptar and Imprimir and the save of the
// declaration with its parties.
#include "Declaracion60X.h"

#include <cmath>

#include "Declaraciones/Guardado.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "General/general.h"
#include "Registros.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "ui/Mensajes.h"

namespace {

namespace V = SvrQuelva::vBufferValidacion60X;
namespace D = SvrQuelva::vBufferDeclaracion60X;

vb::Variant T(const QString& texto) { return vb::Variant(texto.toStdString()); }

// The rules of the data server, with the message each shows and the box that takes the focus.
struct Regla {
    int16_t numero;
    int mensaje;
    bool aviso;  // the user may go on
    const char* foco;
};
constexpr Regla kReglas[] = {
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

// The sum of the shares of n parties, in whole hundredths (each share holds two decimals), as
// the rule accepts it: 100 for one or two, also 99.99 for three (three thirds of 33.33), from
// 99.96 to 100.04 for four or more.
bool SumaAceptada(int32_t n, int64_t centesimas) {
    if (n <= 0) return true;
    if (n <= 2) return centesimas == 10000;
    if (n == 3) return centesimas == 10000 || centesimas == 9999;
    return centesimas >= 9996 && centesimas <= 10004;
}

// The shares of the live parties of a role in whole hundredths.
int64_t SumaCentesimas(const ColeccionTerceros& col) {
    int64_t suma = 0;
    for (const cTerceros* t : col.Vivos()) suma += std::llround(t->PORCEN() * 100);
    return suma;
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
    const int16_t regla = d_.ValidarDatosDeclaracion(VectorValidacion());
    if (regla == 0) return true;
    for (const Regla& r : kReglas) {
        if (r.numero != regla) continue;
        const QString titulo = Texto(98);
        if (r.aviso) {
            const int respuesta = ui::MsgBox(Texto(r.mensaje) + QLatin1Char('\r') + Texto(163),
                                             ui::mb::YesNo + ui::mb::Information + ui::mb::DefaultButton1, titulo);
            if (respuesta == ui::mb::Yes) return true;
        } else {
            ui::MsgBox(Texto(r.mensaje), ui::mb::Information, titulo);
        }
        foco_ = QString::fromLatin1(r.foco);
        return false;
    }
    return false;
}

bool Declaracion60X::ValidarTerceros() {
    int mensaje = ReglaSujetos(c_.T_SUJ(), d_.P_SUJ());
    if (mensaje == 0) mensaje = ReglaTransmitentes(c_.T_TRA(), d_.P_TRA());
    if (mensaje == 0 && !SumaAceptada(d_.P_SUJ(), SumaCentesimas(colSujetosPasivos()))) mensaje = 154;
    if (mensaje == 0 && !SumaAceptada(d_.P_TRA(), SumaCentesimas(colTransmitentes()))) mensaje = 155;
    if (mensaje == 0) return true;
    ui::MsgBox(Texto(mensaje), ui::mb::Information, Texto(98));
    return false;
}

// ---- Aceptar and Imprimir ----

bool Declaracion60X::Aceptar() {
    claveEntregada_ = 0;
    if (!ValidarCampos()) return false;
    if (!ValidarTerceros()) {
        foco_ = QStringLiteral("CmdTerceros");
        return false;
    }
    // An unchanged declaration closes once it passes the checks.
    if (!modificado_) return true;
    if (!ValidarNifIntervinientes(d_.MODELO())) return false;
    int32_t clave = 0;
    if (!Guardar(clave)) return false;
    const QString& modo = d_.MODO();
    const QString& lista = d_.LISTA();
    if ((modo == QLatin1String("A") || modo == QLatin1String("D")) &&
        (lista == QLatin1String("D") || lista == QLatin1String("C") || lista == QLatin1String("P")))
        claveEntregada_ = clave;
    return true;
}

bool Declaracion60X::Imprimir() {
    if (!modificado_) return true;
    if (!ValidarNifIntervinientes(d_.MODELO())) return false;
    const int respuesta = ui::MsgBox(Texto(169) + QLatin1Char('\r') + Texto(170),
                                     ui::mb::Information + ui::mb::YesNo + ui::mb::DefaultButton1, Texto(98));
    if (respuesta != ui::mb::Yes) {
        foco_ = QStringLiteral("cmdimprimir");
        return false;
    }
    if (!ValidarCampos()) return false;
    if (!ValidarTerceros()) {
        foco_ = QStringLiteral("CmdTerceros");
        return false;
    }
    int32_t clave = 0;
    if (!Guardar(clave)) return false;
    // Saved: from now on it is the stored declaration, which a later save rewrites.
    d_.CSDE(clave);
    d_.MODO(QStringLiteral("C"));
    return true;
}

// ---- Saving ----

// The declaration, then its parties, as one unit of the user database: either everything is
// stored or nothing is, and the user is told when nothing was. The record and the parties in
// memory stay as typed.
int32_t Declaracion60X::GuardarDeclaracion() { return d_.GuardarDeclaracion(VectorDeclaracion()); }

bool Declaracion60X::Guardar(int32_t& clave) {
    const QString modo = d_.MODO();
    const bool nueva = modo == QLatin1String("A") || modo == QLatin1String("D");
    const int32_t csdeAntes = d_.CSDE();
    const bool hecho = guardado::TodoONada(guardado::NoGuardada(), Texto(98), [&] {
        clave = GuardarDeclaracion();
        if (clave <= 0) guardado::Rechazar(guardado::DeclaracionDesaparecida());
        if (nueva) {
            GuardarTercerosAlta(clave);
        } else {
            d_.CSDE(clave);
            GuardarTercerosModificacion(clave);
        }
    });
    if (!hecho) d_.CSDE(csdeAntes);
    return hecho;
}
