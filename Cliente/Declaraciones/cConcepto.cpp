/*
 * Fills the shared concept from a row of the concept table, or clears it back to empty.
 */
#include "cConcepto.h"

#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace {
// Every text column goes through vb::CStr, so each column of the row is taken as its string form.
QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }
}  // namespace

void cConcepto::Inicializa() {
    nombre_.clear();
    tSuj_.clear();
    tTra_.clear();
    tDoc_.clear();
    tPro_.clear();
    tCat_.clear();
    tVal_.clear();
    tExe_.clear();
    // Goes through the setter, as ActualizaConcepto does, so tTip_ is only ever set rounded.
    T_TIP(0);
    tExt_.clear();
}

void cConcepto::ActualizaConcepto(const vb::Variant& v) {
    namespace c = SvrQuelva::vBufferDatosConcepto;
    NOMBRE(Texto(v(c::DESCRIPCION)));
    T_SUJ(Texto(v(c::SUJETOP)));
    T_TRA(Texto(v(c::TRANSMI)));
    T_DOC(Texto(v(c::TIPODOC)));
    T_PRO(Texto(v(c::PROVINCIA)));
    T_CAT(Texto(v(c::REFCAT)));
    T_VAL(Texto(v(c::VALORD)));
    T_EXE(Texto(v(c::EXENTO)));
    // A concept without a rate (its column empty) has rate 0 rather than stopping the form.
    T_TIP(ValorNumerico(v(c::TIPOIMP)));
    // Read only when the vector reaches CODEXT: a shorter vector leaves T_EXT empty instead of
    // indexing past its end.
    T_EXT(v.UBound() >= c::CODEXT ? Texto(v(c::CODEXT)) : QString());
}

// Rounding to 2 decimals makes a stored 99.0100001 exactly 99.01, so it equals kTipoEscala by ==.
void cConcepto::T_TIP(double v) { tTip_ = Redondear(v, 2); }
