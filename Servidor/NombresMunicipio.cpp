/*
 * Resolves the municipality column from the auxiliary database, caching one answer per code.
 */
#include "NombresMunicipio.h"

#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

vb::Variant NombresMunicipio::Nombre(const vb::Variant& codigo, const vb::Variant& nombreGuardado) {
    // "007" gives 7, so the key is "7". "07" and "7" therefore share one entry, and text that is
    // not a number counts as code 0.
    const double valor = vb::Val(vb::CStr(codigo));
    if (valor == 0) return nombreGuardado;
    std::string clave = vb::CStr(vb::Variant(valor));
    auto it = nombres_.find(clave);
    // A code missing from the reference table is cached as Empty, so it is queried only once.
    if (it == nombres_.end()) it = nombres_.emplace(clave, Buscar(clave)).first;
    return it->second.isEmpty() ? nombreGuardado : it->second;
}

// Empty when the reference table has no row for the code.
vb::Variant NombresMunicipio::Buscar(const std::string& clave) {
    auto rs = AbrirConsultaAux("Select T08_NOMMUN From T08_MUNICIPIOS Where T08_CODMUN =" + clave);
    vb::Variant nombre = rs->Eof() ? vb::Variant() : rs->Fields(0).Value();
    rs->Close();
    return nombre;
}

}  // namespace svr
