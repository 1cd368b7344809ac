#include "cT03.h"

#include "vb/Conversion.h"

namespace svr {

namespace {

const char* const kInicioBusqueda =
    "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
    "T03_TOTAL From T03_COMUNDECLA Where T03_CSDE >= 1 ";

std::string BlancoSiVacio(const std::string& v) { return v.empty() ? " " : v; }

// TODO(rebase): the engine layer's text-literal function.
std::string Texto(const std::string& v) {
    std::string r = "'";
    for (char c : v) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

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
    return texto.empty() ? "" : condicion + Texto(texto + "*");
}

}  // namespace

void cT03::datT03_REFERENCIA(const std::string& v) { datT03_REFERENCIA_ = BlancoSiVacio(v); }
void cT03::datT03_MODELO(const std::string& v) { datT03_MODELO_ = BlancoSiVacio(v); }
void cT03::datT03_DNISP(const std::string& v) { datT03_DNISP_ = BlancoSiVacio(v); }
void cT03::datT03_NOMBRESP(const std::string& v) { datT03_NOMBRESP_ = BlancoSiVacio(v); }
void cT03::datT03_MONEDA(const std::string& v) { datT03_MONEDA_ = BlancoSiVacio(v); }

std::string cT03::SentenciaExiste() const {
    return "Select count(*) From T03_COMUNDECLA Where T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::Valores() const {
    return Texto(datT03_REFERENCIA_) + ", " + std::to_string(datT03_CSPR_) + "," +
           Texto(datT03_MODELO_) + ", " + Texto(datT03_DNISP_) + ", " + Texto(datT03_NOMBRESP_) +
           ", " + std::to_string(datT03_FECHADT_) + ", " + Numero(datT03_TOTAL_) + ", " +
           Texto(datT03_MONEDA_) + " )";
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
    return "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = " + Texto(datT03_REFERENCIA_) +
           ",T03_CSPR = " + std::to_string(datT03_CSPR_) + ",T03_MODELO = " +
           Texto(datT03_MODELO_) + ",T03_DNISP = " + Texto(datT03_DNISP_) +
           ",T03_NOMBRESP = " + Texto(datT03_NOMBRESP_) +
           ",T03_FECHADT = " + std::to_string(datT03_FECHADT_) +
           ",T03_TOTAL = " + Numero(datT03_TOTAL_) + ",T03_MONEDA = " + Texto(datT03_MONEDA_) +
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

namespace svr {
bool cT03::Existe() { throw vb::Error(5, "cT03", "sin conexion"); }
}  // TODO(rebase)
