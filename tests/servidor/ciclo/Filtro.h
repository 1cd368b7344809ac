#pragma once
// The taxpayer list's criteria that take every taxpayer.
#include "Registros.h"
#include "vb/Variant.h"

inline vb::Variant FiltroNombreDni() {
    namespace F = SvrQuelva::arrayValoresNombreDni;
    vb::Variant a = vb::Variant::Array(0, F::Ultimo);
    a(F::NoLeido) = 0;
    a(F::NOMBRE) = "";
    a(F::DNI) = "";
    return a;
}
