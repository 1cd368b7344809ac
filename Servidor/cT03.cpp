#include "cT03.h"

#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

const char* const kInicioBusqueda =
    "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
    "T03_TOTAL From T03_COMUNDECLA Where T03_CSDE >= 1 ";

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

// Unlike the filters of the name lists, a Null entry here is an error: it cannot be a text.
std::string FiltroDeTexto(const vb::Variant& entrada, const char* condicion) {
    std::string texto = vb::CStr(entrada);
    return texto.empty() ? "" : condicion + TextoSQL(texto + "*");
}

}  // namespace

bool cT03::Existe() { return KeyT03_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

int32_t cT03::Insertar(bool& btraspaso) {
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return btraspaso ? 0 : UltimoCSDE();
}

// The new key is the highest one: the counter numbers every new row above every stored key.
// The result set stays open until the connection closes the database.
int32_t cT03::UltimoCSDE() {
    auto rs = AbrirConsulta("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA");
    return vb::CLng(rs->Fields(0).Value());
}

bool cT03::Borrar() { return EjecutarConClave(KeyT03_CSDE_, SentenciaBorrar()); }

// Answers False also when the statement was sent.
bool cT03::Modificar() {
    if (KeyT03_CSDE_ <= 0) return false;
    Conexion().execute(SentenciaModificar(), 0);
    return false;
}

bool cT03::Seleccionar() {
    if (KeyT03_CSDE_ <= 0) return false;
    return LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
        datT03_REFERENCIA_ = vb::CStr(valor("T03_REFERENCIA"));
        datT03_CSPR_ = vb::CLng(valor("T03_CSPR"));
        datT03_MODELO_ = vb::CStr(valor("T03_MODELO"));
        datT03_DNISP_ = vb::CStr(valor("T03_DNISP"));
        datT03_NOMBRESP_ = vb::CStr(valor("T03_NOMBRESP"));
        datT03_FECHADT_ = vb::CLng(valor("T03_FECHADT"));
        datT03_TOTAL_ = vb::CDbl(valor("T03_TOTAL"));
        datT03_MONEDA_ = vb::CStr(valor("T03_MONEDA"));
    });
}

std::string cT03::SentenciaExiste() const {
    return "Select count(*) From T03_COMUNDECLA Where T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::Valores() const {
    return TextoSQL(datT03_REFERENCIA_) + ", " + std::to_string(datT03_CSPR_) + "," +
           TextoSQL(datT03_MODELO_) + ", " + TextoSQL(datT03_DNISP_) + ", " + TextoSQL(datT03_NOMBRESP_) +
           ", " + std::to_string(datT03_FECHADT_) + ", " + NumeroSQL(datT03_TOTAL_) + ", " +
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
           ",T03_TOTAL = " + NumeroSQL(datT03_TOTAL_) + ",T03_MONEDA = " + TextoSQL(datT03_MONEDA_) +
           " WHERE T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T03_COMUNDECLA WHERE ") + "T03_CSDE = " +
           std::to_string(KeyT03_CSDE_);
}

std::string cT03::Filtros(const vb::Variant& arrayValores, int16_t iorder, const std::string& TipoOrden) {
    return FiltroNumerico(arrayValores(0), " And T03_CSDE >= ") +
           FiltroDeTexto(arrayValores(1), " And T03_MODELO Like ") +
           FiltroNumerico(arrayValores(2), " And T03_FECHADT >= ") +
           FiltroDeTexto(arrayValores(3), " And T03_REFERENCIA Like ") +
           FiltroDeTexto(arrayValores(4), " And T03_NOMBRESP Like ") +
           FiltroDeTexto(arrayValores(5), " And T03_DNISP Like ") +
           FiltroDeTexto(arrayValores(6), " And T03_MONEDA Like ") + " Order by " +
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

std::string cT03::SQLDeclaracionesPorPresentador() {
    return "Select T03_CSPR, Count(*) From T03_COMUNDECLA Where T03_CSPR >= 1 Group By T03_CSPR";
}

std::string cT03::SQLTodas() { return "Select * From T03_COMUNDECLA"; }
std::string cT03::BorrarTodas() { return "Delete From T03_COMUNDECLA"; }

}  // namespace svr

