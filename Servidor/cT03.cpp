#include "cT03.h"

#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// A query that cannot be opened leaves no result set; using it is the error that rises.
std::shared_ptr<dao::Recordset> Consulta(const std::string& sql) {
    auto rs = Conexion().openRecordset(sql, 8);
    if (!rs) vb::Raise(vb::err::ObjectVariableNotSet, "svrQuelva");
    return rs;
}

const char* const kInicioBusqueda =
    "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
    "T03_TOTAL From T03_COMUNDECLA Where T03_CSDE >= 1 ";

std::string BlancoSiVacio(const std::string& v) { return v.empty() ? " " : v; }

std::string Numero(double v) { return vb::CStr(vb::Variant(v)); }

std::string ColumnaDeOrden(int16_t iorder, const std::string& TipoOrden) {
    switch (iorder) {
    case 1: return "T03_CSDE";
    case 2: return "T03_MODELO";
    case 3: return "T03_FECHADT";
    case 4: return "T03_REFERENCIA";
    case 5: return "T03_NOMBRESP";
    case 6: return "T03_DNISP";
    case 7: return "T03_MONEDA " + TipoOrden + ",T03_TOTAL";
    default: return "";
    }
}

// A numeric filter goes in as the number its text begins with, never as the text itself.
std::string FiltroNumerico(const vb::Variant& entrada, const char* condicion) {
    double valor = vb::Val(vb::CStr(entrada));
    return valor > 0 ? condicion + Numero(valor) : "";
}

std::string FiltroPrefijo(const vb::Variant& entrada, const char* condicion) {
    std::string texto = vb::CStr(entrada);
    return texto.empty() ? "" : condicion + TextoSQL(texto + "*");
}

}  // namespace

void cT03::datT03_REFERENCIA(const std::string& v) { datT03_REFERENCIA_ = BlancoSiVacio(v); }
void cT03::datT03_MODELO(const std::string& v) { datT03_MODELO_ = BlancoSiVacio(v); }
void cT03::datT03_DNISP(const std::string& v) { datT03_DNISP_ = BlancoSiVacio(v); }
void cT03::datT03_NOMBRESP(const std::string& v) { datT03_NOMBRESP_ = BlancoSiVacio(v); }
void cT03::datT03_MONEDA(const std::string& v) { datT03_MONEDA_ = BlancoSiVacio(v); }

bool cT03::Existe() {
    if (KeyT03_CSDE_ <= 0) return false;
    sSQL_ = SentenciaExiste();
    rs_ = Consulta(sSQL_);
    const bool existe = !rs_->Eof() && vb::CDbl(rs_->Fields(0).Value()) > 0;
    rs_->Close();
    return existe;
}

int32_t cT03::Insertar(bool& btraspaso) {
    sSQL_ = SentenciaInsertar(btraspaso);
    Conexion().execute(sSQL_, 0);
    return btraspaso ? 0 : UltimoCSDE();
}

// The new key is the highest one: the counter numbers every new row above every stored key.
// The result set stays open until the connection closes the database.
int32_t cT03::UltimoCSDE() {
    sSQL_ = "SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA";
    rs_ = Consulta(sSQL_);
    return vb::CLng(rs_->Fields(0).Value());
}

bool cT03::Borrar() {
    if (KeyT03_CSDE_ <= 0) return false;
    sSQL_ = SentenciaBorrar();
    Conexion().execute(sSQL_, 0);
    return true;
}

bool cT03::Modificar() {
    if (KeyT03_CSDE_ <= 0) return false;
    sSQL_ = SentenciaModificar();
    Conexion().execute(sSQL_, 0);
    return false;
}

bool cT03::Seleccionar() {
    if (KeyT03_CSDE_ <= 0) return false;
    sSQL_ = SentenciaSeleccionar();
    rs_ = Consulta(sSQL_);
    const bool encontrado = !rs_->Eof();
    // A key without a row leaves empty texts and zeros: an Empty value converts to both.
    auto valor = [&](const char* columna) {
        return encontrado ? rs_->Fields(columna).Value() : vb::Variant();
    };
    datT03_REFERENCIA_ = vb::CStr(valor("T03_REFERENCIA"));
    datT03_CSPR_ = vb::CLng(valor("T03_CSPR"));
    datT03_MODELO_ = vb::CStr(valor("T03_MODELO"));
    datT03_DNISP_ = vb::CStr(valor("T03_DNISP"));
    datT03_NOMBRESP_ = vb::CStr(valor("T03_NOMBRESP"));
    datT03_FECHADT_ = vb::CLng(valor("T03_FECHADT"));
    datT03_TOTAL_ = vb::CDbl(valor("T03_TOTAL"));
    datT03_MONEDA_ = vb::CStr(valor("T03_MONEDA"));
    rs_->Close();
    return encontrado;
}

std::string cT03::SentenciaExiste() const {
    return "Select count(*) From T03_COMUNDECLA Where T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::Valores() const {
    return TextoSQL(datT03_REFERENCIA_) + ", " + std::to_string(datT03_CSPR_) + "," +
           TextoSQL(datT03_MODELO_) + ", " + TextoSQL(datT03_DNISP_) + ", " + TextoSQL(datT03_NOMBRESP_) +
           ", " + std::to_string(datT03_FECHADT_) + ", " + Numero(datT03_TOTAL_) + ", " +
           TextoSQL(datT03_MONEDA_) + " )";
}

std::string cT03::SentenciaInsertar(bool btraspaso) const {
    if (btraspaso)
        return "INSERT INTO T03_COMUNDECLA ( T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, "
               "T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ( " +
               std::to_string(KeyT03_CSDE_) + "," + Valores();
    return "INSERT INTO T03_COMUNDECLA ( T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, "
           "T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ( " +
           Valores();
}

std::string cT03::SentenciaBorrar() const {
    return "DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaModificar() const {
    return "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = " + TextoSQL(datT03_REFERENCIA_) +
           ",T03_CSPR = " + std::to_string(datT03_CSPR_) + ",T03_MODELO = " +
           TextoSQL(datT03_MODELO_) + ",T03_DNISP = " + TextoSQL(datT03_DNISP_) +
           ",T03_NOMBRESP = " + TextoSQL(datT03_NOMBRESP_) +
           ",T03_FECHADT = " + std::to_string(datT03_FECHADT_) +
           ",T03_TOTAL = " + Numero(datT03_TOTAL_) + ",T03_MONEDA = " + TextoSQL(datT03_MONEDA_) +
           " WHERE T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T03_COMUNDECLA WHERE ") + "T03_CSDE = " +
           std::to_string(KeyT03_CSDE_);
}

std::string cT03::Filtros(const vb::Variant& arrayValores, int16_t iorder,
                          const std::string& TipoOrden) const {
    return FiltroNumerico(arrayValores(0), " And T03_CSDE >= ") +
           FiltroPrefijo(arrayValores(1), " And T03_MODELO Like ") +
           FiltroNumerico(arrayValores(2), " And T03_FECHADT >= ") +
           FiltroPrefijo(arrayValores(3), " And T03_REFERENCIA Like ") +
           FiltroPrefijo(arrayValores(4), " And T03_NOMBRESP Like ") +
           FiltroPrefijo(arrayValores(5), " And T03_DNISP Like ") +
           FiltroPrefijo(arrayValores(6), " And T03_MONEDA Like ") + " Order by " +
           ColumnaDeOrden(iorder, TipoOrden) + " " + TipoOrden;
}

std::string cT03::SQLBusqueda(vb::Variant& arrayValores, int16_t& iorder,
                              std::string& TipoOrden) {
    return kInicioBusqueda + Filtros(arrayValores, iorder, TipoOrden);
}

std::string cT03::SQLDeclaracionesPresentador(vb::Variant& arrayValores, int16_t& iorder,
                                              std::string& TipoOrden) {
    return kInicioBusqueda + ("And T03_CSPR =" + std::to_string(datT03_CSPR_)) +
           Filtros(arrayValores, iorder, TipoOrden);
}

bool cT03::EsValorCorrecto(int32_t& csde) {
    KeyT03_CSDE_ = csde;
    return Existe();
}

std::string cT03::SQLTodas() { return "Select * From T03_COMUNDECLA"; }
std::string cT03::BorrarTodas() { return "Delete From T03_COMUNDECLA"; }

}  // namespace svr

