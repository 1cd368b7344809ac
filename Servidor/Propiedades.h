#pragma once
// The column properties of the declaration records (cT03 to cT06): a setter and a getter per
// column over a member of the same name with a trailing underscore.
//   QUELVA_PROPIEDAD_NUMERO(int32_t, KeyT04_CSDE)
//   QUELVA_PROPIEDAD_TEXTO(datT04_CODCON)
// A text's setter holds one blank for an empty text, so "" is left to mean "never set"; a record
// read from a buffer holds it so only in a column that stores an empty text as one blank (see
// Vacio in Columnas.h), and the save writes "" in its column's stored form.
#include <string>

namespace svr {

// Into the member's own storage: a record that a data copy fills again for every row keeps it.
inline void AsignarBlancoSiVacio(std::string& miembro, const std::string& texto) {
    if (texto.empty())
        miembro.assign(1, ' ');
    else
        miembro = texto;
}

}  // namespace svr

#define QUELVA_PROPIEDAD_TEXTO(nombre)                                              \
    void nombre(const std::string& v) { svr::AsignarBlancoSiVacio(nombre##_, v); } \
    const std::string& nombre() const { return nombre##_; }

#define QUELVA_PROPIEDAD_NUMERO(tipo, nombre) \
    void nombre(tipo v) { nombre##_ = v; }   \
    tipo nombre() const { return nombre##_; }
