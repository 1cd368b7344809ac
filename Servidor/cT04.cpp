#include "cT04.h"

#include "general.h"
#include "vb/Conversion.h"

namespace svr {

int16_t cT04::ValidarDatosDeclaracion() const {
    const bool notarial = datT04_TIPODOC_ == "1";
    const bool conceptoPG = datT04_CODCON_ == "PG0" || datT04_CODCON_ == "PG1";
    if (EnBlanco(datT04_CODCON_)) return 1;
    if (notarial && EnBlanco(datT04_NOTFED_)) return 2;
    if (notarial && EnBlanco(datT04_NUMPRO_)) return 3;
    if (EnBlanco(datT04_IDENTIFICACION_)) return 4;
    if (EnBlanco(datT04_BENEFICIO_) &&
        (datT04_IMPRED_ != 0 || datT04_IMPBON_ != 0 || datT04_EXENTO_ == "X"))
        return 8;
    if ((T_VAL_ == "1" || T_VAL_ == "2") && datT04_VALORD_ == 0) return 9;
    if (EnBlanco(datT04_NOSUJETO_) && EnBlanco(datT04_EXENTO_) && !conceptoPG &&
        datT04_VALORD_ > datT04_BASEI_)
        return 10;
    if (T_CAT_ == "1" && EnBlanco(datT04_REFCAT1_) && EnBlanco(datT04_REFCAT2_) &&
        EnBlanco(datT04_REFCAT3_) && EnBlanco(datT04_RECIBI1_) && EnBlanco(datT04_RECIBI2_) &&
        EnBlanco(datT04_RECIBI3_))
        return 7;
    if (conceptoPG && datT04_VALORD_ > datT04_BASEI_) return 12;
    return 0;
}

bool cT04::Existe() { return KeyT04_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT04::Insertar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaInsertar()); }
bool cT04::Borrar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaBorrar()); }
bool cT04::Modificar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaModificar()); }

bool cT04::Seleccionar() {
    if (KeyT04_CSDE_ <= 0) return false;
    // A key without a row leaves empty texts and zeros.
    return LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
        datT04_CODCON_ = vb::CStr(valor("T04_CODCON"));
        datT04_TIPODOC_ = vb::CStr(valor("T04_TIPODOC"));
        datT04_NOTFED_ = vb::CStr(valor("T04_NOTFED"));
        datT04_NUMPRO_ = vb::CStr(valor("T04_NUMPRO"));
        datT04_IDENTIFICACION_ = vb::CStr(valor("T04_IDENTIFICACION"));
        datT04_CODPROV_ = "";
        datT04_CODMUN_ = 0;
        datT04_REFCAT1_ = vb::CStr(valor("T04_REFCAT1"));
        datT04_RECIBI1_ = vb::CStr(valor("T04_RECIBI1"));
        datT04_REFCAT2_ = vb::CStr(valor("T04_REFCAT2"));
        datT04_RECIBI2_ = vb::CStr(valor("T04_RECIBI2"));
        datT04_REFCAT3_ = vb::CStr(valor("T04_REFCAT3"));
        datT04_RECIBI3_ = vb::CStr(valor("T04_RECIBI3"));
        datT04_VALORD_ = vb::CDbl(valor("T04_VALORD"));
        datT04_EXENTO_ = vb::CStr(valor("T04_EXENTO"));
        datT04_NOSUJETO_ = vb::CStr(valor("T04_NOSUJETO"));
        datT04_BENEFICIO_ = vb::CStr(valor("T04_BENEFICIO"));
        datT04_BASEI_ = vb::CDbl(valor("T04_BASEI"));
        datT04_PORRED_ = vb::CSng(valor("T04_PORRED"));
        datT04_IMPRED_ = vb::CDbl(valor("T04_IMPRED"));
        datT04_BASEL_ = vb::CDbl(valor("T04_BASEL"));
        datT04_TIPOIMP_ = vb::CSng(valor("T04_TIPOIMP"));
        datT04_CUOTA_ = vb::CDbl(valor("T04_CUOTA"));
        datT04_PORBON_ = vb::CSng(valor("T04_PORBON"));
        datT04_IMPBON_ = vb::CDbl(valor("T04_IMPBON"));
    });
}

std::string cT04::SentenciaExiste() const {
    return "Select count(*) From T04_60XDECLA Where T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

// The statement is written into one text: a data copy saves one row per declaration.
std::string cT04::SentenciaInsertar() const {
    std::string r;
    r.reserve(640);
    r += "INSERT INTO T04_60XDECLA (T04_CSDE,T04_CODCON,T04_TIPODOC,T04_NOTFED,T04_NUMPRO,T04_IDENTIFICACION,"
         "T04_CODPROV,T04_CODMUN,T04_REFCAT1,T04_RECIBI1,T04_REFCAT2,T04_RECIBI2,T04_REFCAT3,T04_RECIBI3,"
         "T04_VALORD,T04_EXENTO,T04_NOSUJETO,T04_BENEFICIO,T04_BASEI,"
         "T04_PORRED,T04_IMPRED,T04_BASEL,T04_TIPOIMP,T04_CUOTA,T04_PORBON,T04_IMPBON) VALUES ( ";
    ValoresSQL v(r);
    v.Otro(std::to_string(KeyT04_CSDE_));
    v.Texto(datT04_CODCON_);
    v.Texto(datT04_TIPODOC_);
    v.Texto(datT04_NOTFED_);
    v.Texto(datT04_NUMPRO_);
    v.Texto(datT04_IDENTIFICACION_);
    v.Otro("0");
    v.Otro("0");
    v.Texto(datT04_REFCAT1_);
    v.Texto(datT04_RECIBI1_);
    v.Texto(datT04_REFCAT2_);
    v.Texto(datT04_RECIBI2_);
    v.Texto(datT04_REFCAT3_);
    v.Texto(datT04_RECIBI3_);
    v.Otro(NumeroSQL(datT04_VALORD_));
    v.Texto(datT04_EXENTO_);
    v.Texto(datT04_NOSUJETO_);
    v.Texto(datT04_BENEFICIO_);
    v.Otro(NumeroSQL(datT04_BASEI_));
    v.Otro(DecimalSQL(datT04_PORRED_));
    v.Otro(NumeroSQL(datT04_IMPRED_));
    v.Otro(NumeroSQL(datT04_BASEL_));
    v.Otro(DecimalSQL(datT04_TIPOIMP_));
    v.Otro(NumeroSQL(datT04_CUOTA_));
    v.Otro(DecimalSQL(datT04_PORBON_));
    v.Otro(NumeroSQL(datT04_IMPBON_));
    r += ')';
    return r;
}

std::string cT04::SentenciaModificar() const {
    return "update T04_60XDECLA set T04_CODCON=" + TextoSQL(datT04_CODCON_) +
           ",T04_TIPODOC=" + TextoSQL(datT04_TIPODOC_) + ",T04_NOTFED=" + TextoSQL(datT04_NOTFED_) +
           ",T04_NUMPRO=" + TextoSQL(datT04_NUMPRO_) +
           ",T04_IDENTIFICACION=" + TextoSQL(datT04_IDENTIFICACION_) +
           ",T04_CODPROV=0,T04_CODMUN=0" + ",T04_REFCAT1=" + TextoSQL(datT04_REFCAT1_) +
           ",T04_RECIBI1=" + TextoSQL(datT04_RECIBI1_) + ",T04_REFCAT2=" + TextoSQL(datT04_REFCAT2_) +
           ",T04_RECIBI2=" + TextoSQL(datT04_RECIBI2_) + ",T04_REFCAT3=" + TextoSQL(datT04_REFCAT3_) +
           ",T04_RECIBI3=" + TextoSQL(datT04_RECIBI3_) + ",T04_VALORD=" + NumeroSQL(datT04_VALORD_) +
           ",T04_EXENTO=" + TextoSQL(datT04_EXENTO_) + ",T04_NOSUJETO=" + TextoSQL(datT04_NOSUJETO_) +
           ",T04_BENEFICIO=" + TextoSQL(datT04_BENEFICIO_) + ",T04_BASEI=" + NumeroSQL(datT04_BASEI_) +
           ",T04_PORRED=" + DecimalSQL(datT04_PORRED_) + ",T04_IMPRED=" + NumeroSQL(datT04_IMPRED_) +
           ",T04_BASEL=" + NumeroSQL(datT04_BASEL_) + ",T04_TIPOIMP=" + DecimalSQL(datT04_TIPOIMP_) +
           ",T04_CUOTA=" + NumeroSQL(datT04_CUOTA_) + ",T04_PORBON=" + DecimalSQL(datT04_PORBON_) +
           ",T04_IMPBON=" + NumeroSQL(datT04_IMPBON_) +
           " where T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

std::string cT04::SentenciaBorrar() const {
    return "DELETE FROM T04_60XDECLA WHERE T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

std::string cT04::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T04_60XDECLA WHERE ") + "T04_CSDE = " +
           std::to_string(KeyT04_CSDE_);
}

bool cT04::EsValorCorrecto(int32_t& csde) {
    KeyT04_CSDE_ = csde;
    return Existe();
}

std::string cT04::SQLTodas() { return "Select * From T04_60XDECLA"; }
std::string cT04::BorrarTodas() { return "Delete From T04_60XDECLA"; }

}  // namespace svr

