/*
 * Keeps one process-wide environment pointer; installing swaps it and returns the previous one, so
 * a caller can put it back.
 */
#include "Entorno.h"

#include "vb/Error.h"

namespace SvrOrbeLib {

namespace {
Entorno*& Instalado() {
    static Entorno* entorno = nullptr;
    return entorno;
}
}  // namespace

Entorno* InstalarEntorno(Entorno* entorno) {
    Entorno* anterior = Instalado();
    Instalado() = entorno;
    return anterior;
}

Entorno& EntornoActual() {
    // Unset, it raises instead of dereferencing null.
    if (!Instalado())
        throw vb::Error(vb::err::ObjectVariableNotSet, "SvrOrbeLib",
                        "SvrOrbeLib: no environment has been given to show windows in");
    return *Instalado();
}

}  // namespace SvrOrbeLib
