#include "cT04.h"

#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// A query that cannot be opened leaves no result set; using it is the error that rises.
std::shared_ptr<dao::Recordset> Consulta(const std::string& sql) {
    auto rs = Conexion().openRecordset(sql, 8);
    if (!rs) vb::Raise(vb::err::ObjectVariableNotSet, "svrQuelva");
    return rs;
}

std::string BlancoSiVacio(const std::string& v) { return v.empty() ? " " : v; }
bool EsBlanco(const std::string& v) { return vb::Trim(v).empty(); }


std::string Importe(double v) { return vb::CStr(vb::Variant(v)); }
std::string Decimal(float v) { return vb::CStr(ComaAPunto(vb::Variant(v))); }

}  // namespace

#define QUELVA_TEXTO(nombre) \
    void cT04::nombre(const std::string& v) { nombre##_ = BlancoSiVacio(v); }
QUELVA_TEXTO(datT04_CODCON)
QUELVA_TEXTO(datT04_TIPODOC)
QUELVA_TEXTO(datT04_NOTFED)
QUELVA_TEXTO(datT04_NUMPRO)
QUELVA_TEXTO(datT04_IDENTIFICACION)
QUELVA_TEXTO(datT04_CODPROV)
QUELVA_TEXTO(datT04_REFCAT1)
QUELVA_TEXTO(datT04_RECIBI1)
QUELVA_TEXTO(datT04_REFCAT2)
QUELVA_TEXTO(datT04_RECIBI2)
QUELVA_TEXTO(datT04_REFCAT3)
QUELVA_TEXTO(datT04_RECIBI3)
QUELVA_TEXTO(datT04_EXENTO)
QUELVA_TEXTO(datT04_NOSUJETO)
QUELVA_TEXTO(datT04_BENEFICIO)
QUELVA_TEXTO(T_CAT)
QUELVA_TEXTO(T_VAL)
QUELVA_TEXTO(T_PRO)
#undef QUELVA_TEXTO

int16_t cT04::ValidarDatosDeclaracion() const {
    const bool notarial = datT04_TIPODOC_ == "1";
    const bool conceptoPG = datT04_CODCON_ == "PG0" || datT04_CODCON_ == "PG1";
    if (EsBlanco(datT04_CODCON_)) return 1;
    if (notarial && EsBlanco(datT04_NOTFED_)) return 2;
    if (notarial && EsBlanco(datT04_NUMPRO_)) return 3;
    if (EsBlanco(datT04_IDENTIFICACION_)) return 4;
    if (EsBlanco(datT04_BENEFICIO_) &&
        (datT04_IMPRED_ != 0 || datT04_IMPBON_ != 0 || datT04_EXENTO_ == "X"))
        return 8;
    if ((T_VAL_ == "1" || T_VAL_ == "2") && datT04_VALORD_ == 0) return 9;
    if (EsBlanco(datT04_NOSUJETO_) && EsBlanco(datT04_EXENTO_) && !conceptoPG &&
        datT04_VALORD_ > datT04_BASEI_)
        return 10;
    if (T_CAT_ == "1" && EsBlanco(datT04_REFCAT1_) && EsBlanco(datT04_REFCAT2_) &&
        EsBlanco(datT04_REFCAT3_) && EsBlanco(datT04_RECIBI1_) && EsBlanco(datT04_RECIBI2_) &&
        EsBlanco(datT04_RECIBI3_))
        return 7;
    if (conceptoPG && datT04_VALORD_ > datT04_BASEI_) return 12;
    return 0;
}

bool cT04::Existe() {
    if (KeyT04_CSDE_ <= 0) return false;
    sSQL_ = SentenciaExiste();
    rs_ = Consulta(sSQL_);
    const bool existe = !rs_->Eof() && vb::CDbl(rs_->Fields(0).Value()) > 0;
    rs_->Close();
    return existe;
}

bool cT04::Insertar() { return Ejecutar(SentenciaInsertar()); }
bool cT04::Borrar() { return Ejecutar(SentenciaBorrar()); }
bool cT04::Modificar() { return Ejecutar(SentenciaModificar()); }

bool cT04::Ejecutar(const std::string& sentencia) {
    if (KeyT04_CSDE_ <= 0) return false;
    sSQL_ = sentencia;
    Conexion().execute(sSQL_, 0);
    return true;
}

bool cT04::Seleccionar() {
    if (KeyT04_CSDE_ <= 0) return false;
    sSQL_ = SentenciaSeleccionar();
    rs_ = Consulta(sSQL_);
    const bool encontrado = !rs_->Eof();
    // A key without a row leaves empty texts and zeros: an Empty value converts to both.
    auto valor = [&](const char* columna) {
        return encontrado ? rs_->Fields(columna).Value() : vb::Variant();
    };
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
    rs_->Close();
    return encontrado;
}

std::string cT04::SentenciaExiste() const {
    return "Select count(*) From T04_60XDECLA Where T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

std::string cT04::SentenciaInsertar() const {
    return std::string("INSERT INTO T04_60XDECLA (T04_CSDE,T04_CODCON,T04_TIPODOC,") +
           "T04_NOTFED,T04_NUMPRO,T04_IDENTIFICACION,T04_CODPROV," +
           "T04_CODMUN,T04_REFCAT1,T04_RECIBI1,T04_REFCAT2,T04_RECIBI2,T04_REFCAT3,T04_RECIBI3," +
           "T04_VALORD,T04_EXENTO,T04_NOSUJETO,T04_BENEFICIO,T04_BASEI," +
           "T04_PORRED,T04_IMPRED,T04_BASEL,T04_TIPOIMP,T04_CUOTA,T04_PORBON,T04_IMPBON) VALUES ( " +
           std::to_string(KeyT04_CSDE_) + "," + TextoSQL(datT04_CODCON_) + "," +
           TextoSQL(datT04_TIPODOC_) + "," + TextoSQL(datT04_NOTFED_) + "," + TextoSQL(datT04_NUMPRO_) +
           "," + TextoSQL(datT04_IDENTIFICACION_) + ",0,0," + TextoSQL(datT04_REFCAT1_) + "," +
           TextoSQL(datT04_RECIBI1_) + "," + TextoSQL(datT04_REFCAT2_) + "," + TextoSQL(datT04_RECIBI2_) +
           "," + TextoSQL(datT04_REFCAT3_) + "," + TextoSQL(datT04_RECIBI3_) + "," +
           Importe(datT04_VALORD_) + "," + TextoSQL(datT04_EXENTO_) + "," +
           TextoSQL(datT04_NOSUJETO_) + "," + TextoSQL(datT04_BENEFICIO_) + "," +
           Importe(datT04_BASEI_) + "," + Decimal(datT04_PORRED_) + "," +
           Importe(datT04_IMPRED_) + "," + Importe(datT04_BASEL_) + "," +
           Decimal(datT04_TIPOIMP_) + "," + Importe(datT04_CUOTA_) + "," +
           Decimal(datT04_PORBON_) + "," + Importe(datT04_IMPBON_) + ")";
}

std::string cT04::SentenciaModificar() const {
    return "update T04_60XDECLA set T04_CODCON=" + TextoSQL(datT04_CODCON_) +
           ",T04_TIPODOC=" + TextoSQL(datT04_TIPODOC_) + ",T04_NOTFED=" + TextoSQL(datT04_NOTFED_) +
           ",T04_NUMPRO=" + TextoSQL(datT04_NUMPRO_) +
           ",T04_IDENTIFICACION=" + TextoSQL(datT04_IDENTIFICACION_) +
           ",T04_CODPROV=0,T04_CODMUN=0" + ",T04_REFCAT1=" + TextoSQL(datT04_REFCAT1_) +
           ",T04_RECIBI1=" + TextoSQL(datT04_RECIBI1_) + ",T04_REFCAT2=" + TextoSQL(datT04_REFCAT2_) +
           ",T04_RECIBI2=" + TextoSQL(datT04_RECIBI2_) + ",T04_REFCAT3=" + TextoSQL(datT04_REFCAT3_) +
           ",T04_RECIBI3=" + TextoSQL(datT04_RECIBI3_) + ",T04_VALORD=" + Importe(datT04_VALORD_) +
           ",T04_EXENTO=" + TextoSQL(datT04_EXENTO_) + ",T04_NOSUJETO=" + TextoSQL(datT04_NOSUJETO_) +
           ",T04_BENEFICIO=" + TextoSQL(datT04_BENEFICIO_) + ",T04_BASEI=" + Importe(datT04_BASEI_) +
           ",T04_PORRED=" + Decimal(datT04_PORRED_) + ",T04_IMPRED=" + Importe(datT04_IMPRED_) +
           ",T04_BASEL=" + Importe(datT04_BASEL_) + ",T04_TIPOIMP=" + Decimal(datT04_TIPOIMP_) +
           ",T04_CUOTA=" + Importe(datT04_CUOTA_) + ",T04_PORBON=" + Decimal(datT04_PORBON_) +
           ",T04_IMPBON=" + Importe(datT04_IMPBON_) +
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

