/*
 * Function-local statics give each taxpayer state a single instance, so every screen and model
 * that calls the same accessor sees the same fields.
 */
#include "Instancias.h"

#include "cConDatos.h"
#include "cConDeclaraciones.h"
#include "cConLista.h"
#include "cConSeleccion.h"

cConDatos& oConDatos() {
    static cConDatos o;
    return o;
}

cConLista& oConLista() {
    static cConLista o;
    return o;
}

cConSeleccion& oConSeleccion() {
    static cConSeleccion o;
    return o;
}

cConDeclaraciones& oConDeclaraciones() {
    static cConDeclaraciones o;
    return o;
}
