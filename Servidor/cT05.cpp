#include "cT05.h"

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
std::string Decimal(double v) { return vb::CStr(ComaAPunto(vb::Variant(v))); }

}  // namespace

#define QUELVA_TEXTO(nombre) \
    void cT05::nombre(const std::string& v) { nombre##_ = BlancoSiVacio(v); }
QUELVA_TEXTO(datT05_MARCA)
QUELVA_TEXTO(datT05_GASOLINA)
QUELVA_TEXTO(datT05_DIESEL)
QUELVA_TEXTO(datT05_NBASTIDOR)
QUELVA_TEXTO(datT05_NMATRICULA)
QUELVA_TEXTO(datT05_EXENTO)
#undef QUELVA_TEXTO

bool cT05::Existe() {
    if (KeyT05_CSDE_ <= 0) return false;
    sSQL_ = SentenciaExiste();
    rs_ = Consulta(sSQL_);
    const bool existe = !rs_->Eof() && vb::CDbl(rs_->Fields(0).Value()) > 0;
    rs_->Close();
    return existe;
}

bool cT05::Insertar() { return Ejecutar(SentenciaInsertar()); }
bool cT05::Borrar() { return Ejecutar(SentenciaBorrar()); }
bool cT05::Modificar() { return Ejecutar(SentenciaModificar()); }

bool cT05::Ejecutar(const std::string& sentencia) {
    if (KeyT05_CSDE_ <= 0) return false;
    sSQL_ = sentencia;
    Conexion().execute(sSQL_, 0);
    return true;
}

bool cT05::Seleccionar() {
    if (KeyT05_CSDE_ <= 0) return false;
    sSQL_ = SentenciaSeleccionar();
    rs_ = Consulta(sSQL_);
    const bool encontrado = !rs_->Eof();
    // A key without a row leaves empty texts and zeros: an Empty value converts to both.
    auto valor = [&](const char* columna) {
        return encontrado ? rs_->Fields(columna).Value() : vb::Variant();
    };
    datT05_MARCA_ = vb::CStr(valor("T05_MARCA"));
    datT05_POTENCIA_ = vb::CDbl(valor("T05_POTENCIA"));
    datT05_GASOLINA_ = vb::CStr(valor("T05_GASOLINA"));
    datT05_DIESEL_ = vb::CStr(valor("T05_DIESEL"));
    datT05_CILINDRADA_ = vb::CInt(valor("T05_CILINDRADA"));
    datT05_NBASTIDOR_ = vb::CStr(valor("T05_NBASTIDOR"));
    datT05_NMATRICULA_ = vb::CStr(valor("T05_NMATRICULA"));
    datT05_FECHAM_ = vb::CLng(valor("T05_FECHAM"));
    datT05_ANOS_ = vb::CInt(valor("T05_ANOS"));
    datT05_PRECIOCV_ = vb::CDbl(valor("T05_PRECIOCV"));
    datT05_EXENTO_ = vb::CStr(valor("T05_EXENTO"));
    datT05_BASEI_ = vb::CDbl(valor("T05_BASEI"));
    datT05_TIPOIMP_ = vb::CDbl(valor("T05_TIPOIMP"));
    rs_->Close();
    return encontrado;
}

std::string cT05::SentenciaExiste() const {
    return "Select count(*) From T05_620DECLA Where T05_CSDE = " + std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaInsertar() const {
    return std::string("INSERT INTO T05_620DECLA (T05_CSDE,T05_MARCA,T05_POTENCIA,") +
           "T05_GASOLINA,T05_DIESEL,T05_CILINDRADA,T05_NBASTIDOR," +
           "T05_NMATRICULA,T05_FECHAM,T05_ANOS,T05_PRECIOCV,T05_EXENTO,T05_BASEI,T05_TIPOIMP) "
           "VALUES ( " +
           std::to_string(KeyT05_CSDE_) + "," + TextoSQL(datT05_MARCA_) + "," +
           Decimal(datT05_POTENCIA_) + "," + TextoSQL(datT05_GASOLINA_) + "," +
           TextoSQL(datT05_DIESEL_) + "," + std::to_string(datT05_CILINDRADA_) + "," +
           TextoSQL(datT05_NBASTIDOR_) + "," + TextoSQL(datT05_NMATRICULA_) + "," +
           std::to_string(datT05_FECHAM_) + "," + std::to_string(datT05_ANOS_) + "," +
           Importe(datT05_PRECIOCV_) + "," + TextoSQL(datT05_EXENTO_) + "," +
           Importe(datT05_BASEI_) + "," + Decimal(datT05_TIPOIMP_) + ")";
}

std::string cT05::SentenciaModificar() const {
    return "update T05_620DECLA set T05_MARCA=" + TextoSQL(datT05_MARCA_) +
           ",T05_POTENCIA=" + Decimal(datT05_POTENCIA_) +
           ",T05_GASOLINA=" + TextoSQL(datT05_GASOLINA_) + ",T05_DIESEL=" + TextoSQL(datT05_DIESEL_) +
           ",T05_CILINDRADA=" + std::to_string(datT05_CILINDRADA_) +
           ",T05_NBASTIDOR=" + TextoSQL(datT05_NBASTIDOR_) +
           ",T05_NMATRICULA=" + TextoSQL(datT05_NMATRICULA_) +
           ",T05_FECHAM=" + std::to_string(datT05_FECHAM_) +
           ",T05_ANOS=" + std::to_string(datT05_ANOS_) +
           ",T05_PRECIOCV=" + Importe(datT05_PRECIOCV_) + ",T05_EXENTO=" + TextoSQL(datT05_EXENTO_) +
           ",T05_BASEI=" + Importe(datT05_BASEI_) + ",T05_TIPOIMP=" + Decimal(datT05_TIPOIMP_) +
           " where T05_CSDE = " + std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaBorrar() const {
    return "DELETE FROM T05_620DECLA WHERE T05_CSDE = " + std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T05_620DECLA WHERE ") + "T05_CSDE = " +
           std::to_string(KeyT05_CSDE_);
}

bool cT05::EsValorCorrecto(int32_t& csde) {
    KeyT05_CSDE_ = csde;
    return Existe();
}

std::string cT05::SQLTodas() { return "Select * From T05_620DECLA"; }
std::string cT05::BorrarTodas() { return "Delete From T05_620DECLA"; }

int16_t cT05::ValidarDatosDeclaracion() const {
    if (EsBlanco(datT05_MARCA_)) return 1;
    if (datT05_POTENCIA_ == 0) return 2;
    if (datT05_CILINDRADA_ == 0) return 3;
    if (EsBlanco(datT05_NBASTIDOR_)) return 4;
    if (EsBlanco(datT05_NMATRICULA_)) return 5;
    if (datT05_FECHAM_ == 0) return 6;
    if (datT05_FECHAM_ > FECHAT_) return 7;
    if (datT05_PRECIOCV_ == 0) return 9;
    if (!EsBlanco(datT05_EXENTO_)) return 0;
    if (datT05_BASEI_ == 0) return 11;
    if (datT05_PRECIOCV_ > datT05_BASEI_) return 10;
    return 0;
}

}  // namespace svr

