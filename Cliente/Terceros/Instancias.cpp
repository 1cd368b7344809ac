/*
 * Each accessor holds a function-local static, built on its first call; every later call returns
 * that same object.
 */
#include "Instancias.h"

#include "cTerDatos.h"
#include "cTerLista.h"

ColeccionTerceros& colSujetosPasivos() {
    static ColeccionTerceros o;
    return o;
}

ColeccionTerceros& colTransmitentes() {
    static ColeccionTerceros o;
    return o;
}

cTerDatos& oTerDatos() {
    static cTerDatos o;
    return o;
}

cTerDatos& oTerDatosTR() {
    static cTerDatos o;
    return o;
}

cTerLista& oTerLista() {
    static cTerLista o;
    return o;
}
