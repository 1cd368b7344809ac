#include "cT06.h"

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

// The codes go in as the number their text begins with, so leading zeros are not kept.
std::string Codigo(const std::string& v) { return vb::CStr(vb::Variant(vb::Val(v))); }

std::string Decimal(float v) { return vb::CStr(ComaAPunto(vb::Variant(v))); }

std::string Numero(int32_t v) { return std::to_string(v); }

}  // namespace

#define QUELVA_TEXTO(nombre) \
    void cT06::nombre(const std::string& v) { nombre##_ = BlancoSiVacio(v); }
QUELVA_TEXTO(keyT06_CLAVEST)
QUELVA_TEXTO(datT06_TIPODNI)
QUELVA_TEXTO(datT06_DNIT)
QUELVA_TEXTO(datT06_NOMBRET)
QUELVA_TEXTO(datT06_VIAT)
QUELVA_TEXTO(datT06_DOMICILIOT)
QUELVA_TEXTO(datT06_LETRAT)
QUELVA_TEXTO(datT06_ESCALERAT)
QUELVA_TEXTO(datT06_PISOT)
QUELVA_TEXTO(datT06_MANOT)
QUELVA_TEXTO(datT06_TIPODOMI)
QUELVA_TEXTO(datT06_PAIS)
QUELVA_TEXTO(datT06_CODPROVT)
QUELVA_TEXTO(datT06_NOMPROVT)
QUELVA_TEXTO(datT06_CODPOST)
QUELVA_TEXTO(datT06_NOMMUN)
QUELVA_TEXTO(datT06_TELEFONOT)
#undef QUELVA_TEXTO

void cT06::datT06_CODMUN(const std::string& v) { datT06_CODMUN_ = v; }

void cT06::Ejecutar(const std::string& sentencia) {
    sSQL_ = sentencia;
    Conexion().execute(sSQL_, 0);
}

bool cT06::Existe() {
    if (datT06_DNIT_.empty() || KeyT06_CSDE_ <= 0) return false;
    sSQL_ = SentenciaExiste();
    rs_ = Consulta(sSQL_);
    const bool existe = !rs_->Eof() && vb::CDbl(rs_->Fields(0).Value()) > 0;
    rs_->Close();
    return existe;
}

int16_t cT06::NumeroTerceros(const std::string& sclavest) {
    if (KeyT06_CSDE_ <= 0) return 0;
    sSQL_ = SentenciaNumeroTerceros(sclavest);
    rs_ = Consulta(sSQL_);
    const int16_t n = rs_->Eof() ? 0 : vb::CInt(rs_->Fields(0).Value());
    rs_->Close();
    return n;
}

bool cT06::Insertar() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ <= 0 || keyT06_CST_ <= 0) return false;
    Ejecutar(SentenciaInsertar());
    return true;
}

bool cT06::Borrar() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ <= 0 || keyT06_CST_ <= 0) return false;
    Ejecutar(SentenciaBorrar());
    return true;
}

bool cT06::BorrarPorDeclaracion() {
    if (KeyT06_CSDE_ <= 0) return false;
    Ejecutar(SentenciaBorrarPorDeclaracion());
    return true;
}

bool cT06::BorrarTemporal() {
    if (KeyT06_CSDE_ <= 0) return false;
    Ejecutar("DELETE From TERCEROS");
    return true;
}

void cT06::CargaTemporal() {
    if (KeyT06_CSDE_ <= 0) return;
    Ejecutar("INSERT INTO TERCEROS SELECT * From T06_TERCEROS Where T06_CSDE = " +
             Numero(KeyT06_CSDE_) + " ORDER BY T06_CLAVEST, T06_CST");
    Ejecutar("UPDATE TERCEROS SET T06_CLAVEOPE =''");
}

bool cT06::Modificar() { return false; }

std::string cT06::SQLDeclaracion() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ <= 0) return "";
    return "Select * from T06_TERCEROS where T06_CSDE=" + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) + " ORDER BY T06_CST";
}

bool cT06::MinimoCST() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ < 1) return false;
    return Cargar(SentenciaMinimoCST());
}

bool cT06::SeleccionarPorDNI() {
    if (datT06_DNIT_.empty() || KeyT06_CSDE_ < 1) return false;
    return Cargar(SentenciaSeleccionarPorDNI());
}

bool cT06::Seleccionar() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ < 1 || keyT06_CST_ < 1) return false;
    return Cargar(SentenciaSeleccionar());
}

// The first row fills the data properties straight, not through the setters: texts trimmed
// (a stored blank comes back empty), the municipality code as stored. No row empties them.
bool cT06::Cargar(const std::string& consulta) {
    sSQL_ = consulta;
    rs_ = Consulta(sSQL_);
    const bool encontrado = !rs_->Eof();
    auto valor = [&](const char* columna) {
        return encontrado ? rs_->Fields(columna).Value() : vb::Variant();
    };
    auto texto = [&](const char* columna) { return vb::Trim(vb::CStr(valor(columna))); };
    datT06_CSCO_ = vb::CLng(valor("T06_CSCO"));
    datT06_TIPODNI_ = texto("T06_TIPODNI");
    datT06_DNIT_ = texto("T06_DNIT");
    datT06_NOMBRET_ = texto("T06_NOMBRET");
    datT06_VIAT_ = texto("T06_VIAT");
    datT06_DOMICILIOT_ = texto("T06_DOMICILIOT");
    datT06_NUMEROT_ = vb::CLng(valor("T06_NUMEROT"));
    datT06_LETRAT_ = texto("T06_LETRAT");
    datT06_ESCALERAT_ = texto("T06_ESCALERAT");
    datT06_PISOT_ = texto("T06_PISOT");
    datT06_MANOT_ = texto("T06_MANOT");
    datT06_TIPODOMI_ = texto("T06_TIPODOMI");
    datT06_PAIS_ = texto("T06_PAIS");
    datT06_CODPROVT_ = texto("T06_CODPROVT");
    datT06_NOMPROVT_ = texto("T06_NOMPROVT");
    datT06_CODPOST_ = texto("T06_CODPOST");
    datT06_CODMUN_ = encontrado ? vb::CStr(valor("T06_CODMUN")) : "0";
    datT06_NOMMUN_ = texto("T06_NOMMUN");
    datT06_PPARTI_ = vb::CSng(valor("T06_PPARTI"));
    rs_->Close();
    return encontrado;
}

bool cT06::EsValorCorrecto(int32_t& csde, std::string& dni) {
    KeyT06_CSDE_ = csde;
    datT06_DNIT_ = dni;
    return Existe();
}

std::string cT06::SQLTodas() { return "Select * From T06_TERCEROS"; }
std::string cT06::BorrarTodas() { return "Delete From T06_TERCEROS"; }

std::string cT06::SentenciaExiste() const {
    return "Select count(*) From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_DNIT=" + TextoSQL(datT06_DNIT_);
}

std::string cT06::SentenciaNumeroTerceros(const std::string& sclavest) const {
    return "Select count(*) From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(sclavest);
}

std::string cT06::SentenciaInsertar() const {
    return std::string("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, ") +
           "T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, T06_DOMICILIOT, T06_NUMEROT, " +
           "T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, T06_PAIS, " +
           "T06_CODPROVT, T06_NOMPROVT, " +
           "T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) Values (" + Numero(KeyT06_CSDE_) +
           "," + TextoSQL(keyT06_CLAVEST_) + "," + Numero(keyT06_CST_) + "," +
           Numero(datT06_CSCO_) + "," + TextoSQL(datT06_TIPODNI_) + "," + TextoSQL(datT06_DNIT_) +
           "," + TextoSQL(datT06_NOMBRET_) + "," + TextoSQL(datT06_VIAT_) + "," +
           TextoSQL(datT06_DOMICILIOT_) + "," + Numero(datT06_NUMEROT_) + "," +
           TextoSQL(datT06_LETRAT_) + "," + TextoSQL(datT06_ESCALERAT_) + "," +
           TextoSQL(datT06_PISOT_) + "," + TextoSQL(datT06_MANOT_) + "," +
           TextoSQL(datT06_TIPODOMI_) + "," + TextoSQL(datT06_PAIS_) + "," +
           Codigo(datT06_CODPROVT_) + "," + TextoSQL(datT06_NOMPROVT_) + "," +
           Codigo(datT06_CODPOST_) + "," + Codigo(datT06_CODMUN_) + "," +
           TextoSQL(datT06_NOMMUN_) + "," + Decimal(datT06_PPARTI_) + ")";
}

std::string cT06::SentenciaBorrar() const {
    return "DELETE From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) + " AND T06_CST=" + Numero(keyT06_CST_);
}

std::string cT06::SentenciaBorrarPorDeclaracion() const {
    return "DELETE From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_);
}

std::string cT06::SentenciaMinimoCST() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) +
           " ORDER BY T06_CST";
}

std::string cT06::SentenciaSeleccionarPorDNI() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_DNIT=" + TextoSQL(datT06_DNIT_);
}

std::string cT06::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) +
           " AND T06_CST=" + Numero(keyT06_CST_);
}

}  // namespace svr
