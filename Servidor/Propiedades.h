#pragma once
// The column properties of the declaration records (cT03 to cT06): a setter and a getter per
// column over a member of the same name with a trailing underscore.
//   QUELVA_PROPIEDAD_NUMERO(int32_t, KeyT04_CSDE)
//   QUELVA_PROPIEDAD_TEXTO(datT04_CODCON)
// A text's setter stores one blank for an empty text, as these tables keep it, so "" is left
// to mean "never set".
#include <string>

namespace svr {

inline std::string BlancoSiVacio(const std::string& texto) { return texto.empty() ? " " : texto; }

}  // namespace svr

#define QUELVA_PROPIEDAD_TEXTO(nombre)                                        \
    void nombre(const std::string& v) { nombre##_ = svr::BlancoSiVacio(v); } \
    const std::string& nombre() const { return nombre##_; }

#define QUELVA_PROPIEDAD_NUMERO(tipo, nombre) \
    void nombre(tipo v) { nombre##_ = v; }   \
    tipo nombre() const { return nombre##_; }
