#pragma once
// Leaving a code box of the address block on an open form, as the form base does it: the box's
// take, then its check, told whether the take took the code.
#include "Domicilio/ModeloDomicilio.h"

namespace prueba {

inline ModeloDomicilio::Salida Dejar(ModeloDomicilio& d, ListaDomicilio lista, const QString& texto) {
    return d.ComprobarCodigo(lista, d.TomarCodigo(lista, texto));
}

}  // namespace prueba
