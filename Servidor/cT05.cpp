#include "cT05.h"

#include "general.h"
#include "vb/Conversion.h"

namespace svr {

bool cT05::Existe() { return KeyT05_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT05::Insertar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaInsertar()); }
bool cT05::Borrar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaBorrar()); }
bool cT05::Modificar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaModificar()); }

bool cT05::Seleccionar() {
    if (KeyT05_CSDE_ <= 0) return false;
    // A key without a row leaves empty texts and zeros.
    return LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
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
    });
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
           DecimalSQL(datT05_POTENCIA_) + "," + TextoSQL(datT05_GASOLINA_) + "," +
           TextoSQL(datT05_DIESEL_) + "," + std::to_string(datT05_CILINDRADA_) + "," +
           TextoSQL(datT05_NBASTIDOR_) + "," + TextoSQL(datT05_NMATRICULA_) + "," +
           std::to_string(datT05_FECHAM_) + "," + std::to_string(datT05_ANOS_) + "," +
           NumeroSQL(datT05_PRECIOCV_) + "," + TextoSQL(datT05_EXENTO_) + "," +
           NumeroSQL(datT05_BASEI_) + "," + DecimalSQL(datT05_TIPOIMP_) + ")";
}

std::string cT05::SentenciaModificar() const {
    return "update T05_620DECLA set T05_MARCA=" + TextoSQL(datT05_MARCA_) +
           ",T05_POTENCIA=" + DecimalSQL(datT05_POTENCIA_) +
           ",T05_GASOLINA=" + TextoSQL(datT05_GASOLINA_) + ",T05_DIESEL=" + TextoSQL(datT05_DIESEL_) +
           ",T05_CILINDRADA=" + std::to_string(datT05_CILINDRADA_) +
           ",T05_NBASTIDOR=" + TextoSQL(datT05_NBASTIDOR_) +
           ",T05_NMATRICULA=" + TextoSQL(datT05_NMATRICULA_) +
           ",T05_FECHAM=" + std::to_string(datT05_FECHAM_) +
           ",T05_ANOS=" + std::to_string(datT05_ANOS_) +
           ",T05_PRECIOCV=" + NumeroSQL(datT05_PRECIOCV_) + ",T05_EXENTO=" + TextoSQL(datT05_EXENTO_) +
           ",T05_BASEI=" + NumeroSQL(datT05_BASEI_) + ",T05_TIPOIMP=" + DecimalSQL(datT05_TIPOIMP_) +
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
    if (EnBlanco(datT05_MARCA_)) return 1;
    if (datT05_POTENCIA_ == 0) return 2;
    if (datT05_CILINDRADA_ == 0) return 3;
    if (EnBlanco(datT05_NBASTIDOR_)) return 4;
    if (EnBlanco(datT05_NMATRICULA_)) return 5;
    if (datT05_FECHAM_ == 0) return 6;
    if (datT05_FECHAM_ > FECHAT_) return 7;
    if (datT05_PRECIOCV_ == 0) return 9;
    if (!EnBlanco(datT05_EXENTO_)) return 0;
    if (datT05_BASEI_ == 0) return 11;
    if (datT05_PRECIOCV_ > datT05_BASEI_) return 10;
    return 0;
}

}  // namespace svr

